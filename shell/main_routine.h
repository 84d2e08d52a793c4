// The program's main routine: start-up, the message loop and the take-down.
#pragma once

// The exit code when the window system cannot be reached or the main
// window cannot be made.
inline constexpr int kNoDisplayExitCode = 2;

int VexlorMain(int argc, char** argv);
