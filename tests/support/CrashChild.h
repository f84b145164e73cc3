#pragma once

// The user-interface test binary started with this switch, a kind of crash, a folder and a support
// address (possibly empty) installs the crash handler with that report folder and address and then
// crashes as asked ("null-write", "stack-overflow", "divide-by-zero", "abort"), so that a test can
// look at the report.
inline constexpr const char* CrashChildSwitch = "--crash-child";

int RunCrashChild(const char* kind, const char* reportFolder, const char* supportAddress);

// The function the "null-write" crash faults in.
void CrashChildWriteThroughNull();
