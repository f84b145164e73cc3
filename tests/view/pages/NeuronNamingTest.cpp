/*
 * Checks how lobes are offered, described and searched when their neurons are named, and how the
 * names travel between edit rows, the registry and default files. The choices merge the lobes of
 * the genome with those known only to the NeuronNamesRegistry. A lobe is identified by its
 * position number in a C2 genome and by its four-character id in a C3 one, and a missing genome
 * follows the C3 rules. Edit rows become a map from neuron number to name, the same form that
 * ReadLobeSection returns for one section of a text file.
 */
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "model/Genome.h"
#include "model/genes/BrainLobeGene.h"
#include "support/DataFolders.h"
#include "support/GameVersions.h"
#include "utils/DataDirectoryManager.h"
#include "view/pages/NeuronNaming.h"

namespace
{
// Hands the new gene over to the genome. The order of calls matters to the tests: it numbers C2
// lobes and decides which of several C3 clones is searched.
void AddLobe(Genome& genome, const std::string& id, std::uint8_t tissue)
{
    auto lobe = std::make_unique<BrainLobeGene>();
    lobe->lobeId = id;
    lobe->tissue = tissue;
    genome.AddGene(std::move(lobe));
}

// Keeps the order of the choices, so comparing the labels also checks the sorting.
std::vector<std::string> Labels(const std::vector<LobeChoice>& choices)
{
    std::vector<std::string> labels;
    for (const LobeChoice& choice : choices)
        labels.push_back(choice.label);
    return labels;
}
} // namespace

TEST(NeuronNaming, dna2_lobes_are_numbered_and_sorted_as_text)
{
    Genome genome;
    genome.SetGameVersion(C2());
    for (int i = 0; i < 11; ++i)
        AddLobe(genome, "", 0);
    NeuronNamesRegistry registry;
    // Of these three registry keys only "12" becomes a choice. "verb" is not a number, and the
    // last key is too large even for a 64-bit integer, so it has to be left out without an
    // overflow.
    registry.SetLobeNeuronNames(C2(), "12", {{0, "x"}});
    registry.SetLobeNeuronNames(C2(), "verb", {{0, "x"}});
    registry.SetLobeNeuronNames(C2(), "99999999999999999999", {{0, "x"}});

    const std::vector<std::string> labels = Labels(ListLobeChoices(&genome, registry));
    // The order is that of text, so "10" and "12" come before "2". Lobes 0 to 10 come from the
    // eleven genes and 12 from the registry, and nothing fills the gap at 11.
    const std::vector<std::string> expected = {
        "0 - Perception i/ps",  "1 - Drive i/ps",          "10 - Lobe 10",  "12 - Lobe 12",
        "2 - Stim source i/ps", "3 - Verb i/ps",           "4 - Noun i/ps", "5 - General Sensory i/ps",
        "6 - Decision o/ps",    "7 - Attention/Seek o/ps", "8 - Lobe 8",    "9 - Lobe 9"};
    EXPECT_EQ(labels, expected);
    EXPECT_TRUE(UsesLobeNumbers(&genome));

    // Each lobe was added with tissue 0, yet the answer is 4: under C2 the lobe number itself
    // serves as the tissue.
    EXPECT_EQ(LobeUsageText(&genome, "4"), "Lobe '4' uses tissue: 4 in current genome");
    EXPECT_EQ(LobeUsageText(&genome, "12"), "Lobe 12 (Custom) is not used in the current genome");
    const std::optional<NeuronSearch> search = FindNeuronSearch(&genome, "4", "2");
    ASSERT_TRUE(search);
    EXPECT_EQ(search->query, "neuron_ref:4:2");
    EXPECT_EQ(search->cloneNote, "");
    // Lobe 12 exists only in the registry, so the genome has no tissue to search for.
    EXPECT_FALSE(FindNeuronSearch(&genome, "12", "2"));
}

