/*
 * Runs the application object through whole lives, from command line to shutdown, and checks the
 * windows it opens, the messages it shows and the files it leaves in the user data folder. One
 * StartedApp is one run: its constructor does the start-up, and the end of its scope does the
 * shutdown, which also saves the preferences. Tests that need a restart therefore put their runs
 * in separate blocks. ScriptedPrompt takes the place of the message boxes, with answers queued
 * before the step that asks. Work the application defers to the event loop has to be pumped by
 * hand before it can be checked.
 */
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <wx/cmdline.h>
#include <wx/toplevel.h>

#include "app/CorvessaApp.h"
#include "app/CrashHandler.h"
#include "app/Preferences.h"
#include "support/DataDirectoryManagerTesting.h"
#include "support/DataFolders.h"
#include "support/FailingFileSystem.h"
#include "support/GameVersions.h"
#include "support/ScriptedPrompt.h"
#include "support/StartedApp.h"
#include "support/TempFolder.h"
#include "support/WindowTesting.h"
#include "ui/comparison/ComparisonWindow.h"
#include "ui/mainwindow/MainWindow.h"
#include "utils/BuildSettings.h"
#include "utils/DataDirectoryManager.h"

namespace fs = std::filesystem;

namespace
{

fs::path UserFolder()
{
    return DataDirectoryManager::Instance().GetUserDataFolder();
}

void Put(const fs::path& path, const std::string& text)
{
    // The target may lie in a folder that doesn't exist yet, such as data/C3. Folders that are
    // already there are no error.
    fs::create_directories(path.parent_path());
    WriteFileBytes(path, ByteVector(text.begin(), text.end()));
}

// Parses like the start-up does: the toolkit's parser with the application's table.
struct ParsedCommandLine
{
    // The toolkit's own result: 0 when the words fit the table, -1 when help was asked for,
    // positive for a syntax error.
    int parseResult;
    // The application's verdict on the files. It stays false when the toolkit's parser has already
    // refused the words.
    bool accepted;
    // Both names are read back even after a refusal, so a test can see how far the application
    // got.
    wxString firstFile;
    wxString secondFile;
};

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& parameters)
{
    // This is the one application object of the process, so names set by an earlier call are still
    // in it when the next one begins.
    CorvessaApp& app = wxGetApp();
    wxCmdLineParser parser;
    app.OnInitCmdLine(parser);
    // The first word takes the place of the program name, which the parser skips.
    std::vector<std::string> words = {"brannock"};
    words.insert(words.end(), parameters.begin(), parameters.end());
    // The pointers lead into the strings in words, so they are collected once that vector has its
    // final size. Adding a word later could move the strings and leave the pointers dangling.
    std::vector<char*> pointers;
    for (std::string& word : words)
        pointers.push_back(word.data());
    // The closing null belongs to the argv convention and isn't counted, which is why the count
    // below comes from words and not from pointers.
    pointers.push_back(nullptr);
    parser.SetCmdLine(static_cast<int>(words.size()), pointers.data());
    // Passing false keeps the toolkit from showing its usage text when it refuses the words.
    ParsedCommandLine result{parser.Parse(false), false, {}, {}};
    if (result.parseResult == 0)
        result.accepted = app.OnCmdLineParsed(parser);
    result.firstFile = app.GetFirstFile();
    result.secondFile = app.GetSecondFile();
    return result;
}

} // namespace

TEST(CorvessaApp, without_parameters_one_main_window_numbered_1_opens)
{
    StartedApp started({});
    ASSERT_TRUE(started.started);
    ASSERT_EQ(started.app.GetMainWindows().size(), 1u);
    MainWindow* window = started.app.GetMainWindows().front();
    EXPECT_EQ(window->GetWindowNumber(), 1);
    EXPECT_EQ(window->GetTitle(), "Brannock - [1]");
    EXPECT_TRUE(window->IsShown());
    EXPECT_NE(started.app.GetPreferences(), nullptr);
    // Start-up has to leave both folders in place, so that later code can write to them.
    EXPECT_TRUE(fs::is_directory(UserFolder() / "Crash Reports"));
    EXPECT_TRUE(fs::is_directory(UserFolder() / "Library"));
}

