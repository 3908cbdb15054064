// The start-up benchmark's view into a launch: with --startup-marks, "startup: <step>" lines on
// stdout, each flushed at once so a reader timing the process sees them when they happen.
#pragma once

namespace CakeDay::StartupMarks {

void Enable();
bool Enabled();
// Prints "startup: <step>" when enabled; does nothing otherwise.
void Mark(const char* step);

}  // namespace CakeDay::StartupMarks
