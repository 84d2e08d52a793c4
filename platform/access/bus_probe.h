// Whether a screen reader can listen: the desktop's accessibility bus
// (at-spi2-core's) runs.  Asked once at start; it starts nothing (no bus
// is activated by the question) and costs one short exchange with the
// session bus when there is one.
#pragma once

namespace a11y {

// NO_AT_BRIDGE=1 says no; AT_SPI_BUS_ADDRESS names the bus; otherwise the
// session bus is asked whether the bus launcher (org.a11y.Bus) runs.
bool AccessibilityBusRuns();

}  // namespace a11y
