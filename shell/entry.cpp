// The process entry of the vexlor binary.
#include "shell/main_routine.h"

int main(int argc, char** argv) { return VexlorMain(argc, argv); }
