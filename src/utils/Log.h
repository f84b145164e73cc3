#pragma once

#include <functional>
#include <string>

// Warnings of the core layers. The application hands them to the toolkit's log; without a sink
// (tools, tests that install none) they go to standard error.
using WarningSink = std::function<void(const std::string& message)>;

void SetWarningSink(WarningSink sink);
void LogWarning(const std::string& message);
