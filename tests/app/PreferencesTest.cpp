/*
 * Checks how the program's settings are read from an ini file, held as members of a Preferences
 * object and saved again, working on real files in temporary folders. A typical test writes ini
 * text through SettingsFile, loads a Preferences from its path, compares members, saves, and reads
 * the file once more, through a second Preferences that plays the next start or through a plain
 * wxFileConfig. System failures, the registry and the toolkit's log are swapped by objects that
 * install themselves for as long as they live, so the braces around them decide which calls they
 * touch. The two large tables run one sequence of load, save and restart over damaged and
 * unreadable files, and check the notice the user gets as well as the bytes left on disk.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>

#include <gtest/gtest.h>
#include <wx/fileconf.h>
#include <wx/log.h>
#include <wx/stdpaths.h>

#include "app/AtomicFileConfig.h"
#include "app/GeneticsFolders.h"
#include "app/Preferences.h"
#include "support/FailingFileSystem.h"
#include "support/ScopedVariable.h"
#include "support/TempFolder.h"
#include "utils/SystemRegistry.h"
#include "utils/UserRegistry.h"

namespace fs = std::filesystem;

namespace
{

// A settings file of a test, written from ini text and read back as the toolkit reads it.
class SettingsFile
{
public:
    // The body is empty because the path is worked out in the initialiser, from the folder that is
    // built just before it.
    SettingsFile() : path(folder.File("preferences.ini")) {}

    // Opening the stream truncates the file, so a second call replaces the whole text and adds
    // nothing to it. The stream closes when the function returns, so the text is in the file
    // before a Preferences opens it.
    void Write(const std::string& text) const
    {
        std::ofstream out(path);
        out << text;
    }

    // Gives the raw text, for checks that reading by key would hide: how a group line is spelled,
    // or whether a line that a later one overrides is still there. A file that is not there gives
    // an empty string.
    std::string Text() const
    {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Opens the file anew on each call, so it sees what is on disk and not what a living
    // Preferences holds. A missing key gives nullopt, while an entry with no value gives an empty
    // string. The toolkit expands variables such as "$HOME" in this read, so texts with dollar
    // signs have to be checked through a Preferences instead.
    std::optional<std::string> Entry(const std::string& key) const
    {
        wxFileConfig config("Brannock", "", wxString::FromUTF8(path), "", wxCONFIG_USE_LOCAL_FILE);
        wxString value;
        if (!config.Read(wxString::FromUTF8(key), &value))
            return {};
        return std::string(value.utf8_str());
    }

    // Finds a group even when it holds no entries, which Entry cannot tell. A name with slashes is
    // followed down from the root, so "GeneHeaders/Types" is the group Types within GeneHeaders.
    bool Group(const std::string& name) const
    {
        wxFileConfig config("Brannock", "", wxString::FromUTF8(path), "", wxCONFIG_USE_LOCAL_FILE);
        return config.HasGroup(wxString::FromUTF8(name));
    }

    // Must stand before path: members are built in the order they are declared, and path is made
    // from this folder.
    TempFolder folder;
    std::string path;
};

// Puts an in-memory registry in place of the user's own until the end of the scope, so a test can
// fill and inspect keys without touching the machine.
class ScopedRegistry
{
public:
    // Members are built before this body runs, so the address handed out is that of a finished
    // registry. The destructor takes it back before the registry is destroyed.
    ScopedRegistry() { SetUserRegistryForTesting(&registry); }
    ~ScopedRegistry() { SetUserRegistryForTesting(nullptr); }
    InMemoryUserRegistry registry;
};

// The text in UTF-16 after its byte order mark.
std::string Utf16(const std::u16string& text, bool bigEndian)
{
    // The mark is U+FEFF written in the byte order of the text, and that is how a reader tells the
    // two orders apart.
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t unit : text)
    {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        // The braces build a string of exactly two characters, so a zero byte is kept. The letter
        // A, 0x0041, becomes 00 41 in big-endian order and 41 00 in little-endian order.
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

// The text in UTF-32 after its byte order mark.
std::string Utf32(const std::u32string& text, bool bigEndian)
{
    std::string bytes;
    // The mark goes through the same loop as the text, so it comes out in the right order by
    // itself. Big-endian shifts by 24, 16, 8 and 0 bits and gives 00 00 FE FF; little-endian
    // shifts by 0, 8, 16 and 24 and gives FF FE 00 00.
    for (const char32_t unit : U"\uFEFF" + text)
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<char>(unit >> (8 * (bigEndian ? 3 - i : i))));
    return bytes;
}

// The folder the toolkit names for documents, in UTF-8, to compare with the last fallback for a
// genetics folder.
std::string DocumentsFolder()
{
    return std::string(wxStandardPaths::Get().GetDocumentsDir().utf8_str());
}

} // namespace

// Pins the defaults and the spelling of their keys together. A changed default or a renamed key
// shows up here, and a renamed key would also lose the value in files that users already have.
TEST(Preferences, without_a_file_a_load_and_save_writes_every_default)
{
    SettingsFile file;
    {
        // The object lives only in this block, so the entries read below are what is left on disk
        // once it is gone.
        Preferences preferences(file.path);
        preferences.Load();
        preferences.Save();
    }
    // Values as they stand in the file: flags as 0 or 1, colours as "#RRGGBB". "#46B4C8" is 70,
    // 180, 200, the colour that the test of wrong values expects for "Brain Lobe". An empty value
    // here means that the entry is written, with nothing in it.
    const std::pair<const char*, const char*> defaults[] = {
        {"WindowX", "-1"},
        {"WindowY", "-1"},
        {"WindowWidth", "516"},
        {"WindowHeight", "461"},
        {"GeneticsDrawer/C1", ""},
        {"GeneticsDrawer/C3", ""},
        {"Export/AddHeadstone", "0"},
        {"AutoScripts/Count", "0"},
        {"UI/AlternatingRowBackgrounds", "1"},
        {"UI/GeneCompareOpenMode", "2"},
        {"UI/DisplayBytesInsteadOfFloats", "0"},
        {"UI/AutoUpdatePastedGeneIDs", "1"},
        {"UI/Theme", "0"},
        {"UI/GeneColoringEnabled", "1"},
        {"Advanced/ComboBoxImplementation", "1"},
        {"EngineConnection/PortConfigMode", "0"},
        {"EngineConnection/CustomPortNumber", "20001"},
        {"AutoRecovery/Enabled", "1"},
        {"UI/GeneColors/Brain Lobe", "#46B4C8"},
        {"UI/GeneColors/Organ", "#DCCDB9"},
        {"UI/GeneColors/Pigment", "#F5EBFA"},
        {"GeneHeaders/Default/SwitchOn", "0"},
        {"GeneHeaders/Default/Mutable", "1"},
        {"GeneHeaders/Default/MutabilityWeighting", "128"},
        {"GeneHeaders/Default/Ignore", "0"},
        {"GeneHeaders/CustomTypes", ""},
    };
    for (const auto& [key, value] : defaults)
        EXPECT_EQ(file.Entry(key), std::optional<std::string>(value)) << key;
    // Lists and records that are still empty leave no entry. "GeneticsDrawer" is here the old
    // entry at the root, which must not appear although a group of that name holds C1 and C3.
    for (const char* absent :
         {"RecentFile1", "GeneticsDrawer", "CrashReports/LastShown", "AutoScripts/Script0/Name"})
        EXPECT_EQ(file.Entry(absent), std::nullopt) << absent;
    // A group with nothing to keep is not created either, so a new file has no empty headers.
    for (const char* group : {"Keybindings", "GeneLibrary", "GeneCompare", "GeneHeaders/Types"})
        EXPECT_FALSE(file.Group(group)) << group;
    // The nested group is written under one header with its full path, the slash left unescaped.
    EXPECT_NE(file.Text().find("[UI/GeneColors]"), std::string::npos);
}

// Loading goes on past the missing number 3 and skips the empty number 5, which leaves three
// files. Saving numbers them from 1 without gaps, so four.gen moves from RecentFile4 to
// RecentFile3. The old entries have to go, or the next load would list four.gen twice.
TEST(Preferences, a_gap_in_the_recent_files_closes_at_the_next_save)
{
    SettingsFile file;
    file.Write("RecentFile1=/g/one.gen\nRecentFile2=/g/two.gen\nRecentFile4=/g/four.gen\nRecentFile5=\n");
    Preferences preferences(file.path);
    preferences.Load();
    EXPECT_EQ(preferences.recentFiles, (std::vector<std::string>{"/g/one.gen", "/g/two.gen", "/g/four.gen"}));
    preferences.Save();
    EXPECT_EQ(file.Entry("RecentFile3"), "/g/four.gen");
    EXPECT_EQ(file.Entry("RecentFile4"), std::nullopt);
    EXPECT_EQ(file.Entry("RecentFile5"), std::nullopt);
}

TEST(Preferences, texts_with_dollar_signs_read_back_as_they_were_written)
{
    // Read with the toolkit's defaults, "$HOME" became the home folder and a backslash before "$" went.
    for (const std::string text : {"/home/me/$HOME.gen", "/home/me/${HOME}/Genetics", "\"$HOME\"", "\\$x"})
    {
        // One text goes through a list, a folder, a script's name and body, and a key binding,
        // since each of these is saved under a key of its own. The four texts cover a bare
        // variable, one in braces, quotes around the value and a backslash before the dollar sign.
        SCOPED_TRACE(text);
        SettingsFile file;
        {
            Preferences preferences(file.path);
            preferences.recentFiles = {text};
            preferences.geneticsFolderC3 = text;
            preferences.autoScripts = {{text, text, {}}};
            preferences.keybindings["file.open"] = text;
            ASSERT_TRUE(preferences.Save());
        }
        // A second object has nothing but the file to go by, so equal members here prove both the
        // writing and the reading.
        Preferences restarted(file.path);
        restarted.Load();
        EXPECT_EQ(restarted.recentFiles, std::vector<std::string>{text});
        EXPECT_EQ(restarted.geneticsFolderC3, text);
        ASSERT_EQ(restarted.autoScripts.size(), 1u);
        EXPECT_EQ(restarted.autoScripts[0].name, text);
        EXPECT_EQ(restarted.autoScripts[0].script, text);
        EXPECT_EQ(restarted.keybindings, (std::map<std::string, std::string>{{"file.open", text}}));
        // Reading by key has to give the same text as the member does.
        EXPECT_EQ(restarted.ReadString("AutoScripts/Script0/Name", ""), text);
    }
}

// A bad value costs the user only that one setting. Each kind of value is read by its own rule,
// and the file holds a wrong form for several of them beside good ones that must still be taken.
TEST(Preferences, values_of_the_wrong_form_give_the_defaults)
{
    SettingsFile file;
    file.Write("WindowWidth=wide\nWindowHeight= 300 \n[UI]\nGeneCompareOpenMode=1.5\nTheme=2\n"
               "[UI/GeneColors]\nBrain\\ Lobe=no colour\nOrgan=red\nNot\\ A\\ Gene=#000000\n"
               "[GeneHeaders/Default]\nSwitchOn=300\nMutabilityWeighting=-1\nMutable=0\n");
    Preferences preferences(file.path);
    preferences.Load();
    EXPECT_EQ(preferences.windowWidth, 516);
    // Spaces around a number do not make it wrong, while "wide" above and "1.5" below are no whole
    // numbers and give the defaults.
    EXPECT_EQ(preferences.windowHeight, 300);
    EXPECT_EQ(preferences.geneCompareOpenMode, 2);
    EXPECT_EQ(preferences.theme, 2);
    EXPECT_EQ(preferences.GetGeneColor("Brain Lobe"), wxColour(70, 180, 200));
    // A colour may be given by a name the toolkit knows, not only as "#RRGGBB".
    EXPECT_EQ(preferences.GetGeneColor("Organ"), wxColour(255, 0, 0));
    EXPECT_FALSE(preferences.GetGeneColor("Not A Gene").IsOk());
    // The unknown name from the file is not taken in, so the count stays that of the defaults. It
    // is counted after the lookup above, so a lookup that added an entry for an unknown name would
    // show as well.
    EXPECT_EQ(preferences.geneColors.size(), 19u);
    // Header values are bytes and wrap where they are out of range, unlike the window width, which
    // falls back to its default: 300 - 256 is 44, and -1 becomes 255.
    EXPECT_EQ(preferences.defaultGeneHeader.switchOn, 44);
    EXPECT_EQ(preferences.defaultGeneHeader.mutabilityWeighting, 255);
    EXPECT_FALSE(preferences.defaultGeneHeader.isMutable);
}

// A save changes the entries it knows within the file as loaded and leaves the rest, so settings
// written by other code or by hand are not lost.
TEST(Preferences, keys_it_does_not_know_survive_a_save)
{
    SettingsFile file;
    file.Write("Unknown=kept\n[Someone/Else]\nSetting=also kept\n[GeneLibrary]\nWindowWidth=700\n");
    Preferences preferences(file.path);
    preferences.Load();
    preferences.Save();
    EXPECT_EQ(file.Entry("Unknown"), "kept");
    EXPECT_EQ(file.Entry("Someone/Else/Setting"), "also kept");
    // The window settings of the gene library are no members of Preferences. They are read from
    // its config directly, and the save has to leave them there.
    EXPECT_EQ(ReadGeneLibraryWindowSettings(*preferences.config).width, 700);
}

TEST(Preferences, the_legacy_genetics_folder_fills_in_for_creatures_3)
{
    SettingsFile file;
    // The old form is a single entry at the root, with the name that the group of folders for each
    // game has now.
    file.Write("GeneticsDrawer=/games/ds/Genetics\n");
    {
        Preferences preferences(file.path);
        preferences.Load();
        EXPECT_EQ(preferences.geneticsFolderC3, "/games/ds/Genetics");
        // Clearing the member does not outlast a restart here: the old entry is still in the file,
        // and the next load fills the folder in from it again.
        preferences.geneticsFolderC3.clear();
        preferences.Save();
    }
    Preferences restarted(file.path);
    restarted.Load();
    EXPECT_EQ(restarted.geneticsFolderC3, "/games/ds/Genetics");

    // Once the group names a folder for one game, the old entry is no longer used, not even for
    // Creatures 3, which has none of its own. An entry and a group may share the name
    // "GeneticsDrawer" in one file.
    file.Write("GeneticsDrawer=/legacy\n[GeneticsDrawer]\nC1=/c1\n");
    Preferences withFolder(file.path);
    withFolder.Load();
    EXPECT_EQ(withFolder.geneticsFolderC1, "/c1");
    EXPECT_EQ(withFolder.geneticsFolderC3, "");
}

// Of the three groups, Script1 has no name and is dropped. Script2 has an empty script, but the
// entry is there, so it is kept. The list then holds the old scripts 0 and 2 at the places 0 and
// 1.
TEST(Preferences, auto_scripts_need_a_name_and_a_script)
{
    SettingsFile file;
    file.Write("[AutoScripts]\nCount=3\n[AutoScripts/Script0]\nName=first\nScript=outv 1\n"
               "[AutoScripts/Script1]\nScript=orphan\n[AutoScripts/Script2]\nName=third\nScript=\n");
    Preferences preferences(file.path);
    preferences.Load();
    ASSERT_EQ(preferences.autoScripts.size(), 2u);
    EXPECT_EQ(preferences.autoScripts[0].script, "outv 1");
    EXPECT_EQ(preferences.autoScripts[1].name, "third");
    EXPECT_EQ(preferences.autoScripts[1].script, "");
    // A script of several lines has to fit one line of the ini file, so its line break is escaped
    // on writing and must come back as a real one.
    preferences.autoScripts[0].script = "line one\nline two";
    preferences.Save();
    // The saved scripts are numbered from 0 again, so "third" moves from Script2 to Script1. The
    // count is what ends the list for the next load, which is why the old Script2 group can stay
    // without coming back.
    EXPECT_EQ(file.Entry("AutoScripts/Count"), "2");
    EXPECT_EQ(file.Entry("AutoScripts/Script1/Name"), "third");
    EXPECT_EQ(file.Entry("AutoScripts/Script0/Script"), "line one\nline two");
    EXPECT_EQ(file.Entry("AutoScripts/Script2/Name"), "third"); // an old group beyond the count stays
}

TEST(Preferences, an_edited_script_count_cannot_make_loading_run_on)
{
    SettingsFile file;
    // The count is greater than a 32-bit int can hold, while the file has a single script. Loading
    // has to end quickly and still give the script that is there.
    file.Write("[AutoScripts]\nCount=3000000000\n[AutoScripts/Script0]\nName=first\nScript=outv 1\n");
    Preferences preferences(file.path);
    preferences.Load();
    ASSERT_EQ(preferences.autoScripts.size(), 1u);
    EXPECT_EQ(preferences.autoScripts[0].name, "first");
}

TEST(Preferences, every_script_below_the_count_loads_and_saves_back)
{
    SettingsFile file;
    // Script1 to Script4 are missing, so loading must not stop at the first number without a
    // group: Script5 still lies below the count of 6.
    file.Write("[AutoScripts]\nCount=6\n[AutoScripts/Script0]\nName=first\nScript=outv 1\n"
               "[AutoScripts/Script5]\nName=sixth\nScript=outv 6\n");
    Preferences preferences(file.path);
    preferences.Load();
    ASSERT_EQ(preferences.autoScripts.size(), 2u);
    EXPECT_EQ(preferences.autoScripts[1].name, "sixth");
    ASSERT_TRUE(preferences.Save());
    Preferences again(file.path);
    again.Load();
    // The sixth script is now saved as number 1 under a count of 2. The size stays 2, so its old
    // group is not read as a third script.
    ASSERT_EQ(again.autoScripts.size(), 2u);
    EXPECT_EQ(again.autoScripts[1].script, "outv 6");
}

TEST(Preferences, a_repeated_recent_file_key_stays_removed)
{
    // Two ways for a key to come twice in the root group: on neighbouring lines, or again after
    // "[/]", which leads back to the root. In both, the later line wins on loading.
    for (const char* text : {"RecentFile1=/g/one.gen\nRecentFile2=/g/old.gen\nRecentFile2=/g/two.gen\n",
                             "RecentFile2=/g/old.gen\n[/]\nRecentFile1=/g/one.gen\nRecentFile2=/g/two.gen\n"})
    {
        SCOPED_TRACE(text);
        SettingsFile file;
        file.Write(text);
        Preferences preferences(file.path);
        preferences.Load();
        EXPECT_EQ(preferences.recentFiles, (std::vector<std::string>{"/g/one.gen", "/g/two.gen"}));
        // Removing the entry has to remove both of its lines. If just the line that won were taken
        // out, the older one would count at the next start and old.gen would appear in the list.
        preferences.recentFiles.pop_back();
        ASSERT_TRUE(preferences.Save());
        Preferences again(file.path);
        again.Load();
        EXPECT_EQ(again.recentFiles, std::vector<std::string>{"/g/one.gen"});
        EXPECT_EQ(file.Text().find("/g/old.gen"), std::string::npos);
    }
}

// What the toolkit logs while it lives, which the program would show in a box.
class ToolkitWarnings final : public wxLog
{
public:
    // The call returns the target that was active before, and the destructor hands it back. The
    // text is declared before this member, so it is ready when the first message can arrive.
    ToolkitWarnings() : previous(wxLog::SetActiveTarget(this)) {}
    ~ToolkitWarnings() override { wxLog::SetActiveTarget(previous); }
    // A copy would put the old target back a second time, at a moment when another one may be
    // active.
    ToolkitWarnings(const ToolkitWarnings&) = delete;
    ToolkitWarnings& operator=(const ToolkitWarnings&) = delete;

    std::string text;

protected:
    // Gathers one message to a line, so a failed comparison with an empty text shows what was
    // logged.
    void DoLogText(const wxString& message) override { text += message.utf8_string() + "\n"; }

private:
    wxLog* previous;
};

TEST(Preferences, a_group_with_a_parent_beyond_the_root_is_saved_as_the_toolkit_reads_it)
{
    SettingsFile file;
    // From the root, ".." has nothing to take off. "[..]" is thus the root itself,
    // "[../GeneticsDrawer]" is GeneticsDrawer, and in "[a/../../Advanced]" the first ".." takes
    // off "a" while the second goes beyond the root, which leaves Advanced.
    file.Write("RecentFile1=/a\n[..]\nRecentFile2=/b\n[../GeneticsDrawer]\nC3=/c\n[x/../UI] ; note\nTheme=2\n"
               "[a/../../Advanced]\nComboBoxImplementation=3\n");
    // Runs twice, on the text as written above and on the text the save made of it, so the
    // rewritten group lines must lead to the same members. The log is caught only while the
    // settings are opened and loaded, which has to pass without a message.
    const auto started = [&]
    {
        const ToolkitWarnings warnings;
        auto preferences = std::make_unique<Preferences>(file.path);
        preferences->Load();
        EXPECT_EQ(warnings.text, "");
        EXPECT_EQ(preferences->config->GetDamageNotice(), "");
        EXPECT_EQ(preferences->recentFiles, (std::vector<std::string>{"/a", "/b"}));
        EXPECT_EQ(preferences->geneticsFolderC3, "/c");
        EXPECT_EQ(preferences->theme, 2);
        EXPECT_EQ(preferences->comboBoxImplementation, 3);
        return preferences;
    };
    // The object is a temporary that is gone at the end of this statement, before the saved text
    // is read.
    ASSERT_TRUE(started()->Save());
    const std::string saved = file.Text();
    // The group lines that went beyond the root are written without the surplus "..", so nothing
    // is left in them to warn about.
    EXPECT_EQ(saved.find("[.."), std::string::npos) << saved;
    EXPECT_EQ(saved.find("/../../"), std::string::npos) << saved;
    // A ".." that has a part to take off is read without a word, and stays.
    EXPECT_NE(saved.find("[x/../UI] ; note\n"), std::string::npos) << saved;
    started();
}

TEST(Preferences, an_odd_line_before_the_first_group_is_named_and_every_group_kept)
{
    // The first text is an entry without a name, the second has a carriage return within its line.
    // Both stand before any group, and neither may cost the groups that follow.
    for (const std::string first : {"=3", "a\r=3"})
    {
        SCOPED_TRACE(first);
        SettingsFile file;
        file.Write(first +
                   "\n[GeneticsDrawer]\nC3=/home/me/Genetics\n[Keybindings]\nfile.open=Ctrl+Shift+O\n");
        const std::map<std::string, std::string> binding{{"file.open", "Ctrl+Shift+O"}};
        {
            Preferences preferences(file.path);
            preferences.Load();
            // The notice gives the line by its number in the file, counted from 1.
            EXPECT_NE(preferences.config->GetDamageNotice().find(" is damaged at line 1: "),
                      std::string::npos);
            EXPECT_EQ(preferences.keybindings, binding);
            EXPECT_EQ(preferences.geneticsFolderC3, "/home/me/Genetics");
            // This save replaces the file with a clean one and keeps the damaged one beside it.
            // The restart below therefore finds no damage but the same binding and folder.
            ASSERT_TRUE(preferences.Save());
        }
        EXPECT_TRUE(fs::exists(file.path + ".damaged"));
        Preferences restarted(file.path);
        restarted.Load();
        EXPECT_EQ(restarted.config->GetDamageNotice(), "");
        EXPECT_EQ(restarted.keybindings, binding);
        EXPECT_EQ(restarted.geneticsFolderC3, "/home/me/Genetics");
    }
}

TEST(Preferences, lines_the_toolkit_cannot_read_are_left_out_or_cut_and_the_first_is_named)
{
    using Entries = std::map<std::string, std::string>;
    const struct
    {
        const char* name;
        // A std::string and not a plain pointer, because some texts hold zero bytes, at which a C
        // string would end.
        std::string text;
        // Empty means that the repair has to give the text back unchanged, down to its line ends
        // and byte order mark.
        std::string repaired;
        // Counted from 1 in the text as given, before a line is left out; 0 stands for a sound
        // file.
        std::size_t damagedLine;
        // The reason as the notice words it, without the full stop that the notice adds.
        const char* damage;
        // Every entry the file loads, by its full path, in UTF-8.
        Entries entries;
        // Lines left out or cut after the first.
        std::size_t moreDamagedLines = 0;
        // Some damaged line is cut or given as read, not left out whole.
        bool partlyRead = false;
    } rows[] = {
        {"sound",
         "\xEF\xBB\xBF[UI]\nTheme=1\n; note\n# note\n\n  [A\\]B] ; note\nx\\==1\r\n",
         "",
         0,
         "",
         {{"UI/Theme", "1"}, {"A]B/x=", "1"}}},
        {"a group without its bracket",
         "A=1\n[Advanced\nB=2\n",
         "A=1\nB=2\n",
         2,
         "the group name has no closing \"]\"",
         {{"A", "1"}, {"B", "2"}}},
        {"text after the group",
         "[UI] x\nTheme=1",
         "[UI]\nTheme=1",
         1,
         "text follows the group name",
         {{"UI/Theme", "1"}},
         0,
         true},
        {"no equals sign", "[UI]\nTheme\nx\\=1\n[B\n", "[UI]\n", 2, "the line has no \"=\"", {}, 2},
        {"an entry without a name",
         "[UI]\nTheme=1\n \t=3\n",
         "[UI]\nTheme=1\n",
         3,
         "the entry has no name",
         {{"UI/Theme", "1"}}},
        {"a carriage return inside",
         "[UI]\nTheme=1\r\r\n; a\rTheme=2\n",
         "[UI]\nTheme=1\r\r\n",
         3,
         "a carriage return splits the line",
         {{"UI/Theme", "1"}}},
        // The toolkit's conversion of the whole text ended it at the NUL byte.
        {"a NUL byte in a comment",
         std::string("windowx=10\n; a ") + '\0' + " note\n[Keybindings]\nfile.open=Ctrl+Shift+O\n",
         "windowx=10\n[Keybindings]\nfile.open=Ctrl+Shift+O\n",
         2,
         "the line holds a NUL byte",
         {{"windowx", "10"}, {"Keybindings/file.open", "Ctrl+Shift+O"}}},
        // After a byte order mark the toolkit's conversion gave nothing at all.
        {"a Latin-1 byte after a byte order mark",
         "\xEF\xBB\xBF[Keybindings]\nfile.open=Ctrl+Shift+O\n[GeneticsDrawer]\nC1=/home/jos\xC3\xA9/C1\n"
         "c3=/home/jos\xE9/Genetics\n",
         "\xEF\xBB\xBF[Keybindings]\nfile.open=Ctrl+Shift+O\n[GeneticsDrawer]\nC1=/home/jos\xC3\xA9/C1\n",
         5,
         "the line is not UTF-8 text",
         {{"Keybindings/file.open", "Ctrl+Shift+O"}, {"GeneticsDrawer/C1", "/home/jos\xC3\xA9/C1"}}},
        // Without a mark the toolkit read the whole text as Latin-1.
        {"a byte that is not UTF-8 in a comment",
         "RecentFile1=/home/caf\xC3\xA9.gen\n; \xFF\n",
         "RecentFile1=/home/caf\xC3\xA9.gen\n",
         2,
         "the line is not UTF-8 text",
         {{"RecentFile1", "/home/caf\xC3\xA9.gen"}}},
        // Once the first line is left out, the toolkit's conversion took the mark off the second
        // and read a group line without its "]".
        {"a byte order mark starting a later line",
         "; \xFF\n\xEF\xBB\xBF[A=1\n[UI]\nTheme=1\n",
         "[UI]\nTheme=1\n",
         1,
         "the line is not UTF-8 text",
         {{"UI/Theme", "1"}},
         1},
        // Every line left out is counted, not only the first.
        {"a NUL byte and a Latin-1 folder further on",
         std::string("windowx=10\n; a ") + '\0' +
             " note\n[GeneticsDrawer]\nC3=/home/jos\xC3\xA9/Genetics\nC1=/home/jos\xE9/C1\n",
         "windowx=10\n[GeneticsDrawer]\nC3=/home/jos\xC3\xA9/Genetics\n",
         2,
         "the line holds a NUL byte",
         {{"windowx", "10"}, {"GeneticsDrawer/C3", "/home/jos\xC3\xA9/Genetics"}},
         1},
        // Whether the toolkit skips these spaces hangs on the locale; a no-break space it keeps in
        // the key's name.
        {"keys after white space beyond ASCII",
         "[GeneticsDrawer]\n\xC2\xA0"
         "C3=/nbsp\n \xE3\x80\x80"
         "C3=/ideographic\nC1=/c1\n",
         "[GeneticsDrawer]\nC1=/c1\n",
         2,
         "the line starts with a space that is not an ASCII one",
         {{"GeneticsDrawer/C1", "/c1"}},
         1},
        // As the toolkit's own conversion reads a file with no UTF-8 character beyond ASCII.
        {"a file wholly in Latin-1",
         "[GeneticsDrawer]\nC3=/home/jos\xE9/Genetics\n[Keybindings]\nfile.open=Ctrl+Shift+O\n",
         "[GeneticsDrawer]\nC3=/home/jos\xC3\xA9/Genetics\n[Keybindings]\nfile.open=Ctrl+Shift+O\n",
         0,
         "",
         {{"GeneticsDrawer/C3", "/home/jos\xC3\xA9/Genetics"}, {"Keybindings/file.open", "Ctrl+Shift+O"}}},
        // The toolkit's UTF-8 decoder takes these forms, so it reads such a file as UTF-8 and not as
        // Latin-1: an emoji as a CESU-8 pair, an overlong line break, a number past U+10FFFF.
        {"a CESU-8 pair",
         "[GeneticsDrawer]\nC3=/home/me/\xED\xA0\xBD\xED\xB8\x80/Genetics\nC1=/c1\n",
         "[GeneticsDrawer]\nC1=/c1\n",
         2,
         "the line is not UTF-8 text",
         {{"GeneticsDrawer/C1", "/c1"}}},
        {"an overlong line break",
         "C3=/a\xE0\x80\x8A"
         "C2=/b\nC1=/c1\n",
         "C1=/c1\n",
         1,
         "the line is not UTF-8 text",
         {{"C1", "/c1"}}},
        {"a number past U+10FFFF",
         "C3=/\xF4\x90\x80\x80\nC1=/c1\n",
         "C1=/c1\n",
         1,
         "the line is not UTF-8 text",
         {{"C1", "/c1"}}},
        {"UTF-16 after its byte order mark",
         Utf16(u"[GeneticsDrawer]\nC3=/home/jos\u00E9/\U0001F40D\n[Keybindings]\nfile.open=Ctrl+Shift+O\n",
               false),
         "\xEF\xBB\xBF[GeneticsDrawer]\nC3=/home/jos\xC3\xA9/"
         "\xF0\x9F\x90\x8D\n[Keybindings]\nfile.open=Ctrl+Shift+O\n",
         0,
         "",
         {{"GeneticsDrawer/C3", "/home/jos\xC3\xA9/\xF0\x9F\x90\x8D"},
          {"Keybindings/file.open", "Ctrl+Shift+O"}}},
        {"big-endian UTF-16 with a lone surrogate and an odd last byte",
         Utf16(u"[UI]\nTheme=1\n", true) + std::string("\xD8\x01\x00=", 4) +
             Utf16(u"2\nx=3", true).substr(2) + std::string(1, '\0'),
         "\xEF\xBB\xBF[UI]\nTheme=1\n",
         3,
         "the line is not UTF-8 text",
         {{"UI/Theme", "1"}},
         1},
        {"UTF-32 after its byte order mark",
         Utf32(U"[GeneticsDrawer]\nC3=/home/jos\u00E9/\U0001F40D\n", false),
         "\xEF\xBB\xBF[GeneticsDrawer]\nC3=/home/jos\xC3\xA9/\xF0\x9F\x90\x8D\n",
         0,
         "",
         {{"GeneticsDrawer/C3", "/home/jos\xC3\xA9/\xF0\x9F\x90\x8D"}}},
        {"big-endian UTF-32 with a surrogate and a cut last unit",
         Utf32(U"[UI]\nTheme=1\n", true) + std::string("\0\0\xD8\x01\0\0\0=\0\0\0"
                                                       "2\0\0\0\n\0\0",
                                                       18),
         "\xEF\xBB\xBF[UI]\nTheme=1\n",
         3,
         "the line is not UTF-8 text",
         {{"UI/Theme", "1"}},
         1},
        // The toolkit would hold two entries "C3", and a read finds one or the other by its order.
        {"an entry marked with \"!\" again",
         "[GeneticsDrawer]\n!C3=/first\nC1=/c1\n!C3=/second\n",
         "[GeneticsDrawer]\n!C3=/first\nC1=/c1\n",
         4,
         "an earlier line already holds the entry that \"!\" marks",
         {{"GeneticsDrawer/C1", "/c1"}, {"GeneticsDrawer/C3", "/first"}}},
        // The toolkit reads a second mark as the first character of a line that is not a group.
        {"UTF-16 whose text starts with a byte order mark",
         Utf16(u"\uFEFF[GeneticsDrawer]\nC1=/c1\n", false),
         "C1=/c1\n",
         1,
         "the line starts with a byte order mark",
         {{"C1", "/c1"}}},
        {"big-endian UTF-32 whose text starts with a byte order mark",
         Utf32(U"\uFEFF[GeneticsDrawer]\nC1=/c1\n", true),
         "C1=/c1\n",
         1,
         "the line starts with a byte order mark",
         {{"C1", "/c1"}}},
        {"Windows line ends",
         "[Keybindings]\r\nfile.open=Ctrl+Shift+O\r\n[GeneticsDrawer]\r\nC3=/home/jos\xC3\xA9/Genetics\r\n",
         "",
         0,
         "",
         {{"Keybindings/file.open", "Ctrl+Shift+O"}, {"GeneticsDrawer/C3", "/home/jos\xC3\xA9/Genetics"}}},
        // Lines the toolkit reads otherwise than they stand, with a warning: each is given as the
        // toolkit reads it. A backslash escapes the character after it, or drops one it does not know.
        {"a Windows folder pasted with its last backslash",
         "[GeneticsDrawer]\nC3=C:\\Games\\\r\nC1=C:\\\\C1\\\\\nC2= \\\n",
         "[GeneticsDrawer]\nC3=C:ames\r\nC1=C:\\\\C1\\\\\nC2= \n",
         2,
         "a backslash escapes nothing there, and neither it nor the character after it is read",
         {{"GeneticsDrawer/C3", "C:ames"}, {"GeneticsDrawer/C1", "C:\\C1\\"}, {"GeneticsDrawer/C2", ""}},
         1,
         true},
        // Without a warning, but the folder the user pasted is not the one read. The escapes the
        // program writes read as they stand.
        {"a Windows folder pasted with backslashes that escape nothing",
         "[GeneticsDrawer]\nC1=C:\\\\C1\\\\\\t\\r\\n\"x\"\nC3=C:\\Games\\Creatures\nC2=\"\\\xC3\xA9 \\G\"\n",
         "[GeneticsDrawer]\nC1=C:\\\\C1\\\\\\t\\r\\n\"x\"\nC3=C:amesreatures\nC2=\" \"\n",
         3,
         "a backslash escapes nothing there, and neither it nor the character after it is read",
         {{"GeneticsDrawer/C1", "C:\\C1\\\t\r\n\"x\""},
          {"GeneticsDrawer/C3", "C:amesreatures"},
          {"GeneticsDrawer/C2", " "}},
         1,
         true},
        // What is left must not lose a space the toolkit would take off the front, or start a
        // quoted value.
        {"a value that starts with a backslash that escapes nothing",
         "[GeneticsDrawer]\nC3=\\  t\\hree\\\"\nC2=\\x\"ab\"\n",
         "[GeneticsDrawer]\nC3=\" tree\\\"\"\nC2=\"\\\"ab\\\"\"\n",
         2,
         "a backslash escapes nothing there, and neither it nor the character after it is read",
         {{"GeneticsDrawer/C3", " tree\""}, {"GeneticsDrawer/C2", "\"ab\""}},
         1,
         true},
        {"quotes inside a quoted value",
         "[GeneticsDrawer]\nC3=\"/a\"b\"\nC2=  \"/a\"\"b \nC1=/a\"b\"\nRecentFile1=\"/a\\\"b\"\n",
         "[GeneticsDrawer]\nC3=\"/ab\"\nC2=  \"/ab \nC1=/a\"b\"\nRecentFile1=\"/a\\\"b\"\n",
         2,
         "a quote inside the quoted value is not read",
         {{"GeneticsDrawer/C3", "/ab"},
          {"GeneticsDrawer/C2", "/ab "},
          {"GeneticsDrawer/C1", "/a\"b\""},
          {"GeneticsDrawer/RecentFile1", "/a\"b"}},
         1,
         true},
        {"a plain line after a line marked with \"!\"",
         "[GeneticsDrawer]\n!C3=/first\nC1=/c1\nc3=/second\n",
         "[GeneticsDrawer]\n!C3=/first\nC1=/c1\n",
         4,
         "an earlier line marks the entry with \"!\", so this one is not read",
         {{"GeneticsDrawer/C1", "/c1"}, {"GeneticsDrawer/C3", "/first"}}},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        // Decoding comes first and gives UTF-8, whatever form the file has; the repair then works
        // on lines of that text. This is why a UTF-16 or UTF-32 file that is otherwise sound has a
        // repaired text but no damaged line.
        const RepairedSettingsText repaired = RepairSettingsText(DecodeSettingsFile(row.text));
        EXPECT_EQ(repaired.text, row.repaired.empty() ? row.text : row.repaired);
        EXPECT_EQ(repaired.damagedLine, row.damagedLine);
        EXPECT_EQ(repaired.damage, row.damage);
        EXPECT_EQ(repaired.damagedLines, row.damagedLine == 0 ? 0 : 1 + row.moreDamagedLines);

        SettingsFile file;
        file.Write(row.text);
        {
            const ToolkitWarnings warnings;
            // Opening the file must log nothing, even for a damaged one: the user is told once,
            // through the notice, and not by a box for each line the toolkit stumbles over.
            AtomicFileConfig config(file.path);
            EXPECT_EQ(warnings.text, "");
            if (row.damagedLine == 0)
                EXPECT_EQ(config.GetDamageNotice(), "");
            else
            {
                const std::size_t more = row.moreDamagedLines;
                // The end of the sentence depends on how many further lines are damaged. None
                // gives only the line break, one gives " 1 more line is damaged after it." and two
                // give " 2 more lines are damaged after it."
                const std::string after = more == 0 ? "\n"
                                                    : " " + std::to_string(more) +
                                                          (more == 1 ? " more line is" : " more lines are") +
                                                          " damaged after it.\n";
                EXPECT_NE(config.GetDamageNotice().find(" is damaged at line " +
                                                        std::to_string(row.damagedLine) + ": " + row.damage +
                                                        "." + after),
                          std::string::npos)
                    << config.GetDamageNotice();
                // The notice says that lines are left out whole only if that holds for all of
                // them. Once a part of one was read, it speaks of leaving out what cannot be read.
                const std::string lines = more == 0 ? "that line" : "those lines";
                EXPECT_NE(config.GetDamageNotice().find(
                              row.partlyRead ? " leaves out what it cannot read of " + lines + "."
                                             : " leaves " + lines + " out."),
                          std::string::npos)
                    << config.GetDamageNotice();
            }
            // Entries are compared by their full path from the root, so a line that landed in the
            // wrong group would show here as well as one that is lost.
            EXPECT_EQ(ReadSettingsEntries(config, "/"), row.entries);
            // Written back as a save writes every setting.
            for (const auto& [key, value] : row.entries)
                config.Write(wxString::FromUTF8("/" + key), wxString::FromUTF8(value));
            // The flush is the step that writes the file and, for a damaged one, keeps the backup.
            ASSERT_TRUE(config.Flush());
        }
        // The backup has to hold the bytes as they stood in the file, not the decoded or repaired
        // text, so that nothing the program could not read is lost.
        const std::string backup = file.path + ".damaged";
        if (row.damagedLine == 0)
            EXPECT_FALSE(fs::exists(backup));
        else
            EXPECT_EQ(ReadFileBytes(backup), ByteVector(row.text.begin(), row.text.end()));
        // Reads what the flush wrote. A notice here would mean that the program wrote a line which
        // it finds damaged itself, and the user would be warned at each start.
        AtomicFileConfig restarted(file.path);
        EXPECT_EQ(restarted.GetDamageNotice(), "");
        EXPECT_EQ(ReadSettingsEntries(restarted, "/"), row.entries);
    }
}

TEST(Preferences, a_damaged_file_is_named_at_its_line_and_saved_clean_beside_a_backup)
{
    SettingsFile file;
    // The broken group line makes its entries the root's, where the second RecentFile2 wins.
    const std::string damaged = "RecentFile1=/g/one.gen\nRecentFile2=/g/old.gen\n[GeneticsDrawer\n"
                                "RecentFile2=/g/two.gen\n[Advanced]\nComboBoxImplementation=2\n";
    file.Write(damaged);
    Preferences preferences(file.path);
    preferences.Load();
    // The one full comparison of this notice for a writable file with a single damaged line; the
    // table above looks only for parts of it.
    EXPECT_EQ(
        preferences.config->GetDamageNotice(),
        "The settings file " + file.path +
            " is damaged at line 3: the group name has no closing \"]\".\n\nBrannock leaves that line "
            "out. The next time it saves its settings, it writes a clean file and keeps the damaged one as " +
            file.path + ".damaged.");
    EXPECT_EQ(preferences.recentFiles, (std::vector<std::string>{"/g/one.gen", "/g/two.gen"}));
    EXPECT_EQ(preferences.comboBoxImplementation, 2);

    // Takes two.gen off the list. Its line stands further down than the one with old.gen, and both
    // have to go with the save.
    preferences.recentFiles.pop_back();
    {
        // Without its backup the damaged file is not replaced.
        const FailingFileSystem failing(FailingFileSystem::Call::Open, 1, EACCES);
        std::string failure;
        // The open that fails is the one for the backup, as the message shows by naming that file.
        // The save ends there, and the settings file keeps its damaged text.
        EXPECT_FALSE(preferences.Save(&failure));
        EXPECT_NE(failure.find(file.path + ".damaged"), std::string::npos) << failure;
        EXPECT_EQ(file.Text(), damaged);
    }
    // The same object can save once the failure is gone, so a failed save must not count the
    // backup as made.
    ASSERT_TRUE(preferences.Save());
    const std::string backup = file.path + ".damaged";
    EXPECT_EQ(ReadFileBytes(backup), ByteVector(damaged.begin(), damaged.end()));
    EXPECT_EQ(RepairSettingsText(file.Text()).damagedLine, 0u);
    EXPECT_EQ(file.Text().find("/g/old.gen"), std::string::npos);
    // The backup is made once: later saves leave it.
    WriteFileBytes(backup, {'k', 'e', 'p', 't'});
    // Other bytes now stand at the backup's name, so a second backup would overwrite them and show
    // below.
    ASSERT_TRUE(preferences.Save());
    EXPECT_EQ(ReadFileBytes(backup), (ByteVector{'k', 'e', 'p', 't'}));

    Preferences again(file.path);
    again.Load();
    EXPECT_EQ(again.config->GetDamageNotice(), "");
    EXPECT_EQ(again.recentFiles, std::vector<std::string>{"/g/one.gen"});
    EXPECT_EQ(again.comboBoxImplementation, 2);
}

// Refuses to open for reading a file its owner may not read, as the system does for anyone but
// the superuser the tests may run as.
class OwnerRightsFileSystem : public FileSystem
{
public:
    // Takes the place of the program's file system from here to the destructor. That sets nullptr
    // and not the object before it, so two of these must not overlap: the end of the inner one
    // would take the outer one out too.
    OwnerRightsFileSystem() { SetFileSystemForTesting(this); }
    ~OwnerRightsFileSystem() override { SetFileSystemForTesting(nullptr); }
    OwnerRightsFileSystem(const OwnerRightsFileSystem&) = delete;
    OwnerRightsFileSystem& operator=(const OwnerRightsFileSystem&) = delete;

    int Open(const char* path, int flags, mode_t mode) override
    {
        // The word struct is needed, as stat is also the name of the function called below. The
        // empty braces clear all fields.
        struct stat info
        {
        };
        // Refuses only a pure read of a regular file that is there and lacks its owner's read
        // right. O_RDONLY is 0 on the usual systems, so it cannot be tested as a bit, and the
        // access mode is masked out and compared instead. Folders, missing files and opens for
        // writing go on to the real call.
        if ((flags & O_ACCMODE) == O_RDONLY && ::stat(path, &info) == 0 && S_ISREG(info.st_mode) &&
            (info.st_mode & S_IRUSR) == 0)
        {
            // Fails as the system call does, with -1 and the reason in errno, from which the
            // "Permission denied" of the notice comes.
            errno = EACCES;
            return -1;
        }
        return FileSystem::Open(path, flags, mode);
    }
};

// Puts other bytes at the backup's name just before the save moves its backup there.
class BackupNameTaker : public FileSystem
{
public:
    // Takes the bytes that the other program is to leave at the name, so the test can later check
    // that they were not overwritten.
    explicit BackupNameTaker(ByteVector bytes) : bytes(std::move(bytes)) { SetFileSystemForTesting(this); }
    ~BackupNameTaker() override { SetFileSystemForTesting(nullptr); }
    BackupNameTaker(const BackupNameTaker&) = delete;
    BackupNameTaker& operator=(const BackupNameTaker&) = delete;

    int RenameToFreeName(const char* from, const char* to) override
    {
        // The exchange gives false on the first call alone, so one name is taken and the next one
        // tried is free. Without the flag, each name the save turns to would be taken in its turn.
        if (!std::exchange(taken, true))
            WriteFileBytes(to, bytes);
        return FileSystem::RenameToFreeName(from, to);
    }

private:
    ByteVector bytes;
    bool taken = false;
};

TEST(Preferences, a_file_that_cannot_be_read_is_named_and_moved_aside_before_the_first_save)
{
    // What stands at the settings path. Only Damaged can be read, in part; the others leave the
    // program with its defaults. That decides the notice, and whether the file is copied to its
    // backup or moved there.
    enum class Content
    {
        Settings,
        TooLarge,
        // Within the limit as Latin-1, beyond it once saved as UTF-8.
        Latin1TooLargeAsUtf8,
        Folder,
        // Read without its second line, which holds a NUL byte: kept as a copy, not moved.
        Damaged,
    };
    // Everyone may read and nobody may write.
    constexpr fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    const struct
    {
        const char* name;
        // The reason given in the notice. It is empty for damaged files, which are read and whose
        // notice names the line instead.
        const char* cause;
        Content content;
        // The value unknown leaves the rights as the file was created with them.
        fs::perms rights;
        // The settings path is then a link to a file in another folder, as with settings kept
        // among a user's dotfiles.
        bool link;
        // Backups there before the first start: "<path>.damaged" on.
        int earlierBackups;
        // Two copies of the program read the file before either saves.
        bool twoCopies;
        // The first earlier backup is a link to nothing.
        bool danglingLink = false;
        // The number of the backup that holds the file, which the settings path links to.
        int linkedBackup = 0;
        // The earlier backups hold as many bytes as the file, but others.
        bool earlierOfItsSize = false;
        // Another program takes the backup's name as the first save moves the backup in.
        bool backupNameTakenWhileSaving = false;
    } rows[] = {
        {"too large", "the file is too large", Content::TooLarge, fs::perms::unknown, false, 0, false},
        {"a folder", "it is a folder", Content::Folder, fs::perms::unknown, false, 0, false},
        {"no read right", "Permission denied", Content::Settings, fs::perms::none, false, 0, false},
        {"write right only", "Permission denied", Content::Settings, fs::perms::owner_write, false, 0, false},
        {"read-only and too large", "the file is too large", Content::TooLarge, readOnly, false, 0, false},
        {"a link to a file too large", "the file is too large", Content::TooLarge, fs::perms::unknown, true,
         0, false},
        {"too large beside an earlier backup", "the file is too large", Content::TooLarge, fs::perms::unknown,
         false, 1, false},
        {"a folder beside an earlier backup", "it is a folder", Content::Folder, fs::perms::unknown, false, 1,
         false},
        {"too large beside a link to nothing", "the file is too large", Content::TooLarge, fs::perms::unknown,
         false, 1, false, true},
        {"damaged beside a link to nothing", "", Content::Damaged, fs::perms::unknown, false, 1, false, true},
        {"Latin-1 too large as UTF-8", "the file is too large", Content::Latin1TooLargeAsUtf8,
         fs::perms::unknown, false, 0, false},
        {"too large, every name up to .damaged.100 taken", "the file is too large", Content::TooLarge,
         fs::perms::unknown, false, 100, false},
        {"too large, read by two copies", "the file is too large", Content::TooLarge, fs::perms::unknown,
         false, 0, true},
        {"damaged", "", Content::Damaged, fs::perms::unknown, false, 0, false},
        // Its save is refused, so every start finds it again: it is kept once.
        {"damaged and read-only", "", Content::Damaged, readOnly, false, 0, false},
        {"damaged, read by two copies", "", Content::Damaged, fs::perms::unknown, false, 0, true},
        {"damaged, every name up to .damaged.100 taken", "", Content::Damaged, fs::perms::unknown, false, 100,
         false},
        // A user who put a backup back by linking it: what the link leads to is not a backup.
        {"damaged, a link to its backup", "", Content::Damaged, fs::perms::unknown, false, 1, false, false,
         1},
        {"damaged, a link to its second backup", "", Content::Damaged, fs::perms::unknown, false, 2, false,
         false, 2},
        {"damaged beside a backup of its size, read by two copies", "", Content::Damaged, fs::perms::unknown,
         false, 1, true, false, 0, true},
        {"damaged, the backup's name taken while saving", "", Content::Damaged, fs::perms::unknown, false, 0,
         false, false, 0, false, true},
        {"too large, the backup's name taken while saving", "the file is too large", Content::TooLarge,
         fs::perms::unknown, false, 0, false, false, 0, false, true},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        SettingsFile file;
        TempFolder dotfiles;
        // The first backup has no number: 1 gives ".damaged", 2 gives ".damaged.2" and 101 gives
        // ".damaged.101".
        const auto backupNamed = [&](int number)
        { return file.path + ".damaged" + (number == 1 ? "" : "." + std::to_string(number)); };
        // The user's own file, which the settings path names or links to.
        const std::string original = row.link           ? dotfiles.File("preferences.ini")
                                     : row.linkedBackup ? backupNamed(row.linkedBackup)
                                                        : file.path;
        const bool linked = row.link || row.linkedBackup != 0;
        std::string text = "RecentFile1=/home/me/a.gen\n[GeneticsDrawer]\nC3=/home/me/Genetics\n"
                           "[Keybindings]\nfile.save=Ctrl+Alt+S\n";
        const bool damaged = row.content == Content::Damaged;
        // A file that can be read but not written holds settings the user has protected, so the
        // program does not replace it. A read-only file that is too large is different: it is
        // moved aside, and the save succeeds.
        const bool savesRefused = damaged && row.rights == readOnly;
        if (row.content == Content::Folder)
            fs::create_directory(original);
        else
        {
            if (row.content == Content::TooLarge)
            {
                // The loop stops at the first size beyond 16 MiB, and the reserve of 17 MiB spares
                // it from copying the text again as it grows. The length in the group's name makes
                // each group a new one.
                text.reserve(17u << 20);
                while (text.size() <= 16u << 20)
                    text += "[Padding" + std::to_string(text.size()) + "]\nx=1\n";
            }
            // Each of the 9 Mi bytes takes two bytes in UTF-8. The file is thus about 9 MiB as it
            // stands, within the limit of 16 MiB, and about 18 MiB once converted.
            if (row.content == Content::Latin1TooLargeAsUtf8)
                text += "[Notes]\nText=" + std::string(9u << 20, '\xE9') + "\n";
            if (damaged)
                text.insert(text.find('\n') + 1, std::string("Note=a") + '\0' + "b\n");
            WriteFileBytes(original, ByteVector(text.begin(), text.end()));
            // Set after the bytes are written, since some of these rights would forbid the
            // writing.
            if (row.rights != fs::perms::unknown)
                fs::permissions(original, row.rights);
        }
        if (linked)
            fs::create_symlink(original, file.path);
        // Bytes of the same number as the file's but with other content show whether a backup is
        // recognised by what it holds or merely by its size.
        const ByteVector earlier = row.earlierOfItsSize ? ByteVector(text.size(), 'e')
                                                        : ByteVector{'e', 'a', 'r', 'l', 'i', 'e', 'r'};
        // The backup that the settings path links to was written above as the original. The link
        // to nothing takes up its name although it leads nowhere, so a search for a free name that
        // follows links would wrongly choose it.
        for (int number = 1; number <= row.earlierBackups; ++number)
            if (number == row.linkedBackup)
                continue;
            else if (number == 1 && row.danglingLink)
                fs::create_symlink(dotfiles.File("nothing"), backupNamed(number));
            else
                WriteFileBytes(backupNamed(number), earlier);
        // The name the notice gives the backup, and the one it gets when another program takes that.
        const std::string backupNoticed = backupNamed(row.earlierBackups + 1);
        // Grows by one if another program takes a name during the save, so that the checks count
        // that file among the earlier backups.
        int backupsBefore = row.earlierBackups;
        std::string backup = backupNoticed;
        // Files are compared byte by byte. For a folder it is enough that a folder stands there.
        const auto keptAsItWas = [&](const std::string& at)
        {
            if (row.content == Content::Folder)
                return fs::is_directory(at);
            return ReadFileBytes(at) == ByteVector(text.begin(), text.end());
        };
        // Every backup but the one of this file is as it was, and there is no other.
        const auto backupsAsTheyWere = [&]
        {
            // With one earlier backup, ".damaged" has to be unchanged, ".damaged.2" is the one for
            // this file, and ".damaged.3" must not exist.
            for (int number = 1; number <= backupsBefore; ++number)
                if (number == row.linkedBackup        ? !keptAsItWas(backupNamed(number))
                    : number == 1 && row.danglingLink ? !fs::is_symlink(backupNamed(number))
                                                      : ReadFileBytes(backupNamed(number)) != earlier)
                    return false;
            // Looks at the name itself and does not follow a link, so even a link to nothing would
            // count as one backup too many.
            return !fs::exists(fs::symlink_status(backupNamed(backupsBefore + 2)));
        };
        const auto start = [&]
        {
            const OwnerRightsFileSystem user;
            auto started = std::make_unique<Preferences>(file.path);
            started->Load();
            return started;
        };
        const std::string earlierBackups =
            row.earlierBackups == 0   ? ""
            : row.earlierBackups == 1 ? " The earlier backup " + backupNamed(1) + " is left as it is."
                                      : " The earlier backups " + backupNamed(1) + " to " +
                                            backupNamed(row.earlierBackups) + " are left as they are.";
        // Worked out before the first save, because the user is told beforehand where the file
        // will go. If another program takes that name in between, the notice still gives the old
        // one, and the backup goes to the next name.
        const std::string notice =
            damaged
                ? "The settings file " + file.path +
                      " is damaged at line 2: the line holds a NUL byte.\n\nBrannock leaves that line out." +
                      (savesRefused
                           ? " The file is read-only, so Brannock cannot write a clean one. The next "
                             "time it saves its settings, it keeps the damaged one as "
                           : " The next time it saves its settings, it writes a clean file and keeps "
                             "the damaged one as ") +
                      backup + "." + earlierBackups
                : "The settings file could not be read: " + file.path + ": " + row.cause +
                      ".\n\nBrannock starts with its default settings. The next time it saves its "
                      "settings, it keeps that file as " +
                      backup + "." + earlierBackups;

        const std::unique_ptr<Preferences> preferences = start();
        // Has to start before the first copy saves, so that both have read the same bad file and
        // both mean to keep it.
        const std::unique_ptr<Preferences> secondCopy = row.twoCopies ? start() : nullptr;
        EXPECT_EQ(preferences->geneticsFolderC3, damaged ? "/home/me/Genetics" : "");
        EXPECT_EQ(preferences->config->GetDamageNotice(), notice);
        {
            // A full disk must not cost the user anything: the save fails and nothing may be left
            // at the backup's name, neither a file moved there too early nor a copy cut short.
            const FailingFileSystem failing(FailingFileSystem::Call::Write, 1, ENOSPC);
            EXPECT_FALSE(preferences->Save());
            EXPECT_FALSE(fs::exists(backup));
        }
        preferences->windowX = 7;
        {
            // An optional, so that the taker is installed for its own rows alone and is taken out
            // again at the end of this block.
            std::optional<BackupNameTaker> taker;
            if (row.backupNameTakenWhileSaving)
            {
                taker.emplace(earlier);
                // The taken name now counts as an earlier backup with the other program's bytes.
                // With none before, ".damaged" is taken and this file's backup becomes
                // ".damaged.2".
                backup = backupNamed(++backupsBefore + 1);
            }
            // For the read-only damaged file the save reports failure, yet the backup is made all
            // the same, as the check further down shows.
            EXPECT_EQ(preferences->Save(), !savesRefused) << preferences->config->GetFlushFailure();
        }
        // A second save of the run leaves the backup as it is.
        preferences->windowY = 8;
        EXPECT_EQ(preferences->Save(), !savesRefused) << preferences->config->GetFlushFailure();
        EXPECT_TRUE(keptAsItWas(backup));
        EXPECT_TRUE(backupsAsTheyWere());
        // A link is moved aside itself, so that nothing is written into the file it names.
        EXPECT_TRUE(!linked || keptAsItWas(original));
        // Whatever stood at the path, a folder, a link or a file, a plain file is there now. The
        // status is taken without following links, so a link that was left in place would fail.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file.path)));
        // By now the path holds the clean settings of the first copy, while this one still
        // remembers a bad file. It must not take that clean file for the bad one and set it aside
        // as another backup.
        if (secondCopy)
        {
            // The other copy finds the file kept already and saves its own session over the first's.
            EXPECT_EQ(secondCopy->config->GetDamageNotice(), notice);
            secondCopy->windowX = 17;
            EXPECT_TRUE(secondCopy->Save()) << secondCopy->config->GetFlushFailure();
            secondCopy->windowY = 18;
            EXPECT_TRUE(secondCopy->Save()) << secondCopy->config->GetFlushFailure();
            EXPECT_TRUE(keptAsItWas(backup));
            EXPECT_TRUE(backupsAsTheyWere());
        }

        // The last session to save decides what the next start reads: 17 if the second copy saved
        // after the first, and 7 otherwise.
        int savedWindowX = row.twoCopies ? 17 : 7;
        // The first restart reads the values saved above and writes 9 as the window's place. The
        // second has to find that 9 and writes 10. Two rounds show that no later start makes a new
        // backup.
        for (int restart = 0; restart < 2; ++restart)
        {
            SCOPED_TRACE("restarted");
            const std::unique_ptr<Preferences> restarted = start();
            // The read-only file is still damaged, so each start warns again. The backup is
            // already there with the same bytes, and the notice says so instead of announcing
            // another.
            if (savesRefused)
                EXPECT_EQ(
                    restarted->config->GetDamageNotice(),
                    "The settings file " + file.path +
                        " is damaged at line 2: the line holds a NUL byte.\n\nBrannock leaves that line "
                        "out. The file is read-only, so Brannock cannot write a clean one. The damaged one "
                        "is "
                        "kept as " +
                        backup + " already.");
            else
                EXPECT_EQ(restarted->config->GetDamageNotice(), "");
            if (!savesRefused)
            {
                EXPECT_EQ(restarted->windowX, savedWindowX);
                EXPECT_EQ(restarted->windowY, row.twoCopies ? 18 : 8);
            }
            restarted->windowX = savedWindowX = 9 + restart;
            EXPECT_EQ(restarted->Save(), !savesRefused) << restarted->config->GetFlushFailure();
            EXPECT_TRUE(keptAsItWas(backup));
            EXPECT_TRUE(backupsAsTheyWere());
            EXPECT_TRUE(!linked || keptAsItWas(original));
        }
    }
}

// A save refuses what the next start would itself refuse as too large. Otherwise a save that
// seemed to succeed would leave the user with default settings at the next start.
TEST(Preferences, settings_too_large_for_the_next_start_are_not_saved)
{
    SettingsFile file;
    file.Write("WindowX=5\n");
    Preferences preferences(file.path);
    preferences.Load();
    // The limit counts bytes: 9 Mi letters of two bytes each are beyond it.
    std::string letters;
    for (std::size_t i = 0; i < 9u << 20; ++i)
        letters += "\xC3\xA9";
    // The first script reaches 16 MiB by itself, and the key and the other settings take the file
    // beyond the limit. The second has fewer than 16 Mi letters but 18 MiB of bytes, so a limit
    // that counted characters would let it pass.
    for (const std::string& script : {std::string(16u << 20, 'x'), letters})
    {
        preferences.autoScripts = {{"long", script, ""}};
        std::string failure;
        EXPECT_FALSE(preferences.Save(&failure));
        EXPECT_EQ(failure, file.path + ": the settings are too large for the next start to read");
        EXPECT_EQ(file.Text(), "WindowX=5\n");
    }
    // The refused text was not kept in a way that blocks the next try: the same object saves once
    // the script is short.
    preferences.autoScripts[0].script = "inst";
    EXPECT_TRUE(preferences.Save());
    Preferences restarted(file.path);
    // The file is read as the object is made, so the notice can be asked for without a call of
    // Load.
    EXPECT_EQ(restarted.config->GetDamageNotice(), "");
}

TEST(Preferences, key_bindings_with_any_name_come_back_as_they_were)
{
    SettingsFile file;
    // An entry without a name names no command.
    file.Write(
        "[Keybindings]\nfile.save=Ctrl+S\n=Ctrl+E\nold.command=F3\n[Keybindings/tools/split]\nname=Ctrl+B\n");
    Preferences preferences(file.path);
    preferences.Load();
    // The groups below Keybindings become part of the name, joined by slashes, so "name" in the
    // group tools/split is the command "tools/split/name". The line without a name gives no
    // binding.
    const std::map<std::string, std::string> loaded{
        {"file.save", "Ctrl+S"}, {"old.command", "F3"}, {"tools/split/name", "Ctrl+B"}};
    EXPECT_EQ(preferences.keybindings, loaded);
    ASSERT_TRUE(preferences.Save());
    Preferences again(file.path);
    again.Load();
    EXPECT_EQ(again.keybindings, loaded);

    // Bindings that are gone from the map have to go from the file too, from the group itself as
    // well as from a nested one, or the next start would bring them back.
    again.keybindings.erase("old.command");
    again.keybindings.erase("tools/split/name");
    // A name with a slash has to come back whole. The empty name below belongs to no command and
    // must be gone after the restart.
    again.keybindings["edit/odd"] = "F4";
    again.keybindings[""] = "F5";
    ASSERT_TRUE(again.Save());
    Preferences third(file.path);
    third.Load();
    EXPECT_EQ(third.keybindings,
              (std::map<std::string, std::string>{{"edit/odd", "F4"}, {"file.save", "Ctrl+S"}}));
}

TEST(Preferences, hand_edited_key_binding_names_change_no_binding_and_go_at_the_next_save)
{
    // A slash within an entry's name looks like a path to the toolkit, though the line stands for
    // neither the command "file.open" nor the group "tools". Such a line has to be ignored and
    // must not change the bindings beside it.
    const struct
    {
        const char* name;
        const char* text;
        std::map<std::string, std::string> loaded;
        // Text that occurs only in the odd line, so its absence after the save shows that the line
        // was removed.
        const char* gone;
    } rows[] = {
        {"a leading slash",
         "[Keybindings]\n/file.open=Ctrl+Shift+O\nfile.save=F5\n",
         {{"file.save", "F5"}},
         "Ctrl+Shift+O"},
        {"a slash inside",
         "[Keybindings]\ntools/split=Ctrl+B\nfile.save=F5\n",
         {{"file.save", "F5"}},
         "split"},
        {"beside a removed shortcut",
         "[Keybindings]\nfile.open=\n/file.open=Ctrl+Shift+O\n",
         {{"file.open", ""}},
         "Ctrl+Shift+O"},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        SettingsFile file;
        file.Write(row.text);
        Preferences preferences(file.path);
        preferences.Load();
        EXPECT_EQ(preferences.keybindings, row.loaded);
        ASSERT_TRUE(preferences.Save());
        EXPECT_EQ(file.Text().find(row.gone), std::string::npos) << file.Text();
        Preferences restarted(file.path);
        restarted.Load();
        // The removal itself must not disturb the proper bindings, so they are compared once more
        // from the saved file.
        EXPECT_EQ(restarted.keybindings, row.loaded);
    }
}

TEST(Preferences, a_save_that_cannot_write_keeps_the_old_file_and_says_why)
{
    SettingsFile file;
    file.Write("WindowX=5\n");
    // The steps by which new contents reach the file: opening, writing, syncing and closing, then
    // the rename that puts them in place of the old. Whichever step fails, the old file has to
    // remain whole.
    for (const FailingFileSystem::Call call :
         {FailingFileSystem::Call::Open, FailingFileSystem::Call::Write, FailingFileSystem::Call::Sync,
          FailingFileSystem::Call::Close, FailingFileSystem::Call::Rename})
    {
        SCOPED_TRACE(CallName(call));
        Preferences preferences(file.path);
        preferences.Load();
        preferences.windowX = 9;
        std::string failure;
        {
            // Put in place after the load and gone before the file is checked, so that it touches
            // nothing but the save.
            const FailingFileSystem failing(call, 1, EIO);
            EXPECT_FALSE(preferences.Save(&failure));
        }
        EXPECT_NE(failure.find(file.path), std::string::npos) << failure;
        EXPECT_NE(failure.find("Input/output error"), std::string::npos) << failure;
        EXPECT_EQ(file.Text(), "WindowX=5\n");
        // The folder may hold only the settings file, so whatever the failed save had begun to
        // write beside it has to be cleared away.
        EXPECT_EQ(FolderEntryNames(file.folder.Path()), std::vector<std::string>{"preferences.ini"});
    }
    // The same change is saved without a failure in place, which shows that the refusals above
    // came from the failing calls.
    Preferences preferences(file.path);
    preferences.Load();
    preferences.windowX = 9;
    ASSERT_TRUE(preferences.Save());
    EXPECT_EQ(file.Entry("WindowX"), "9");
}

TEST(Preferences, per_type_headers_come_only_with_the_type_list)
{
    SettingsFile file;
    // A header for a type that CustomTypes does not list is not read, although its group is there.
    file.Write("[GeneHeaders/Types/Lobe]\nUseCustom=1\nSwitchOn=3\n");
    {
        Preferences preferences(file.path);
        preferences.Load();
        EXPECT_TRUE(preferences.geneHeadersByType.empty());
    }

    file.Write(
        "[GeneHeaders]\nCustomTypes=Organ;Lobe;\n[GeneHeaders/Types/Lobe]\nUseCustom=1\nSwitchOn=3\nSex=2\n");
    Preferences preferences(file.path);
    preferences.Load();
    // The semicolon at the end of the list does not add a third type with an empty name.
    ASSERT_EQ(preferences.geneHeadersByType.size(), 2u);
    const GeneHeaderDefaults& lobe = preferences.geneHeadersByType.at("Lobe");
    EXPECT_TRUE(lobe.useCustom);
    EXPECT_EQ(lobe.switchOn, 3);
    EXPECT_EQ(lobe.sex, 2);
    // The group gives no weighting, so the entry takes the default of 128. Organ below has no
    // group at all and takes the defaults throughout.
    EXPECT_EQ(lobe.mutabilityWeighting, 128);
    EXPECT_FALSE(preferences.geneHeadersByType.at("Organ").useCustom);
    preferences.Save();
    // The list is written in the order of the names and without a semicolon at its end. Organ is
    // saved in full, with the defaults it was given, though the file had no group for it.
    EXPECT_EQ(file.Entry("GeneHeaders/CustomTypes"), "Lobe;Organ");
    EXPECT_EQ(file.Entry("GeneHeaders/Types/Organ/Duplicable"), "1");
}

// Sets one value of each kind and then looks at which side of the reset it falls. Recent files,
// the window, the scripts and the headstone option are kept; folders, options, colours, headers
// and key bindings go back to their defaults.
TEST(Preferences, a_reset_keeps_files_window_and_scripts)
{
    SettingsFile file;
    Preferences preferences(file.path);
    preferences.recentFiles = {"/a.gen"};
    preferences.windowWidth = 900;
    preferences.autoScripts = {{"name", "script", ""}};
    preferences.addHeadstone = true;
    preferences.geneticsFolderC2 = "/c2";
    preferences.deleteQuietly = true;
    preferences.customPortNumber = 1;
    preferences.geneColors["Pose"] = wxColour(1, 2, 3);
    preferences.defaultGeneHeader.variant = 5;
    preferences.geneHeadersByType["Lobe"] = {};
    preferences.keybindings["file.new"] = "F9";

    preferences.ResetToDefaults();

    EXPECT_EQ(preferences.recentFiles, std::vector<std::string>{"/a.gen"});
    EXPECT_EQ(preferences.windowWidth, 900);
    EXPECT_EQ(preferences.autoScripts.size(), 1u);
    EXPECT_TRUE(preferences.addHeadstone);
    EXPECT_EQ(preferences.geneticsFolderC2, "");
    EXPECT_FALSE(preferences.deleteQuietly);
    EXPECT_EQ(preferences.customPortNumber, 20001);
    EXPECT_EQ(preferences.GetGeneColor("Pose"), wxColour(200, 165, 220));
    EXPECT_EQ(preferences.defaultGeneHeader.variant, 0);
    EXPECT_TRUE(preferences.geneHeadersByType.empty());
    EXPECT_TRUE(preferences.keybindings.empty());
}

TEST(Preferences, recent_files_move_to_the_front_and_stop_at_64)
{
    SettingsFile file;
    Preferences preferences(file.path);
    for (int i = 1; i <= 4; ++i)
        preferences.AddRecentFile("/g/" + std::to_string(i) + ".gen");
    // Adding a listed file moves it and does not list it twice: 4, 3, 2, 1 becomes 1, 4, 3, 2.
    preferences.AddRecentFile("/g/1.gen");
    EXPECT_EQ(preferences.recentFiles,
              (std::vector<std::string>{"/g/1.gen", "/g/4.gen", "/g/3.gen", "/g/2.gen"}));
    // Upper and lower case count as different, so this is a fifth file.
    preferences.AddRecentFile("/G/1.gen");
    EXPECT_EQ(preferences.recentFiles.size(), 5u);
    // Another spelling of a listed file moves it to the front; a relative one is made full.
    preferences.AddRecentFile("/g/old/../4.gen");
    EXPECT_EQ(preferences.recentFiles.front(), "/g/4.gen");
    EXPECT_EQ(preferences.recentFiles.size(), 5u);
    preferences.AddRecentFile("c3-lilo.gen");
    EXPECT_EQ(preferences.recentFiles.front(), (std::filesystem::current_path() / "c3-lilo.gen").string());

    // 70 more files against a limit of 64: the newest, 69, is at the front and 6 is the last one
    // kept, since 69 - 6 + 1 is 64. The files 0 to 5 and all earlier ones have dropped off the
    // end.
    for (int i = 0; i < 70; ++i)
        preferences.AddRecentFile("/many/" + std::to_string(i) + ".gen");
    EXPECT_EQ(preferences.recentFiles.size(), 64u);
    EXPECT_EQ(preferences.recentFiles.front(), "/many/69.gen");
    EXPECT_EQ(preferences.recentFiles.back(), "/many/6.gen");
}

// These values have no member that waits for a save. Writing one changes the file straight away,
// so the test reads it from disk without calling Save.
TEST(Preferences, directly_kept_keys_are_written_at_once)
{
    SettingsFile file;
    Preferences preferences(file.path);
    EXPECT_TRUE(preferences.ReadCompareColumnSetting("Details", "leftcaption", true));
    preferences.WriteCompareColumnSetting("Details", "leftcaption", false);
    preferences.WriteLastShownCrashReport("Brannock_crash_20250101_120000.txt");
    EXPECT_FALSE(preferences.ReadCompareColumnSetting("Details", "leftcaption", true));
    // The key is made of the list's name with "Columns" after it and then the column's own name.
    EXPECT_EQ(file.Entry("GeneCompare/DetailsColumns/leftcaption"), "0");
    EXPECT_EQ(file.Entry("CrashReports/LastShown"), "Brannock_crash_20250101_120000.txt");
    EXPECT_EQ(preferences.ReadLastShownCrashReport(), "Brannock_crash_20250101_120000.txt");

    // Without a config the reads must still answer, with the caller's default or an empty text,
    // and not follow a null pointer.
    preferences.config.reset();
    EXPECT_TRUE(preferences.ReadCompareColumnSetting("Details", "leftcaption", true));
    EXPECT_EQ(preferences.ReadLastShownCrashReport(), "");
}

// Other code reads settings by key through a global pointer to the living object. Keys that belong
// to a member give the member's present value, saved or not, and other keys come from the file.
TEST(Preferences, core_code_reads_the_members_while_the_object_lives)
{
    SettingsFile file;
    file.Write("[Other]\nNumber=12\nText=hello\n");
    {
        Preferences preferences(file.path);
        // The constructor registers the object, and its destructor has to take the pointer back,
        // as the check after the block shows; otherwise later code would follow a pointer to a
        // dead object.
        ASSERT_EQ(GetActiveSettings(), &preferences);
        preferences.displayBytesInsteadOfFloats = true;
        preferences.customPortNumber = 30000;
        preferences.geneticsFolderC1 = "/c1";
        // The file holds none of these three keys and nothing was saved, so the values can only
        // come from the members.
        EXPECT_TRUE(GetActiveSettings()->ReadBool("UI/DisplayBytesInsteadOfFloats", false));
        EXPECT_EQ(GetActiveSettings()->ReadInt("EngineConnection/CustomPortNumber", 0), 30000);
        EXPECT_EQ(GetActiveSettings()->ReadString("GeneticsDrawer/C1", ""), "/c1");
        EXPECT_EQ(GetActiveSettings()->ReadInt("Other/Number", 0), 12);
        EXPECT_EQ(GetActiveSettings()->ReadString("Other/Text", ""), "hello");
        EXPECT_EQ(GetActiveSettings()->ReadString("Other/Missing", "fallback"), "fallback");
    }
    EXPECT_EQ(GetActiveSettings(), nullptr);
}

TEST(Preferences, the_gene_library_settings_move_out_of_the_registry_once)
{
    SettingsFile file;
    ScopedRegistry scoped;
    const std::string application = "Software\\Brannock Project\\Brannock";
    scoped.registry.SetNumber(application + "\\GeneLibrary", "WindowX", 40);
    scoped.registry.SetNumber(application + "\\GeneLibrary", "WindowWidth", 1000);
    scoped.registry.SetNumber(application + "\\GeneLibrary", "AlwaysOnTop", 1);

    Preferences preferences(file.path);
    preferences.MigrateGeneLibraryRegistryKeys();

    // Values that were in the registry are taken over. For those that were not, the defaults hold:
    // -1 for y, 600 for the height and 2 for the tab.
    const GeneLibraryWindowSettings settings = ReadGeneLibraryWindowSettings(*preferences.config);
    EXPECT_EQ(settings.x, 40);
    EXPECT_EQ(settings.y, -1);
    EXPECT_EQ(settings.width, 1000);
    EXPECT_EQ(settings.height, 600);
    EXPECT_TRUE(settings.alwaysOnTop);
    EXPECT_EQ(settings.versionTab, 2);
    // The migration writes the file itself, with no call of Save. The values thus reach the disk
    // although their registry keys are removed.
    EXPECT_EQ(file.Entry("GeneLibrary/WindowWidth"), "1000");
    // The program's own key goes too, as nothing is left in it once the GeneLibrary key is gone.
    EXPECT_FALSE(scoped.registry.HasKey(application));
}

TEST(Preferences, the_migration_keeps_other_registry_settings_and_never_repeats)
{
    SettingsFile file;
    ScopedRegistry scoped;
    const std::string application = "Software\\Brannock Project\\Brannock";
    scoped.registry.SetNumber(application + "\\GeneLibrary", "WindowX", 40);
    // A value beside the GeneLibrary key. It belongs to something else, so the program's key has
    // to stay for its sake.
    scoped.registry.SetText(application, "Other", "value");
    {
        Preferences preferences(file.path);
        preferences.MigrateGeneLibraryRegistryKeys();
    }
    EXPECT_FALSE(scoped.registry.HasKey(application + "\\GeneLibrary"));
    EXPECT_TRUE(scoped.registry.HasKey(application));

    // Puts the old key back with another number. The file already has the settings, so the second
    // run must neither replace the 40 nor remove the key.
    scoped.registry.SetNumber(application + "\\GeneLibrary", "WindowX", 99);
    Preferences again(file.path);
    again.MigrateGeneLibraryRegistryKeys();
    EXPECT_EQ(ReadGeneLibraryWindowSettings(*again.config).x, 40);
    EXPECT_TRUE(scoped.registry.HasKey(application + "\\GeneLibrary"));
}

TEST(Preferences, genetics_folders_fall_back_to_the_games_and_the_documents)
{
    SettingsFile file;
    Preferences preferences(file.path);
    {
        const ScopedVariable programFiles("ProgramFiles(x86)", nullptr);
        // With no folder chosen and no game found, the user's documents are what is left.
        EXPECT_EQ(preferences.GetFirstAvailableGeneticsFolder(), DocumentsFolder());
        // Neither 0 nor 7 is the number of a game with a folder of its own, so both give the first
        // available folder and not an error.
        EXPECT_EQ(preferences.GetGeneticsFolder(0), preferences.GetFirstAvailableGeneticsFolder());
        EXPECT_EQ(preferences.GetGeneticsFolder(7), preferences.GetFirstAvailableGeneticsFolder());
    }
    preferences.geneticsFolderC2 = "/chosen/c2";
    EXPECT_EQ(preferences.GetGeneticsFolder(2), "/chosen/c2");
    preferences.geneticsFolderC3 = "/chosen/c3";
    // Creatures 2 has a chosen folder as well, yet the one for Creatures 3 is given, so it is
    // asked first.
    EXPECT_EQ(preferences.GetFirstAvailableGeneticsFolder(), "/chosen/c3");
}

TEST(Preferences, the_default_game_folders_are_found_under_program_files_and_steam)
{
    TempFolder programFiles;
    const fs::path steam = programFiles.Path() / "Steam" / "steamapps" / "common";
    // The games lie one folder below their Steam package, so both the name of the package and that
    // of the game are part of the path.
    const fs::path dockingStation = steam / "Creatures Docking Station" / "Docking Station";
    const fs::path creatures1 = steam / "Creatures The Albian Years" / "Creatures 1" / "Genetics";
    {
        const ScopedVariable variable("ProgramFiles(x86)", programFiles.Path().c_str());
        // Only Creatures 1 is there at first, so the search for Docking Station has to come back
        // empty.
        fs::create_directories(creatures1);
        EXPECT_EQ(GetDefaultC1C2GeneticsFolder(1), creatures1.string());
        EXPECT_EQ(GetDefaultDockingStationFolder(), "");
        fs::create_directories(dockingStation / "Genetics");
        EXPECT_EQ(GetDefaultC3GeneticsFolder(), (dockingStation / "Genetics").string());
        // Number 3 is accepted here too and leads to the same folder as the function for Creatures
        // 3.
        EXPECT_EQ(GetDefaultC1C2GeneticsFolder(3), (dockingStation / "Genetics").string());
        // An empty machine.cfg is enough for the folder to be found, so nothing is required of its
        // contents.
        WriteFileBytes(dockingStation / "machine.cfg", ByteVector{});
        EXPECT_EQ(GetDefaultDockingStationFolder(), dockingStation.string());
    }
    const ScopedVariable empty("ProgramFiles(x86)", "");
    // With no game installed, the folder of the first Linux Steam library, never a Windows path.
    const fs::path linuxGenetics = fs::path(std::getenv("HOME")) / ".local/share/Steam/steamapps/common" /
                                   "Creatures The Albian Years" / "Creatures 2" / "Genetics";
    // The folder does not exist yet and is named all the same, so a caller cannot take the result
    // as proof that the game is there.
    EXPECT_EQ(GetDefaultC1C2GeneticsFolder(2), linuxGenetics.string());

    // The Steam library of a Linux user.
    fs::create_directories(linuxGenetics);
    EXPECT_EQ(GetDefaultC1C2GeneticsFolder(2), linuxGenetics.string());
    // Clears away the library made above, so a later search for game folders does not find it and
    // can fall back to the documents.
    fs::remove_all(fs::path(std::getenv("HOME")) / ".local/share/Steam");
}
