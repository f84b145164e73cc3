/*
 * Sorts the program's log messages into two lists while it lives: Diagnostic messages go to
 * warnings, those of another kind to userWarnings.
 */
#pragma once

#include <string>
#include <vector>

#include "utils/Log.h"

// Collects the diagnostics and the user warnings of one test.
class WarningRecorder
{
public:
    WarningRecorder()
    {
        // The sink keeps this object's address, so the object cannot be copied and clears the sink
        // when it ends.
        SetWarningSink([this](LogKind kind, const std::string& message)
                       { (kind == LogKind::Diagnostic ? warnings : userWarnings).push_back(message); });
    }
    ~WarningRecorder() { SetWarningSink(nullptr); }
    WarningRecorder(const WarningRecorder&) = delete;
    WarningRecorder& operator=(const WarningRecorder&) = delete;

    std::vector<std::string> warnings;
    std::vector<std::string> userWarnings;
};
