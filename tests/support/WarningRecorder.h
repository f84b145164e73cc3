#pragma once

#include <string>
#include <vector>

#include "utils/Log.h"

// Collects the warnings of one test.
class WarningRecorder
{
public:
    WarningRecorder()
    {
        SetWarningSink([this](const std::string& message) { warnings.push_back(message); });
    }
    ~WarningRecorder() { SetWarningSink(nullptr); }
    WarningRecorder(const WarningRecorder&) = delete;
    WarningRecorder& operator=(const WarningRecorder&) = delete;

    std::vector<std::string> warnings;
};
