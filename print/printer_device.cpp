/*
 * Defines the shared device-name buffer, which static storage starts as zeros.
 */
#include "print/printer_device.h"

char printerDevice[kPrinterDeviceSize];
