#pragma once

#include <filesystem>
#include <string>

#include <unistd.h>
#include <wx/app.h>
#include <wx/init.h>

#include "BenchmarkMain.h"
#include "app/CorvessaApp.h"
#include "ui/Prompt.h"

// Runs the registered benchmarks in the application started as the program starts it, with its
// recovery folder and settings in a folder of the bench's own (named after it), removed at the end,
// and every question asked of the prompt given, when one is.
inline int RunBenchmarksInApplication(int argc, char** argv, const std::string& benchName,
                                      Prompt* prompt = nullptr)
{
    namespace fs = std::filesystem;
    const fs::path home =
        fs::temp_directory_path() / ("brannock-" + benchName + "-bench-home-" + std::to_string(::getpid()));
    ::setenv("XDG_DATA_HOME", home.c_str(), 1);
    // The toolkit sees only the program name: the benchmark's own options are not its.
    int toolkitArgc = 1;
    wxApp::SetInstance(new CorvessaApp());
    if (!wxEntryStart(toolkitArgc, argv) || !wxTheApp->OnInit())
        return 1;
    if (prompt)
        SetPrompt(prompt);
    const int result = RunBenchmarks(argc, argv);
    if (prompt)
        SetPrompt(nullptr);
    wxTheApp->OnExit();
    wxEntryCleanup();
    fs::remove_all(home);
    return result;
}