TEST(CorvessaApp, settings_that_cannot_be_saved_are_reported_with_the_cause)
{
    StartedApp started({});
    ASSERT_TRUE(started.started);
    ScriptedPrompt prompt;
    // The answer must be waiting before SavePreferences runs, because the message is asked for
    // inside that call.
    prompt.Answer(PromptAnswer::Ok);
    {
        // The failure lasts as long as this object. Once the block ends, the same save succeeds
        // and adds no second message.
        const FailingFileSystem failing(FailingFileSystem::Call::Write, 1, ENOSPC);
        EXPECT_FALSE(started.app.SavePreferences());
    }
    ASSERT_EQ(prompt.messages.size(), 1u);
    const std::string text(prompt.messages[0].text.utf8_str());
    EXPECT_NE(text.find("could not save its settings"), std::string::npos) << text;
    // The failing name ends in .tmp, so the settings go to a file beside preferences.ini first and
    // a full disk doesn't cut the old settings short. The rest is the system's text for ENOSPC.
    EXPECT_NE(text.find("preferences.ini.tmp: No space left on device"), std::string::npos) << text;
    EXPECT_EQ(prompt.messages[0].icon, PromptIcon::Error);
    EXPECT_TRUE(started.app.SavePreferences());
    EXPECT_EQ(prompt.messages.size(), 1u);
}

TEST(CorvessaApp, two_genome_files_open_a_comparison_and_no_main_window)
{
    TempFolder folder;
    WriteGenomeFile(folder.File("left.gen"), C3(), 2);
    WriteGenomeFile(folder.File("right.gen"), C3(), 3);
    StartedApp started({folder.File("left.gen"), folder.File("right.gen")});
    ASSERT_TRUE(started.started);
    EXPECT_TRUE(started.app.GetMainWindows().empty());
    std::vector<ComparisonWindow*> comparisons;
    for (wxWindow* window : wxTopLevelWindows)
    {
        // The toolkit's list holds top-level windows of every kind, possibly some left by earlier
        // tests, so the comparisons are picked out by type.
        if (auto* comparison = dynamic_cast<ComparisonWindow*>(window))
            comparisons.push_back(comparison);
    }
    ASSERT_EQ(comparisons.size(), 1u);
    EXPECT_EQ(comparisons[0]->GetTitle(), "Gene Compare - left vs right");
    // With no main window to belong to, the comparison has to stand as a window of its own.
    EXPECT_EQ(comparisons[0]->GetParent(), nullptr);
    EXPECT_EQ(comparisons[0]->GetLeftPath(), folder.File("left.gen"));
    EXPECT_EQ(comparisons[0]->GetRightPath(), folder.File("right.gen"));
    EXPECT_TRUE(comparisons[0]->IsShown());
}

TEST(CorvessaApp, a_refused_command_line_stops_before_anything_exists)
{
    TempFolder folder;
    WriteFileBytes(folder.File("genome.gen"), ByteVector{});
    // Different reasons to refuse: a file the application doesn't take, help asked for even beside
    // a genome file that exists, help alone, three files, and an unknown switch.
    const std::vector<std::vector<std::string>> commandLines = {{folder.File("genome.Gen2")},
                                                                {"-h", folder.File("genome.gen")},
                                                                {"--help"},
                                                                {"a", "b", "c"},
                                                                {"--bogus"}};
    for (const auto& commandLine : commandLines)
    {
        // Windows an earlier test left for the toolkit to destroy are not this start's.
        const std::set<wxWindow*> before(wxTopLevelWindows.begin(), wxTopLevelWindows.end());
        StartedApp started(commandLine);
        EXPECT_FALSE(started.started) << commandLine[0];
        for (wxWindow* window : wxTopLevelWindows)
            EXPECT_TRUE(before.contains(window)) << commandLine[0] << ": " << window->GetLabel();
        // No preferences object means that the start was given up before the settings were set up.
        EXPECT_EQ(started.app.GetPreferences(), nullptr);
    }
}

