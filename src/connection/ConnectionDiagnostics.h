#pragma once

#include <string>
#include <vector>

#include "connection/DiagnosticsSystem.h"

// The checks of the engine connection diagnostics and the plain-text report the user copies.
// Neither touches the connection manager: every connection here is a temporary one of its own.
namespace CreatureConnection
{

struct DiagnosticTest
{
    std::string name;
    bool passed = false;
    std::string details;
};

// What the toolkit tells of the platform, for the first check and the report's header.
struct DiagnosticsPlatform
{
    std::string osDescription;
    std::string architecture;
    std::string toolkitVersion;
};

// The eleven checks in order; the engine process search only when no shared memory was found.
std::vector<DiagnosticTest> RunConnectionDiagnostics(DiagnosticsSystem& system,
                                                     const DiagnosticsPlatform& platform);

std::string GenerateDiagnosticReport(const std::vector<DiagnosticTest>& tests, DiagnosticsSystem& system,
                                     const DiagnosticsPlatform& platform);

// The "Test : PASS - details" line of the report, the name filled to 40 columns.
std::string FormatDiagnosticLine(const DiagnosticTest& test);

// The server program a LocalServer32 value starts: the quoted part, else the whole value when it
// names something that exists, else the text before its first space.
std::string ServerPathFromCommand(const std::string& command, DiagnosticsSystem& system);

} // namespace CreatureConnection
