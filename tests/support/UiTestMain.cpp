#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

#include "app/CorvessaApp.h"
#include "connection/SharedBlock.h"
#include "support/CrashChild.h"
#include "support/FixtureWatch.h"
#include "support/ProcessState.h"
#include "support/RecoveryHolder.h"
#include "support/ScriptedPrompt.h"
#include "support/TempFolder.h"
#include "ui/KeybindingRegistry.h"

namespace
{

// Re-runs the suite under a virtual display when there is none.
void RunUnderVirtualDisplay(int argc, char** argv)
{
    // Parallel test processes each start one; different first numbers keep them from colliding.
    std::string firstNumber = std::to_string(100 + ::getpid() % 900);
    // Without -noreset the display resets whenever its last client leaves, and drops a test
    // process that is connecting at that moment.
    // BRANNOCK_TEST_SCREEN gives another size, for the tests of a small display.
    const char* screen = std::getenv("BRANNOCK_TEST_SCREEN");
    std::string serverArguments =
        "-screen 0 " + std::string(screen && *screen ? screen : "1280x1024x24") + " -noreset";
    std::vector<char*> arguments = {const_cast<char*>("xvfb-run"), const_cast<char*>("-a"),
                                    const_cast<char*>("-n"),       firstNumber.data(),
                                    const_cast<char*>("-s"),       serverArguments.data()};
    arguments.insert(arguments.end(), argv, argv + argc);
    arguments.push_back(nullptr);
    ::execvp("xvfb-run", arguments.data());
    std::fprintf(stderr, "The user-interface tests need a display (xvfb-run was not found).\n");
}

void FailOnAssertion(const wxString& file, int line, const wxString& function, const wxString& condition,
                     const wxString& message)
{
    ADD_FAILURE_AT(file.utf8_str().data(), line)
        << "toolkit assertion in " << function.utf8_str().data() << ": " << condition.utf8_str().data() << " "
        << message.utf8_str().data();
}

// What the interface adds to the core's process-wide state: the shortcuts.
struct UiProcessState
{
    CoreProcessState core;
    RestoredAtEnd<KeybindingRegistry> shortcuts{KeybindingRegistry::Instance()};
};

} // namespace

int main(int argc, char** argv)
{
    if (argc == 5 && std::strcmp(argv[1], CrashChildSwitch) == 0)
        return RunCrashChild(argv[2], argv[3], argv[4]);
    if (argc == 4 && std::strcmp(argv[1], RecoveryHolderSwitch) == 0)
        return RunRecoveryHolder(argv[2], argv[3]);

    // The restart under a virtual display must see the test flags that gtest strips from argv.
    std::vector<char*> original(argv, argv + argc);
    testing::InitGoogleTest(&argc, argv);
    // No game a test looks for is one a real game or another test run made.
    CreatureConnection::SharedBlock::ObjectNamePrefix() = "brannock-test-" + std::to_string(::getpid()) + "-";
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    // Windows go to an X display only, never onto a Wayland desktop the tests run from.
    if (!std::getenv("DISPLAY"))
    {
        RunUnderVirtualDisplay(static_cast<int>(original.size()), original.data());
        return 1;
    }
    ::setenv("GDK_BACKEND", "x11", 1);
    const TempFolder home;
    UsePrivateHome(home);

    wxApp::SetInstance(new CorvessaApp());
    if (!wxEntryStart(argc, argv))
    {
        std::fprintf(stderr, "The toolkit could not start.\n");
        return 1;
    }
    // After the toolkit, which sets the locale from the environment.
    if (const char* name = std::getenv("BRANNOCK_TEST_LOCALE"); name && *name)
    {
        try
        {
            std::locale::global(std::locale(name));
        }
        catch (const std::runtime_error&)
        {
            std::fprintf(stderr, "The test locale %s is not installed (run scripts/setup).\n", name);
            return 1;
        }
        std::setlocale(LC_ALL, name);
    }
    wxSetAssertHandler(FailOnAssertion);
    // Warnings go to standard error instead of waiting in a dialog; debug messages are dropped
    // as in the program itself.
    delete wxLog::SetActiveTarget(new wxLogStderr());
    wxLog::SetLogLevel(wxLOG_Info);
    // Any message box a test did not script fails that test instead of waiting for a click.
    ScriptedPrompt unscripted;
    RestoreStateAfterEachTest<UiProcessState>::Install();
    const FixtureWatch& fixtures = FixtureWatch::Install();

    const int result = RUN_ALL_TESTS();
    wxEntryCleanup();
    return fixtures.EndOfRun(result);
}
