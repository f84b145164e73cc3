#include "support/CrashChild.h"

#include <csignal>
#include <cstdlib>
#include <string>

#include "app/CrashHandler.h"

// Outside any unnamed namespace, so that the loader knows its name for the report's first frame.
// The sanitizers of the debug build would catch these faults first and report them their way.
[[gnu::noinline, gnu::no_sanitize_undefined, gnu::no_sanitize_address]] void CrashChildWriteThroughNull()
{
    volatile int* volatile pointer = nullptr;
    *pointer = 1;
}

namespace
{

volatile bool keepRecursing = true;

[[gnu::noinline, gnu::no_sanitize_undefined, gnu::no_sanitize_address]] int Recurse(int depth)
{
    volatile char frame[512];
    frame[0] = static_cast<char>(depth);
    return keepRecursing ? Recurse(depth + 1) + frame[0] : 0;
}

[[gnu::noinline, gnu::no_sanitize_undefined]] int Divide(int dividend)
{
    volatile int divisor = 0;
    return dividend / divisor;
}

} // namespace

int RunCrashChild(const char* kind, const char* reportFolder, const char* supportAddress)
{
    InstallCrashHandler("Brannock", "1.9.19", supportAddress);
    SetCrashReportFolder(reportFolder);
    const std::string crash = kind;
    if (crash == "null-write")
        CrashChildWriteThroughNull();
    else if (crash == "stack-overflow")
        return Recurse(0);
    else if (crash == "divide-by-zero")
        return Divide(7);
    else if (crash == "abort")
        std::abort();
    return 2; // an unknown kind: no crash at all
}