TEST(CorvessaApp, the_command_line_takes_one_genome_or_two_to_compare)
{
    TempFolder folder;
    for (const char* name : {"GENOME.GEN", "genome.Gen2", "a.creature", "a.agents", "a.exp", "a.exp2",
                             "a.EGG", "a.snippet", "noextension", "second.gen"})
        WriteFileBytes(folder.File(name), ByteVector{});
    // A folder with a genome's extension shows that the name and its existence aren't enough: the
    // path must lead to a file.
    fs::create_directories(folder.Path() / "folder.gen");
    const auto path = [&](const char* name) { return folder.File(name); };

    const struct
    {
        std::vector<std::string> parameters;
        bool accepted;
        // The names the application must hold afterwards. When the second file is refused the
        // first is still kept, because it is checked and stored before the second is looked at.
        std::string first;
        std::string second;
    } cases[] = {
        {{}, true, "", ""},
        {{path("GENOME.GEN")}, true, path("GENOME.GEN"), ""},
        {{path("a.creature")}, true, path("a.creature"), ""},
        {{path("a.agents")}, true, path("a.agents"), ""},
        {{path("a.exp")}, true, path("a.exp"), ""},
        {{path("a.exp2")}, true, path("a.exp2"), ""},
        {{path("a.EGG")}, true, path("a.EGG"), ""},
        {{path("a.creature"), path("second.gen")}, true, path("a.creature"), path("second.gen")},
        {{path("second.gen"), path("GENOME.GEN")}, true, path("second.gen"), path("GENOME.GEN")},
        {{path("genome.Gen2")}, false, "", ""},
        {{path("a.snippet")}, false, "", ""},
        {{path("noextension")}, false, "", ""},
        {{path("missing.gen")}, false, "", ""},
        {{path("folder.gen")}, false, "", ""},
        {{"/h"}, false, "", ""},
        {{path("second.gen"), path("a.creature")}, false, path("second.gen"), ""},
        {{path("second.gen"), path("missing.gen")}, false, path("second.gen"), ""},
    };
    // The rows share one application object, and a row that sets both names is followed by rows
    // that expect them empty. Names from an earlier command line must therefore be cleared and
    // can't leak into the next.
    for (const auto& test : cases)
    {
        const std::string shown = test.parameters.empty() ? "(none)" : test.parameters.front();
        const ParsedCommandLine parsed = ParseCommandLine(test.parameters);
        // The refusals in the table come from the application, not from the toolkit's parser. Even
        // "/h" passes the parser as a file name and is then turned down because no such file
        // exists.
        ASSERT_EQ(parsed.parseResult, 0) << shown;
        EXPECT_EQ(parsed.accepted, test.accepted) << shown;
        EXPECT_EQ(parsed.firstFile, wxString::FromUTF8(test.first)) << shown;
        EXPECT_EQ(parsed.secondFile, wxString::FromUTF8(test.second)) << shown;
    }
    // A third file is more than the table of parameters allows, so here the parser itself refuses.
    EXPECT_NE(ParseCommandLine({path("second.gen"), path("second.gen"), path("second.gen")}).parseResult, 0);
    EXPECT_FALSE(ParseCommandLine({"--help", path("second.gen")}).accepted);
}

// Looks for the help switches in the bare argv, before a parser or a window exists. Just -h and
// --help count: an unknown switch such as --bogus is left for the real parser to refuse, and "/h"
// is a file name.
TEST(CorvessaApp, a_request_for_help_is_found_without_the_toolkit)
{
    const struct
    {
        std::vector<std::string> arguments;
        bool asksForHelp;
    } cases[] = {
        {{"brannock", "--help"}, true},
        {{"brannock", "-h"}, true},
        {{"brannock", "--help", "x.gen"}, true},
        {{"brannock"}, false},
        {{"brannock", "x.gen"}, false},
        {{"brannock", "--bogus"}, false},
        {{"brannock", "/h"}, false},
    };
    for (const auto& test : cases)
    {
        // The table is const, while argv needs pointers to writable characters, so each case works
        // on a copy.
        std::vector<std::string> arguments = test.arguments;
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        std::string usage;
        EXPECT_EQ(FindUsageRequest(static_cast<int>(arguments.size()), argv.data(), usage), test.asksForHelp)
            << arguments.back();
        // The usage text is checked where help was asked for. The other cases make no promise
        // about it.
        if (test.asksForHelp)
        {
            EXPECT_NE(usage.find("Show this help message"), std::string::npos) << usage;
        }
    }
}

