#pragma once

#include <string>
#include <string_view>

// When the program dies of a fatal signal (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT) on any
// thread, a plain-text report with the fault and the call stack goes into the crash-report folder,
// the path is written to standard error, and the process then ends as it would have. On the thread
// that installs it the handler runs on an alternate stack, so a stack overflow there is reported
// too; other threads have no alternate stack, so an overflow on them ends the process without a
// report. The handler allocates nothing and writes with plain system calls; symbol names come from
// dladdr, whose loader state the installation prepares.
//
// Reports are created exclusively, never through a link, readable by the user only. Until the
// start-up names the report folder they go to the user's private runtime folder ($XDG_RUNTIME_DIR),
// never to a shared temporary folder. The report asks the user to send it to the support address,
// unless that is empty.
void InstallCrashHandler(const std::string& productName, const std::string& version,
                         std::string_view supportAddress);
// Creates the folder (and its parents) and makes it the report folder, even when that fails.
void SetCrashReportFolder(const std::string& folder);

// The newest report of the report folder (by name, which sorts by time), or empty.
std::string FindNewestCrashReport();
// The report's frames name their functions as the loader knows them, since demangling is not safe
// inside the handler; this rewrites a report with readable names ("Genome::Load(int)"). It changes
// nothing else and may run any number of times. False when the report cannot be read or written.
bool MakeCrashReportReadable(const std::string& path);
std::string MakeCrashReportTextReadable(const std::string& text);

// What the next start tells of the report: where it is and, unless the address is empty, where to
// send it.
std::string FormatCrashReportNotice(const std::string& reportPath, std::string_view supportAddress);

// The local time as "%Y%m%d_%H%M%S".
std::string FormatCrashTimestamp();
