#pragma once

#include <functional>
#include <string>

// Notes of the core layers, each the whole text to be written without its last line feed. A
// diagnostic is for standard output, which the user never sees; a user warning is told through
// the toolkit's log, which shows it. The application installs the sink that does so; without one
// (tools, tests that install none) a diagnostic still goes to standard output and a user warning
// to standard error.
enum class LogKind
{
    Diagnostic,
    UserWarning,
};
using WarningSink = std::function<void(LogKind kind, const std::string& message)>;

void SetWarningSink(WarningSink sink);
void LogWarning(const std::string& message);
void LogUserWarning(const std::string& message);

// A diagnostic as the program writes it: the text and a line feed on standard output.
void WriteDiagnosticLine(const std::string& message);