TEST(CorvessaApp, a_file_already_open_raises_its_window)
{
    TempFolder folder;
    WriteGenomeFile(folder.File("genome.gen"), C3());
    StartedApp started({});
    CorvessaApp& app = started.app;
    MainWindow* genome = app.OpenWindow(folder.File("genome.gen"), false);
    // The file is loaded after OpenWindow has returned, so the test waits before it asks for the
    // same file again.
    ASSERT_TRUE(WaitForLoad(*genome));
    EXPECT_EQ(app.OpenWindow(folder.File("genome.gen"), false), genome);
    // The same file spelled another way: paths are matched by the file they lead to, not letter by
    // letter.
    EXPECT_EQ(app.OpenWindow(folder.File("./genome.gen"), false), genome);
    // The empty window from the start plus one for the genome. The two repeated calls added none.
    EXPECT_EQ(app.GetMainWindows().size(), 2u);
    WriteGenomeFile(folder.File("live.gen"), C3());
    // The second argument decides whether the window treats its file as a live genome.
    MainWindow* live = app.OpenWindow(folder.File("live.gen"), true);
    ASSERT_TRUE(WaitForLoad(*live));
    EXPECT_TRUE(live->IsLiveGenome());
}

TEST(CorvessaApp, containers_of_several_genomes_always_get_a_window_of_their_own)
{
    TempFolder folder;
    ScriptedPrompt prompt;
    StartedApp started({});
    CorvessaApp& app = started.app;
    for (const char* name : {"world.agents", "mother.EGG"})
    {
        WriteFileBytes(folder.File(name), ByteVector{});
        // Each window reports on its own that it cannot read the empty file.
        prompt.Answer(PromptAnswer::Ok);
        // One answer for each of the two windows opened below. With too few queued, the second
        // window's message would find no answer.
        prompt.Answer(PromptAnswer::Ok);
        MainWindow* first = app.OpenWindow(folder.File(name), false);
        // With a single-genome file this call would return the first window. Here the same path
        // must give a new one.
        EXPECT_NE(app.OpenWindow(folder.File(name), false), first) << name;
    }
    // One window from the start plus two for each of the two files.
    EXPECT_EQ(app.GetMainWindows().size(), 5u);
    EXPECT_TRUE(prompt.AllAnswersUsed());
}

TEST(CorvessaApp, a_closing_window_is_not_handed_out_again)
{
    TempFolder folder;
    WriteGenomeFile(folder.File("genome.gen"), C3());
    StartedApp started({});
    CorvessaApp& app = started.app;
    MainWindow* genome = app.OpenWindow(folder.File("genome.gen"), false);
    ASSERT_TRUE(WaitForLoad(*genome));
    // The toolkit destroys a closed top-level window later, at idle time. Until then the old
    // window still exists with its path, and a search by file could find it.
    genome->Close(true);
    MainWindow* again = app.OpenWindow(folder.File("genome.gen"), false);
    EXPECT_NE(again, genome);
    ASSERT_TRUE(WaitForLoad(*again));
    // Idle processing deletes the closed window. The new one has to outlive that, which the last
    // check confirms by using it.
    wxTheApp->ProcessIdle();
    EXPECT_GT(again->GetWindowNumber(), 0);
}

TEST(CorvessaApp, window_numbers_are_never_reused)
{
    StartedApp started({});
    CorvessaApp& app = started.app;
    MainWindow* first = app.GetMainWindows().front();
    MainWindow* second = app.OpenWindow("", false);
    EXPECT_EQ(second->GetWindowNumber(), first->GetWindowNumber() + 1);
    // The number is copied now because the window may be gone once the pending work has run.
    const int firstNumber = first->GetWindowNumber();
    first->Close(true);
    FlushPendingWork();
    EXPECT_EQ(app.GetMainWindows(), std::vector<MainWindow*>{second});
    // If the first two windows are 1 and 2, closing 1 doesn't free its number: the next window is
    // 3. A count of open windows would give 2 again and two windows would share a title.
    EXPECT_EQ(app.OpenWindow("", false)->GetWindowNumber(), firstNumber + 2);
}

