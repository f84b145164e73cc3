/*
 * Sends each message to the installed sink, or to the standard streams when there is none. One
 * mutex guards both the sink and its calls.
 */
#include "utils/Log.h"

#include <cstdio>
#include <mutex>

namespace
{

std::mutex sinkMutex;

WarningSink& Sink()
{
    static WarningSink sink;
    return sink;
}

void Log(LogKind kind, const std::string& message)
{
    // Held while the sink runs, so messages never overlap; a sink that logs or replaces the sink
    // would lock this non-recursive mutex twice.
    const std::lock_guard lock(sinkMutex);
    if (Sink())
        Sink()(kind, message);
    else if (kind == LogKind::Diagnostic)
        WriteDiagnosticLine(message);
    else
        std::fprintf(stderr, "Warning: %s\n", message.c_str());
}

} // namespace

void SetWarningSink(WarningSink sink)
{
    const std::lock_guard lock(sinkMutex);
    Sink() = std::move(sink);
}

void LogWarning(const std::string& message)
{
    Log(LogKind::Diagnostic, message);
}

void LogUserWarning(const std::string& message)
{
    Log(LogKind::UserWarning, message);
}

void WriteDiagnosticLine(const std::string& message)
{
    std::fwrite(message.data(), 1, message.size(), stdout);
    std::fputc('\n', stdout);
    // The line is out before anything that follows it, a crash included.
    std::fflush(stdout);
}
