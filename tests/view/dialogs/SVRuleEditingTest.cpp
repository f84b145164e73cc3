/*
 * Checks the logic behind an editor for SVRule lines, where a line is three bytes: opcode, operand
 * and index. The operand decides what the index means: a variable, a chemical, a scaled literal
 * number or nothing. The first tests cover showing, typing and choosing these bytes without a
 * genome. The later ones use a fixture genome and follow a copy from the list of source genes,
 * through the key of the chosen one, to the rule and its line notes.
 */
#include <gtest/gtest.h>

#include "model/Genome.h"
#include "model/VersionNameData.h"
#include "model/genes/BrainLobeGene.h"
#include "model/genes/BrainTractGene.h"
#include "model/genes/ReactionGene.h"
#include "support/GameVersions.h"
#include "view/dialogs/SVRuleEditing.h"
#include "view/dialogs/SliderFormats.h"

namespace
{

using namespace SVRuleEditing;

// The scale is byte / 248, so 124 reads as 0.5. Operand 12 negates it, 13 multiplies it by ten, 14
// divides it by ten and 15 shows the byte itself. Bytes above 248 read as 248: 255 / 248 would be
// about 1.028 but shows as 1.0000.
TEST(SVRuleEditing, a_literal_byte_reads_as_the_number_its_operand_scales_it_to)
{
    const struct
    {
        std::uint8_t operand;
        int byte;
        const char* shown;
    } cases[] = {
        {11, 124, "0.5000"},  {11, 248, "1.0000"},  {11, 255, "1.0000"}, {11, 0, "0.0000"},
        {12, 124, "-0.5000"}, {13, 248, "10.0000"}, {14, 248, "0.1000"}, {15, 200, "200"},
        {15, 250, "248"},     {15, 0, "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatLiteral(c.operand, c.byte), c.shown) << int(c.operand) << " " << c.byte;
}

// Reading back multiplies by 248 and rounds: 0.25 gives 62. The clamp is at 255, not 248, so "2"
// becomes 496 and then 255. It has to come before the narrowing to int, because 1e300 doesn't fit
// one. Numbers too large or too small for a double still give the nearest end, whereas text that
// isn't wholly a number, "nan" and an operand without a literal give NoSliderValue.
TEST(SVRuleEditing, a_typed_number_gives_the_rounded_byte_clamped_in_a_wide_type)
{
    const struct
    {
        std::uint8_t operand;
        const char* typed;
        int byte;
    } cases[] = {
        {11, "0.5", 124},
        {12, "-0.5", 124},
        {11, "2", 255},
        {11, "-3", 0},
        {15, "7.6", 8},
        {13, "10", 248},
        {14, "0.05", 124},
        {11, " 0.25", 62},
        {11, "+1", 248},
        {11, "1e300", 255},
        {11, "-1e300", 0},
        {11, "1e999", 255},
        {11, "-1e999", 0},
        {15, "1e-999", 0},
        {15, "99999999999999999999", 255},
        {11, "abc", NoSliderValue},
        {11, "", NoSliderValue},
        {11, "0.5x", NoSliderValue},
        {11, "nan", NoSliderValue},
        {3, "0.5", NoSliderValue},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseLiteral(c.operand, c.typed), c.byte) << int(c.operand) << " \"" << c.typed << "\"";
}

// Bytes beyond the tables are shown with the name of entry 0: opcode 69 as "stop", operand 16 as
// "accumulator". A dendrite's index counts from variable 8, so index 3 shows variable 11, while a
// neuron's index 9 is past its eight variables and shows "Invalid". A literal leaves valueText
// empty, since FormatLiteral supplies its number.
TEST(SVRuleEditing, each_line_shows_its_bytes_and_marks_those_outside_the_tables_without_changing_them)
{
    const struct
    {
        SVRuleInstruction line;
        const char* opcode;
        bool showsOperand;
        const char* operand;
        ValueControl value;
        std::string valueText;
    } cases[] = {
        {{0, 0, 0}, "stop", false, "", ValueControl::Hidden, ""},
        {{30, 3, 1}, "no operation", false, "", ValueControl::Hidden, ""},
        {{31, 3, 1}, "register as spare", false, "", ValueControl::Hidden, ""},
        {{42, 3, 1}, "Winner Takes All", false, "", ValueControl::Hidden, ""},
        // Only the four operand-less opcodes hide the operand, so an unknown opcode keeps it.
        {{69, 3, 2}, "stop", true, "neuron", ValueControl::Choice, GetVariableName(2, nullptr)},
        {{16, 16, 7}, "add", true, "accumulator", ValueControl::Hidden, ""},
        {{3, 2, 3}, "load from", true, "dendrite", ValueControl::Choice, GetVariableName(11, nullptr)},
        {{3, 3, 9}, "load from", true, "neuron", ValueControl::Choice, "Invalid"},
        {{3, 7, 5}, "load from", true, "chemical", ValueControl::Choice, GetChemicalName(5, nullptr)},
        {{3, 11, 124}, "load from", true, "value", ValueControl::Literal, ""},
        {{68, 15, 3}, "if positive goto", true, "value integer", ValueControl::Literal, ""},
        {{3, 10, 3}, "load from", true, "one", ValueControl::Hidden, ""},
    };
    for (const auto& c : cases)
    {
        const LineView view = ShowLine(c.line, nullptr);
        EXPECT_EQ(view.opcodeText, c.opcode) << c.opcode;
        EXPECT_EQ(view.showsOperand, c.showsOperand) << c.opcode;
        EXPECT_EQ(view.operandText, c.operand) << c.opcode;
        EXPECT_EQ(view.value, c.value) << c.opcode;
        EXPECT_EQ(view.valueText, c.valueText) << c.opcode;
    }
}

TEST(SVRuleEditing, choosing_an_operand_starts_its_value_at_zero_and_an_opcode_keeps_both)
{
    SVRuleInstruction line{16, 7, 40};
    // Opcode 0 hides the operand but leaves its bytes in place, so changing on to opcode 17 brings
    // back operand 7 and index 40.
    Choose(line, Column::Opcode, 0);
    EXPECT_EQ(line.opcode, 0);
    Choose(line, Column::Opcode, 17);
    EXPECT_EQ(line.operand, 7);
    EXPECT_EQ(line.index, 40);
    // Choosing the operand the line already has still resets the index, here from 40 to 0.
    Choose(line, Column::Operand, 7);
    EXPECT_EQ(line.operand, 7);
    EXPECT_EQ(line.index, 0);
    // A dendrite's variable is its item, not the item plus eight.
    Choose(line, Column::Operand, 2);
    Choose(line, Column::Value, 3);
    EXPECT_EQ(line.index, 3);
}

// The position in a value list is the index byte to store, so the lists must keep the order of the
// numbers. Operands 11 and 0 give no list at all, because one takes a typed literal and the other
// takes no value.
TEST(SVRuleEditing, value_lists_hold_the_variables_or_the_numbered_chemicals_of_the_operand)
{
    const auto dendrite = ValueItems(2, nullptr);
    ASSERT_TRUE(dendrite);
    ASSERT_EQ(dendrite->size(), 8u);
    EXPECT_EQ(dendrite->front(), GetVariableName(8, nullptr));
    const auto neuron = ValueItems(4, nullptr);
    ASSERT_TRUE(neuron);
    EXPECT_EQ(neuron->back(), GetVariableName(7, nullptr));
    const auto chemicals = ValueItems(8, C3());
    ASSERT_TRUE(chemicals);
    ASSERT_EQ(chemicals->size(), 256u);
    EXPECT_EQ((*chemicals)[200], GetChemicalName(200, C3()) + " (200)");
    EXPECT_FALSE(ValueItems(11, nullptr));
    EXPECT_FALSE(ValueItems(0, nullptr));
    EXPECT_EQ(OpcodeItems().size(), 69u);
    EXPECT_EQ(OperandItems().size(), 16u);
}

// Holds a genome with two genes that can be copied from, a lobe and a tract, and two that the
// source list must leave out: a reaction, which has no rule, and a lobe without an id. Just one
// line is set in each rule, so a test can tell from its bytes which rule was copied.
class SVRuleCopying : public testing::Test
{
protected:
    void SetUp() override
    {
        genome.SetGameVersion(C3());
        auto lobe = std::make_unique<BrainLobeGene>();
        lobe->lobeId = "driv";
        lobe->SetId(4);
        lobe->updateRule.lines[0] = {16, 11, 124};
        // The key has to be read before the move, which leaves the pointer null.
        lobeKey = lobe->GetUniqueID();
        genome.AddGene(std::move(lobe));
        genome.AddGene(std::make_unique<ReactionGene>());
        auto tract = std::make_unique<BrainTractGene>();
        tract->sourceLobeId = "driv";
        tract->destinationLobeId = "decn";
        tract->initRule.lines[2] = {3, 7, 9};
        tractKey = tract->GetUniqueID();
        genome.AddGene(std::move(tract));
        auto unnamed = std::make_unique<BrainLobeGene>();
        unnamed->lobeId.clear();
        genome.AddGene(std::move(unnamed));
    }

    Genome genome;
    std::uint64_t lobeKey = 0;
    std::uint64_t tractKey = 0;
};

TEST_F(SVRuleCopying, lobes_and_tracts_are_listed_by_their_lobe_ids_in_genome_order)
{
    const std::vector<CopySource> sources = ListCopySources(&genome);
    ASSERT_EQ(sources.size(), 2u);
    EXPECT_EQ(sources[0].label, "driv");
    EXPECT_EQ(sources[0].key, lobeKey);
    EXPECT_EQ(sources[1].label, "driv > decn");
    EXPECT_EQ(sources[1].key, tractKey);
    EXPECT_TRUE(ListCopySources(nullptr).empty());
}

TEST_F(SVRuleCopying, a_copy_takes_the_chosen_rule_with_all_its_line_notes)
{
    SVNoteStruct notes;
    notes.lineNotes[0] = "first";
    notes.generalNote = "not copied";
    // The note is filed under the lobe's gene id 4 and rule type 1, the update rule, which is
    // where the copy has to look for it.
    ASSERT_TRUE(genome.GetRuleNotes().SetNote(0, 0, 4, 1, notes));
    const RuleCopy update = CopyRule(&genome, {lobeKey, tractKey}, 0, 1);
    ASSERT_TRUE(update.copied);
    EXPECT_EQ(update.rule.lines[0].operand, 11);
    EXPECT_EQ(update.lineNotes[0], "first");
    // The gene argument is an index into the keys passed in, not a genome position: 1 reaches the
    // tract, which is the third gene of the genome. Type 0 takes the init rule and 1 the update
    // rule.
    const RuleCopy init = CopyRule(&genome, {lobeKey, tractKey}, 1, 0);
    ASSERT_TRUE(init.copied);
    EXPECT_EQ(init.rule.lines[2].index, 9);
    EXPECT_EQ(init.lineNotes, (std::array<std::string, 16>{}));
}

// A missing choice or genome is told as information under "Copy Rule"; a choice that can't be
// carried out is an error. Index 1 with a single key is past the list, key 12345 leads to no gene
// with rules, and type 2 is neither init nor update.
TEST_F(SVRuleCopying, a_copy_without_a_choice_or_source_says_why_and_copies_nothing)
{
    const struct
    {
        const Genome* genome;
        std::vector<std::uint64_t> keys;
        int gene;
        int type;
        const char* message;
        const char* caption;
    } cases[] = {
        {&genome, {}, -1, -1, "Please select a gene and rule type to copy from.", "Copy Rule"},
        {&genome, {lobeKey}, 0, -1, "Please select a gene and rule type to copy from.", "Copy Rule"},
        {nullptr, {lobeKey}, 0, 0, "Please select a gene and rule type to copy from.", "Copy Rule"},
        {&genome, {lobeKey}, 1, 0, "Invalid gene selection.", "Error"},
        {&genome, {12345}, 0, 0, "Selected gene does not contain SVRules.", "Error"},
        {&genome, {lobeKey}, 0, 2, "Could not extract SVRule from selected gene.", "Error"},
    };
    for (const auto& c : cases)
    {
        const RuleCopy copy = CopyRule(c.genome, c.keys, c.gene, c.type);
        EXPECT_FALSE(copy.copied) << c.message;
        EXPECT_EQ(copy.message, c.message);
        EXPECT_EQ(copy.caption, c.caption);
        EXPECT_EQ(copy.information, std::string(c.caption) == "Copy Rule");
    }
}

} // namespace