TEST(CorvessaApp, a_window_that_refuses_to_close_vetoes_the_session_end)
{
    StartedApp started({});
    CorvessaApp& app = started.app;
    MainWindow* first = app.GetMainWindows().front();
    MainWindow* second = app.OpenWindow("", false);
    // Handlers bound later run first, so this one decides before the window's own. It refuses
    // while refusing is allowed and otherwise passes the event on, so that the window closes as
    // usual.
    first->Bind(wxEVT_CLOSE_WINDOW,
                [&](wxCloseEvent& event)
                {
                    if (event.CanVeto())
                        event.Veto();
                    else
                        event.Skip();
                });
    int secondCloses = 0;
    second->Bind(wxEVT_CLOSE_WINDOW,
                 [&](wxCloseEvent& event)
                 {
                     ++secondCloses;
                     // Skipping hands the event on to the window's own close handling. Without it
                     // the window would stay open and the last check would fail.
                     event.Skip();
                 });

    // The system first asks whether the session may end. Windows are asked in turn, and the first
    // refusal stops the round, so the second window hears nothing and stays open.
    wxCloseEvent query(wxEVT_QUERY_END_SESSION);
    query.SetCanVeto(true);
    app.ProcessEvent(query);
    EXPECT_TRUE(query.GetVeto());
    EXPECT_EQ(secondCloses, 0);

    // Now the session does end and a veto is no longer possible. Both windows have to close,
    // including the one that refused before.
    wxCloseEvent end(wxEVT_END_SESSION);
    end.SetCanVeto(false);
    app.ProcessEvent(end);
    EXPECT_FALSE(end.GetVeto());
    // The application passes the event on, so the toolkit can still do its own part at the
    // session's end.
    EXPECT_TRUE(end.GetSkipped());
    EXPECT_EQ(secondCloses, 1);
    // Closed windows leave the list when the pending work runs, so the list is checked after that.
    FlushPendingWork();
    EXPECT_TRUE(app.GetMainWindows().empty());
}

TEST(CorvessaApp, start_up_moves_the_flat_name_files_and_clears_stale_copies_once)
{
    const DataFolders folders;
    // The flag belongs to the process, and an earlier test's start may have set it. Without the
    // reset, the start below might skip the clean-up under test.
    DataDirectoryManagerTesting::SetCleanupDone(DataDirectoryManager::Instance(), false);
    const fs::path data = UserFolder() / "data";
    // This file has the same content as the shipped one put in place below, so it holds nothing of
    // the user's. It is dropped and not moved.
    Put(data / "chemicals.txt", "same as shipped");
    // The user's own content, which must survive: it moves from data to data/C3.
    Put(data / "PoseName.txt", "my poses");
    Put(fs::path(DataDirectoryManager::Instance().GetExecutableFolder()) / "data" / "C3" / "chemicals.txt",
        "same as shipped");
    {
        StartedApp started({});
        EXPECT_FALSE(fs::exists(data / "chemicals.txt"));
        EXPECT_FALSE(fs::exists(data / "C3" / "chemicals.txt"));
        EXPECT_TRUE(fs::exists(data / "C3" / "PoseName.txt"));
    }
    // Another clean-up would remove this copy, since it equals the shipped file. That it survives
    // the next start shows that the work isn't repeated.
    Put(data / "C3" / "chemicals.txt", "same as shipped");
    {
        StartedApp started({});
        EXPECT_TRUE(fs::exists(data / "C3" / "chemicals.txt")); // once per process
    }
}

TEST(CorvessaApp, the_newest_crash_report_is_announced_once)
{
    const DataFolders folders;
    const fs::path reports = UserFolder() / "Crash Reports";
    // The time stamp in the name decides which report is newest. All three are written within
    // moments of each other, so file times would tell little. The .log has the latest stamp but
    // isn't a report.
    Put(reports / "Brannock_crash_20250101_120000.txt", "older");
    Put(reports / "Brannock_crash_20250102_080000.txt", "newer");
    Put(reports / "Brannock_crash_20250109_000000.log", "not a report");
    ScriptedPrompt prompt;
    prompt.Answer(PromptAnswer::No);
    {
        StartedApp started({});
        started.app.ProcessPendingEvents(); // the notice waits for the event loop
        ASSERT_EQ(prompt.messages.size(), 1u);
        const PromptMessage& message = prompt.messages[0];
        EXPECT_EQ(message.caption, "Crash Report");
        EXPECT_EQ(message.icon, PromptIcon::Warning);
        EXPECT_EQ(message.yesLabel, "Open Folder");
        EXPECT_EQ(message.noLabel, "Close");
        const std::string path = (reports / "Brannock_crash_20250102_080000.txt").string();
        EXPECT_EQ(message.text, wxString::FromUTF8(FormatCrashReportNotice(path, SupportAddress)));
        // The No button is labelled "Close", so that answer must not open the folder.
        EXPECT_TRUE(prompt.openedFolders.empty());
        // The name is remembered as soon as the notice has been shown, whatever the answer was.
        // Later calls compare the newest report with it.
        EXPECT_EQ(started.app.GetPreferences()->ReadLastShownCrashReport(),
                  "Brannock_crash_20250102_080000.txt");

        started.app.ShowCrashReportNotice();
        EXPECT_EQ(prompt.messages.size(), 1u);
    }
    {
        // The name reaches this run through the preferences file saved when the previous run
        // ended, so the same report stays quiet.
        StartedApp restarted({});
        restarted.app.ProcessPendingEvents();
        EXPECT_EQ(prompt.messages.size(), 1u);

        // This report is newer than the remembered one and is announced, even in a run that has
        // already looked once.
        Put(reports / "Brannock_crash_20250103_000000.txt", "newest");
        prompt.Answer(PromptAnswer::Yes);
        restarted.app.ShowCrashReportNotice();
        EXPECT_EQ(prompt.messages.size(), 2u);
        // Yes opens the folder that holds the reports, not the report itself.
        EXPECT_EQ(prompt.openedFolders, std::vector<wxString>{wxString::FromUTF8(reports.string())});
    }
    Put(reports / "Brannock_crash_20250104_000000.txt", "after shutdown");
    wxGetApp().ShowCrashReportNotice(); // no preferences any more: nothing to compare with
    EXPECT_EQ(prompt.messages.size(), 2u);
}