TEST(NeuronNaming, dna3_lobes_are_their_ids_and_clones_name_every_tissue)
{
    Genome genome;
    genome.SetGameVersion(C3());
    AddLobe(genome, "verb", 7);
    AddLobe(genome, "attn", 255);
    AddLobe(genome, "verb", 3);
    AddLobe(genome, "noun ", 5);
    AddLobe(genome, "ab", 6);
    NeuronNamesRegistry registry;
    registry.SetLobeNeuronNames(C3(), "driv", {{0, "x"}});

    // The two "verb" genes give one choice. The ids "noun " and "ab" are not offered, while "driv"
    // comes from the registry alone.
    EXPECT_EQ(Labels(ListLobeChoices(&genome, registry)), (std::vector<std::string>{"attn", "driv", "verb"}));
    EXPECT_FALSE(UsesLobeNumbers(&genome));
    // The usage line sorts the tissues, whereas the clone note further down keeps genome order, 7
    // before 3, and the search takes the first of them.
    EXPECT_EQ(LobeUsageText(&genome, "verb"), "Lobe 'verb' uses tissue: 3, 7 in current genome");
    EXPECT_EQ(LobeUsageText(&genome, "attn"),
              "Lobe 'attn' exists in genome but has no tissue assignment (tissue 255)");
    EXPECT_EQ(LobeUsageText(&genome, "driv"), "Lobe 'driv' is not used in the current genome");
    EXPECT_EQ(LobeUsageText(&genome, "noun"), "Lobe 'noun' is not used in the current genome");
    EXPECT_EQ(LobeUsageText(nullptr, "verb"), "");

    const std::optional<NeuronSearch> verb = FindNeuronSearch(&genome, "verb", "12");
    ASSERT_TRUE(verb);
    EXPECT_EQ(verb->query, "neuron_ref:7:12");
    EXPECT_EQ(verb->cloneNote,
              "Note: This lobe has 2 clones (tissues 7, 3). Only showing genes for tissue 7.\n"
              "Genes may reference the same neuron in other clones.");
    // Tissue 255 counts as unassigned in the usage line but is still used as it stands in a query.
    EXPECT_EQ(FindNeuronSearch(&genome, "attn", "0")->query, "neuron_ref:255:0");
    // The search trims the gene's id; the usage line does not.
    EXPECT_EQ(FindNeuronSearch(&genome, "noun", "1")->query, "neuron_ref:5:1");
    EXPECT_FALSE(FindNeuronSearch(&genome, "driv", "1"));
    // The neuron must be a number, so "x1" gives no search even though the lobe exists.
    EXPECT_FALSE(FindNeuronSearch(&genome, "verb", "x1"));
    EXPECT_FALSE(FindNeuronSearch(nullptr, "verb", "1"));

    EXPECT_TRUE(GenomeHasLobe(&genome, "verb"));
    EXPECT_FALSE(GenomeHasLobe(&genome, "driv"));
    EXPECT_EQ(DeleteLobeQuestion("driv", false), "Remove lobe 'driv' from the neuron name registry?");
    // The flag tells whether the genome has the lobe. Such a lobe stays in the list after its
    // registry names are removed, and the question says so.
    EXPECT_NE(DeleteLobeQuestion("verb", true).find("It will remain visible\nin the dropdown"),
              std::string::npos);
}

TEST(NeuronNaming, without_a_genome_only_the_registry_lobes_are_listed_under_dna3_rules)
{
    NeuronNamesRegistry registry;
    registry.SetLobeNeuronNames(nullptr, "visn", {{1, "eye"}});
    EXPECT_FALSE(UsesLobeNumbers(nullptr));
    EXPECT_EQ(Labels(ListLobeChoices(nullptr, registry)), (std::vector<std::string>{"visn"}));
}

TEST(NeuronNaming, a_new_lobe_id_is_four_characters_lower_cased_without_inner_blanks)
{
    // Trailing blanks are dropped before the length is checked, so "ab  " fails with two
    // characters left. A leading blank counts as a character, which lets " abc" through.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"VERB", "verb"},     {"verb  ", "verb"},     {" abc", " abc"},        {"ab  ", std::nullopt},
        {"ab", std::nullopt}, {"a bc", std::nullopt}, {"abcde", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& [typed, expected] : cases)
        EXPECT_EQ(NormaliseNewLobeId(typed), expected) << '"' << typed << '"';
}

