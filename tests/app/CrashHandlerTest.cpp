/*
 * Lets copies of this test binary crash and studies what the crash handler leaves behind. A crash
 * ends its process, so RunCrashingChild starts the binary again with a switch that names the kind
 * of crash, waits for it and returns the fatal signal and the error output. Files and Read then
 * fetch the report from the folder the child was given. Turning a report's names into readable
 * ones, finding the newest report and formatting the time stamp don't need a crash and are tested
 * in this process.
 */
#include <csignal>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/CrashHandler.h"
#include "support/CrashChild.h"
#include "support/TempFolder.h"

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace fs = std::filesystem;

namespace
{

struct Crash
{
    int signal = 0; // 0: the child did not die of a signal
    std::string errorOutput;
};

constexpr const char* TestSupportAddress = "crashes@brannock.test";

// Runs this test binary as a crashing child with the report folder, extra environment and support
// address.
Crash RunCrashingChild(const std::string& kind, const std::string& reportFolder,
                       const std::vector<std::string>& environment = {},
                       const std::string& supportAddress = TestSupportAddress)
{
    const TempFolder scratch;
    const std::string errorPath = scratch.File("stderr");
    // The link is resolved to the binary's real path, which the child is started from and also
    // gets as its first argument.
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    std::vector<std::string> arguments = {self, CrashChildSwitch, kind, reportFolder, supportAddress};
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    // The child inherits this environment except for variables given anew. The old entry has to
    // go, since a lookup commonly stops at the first match: a second XDG_RUNTIME_DIR at the end
    // would be ignored.
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable)
    {
        const std::string entry = *variable;
        const std::string name = entry.substr(0, entry.find('='));
        bool replaced = false;
        for (const std::string& extra : environment)
            replaced = replaced || extra.substr(0, extra.find('=')) == name;
        if (!replaced)
            variables.push_back(entry);
    }
    variables.insert(variables.end(), environment.begin(), environment.end());
    std::vector<char*> envp;
    for (std::string& variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's error output goes to a file. Unlike a pipe it can't fill up and block the child
    // while this process is waiting for it.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    pid_t child = 0;
    Crash crash;
    // If the child can't be started the signal stays 0, which fails the tests that expect a
    // certain signal.
    if (posix_spawn(&child, self.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0)
    {
        int status = 0;
        ::waitpid(child, &status, 0);
        crash.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    }
    posix_spawn_file_actions_destroy(&actions);
    // The file is read after the child has ended, so the text is complete, and before scratch goes
    // out of scope and takes it away.
    std::ifstream in(errorPath);
    std::stringstream text;
    text << in.rdbuf();
    crash.errorOutput = text.str();
    return crash;
}

std::vector<fs::path> Files(const fs::path& folder)
{
    std::vector<fs::path> files;
    // With an error code a missing folder gives an empty list instead of an exception. The order
    // of the entries is unspecified.
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        files.push_back(entry.path());
    return files;
}

std::string Read(const fs::path& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The end of every report, after the line naming the support address.
constexpr const char* CrashInstructions =
    "To help fix this bug faster, also describe:\n"
    "1. The exact steps you took before the crash\n"
    "2. Whether this crash happens every time or is intermittent\n"
    "3. Any genome files you were working with (if possible to share)\n";

struct CrashCase
{
    const char* kind;
    int signal;
    // Whole lines that the report must contain, without their line breaks.
    std::vector<std::string> exceptionLines;
    // False where the report cannot name the caller: an overflowing stack has more frames than the
    // report keeps, and a call that never returns may sit in an unnamed cold part of its caller.
    bool namesTheCaller;
};

// The signal alone doesn't tell the crashes apart: a write through null and an overflowing stack
// both end in SIGSEGV, but the report has to name them differently. An abort has no exception code
// to look for.
const CrashCase CrashCases[] = {
    {"null-write",
     SIGSEGV,
     {"Exception Code: 0xc0000005", "Exception Type: Access Violation (0xC0000005)", "  Operation: Write",
      "  Address: 0x0"},
     true},
    {"stack-overflow",
     SIGSEGV,
     {"Exception Code: 0xc00000fd", "Exception Type: Stack Overflow (0xC00000FD)"},
     false},
    {"divide-by-zero",
     SIGFPE,
     {"Exception Code: 0xc0000094", "Exception Type: Integer Divide by Zero (0xC0000094)"},
     true},
    {"abort", SIGABRT, {"Exception Type: Unknown"}, false},
};

} // namespace

TEST(CrashHandler, a_crash_leaves_a_report_with_the_fault_and_the_call_stack)
{
    for (const CrashCase& test : CrashCases)
    {
        SCOPED_TRACE(test.kind);
        const TempFolder home;
        // The folder doesn't exist yet, so the child has to create it. Being new for each case, it
        // must hold exactly one report afterwards.
        const fs::path folder = home.Path() / "Crash Reports";
        const Crash crash = RunCrashingChild(test.kind, folder.string());
        EXPECT_EQ(crash.signal, test.signal);

        const std::vector<fs::path> reports = Files(folder);
        ASSERT_EQ(reports.size(), 1u);
        const std::string name = reports[0].filename().string();
        std::smatch stamp;
        ASSERT_TRUE(std::regex_match(name, stamp, std::regex("Brannock_crash_(\\d{8}_\\d{6})\\.txt")));
        // The report may be read and written by its owner and by nobody else.
        EXPECT_EQ(fs::status(reports[0]).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write);

        const std::string report = Read(reports[0]);
        // Searching backwards from position 0 can match just at the start, so this tests how the
        // report begins.
        EXPECT_EQ(report.rfind("=== Brannock Crash Report ===\nVersion: 1.9.19\nTime: ", 0), 0u) << report;
        // The line breaks on both sides make it a match of the whole line. Without them "Address:
        // 0x0" would also be found in a longer address.
        for (const std::string& line : test.exceptionLines)
            EXPECT_NE(report.find("\n" + line + "\n"), std::string::npos) << line << "\n" << report;
        EXPECT_TRUE(std::regex_search(report, std::regex("\nException Address: 0x[0-9A-F]{16}\n\n")));
        EXPECT_NE(report.find("\n\n=== Call Stack ===\n#0  0x"), std::string::npos) << report;
        if (test.namesTheCaller)
        {
            // The pattern allows other text before the name, so it also matches the encoded C++
            // name that a fresh report may hold.
            EXPECT_TRUE(std::regex_search(report, std::regex("\n#[0-9]+  0x[0-9a-f]+ [^\n]*RunCrashChild")))
                << report;
        }
        EXPECT_TRUE(report.ends_with("\n\n=== Instructions ===\nPlease send this file to: " +
                                     std::string(TestSupportAddress) + "\n\n" + CrashInstructions))
            << report;
        EXPECT_NE(crash.errorOutput.find("A crash report has been saved to:\n\n" + reports[0].string()),
                  std::string::npos)
            << crash.errorOutput;
    }
}

// The support address is a setting of the build: without one the report names none.
TEST(CrashHandler, the_instructions_name_the_support_address_when_there_is_one)
{
    const std::pair<std::string, std::string> cases[] = {
        {"help@brannock.test",
         "Please send this file to: help@brannock.test\n\n" + std::string(CrashInstructions)},
        {"", CrashInstructions},
    };
    for (const auto& [address, instructions] : cases)
    {
        SCOPED_TRACE(address);
        const TempFolder home;
        const fs::path folder = home.Path() / "Crash Reports";
        const Crash crash = RunCrashingChild("null-write", folder.string(), {}, address);
        EXPECT_EQ(crash.signal, SIGSEGV);
        const std::vector<fs::path> reports = Files(folder);
        ASSERT_EQ(reports.size(), 1u);
        const std::string report = Read(reports[0]);
        const std::size_t start = report.find("\n=== Instructions ===\n");
        ASSERT_NE(start, std::string::npos) << report;
        // The comparison runs to the end of the report, so nothing may follow. Without an address
        // the sentence that asks to send the file is gone too.
        EXPECT_EQ(report.substr(start), "\n=== Instructions ===\n" + instructions);
        EXPECT_NE(
            crash.errorOutput.find("A crash report has been saved to:\n\n" + reports[0].string() + "\n"),
            std::string::npos)
            << crash.errorOutput;
    }
}

TEST(CrashHandler, the_first_frame_is_the_fault_and_the_next_start_makes_the_names_readable)
{
    const TempFolder home;
    const fs::path folder = home.Path() / "Crash Reports";
    ASSERT_EQ(RunCrashingChild("null-write", folder.string()).signal, SIGSEGV);
    const std::vector<fs::path> reports = Files(folder);
    ASSERT_EQ(reports.size(), 1u);
    const std::string written = Read(reports[0]);
    std::smatch fault;
    ASSERT_TRUE(std::regex_search(written, fault, std::regex("\nException Address: 0x([0-9A-F]{16})\n")));
    std::smatch first;
    ASSERT_TRUE(std::regex_search(written, first, std::regex("\n#0  0x([0-9a-f]+) ([^\n]*)\n")));
    // One address is written in capitals and the other in small letters, so they are compared as
    // numbers. Being equal, they show that the list starts at the fault and not inside the
    // handler.
    EXPECT_EQ(std::stoull(first[1].str(), nullptr, 16), std::stoull(fault[1].str(), nullptr, 16)) << written;

    // The file is rewritten in place. The crashing process leaves the names encoded, and this
    // later step decodes them.
    ASSERT_TRUE(MakeCrashReportReadable(reports[0].string()));
    const std::string readable = Read(reports[0]);
    EXPECT_TRUE(
        std::regex_search(readable, std::regex("\n#0  0x[0-9a-f]+ CrashChildWriteThroughNull\\(\\)\n")))
        << readable;
    EXPECT_TRUE(std::regex_search(
        readable,
        std::regex(
            "\n#[0-9]+  0x[0-9a-f]+ RunCrashChild\\(char const\\*, char const\\*, char const\\*\\)\n")))
        << readable;
    // Encoded C++ names begin with _Z, so none may be left in the list.
    EXPECT_EQ(readable.find(" _Z"), std::string::npos) << readable;
    // Everything else stays as it was, and a second pass changes nothing.
    EXPECT_EQ(readable.substr(0, readable.find("=== Call Stack ===")),
              written.substr(0, written.find("=== Call Stack ===")));
    // A report that was made readable before can go through again without harm.
    EXPECT_EQ(MakeCrashReportTextReadable(readable), readable);
}

TEST(CrashHandler, before_the_folder_is_known_reports_go_to_the_private_runtime_folder_only)
{
    const TempFolder runtime;
    ::chmod(runtime.Path().c_str(), 0700);
    // An empty folder argument stands for a crash before the report folder is set, so the handler
    // has to fall back on the runtime folder.
    RunCrashingChild("null-write", "", {"XDG_RUNTIME_DIR=" + runtime.Path().string()});
    EXPECT_EQ(Files(runtime.Path()).size(), 1u);

    // A folder others may write into, like the shared temporary folder, is never used.
    const TempFolder shared;
    ::chmod(shared.Path().c_str(), 01777);
    // Mode 01777 lets everyone create files in the folder. The child must still die of its own
    // signal but leave no report there.
    const Crash crash = RunCrashingChild("null-write", "", {"XDG_RUNTIME_DIR=" + shared.Path().string()});
    EXPECT_EQ(crash.signal, SIGSEGV);
    EXPECT_TRUE(Files(shared.Path()).empty());
}

TEST(CrashHandler, a_link_planted_at_the_report_name_is_not_followed)
{
    const TempFolder home;
    const fs::path folder = home.Path() / "reports";
    fs::create_directories(folder);
    const fs::path victim = home.Path() / "victim";
    WriteFileBytes(victim, ByteVector{'k', 'e', 'e', 'p'});
    const std::time_t now = std::time(nullptr);
    // The second in which the child will crash isn't known beforehand, so links are laid for
    // eleven of them, from one before now to nine after.
    for (int second = -1; second < 10; ++second)
    {
        const std::time_t at = now + second;
        // The names are formed in local time, as the report's is. Another time zone would miss the
        // name the child picks.
        std::tm local{};
        ::localtime_r(&at, &local);
        char name[64];
        std::strftime(name, sizeof name, "Brannock_crash_%Y%m%d_%H%M%S.txt", &local);
        fs::create_symlink(victim, folder / name);
    }
    const Crash crash = RunCrashingChild("null-write", folder.string());
    EXPECT_EQ(crash.signal, SIGSEGV);
    // Writing through the link would have replaced these four bytes.
    EXPECT_EQ(ReadFileBytes(victim), (ByteVector{'k', 'e', 'e', 'p'}));
    // The report takes the next free name instead.
    std::vector<std::string> reports;
    for (const fs::path& file : Files(folder))
    {
        // The planted links are still in the folder, so just real files count as reports.
        if (!fs::is_symlink(file))
            reports.push_back(file.filename().string());
    }
    ASSERT_EQ(reports.size(), 1u);
    // The _1 before the extension shows that the child did meet a planted link and moved on to
    // another name.
    EXPECT_TRUE(std::regex_match(reports[0], std::regex("Brannock_crash_\\d{8}_\\d{6}_1\\.txt")));
}

TEST(CrashHandler, the_newest_report_is_the_greatest_name)
{
    // The program name given here is the start of the report names that the search accepts.
    InstallCrashHandler("Brannock", "1.9.19", TestSupportAddress);
    const TempFolder folder;
    SetCrashReportFolder(folder.Path().string());
    // No report gives an empty string, not an error.
    EXPECT_EQ(FindNewestCrashReport(), "");
    for (const char* name : {"Brannock_crash_20250102_080000.txt", "Brannock_crash_20250101_120000.txt",
                             "Brannock_crash_20250103_000000.log", "Other_crash_20250104_000000.txt"})
        WriteFileBytes(folder.Path() / name, ByteVector{});
    // The latest stamp of all, but on a folder. With the .log of the 3rd and the other program's
    // file of the 4th also left out, the 2nd is the newest.
    fs::create_directories(folder.Path() / "Brannock_crash_20250105_000000.txt");
    EXPECT_EQ(FindNewestCrashReport(), (folder.Path() / "Brannock_crash_20250102_080000.txt").string());
}

TEST(CrashHandler, the_timestamp_sorts_by_time)
{
    // Year first and a fixed number of digits make the order of the text the order in time:
    // 20250101_120000 comes before 20250102_080000.
    EXPECT_TRUE(std::regex_match(FormatCrashTimestamp(), std::regex("20[0-9]{6}_[0-9]{6}")));
}
