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

} // namespace

void SetWarningSink(WarningSink sink)
{
    const std::lock_guard lock(sinkMutex);
    Sink() = std::move(sink);
}

void LogWarning(const std::string& message)
{
    const std::lock_guard lock(sinkMutex);
    if (Sink())
        Sink()(message);
    else
        std::fprintf(stderr, "Warning: %s\n", message.c_str());
}