TEST(NeuronNaming, rows_become_names_with_later_rows_winning_and_blanks_dropped)
{
    const std::vector<NeuronRow> rows = {{"0", "first"}, {"3", ""},     {"x", "bad id"}, {"-1", "negative"},
                                         {"2", "two"},   {"0", "last"}, {"4 ", "space"}};
    // Number 3 is dropped for its blank name, and "x", "-1" and "4 " because they are not plain
    // numbers. The second row for 0 replaces the first.
    EXPECT_EQ(CollectNeuronNames(rows), (NeuronNamesRegistry::NeuronNames{{0, "last"}, {2, "two"}}));
    // The highest valid number is 3, and it counts although its name is blank. "4 " is no number,
    // otherwise the result would be 5.
    EXPECT_EQ(NextNeuronNumber(rows), 4);
    EXPECT_EQ(NextNeuronNumber({}), 0);
    EXPECT_EQ(NextNeuronNumber({{"a", ""}}), 0);
    // With no names there is still one blank row, numbered 0, to type into.
    EXPECT_EQ(BuildNeuronRows({}), (std::vector<NeuronRow>{{"0", ""}}));
    EXPECT_EQ(BuildNeuronRows({{5, "b"}, {1, "a"}}), (std::vector<NeuronRow>{{"1", "a"}, {"5", "b"}}));
}

TEST(NeuronNaming, the_default_section_of_a_lobe_is_read_alone)
{
    // The header may be written with or without the word "Lobe", and a second header for the same
    // lobe continues the section, so its 0 replaces the earlier one. The header of another lobe
    // ends the reading for good. "3x" is read as 3, while blank names, negative numbers and lines
    // without an equals sign are skipped.
    std::istringstream file("# comment\n"
                            "0=before any section\n"
                            "[Lobe verb]\r\n"
                            "  0 = go \n"
                            "1=\n"
                            "abc=letters\n"
                            "-2=negative\n"
                            "3x=leading digits\n"
                            "no equals sign\n"
                            "[verb]\n"
                            "4=second header\n"
                            "0=replaced\n"
                            "[lobe noun]\n"
                            "5=other lobe\n"
                            "[Lobe verb]\n"
                            "6=read no more\n");
    EXPECT_EQ(
        ReadLobeSection(file, "verb"),
        (NeuronNamesRegistry::NeuronNames{{0, "replaced"}, {3, "leading digits"}, {4, "second header"}}));
    std::istringstream other("[Lobe verb]\n1=a\n");
    EXPECT_TRUE(ReadLobeSection(other, "noun").empty());
}

TEST(NeuronNaming, the_default_file_is_the_shipped_one_of_the_generation)
{
    DataFolders folders;
    Genome genome;
    genome.SetGameVersion(C2());
    EXPECT_EQ(FindDefaultNeuronNamesFile(&genome), "");
    folders.Place("user", "C2", "neuron_names.txt");
    // A file in the user folder is not a default and must not be found.
    EXPECT_EQ(FindDefaultNeuronNamesFile(&genome), "");
    const auto shipped = folders.Place("program", "C2", "neuron_names.txt");
    EXPECT_EQ(std::filesystem::path(FindDefaultNeuronNamesFile(&genome)), shipped);
    const auto c3 = folders.Place("program", "C3", "neuron_names.txt");
    // Without a genome the C3 file is chosen, even though a C2 file is there too.
    EXPECT_EQ(std::filesystem::path(FindDefaultNeuronNamesFile(nullptr)), c3);
}

TEST(NeuronNaming, reset_to_defaults_finds_the_shipped_creatures_3_names)
{
    // The checkout's data folder is the program's, as beside the built executable.
    DataDirectoryManager::Instance().SetFoldersForTesting("", BRANNOCK_SOURCE_DIR);
    std::ifstream file(FindDefaultNeuronNamesFile(nullptr));
    ASSERT_TRUE(file);
    const NeuronNamesRegistry::NeuronNames drive = ReadLobeSection(file, "driv");
    ASSERT_EQ(drive.size(), 20u);
    EXPECT_EQ(drive.at(0), "hurt");
    EXPECT_EQ(drive.at(19), "patient");
    // Reading may have run to the end of the file and set the fail bit, and seekg does not move a
    // stream in that state, so the flags are cleared first.
    file.clear();
    file.seekg(0);
    EXPECT_EQ(ReadLobeSection(file, "situ").at(0), "I am this old");
    file.clear();
    file.seekg(0);
    // Lobes named after agent categories have no defaults.
    EXPECT_TRUE(ReadLobeSection(file, "attn").empty());
}