// The support address is a setting of the build: without one the notice names none.
TEST(CorvessaApp, the_crash_notice_names_the_support_address_when_there_is_one)
{
    // The address is passed in by hand, so both forms of the notice can be checked whatever
    // address this build has. With an empty one the whole last paragraph goes, not just the
    // address.
    const std::pair<const char*, const char*> cases[] = {
        {"help@brannock.test", "Brannock quit unexpectedly the last time it ran. It saved a crash report "
                               "to:\n\n/r/Brannock_crash_1.txt"
                               "\n\nPlease send the report to help@brannock.test and describe what you were "
                               "doing when it crashed."},
        {"", "Brannock quit unexpectedly the last time it ran. It saved a crash report "
             "to:\n\n/r/Brannock_crash_1.txt"},
    };
    for (const auto& [address, notice] : cases)
        EXPECT_EQ(FormatCrashReportNotice("/r/Brannock_crash_1.txt", address), notice) << address;
}

TEST(CorvessaApp, a_damaged_settings_file_is_named_once_at_start_and_saved_clean)
{
    const DataFolders folders;
    const fs::path file = UserFolder() / "preferences.ini";
    // The third line opens a group without closing it. Theme stands before the damage, and its
    // value 2 must still be read.
    Put(file, "[UI]\nTheme=2\n[Advanced\nComboBoxImplementation=2\n");
    ScriptedPrompt prompt;
    prompt.Answer(PromptAnswer::Ok);
    {
        StartedApp started({});
        started.app.ProcessPendingEvents();
        ASSERT_EQ(prompt.messages.size(), 1u);
        EXPECT_EQ(prompt.messages[0].caption, "Brannock");
        EXPECT_EQ(prompt.messages[0].icon, PromptIcon::Warning);
        EXPECT_TRUE(prompt.messages[0].text.StartsWith(
            wxString::FromUTF8("The settings file " + file.string() +
                               " is damaged at line 3: the group name has no closing \"]\".")))
            << prompt.messages[0].text;
        EXPECT_EQ(started.app.GetPreferences()->theme, 2);
        EXPECT_TRUE(started.app.SavePreferences());
    }
    // The damaged text is kept beside the settings under this name, so saving a clean file doesn't
    // lose what the user had.
    EXPECT_TRUE(fs::exists(fs::path(file.string() + ".damaged")));
    const ByteVector saved = ReadFileBytes(file);
    EXPECT_EQ(RepairSettingsText(std::string(saved.begin(), saved.end())).damagedLine, 0u);
    // The file is whole again, so this start has nothing to report and the count of messages stays
    // at one.
    StartedApp restarted({});
    restarted.app.ProcessPendingEvents();
    EXPECT_EQ(prompt.messages.size(), 1u);
}

TEST(CorvessaApp, shutdown_saves_the_preferences)
{
    const DataFolders folders;
    const fs::path file = UserFolder() / "preferences.ini";
    {
        StartedApp started({});
        // The value is changed in memory and the test doesn't save it. The end of the block has to
        // write it.
        started.app.GetPreferences()->windowWidth = 777;
    }
    // A separate object reads the file, so the value can't come from the application's memory.
    Preferences saved(file.string());
    saved.Load();
    EXPECT_EQ(saved.windowWidth, 777);
}
