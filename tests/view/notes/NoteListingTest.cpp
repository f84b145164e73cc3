/*
 * Checks how notes kept in a genome become list rows, previews and copied text. Gene notes are
 * stored by a key of type, subtype and id, rule notes by that key plus a rule index, and the
 * listing functions match these keys against the genes present. Previews pass through two cuts:
 * MakeNotePreview makes one line of limited length, and FitNotePreview shortens it again to the
 * column width.
 */
#include "view/notes/NoteListing.h"

#include <memory>

#include <gtest/gtest.h>

#include "model/GeneFactory.h"
#include "model/Genome.h"

namespace
{

// Builds a lobe gene with key {0, 0, 3} at position 0, then two genes that share key {1, 0, 7} at
// positions 1 and 2. The twins show what happens when one stored note belongs to several genes.
std::unique_ptr<Genome> LobeAndChemicalGenome()
{
    auto genome = std::make_unique<Genome>();
    auto lobe = CreateGene(0, 0);
    lobe->SetId(3);
    genome->AddGene(std::move(lobe));
    auto receptor = CreateGene(1, 0);
    receptor->SetId(7);
    genome->AddGene(std::move(receptor));
    auto twin = CreateGene(1, 0);
    twin->SetId(7);
    genome->AddGene(std::move(twin));
    return genome;
}

} // namespace

TEST(NoteListing, keys_pack_as_the_rows_carry_them)
{
    const GeneKey gene{1, 2, 30};
    // Each part takes one byte, so {1, 2, 30} packs as 01 02 1E; the rule key shifts this up and
    // adds its index as the lowest byte.
    EXPECT_EQ(PackGeneNoteKey(gene), 0x01021Eu);
    EXPECT_EQ(UnpackGeneNoteKey(PackGeneNoteKey(gene)), gene);
    const RuleNoteKey rule{gene, 5};
    EXPECT_EQ(PackRuleNoteKey(rule), 0x01021E05u);
    EXPECT_EQ(UnpackRuleNoteKey(PackRuleNoteKey(rule)), rule);
}

TEST(NoteListing, lists_gene_notes_in_genome_order_and_rule_notes_of_brain_genes)
{
    auto genome = LobeAndChemicalGenome();
    genome->GetAnnotations().SetNote(1, 0, 7, "caption", "{\\rtf1 {\\b Sugar}\\par  receptor}");
    // A caption without a note text makes no gene row, which is why the lobe is missing below.
    genome->GetAnnotations().SetNote(0, 0, 3, "only a caption", "");
    SVNoteStruct init;
    init.generalNote = "starts";
    genome->GetRuleNotes().SetNote(0, 0, 3, 0, init);
    SVNoteStruct update;
    update.lineNotes[4] = "fourth";
    update.lineNotes[9] = "ninth";
    genome->GetRuleNotes().SetNote(0, 0, 3, 3, update);
    // The receptor has no rules, so its rule notes never show.
    genome->GetRuleNotes().SetNote(1, 0, 7, 0, init);

    const std::vector<GeneNoteRow> genes = ListGeneNotes(*genome);
    // One stored note gives two rows, since both twins carry its key; the position tells them
    // apart.
    ASSERT_EQ(genes.size(), 2u);
    EXPECT_EQ(genes[0].position, 1u);
    EXPECT_EQ(genes[1].position, 2u);
    EXPECT_EQ(genes[0].key, (GeneKey{1, 0, 7}));
    // The RTF paragraph break and the space after it collapse into one space.
    EXPECT_EQ(genes[0].preview, "Sugar receptor");

    const std::vector<RuleNoteRow> rules = ListRuleNotes(*genome);
    ASSERT_EQ(rules.size(), 2u);
    EXPECT_EQ(rules[0].ruleType, "Init");
    EXPECT_EQ(rules[0].preview, "starts");
    EXPECT_EQ(rules[1].ruleType, "Update");
    EXPECT_EQ(rules[1].key.ruleIndex, 3);
    // Without a general note the preview takes the line note with the lowest index, 4 before 9.
    EXPECT_EQ(rules[1].preview, "fourth");

    // For a shared key the first gene in genome order is found.
    EXPECT_EQ(FindGeneWithKey(*genome, {1, 0, 7}), genome->GetGene(1));
    EXPECT_EQ(FindGeneWithKey(*genome, {1, 0, 8}), nullptr);
}

TEST(NoteListing, a_genome_without_notes_lists_nothing)
{
    auto genome = LobeAndChemicalGenome();
    EXPECT_TRUE(ListGeneNotes(*genome).empty());
    EXPECT_TRUE(ListRuleNotes(*genome).empty());
}

TEST(NoteListing, previews_are_one_trimmed_line)
{
    // A note of 1200 characters is cut to 1000 plus dots, while one of exactly 1000 stays whole.
    const std::string long1200(1200, 'x');
    const struct
    {
        std::string note;
        std::string preview;
    } rows[] = {
        {"  one\r\ntwo\n\nthree\tfour     five \t", "one two three four five"},
        {long1200, std::string(1000, 'x') + "..."},
        {std::string(1000, 'y'), std::string(1000, 'y')},
        {"{\\rtf1 caf\\'e9\\par \\par bar}", "caf\xC3\xA9 bar"},
        {"", ""},
    };
    for (const auto& row : rows)
        EXPECT_EQ(MakeNotePreview(row.note), row.preview) << row.note;
    // Characters, not bytes, are counted.
    std::string accents;
    for (int i = 0; i < 1001; ++i)
        accents += "\xC3\xA9";
    // The 1001 accents take two bytes each, so the 1000 characters kept are 2000 bytes and no
    // character is split.
    EXPECT_EQ(MakeNotePreview(accents), accents.substr(0, 2000) + "...");
}

TEST(NoteListing, the_column_shows_as_much_as_its_width_allows)
{
    const std::string preview(100, 'a');
    EXPECT_EQ(FitNotePreview(preview, 700), preview);
    // A character counts as 7 units of width: 350 / 7 = 50. A very narrow column still shows 20
    // characters, and a text shorter than that is not cut.
    EXPECT_EQ(FitNotePreview(preview, 350), std::string(50, 'a') + "...");
    EXPECT_EQ(FitNotePreview(preview, 10), std::string(20, 'a') + "...");
    EXPECT_EQ(FitNotePreview("short", 10), "short");
}

TEST(NoteListing, rule_notes_show_and_copy_differently)
{
    SVNoteStruct notes;
    notes.lineNotes[2] = "two";
    notes.lineNotes[5] = "five";
    // The pane adds a heading and indents the lines; the copied text has neither while there is no
    // general note.
    EXPECT_EQ(RuleNotePaneText(notes), "Instruction Notes:\n  [2] two\n  [5] five\n");
    EXPECT_EQ(RuleNoteCopyText(notes), "[2] two\n[5] five\n");
    notes.generalNote = "all";
    EXPECT_EQ(RuleNotePaneText(notes),
              "General Rule Notes:\nall\n\nInstruction Notes:\n  [2] two\n  [5] five\n");
    EXPECT_EQ(RuleNoteCopyText(notes), "General Notes:\nall\n\n[2] two\n[5] five\n");
}
