/*
 * Checks the names given to neurons, kept per game version and lobe, and the text file they are
 * loaded from and saved to. Most of it goes through temporary folders: a test writes a file, loads
 * it into a registry and looks names up, or fills a registry, saves it and reads the result into a
 * second one. The registry also keeps a change count and a modified flag for each version, which
 * loads, edits and saves treat differently.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "io/NeuronNamesFile.h"
#include "model/GameVersionRegistry.h"
#include "model/NeuronNamesRegistry.h"
#include "support/FailingFileSystem.h"
#include "support/GameVersions.h"
#include "support/TempFolder.h"

namespace
{

void WriteText(const std::string& path, const std::string& text)
{
    // Binary mode keeps "\n" and "\r\n" as given on any platform. The stream is a temporary, so
    // the file is closed by the end of the statement and can be loaded straight after.
    std::ofstream(path, std::ios::binary) << text;
}

std::string ReadText(const std::string& path)
{
    const ByteVector bytes = ReadFileBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

// A saved file has to begin with exactly this text, blank line included, so a change to what the
// writer puts there has to be repeated here.
const std::string Header =
    "# Neuron Names Registry\n"
    "# Format: [Lobe lobeId] followed by ID=Name entries\n"
    "# Uses lobe IDs (e.g., verb, noun, driv) instead of tissue IDs for genome portability\n"
    "\n";

} // namespace

TEST(NeuronNamesRegistry, reads_the_lines_it_understands_and_skips_the_rest)
{
    TempFolder folder;
    // The lines cover one rule each. Entries before a section, without a usable number or without
    // a name are dropped, and 99999999999 is too large for a 32-bit number. A name starts after
    // the first equals sign, so "7=a=b" gives "a=b". A single word in brackets is the lobe id
    // itself, even "Lobe"; two words count only if the first is "Lobe".
    WriteText(folder.File("neuron_names.txt"), "0=before any section\n"
                                               "[Lobe verb]\r\n"
                                               "  3  =  Walk  \n"
                                               "\t=empty key\n"
                                               "abc=no digits\n"
                                               "-2=negative\n"
                                               "99999999999=out of range\n"
                                               "12abc=counts by its digits\n"
                                               "+4=signed\n"
                                               "5=\n"
                                               "no equals sign\n"
                                               "7=a=b\n"
                                               "# 8=comment\n"
                                               "[noun]\n"
                                               "1=lobe id alone\n"
                                               "[Lobe]\n"
                                               "2=lobe called Lobe\n"
                                               "[Other thing]\n"
                                               "4=ignored\n"
                                               "[Lobe driv extra]\n"
                                               "6=extra words ignored\n"
                                               "[Lobe a b]\n"
                                               "3=first word only\n"
                                               "[ ]\n"
                                               "9=ignored\n");
    NeuronNamesRegistry registry;
    ASSERT_TRUE(LoadNeuronNamesFile(registry, folder.File("neuron_names.txt"), C3()));
    // Compares the whole lobe, so a line that should have been skipped would show up as an extra
    // entry.
    EXPECT_EQ(registry.GetLobeNeuronNames(C3(), "verb"),
              (NeuronNamesRegistry::NeuronNames{
                  {3, "Walk"}, {4, "signed"}, {7, "a=b"}, {12, "counts by its digits"}}));
    // Without a game version the lookup still finds the names that were loaded for C3.
    EXPECT_EQ(registry.GetNeuronName(nullptr, "noun", 1), "lobe id alone");
    EXPECT_EQ(registry.GetNeuronName(C3(), "Lobe", 2), "lobe called Lobe");
    EXPECT_EQ(registry.GetNeuronName(C3(), "driv", 6), "extra words ignored");
    EXPECT_EQ(registry.GetNeuronName(C3(), "a", 3), "first word only");
    // Sorted by character code, which puts the capital of "Lobe" before the small letters.
    // Sections that were ignored leave no lobe behind.
    EXPECT_EQ(registry.GetNamedLobeIds(C3()),
              (std::vector<std::string>{"Lobe", "a", "driv", "noun", "verb"}));
    EXPECT_EQ(registry.GetNeuronName(C3(), "verb", -1), "");
    EXPECT_EQ(registry.GetNeuronName(C2(), "verb", 3), "");
    // A load counts as one change however many names it brings, yet leaves the version unmodified,
    // as the names match the file.
    EXPECT_EQ(registry.GetChangeCount(C3()), 1u);
    EXPECT_FALSE(registry.IsModified(C3()));
}

TEST(NeuronNamesRegistry, loads_once_per_version)
{
    TempFolder folder;
    NeuronNamesRegistry registry;
    // The file does not exist yet. A failed load must not mark the version as loaded, or the load
    // after the file is written would bring no names.
    EXPECT_FALSE(LoadNeuronNamesFile(registry, folder.File("neuron_names.txt"), C2()));
    WriteText(folder.File("neuron_names.txt"), "[Lobe 3]\n0=from file\n");
    ASSERT_TRUE(LoadNeuronNamesFile(registry, folder.File("neuron_names.txt"), C2()));
    registry.SetLobeNeuronNames(C2(), "3", {{0, "edited"}});
    // Returns true without taking the file's names again; otherwise "from file" would replace the
    // edit and the change would be lost.
    EXPECT_TRUE(LoadNeuronNamesFile(registry, folder.File("neuron_names.txt"), C2()));
    EXPECT_EQ(registry.GetNeuronName(C2(), "3", 0), "edited");
    EXPECT_TRUE(registry.IsModified(C2()));
    EXPECT_TRUE(registry.IsAnyModified());
    registry.ClearModified(C2());
    EXPECT_FALSE(registry.IsAnyModified());
}

TEST(NeuronNamesRegistry, only_effective_changes_count)
{
    NeuronNamesRegistry registry;
    // Neither call changes anything: the first has no lobe id, and the second clears a lobe that
    // has no names.
    registry.SetLobeNeuronNames(C3(), "", {{0, "x"}});
    registry.SetLobeNeuronNames(C3(), "verb", {});
    EXPECT_EQ(registry.GetChangeCount(C3()), 0u);
    registry.SetLobeNeuronNames(C3(), "verb", {{0, "a"}, {1, ""}});
    EXPECT_EQ(registry.GetChangeCount(C3()), 1u);
    EXPECT_TRUE(registry.HasNeuronNames(C3(), "verb"));
    registry.ClearModified(C3());
    registry.SetLobeNeuronNames(C3(), "verb", {{0, "a"}, {1, ""}});
    // Setting equal names again leaves both measures alone. The count stays at 1 because
    // ClearModified resets the flag but not the count.
    EXPECT_EQ(registry.GetChangeCount(C3()), 1u);
    EXPECT_FALSE(registry.IsModified(C3()));

    // A lobe with blank names only is stored and listed and counts as a change, though
    // HasNeuronNames says it has none. An empty map is different: it removes the lobe, as the next
    // edit of "verb" does.
    registry.SetLobeNeuronNames(C3(), "noun", {{0, ""}});
    EXPECT_FALSE(registry.HasNeuronNames(C3(), "noun"));
    EXPECT_EQ(registry.GetNamedLobeIds(C3()), (std::vector<std::string>{"noun", "verb"}));
    registry.SetLobeNeuronNames(C3(), "verb", {});
    EXPECT_EQ(registry.GetNamedLobeIds(C3()), std::vector<std::string>{"noun"});
    EXPECT_EQ(registry.GetChangeCount(C3()), 3u);
    EXPECT_TRUE(registry.IsModified(C3()));
}

TEST(NeuronNamesRegistry, saving_writes_the_header_and_the_named_lobes)
{
    TempFolder folder;
    NeuronNamesRegistry registry;
    registry.SetLobeNeuronNames(C3(), "verb", {{2, "Push"}, {0, ""}});
    registry.SetLobeNeuronNames(C3(), "noun", {{0, ""}, {1, ""}});
    registry.SetLobeNeuronNames(C3(), "attn", {{10, "Hand"}});
    ASSERT_TRUE(SaveNeuronNamesFile(registry, C3(), folder.File("neuron_names.txt")));
    // Lobes are written in sorted order and entries by number, whatever the order they were set
    // in. The blank name 0 is kept because its lobe also has a real one, while "noun" has only
    // blanks and is left out.
    EXPECT_EQ(ReadText(folder.File("neuron_names.txt")), Header + "[Lobe attn]\n10=Hand\n\n"
                                                                  "[Lobe verb]\n0=\n2=Push\n\n");
    // Saving does not clear the flag; that is left to the caller through ClearModified.
    EXPECT_TRUE(registry.IsModified(C3()));

    NeuronNamesRegistry reread;
    ASSERT_TRUE(LoadNeuronNamesFile(reread, folder.File("neuron_names.txt"), C3()));
    // The line "0=" has no name, so the reader drops it, and a blank entry does not survive saving
    // and loading.
    EXPECT_EQ(reread.GetLobeNeuronNames(C3(), "verb"), (NeuronNamesRegistry::NeuronNames{{2, "Push"}}));
    EXPECT_TRUE(reread.GetLobeNeuronNames(C3(), "noun").empty());

    NeuronNamesRegistry empty;
    ASSERT_TRUE(SaveNeuronNamesFile(empty, C2(), folder.File("empty.txt")));
    EXPECT_EQ(ReadText(folder.File("empty.txt")), Header);
}

TEST(NeuronNamesRegistry, short_lobe_ids_come_back_under_the_same_lobe)
{
    TempFolder folder;
    NeuronNamesRegistry registry;
    // Spaces are part of an id: "ab  " and " ab " are two lobes and must not merge on the way
    // through the file. Each name holds its own id, so names that ended up under the wrong lobe
    // would be seen.
    for (const char* id : {"ab  ", " ab ", "a b ", "x   ", "12", "verb"})
        registry.SetLobeNeuronNames(C3(), id, {{1, std::string("for [") + id + "]"}});
    ASSERT_TRUE(SaveNeuronNamesFile(registry, C3(), folder.File("neuron_names.txt")));
    NeuronNamesRegistry reread;
    ASSERT_TRUE(LoadNeuronNamesFile(reread, folder.File("neuron_names.txt"), C3()));
    EXPECT_EQ(reread.GetNamedLobeIds(C3()), registry.GetNamedLobeIds(C3()));
    // The lists above would also agree if both registries had shortened the ids alike, so these
    // ids with spaces are looked up one by one.
    EXPECT_EQ(reread.GetNeuronName(C3(), "ab  ", 1), "for [ab  ]");
    EXPECT_EQ(reread.GetNeuronName(C3(), "a b ", 1), "for [a b ]");
    EXPECT_EQ(reread.GetNeuronName(C3(), " ab ", 1), "for [ ab ]");
}

TEST(NeuronNamesRegistry, every_line_end_ends_a_line)
{
    const struct
    {
        const char* name;
        const char* end;
    } rows[] = {{"LF", "\n"}, {"CR LF", "\r\n"}, {"CR", "\r"}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        TempFolder folder;
        // Made a std::string because two plain character pointers cannot be joined with +.
        const std::string end = row.end;
        // The last line has no line end at all, and its name has to be read just the same.
        WriteText(folder.File("neuron_names.txt"), "# comment" + end + "[Lobe verb]" + end + "0=Walk" + end +
                                                       "1=Run" + end + "[noun]" + end + "2=Toy");
        NeuronNamesRegistry registry;
        ASSERT_TRUE(LoadNeuronNamesFile(registry, folder.File("neuron_names.txt"), C3()));
        EXPECT_EQ(registry.GetLobeNeuronNames(C3(), "verb"),
                  (NeuronNamesRegistry::NeuronNames{{0, "Walk"}, {1, "Run"}}));
        EXPECT_EQ(registry.GetNeuronName(C3(), "noun", 2), "Toy");
        // Nothing of a line end stays in a name, so the names can be saved again.
        EXPECT_TRUE(SaveNeuronNamesFile(registry, C3(), folder.File("again.txt")));
    }
}

TEST(NeuronNamesRegistry, a_file_that_cannot_be_read_whole_loads_nothing_and_is_never_replaced)
{
    TempFolder folder;
    const std::string path = folder.File("neuron_names.txt");
    std::string text = "[Lobe verb]\n";
    // Gives a text of more than 70,000 bytes, and the name of entry 4999, checked further down,
    // shows that a load reached its last line.
    for (int i = 0; i < 5000; ++i)
        text += std::to_string(i) + "=name " + std::to_string(i) + "\n";
    WriteText(path, text);
    NeuronNamesRegistry registry;
    {
        // The failure is meant for this block alone, so the saves and loads after it work on the
        // real file. Fired proves that the load was refused because of it and not for some other
        // reason.
        const FailingFileSystem failing(FailingFileSystem::Call::Read, 1, EIO);
        EXPECT_FALSE(LoadNeuronNamesFile(registry, path, C3()));
        EXPECT_TRUE(failing.Fired());
    }
    EXPECT_TRUE(registry.GetLobeNeuronNames(C3(), "verb").empty());
    registry.SetLobeNeuronNames(C3(), "noun", {{0, "edited"}});
    std::string failure;
    // After the failed load the registry holds just the one edit, so saving it here would wipe out
    // 5000 names that were never read. The save is refused, the text names the path and the cause,
    // and the file keeps its content.
    EXPECT_FALSE(SaveNeuronNamesFile(registry, C3(), path, &failure));
    EXPECT_NE(failure.find(path + ": Input/output error"), std::string::npos) << failure;
    EXPECT_EQ(ReadText(path), text);

    // A later load that reads the file whole brings the names and the saves back.
    ASSERT_TRUE(LoadNeuronNamesFile(registry, path, C3()));
    EXPECT_EQ(registry.GetNeuronName(C3(), "verb", 4999), "name 4999");
    EXPECT_TRUE(SaveNeuronNamesFile(registry, C3(), path));

    // A folder in its place is no names file either.
    NeuronNamesRegistry other;
    std::filesystem::create_directory(folder.File("folder.txt"));
    EXPECT_FALSE(LoadNeuronNamesFile(other, folder.File("folder.txt"), C3()));
    EXPECT_FALSE(SaveNeuronNamesFile(other, C3(), folder.File("folder.txt")));
}

TEST(NeuronNamesRegistry, names_with_line_breaks_are_not_written)
{
    TempFolder folder;
    NeuronNamesRegistry registry;
    registry.SetLobeNeuronNames(C3(), "verb", {{0, "two\nlines"}});
    // Each entry takes one line, so a line break would cut the name short and leave the rest as a
    // line of its own. The save is refused before a file appears, so nothing half written is left
    // behind.
    EXPECT_FALSE(SaveNeuronNamesFile(registry, C3(), folder.File("neuron_names.txt")));
    EXPECT_FALSE(std::filesystem::exists(folder.File("neuron_names.txt")));
}
