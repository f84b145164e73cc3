/*
 * Exercises the DNA3 rule of sixteen lines, each made of an opcode, an operand and an index byte.
 * ReadFromGenome folds bytes that are out of range and records an error for each, while ReadBytes
 * takes a 48-byte image unchanged or fails as a whole. The first stop line ends what validity
 * looks at, but equality and the list of differences go on through the lines after it. A
 * difference row is made when two lines are unequal, and its differs flag then depends on whether
 * their texts are unequal too.
 */
#include "model/svrules/SVRule.h"

#include <gtest/gtest.h>

#include "model/GenomeReader.h"

namespace
{

// Lines not listed keep their default of three zeros, which is a stop. The list may hold at most
// sixteen lines, since the copy does not check the size of the array.
SVRule MakeRule(std::initializer_list<SVRuleInstruction> lines)
{
    SVRule rule;
    std::copy(lines.begin(), lines.end(), rule.lines.begin());
    return rule;
}

// The reader is returned along with the rule because the errors of the read are kept in it.
struct ReadResult
{
    SVRule rule;
    GenomeReader reader;
};

ReadResult ReadRule(ByteVector bytes)
{
    ReadResult result;
    result.reader.AssignData(std::move(bytes));
    result.rule.ReadFromGenome(result.reader, "Init Rule");
    return result;
}

// Flattens the groups, which are kept by position, into one list that can be compared by index.
std::vector<GeneticError> ErrorsOf(const GenomeReader& reader)
{
    std::vector<GeneticError> errors;
    for (const auto& [position, group] : reader.GetGeneticErrors().GetGroups())
        errors.insert(errors.end(), group.errors.begin(), group.errors.end());
    return errors;
}

} // namespace

TEST(SVRule, name_tables_have_one_entry_per_byte_value)
{
    EXPECT_EQ(SVRuleOpcodeNames[10], "if zero");
    EXPECT_EQ(SVRuleOpcodeNames[36], "Nominal Threshold");
    EXPECT_EQ(SVRuleOpcodeNames[50], "div by, add to neuron input");
    EXPECT_EQ(SVRuleOpcodeNames[68], "if positive goto");
    EXPECT_EQ(SVRuleOperandNames[15], "value integer");
}

TEST(SVRule, out_of_range_bytes_fold_and_are_recorded_under_their_line_labels)
{
    struct Case
    {
        ByteVector bytes;
        SVRuleInstruction expected;
        std::vector<std::string> labels;
    };
    // Opcodes fold over 69, operands over 16 and variable indexes over 8: 70 becomes 1, 20 becomes
    // 4 and 9 becomes 1. Operand 11 is a plain value, so its index may be any byte and 200 stays.
    const Case cases[] = {
        {{70, 0, 0}, {1, 0, 0}, {"Init Rule line 1 opcode"}},
        // The index range follows the folded operand: 20 reads as 4, a variable operand.
        {{2, 20, 9}, {2, 4, 1}, {"Init Rule line 1 operand", "Init Rule line 1 index"}},
        {{16, 11, 200}, {16, 11, 200}, {}},
        {{3, 3, 200}, {3, 3, 0}, {"Init Rule line 1 index"}},
    };
    for (const Case& c : cases)
    {
        ByteVector bytes = c.bytes;
        // Zero padding fills the other fifteen lines with valid stops, so any recorded error comes
        // from the first line.
        bytes.resize(SVRule::ByteCount, 0);
        const ReadResult result = ReadRule(bytes);
        const SVRuleInstruction& line = result.rule.lines[0];
        EXPECT_EQ(line.opcode, c.expected.opcode);
        EXPECT_EQ(line.operand, c.expected.operand);
        EXPECT_EQ(line.index, c.expected.index);
        std::vector<std::string> labels;
        for (const GeneticError& error : ErrorsOf(result.reader))
            labels.push_back(error.fieldName);
        EXPECT_EQ(labels, c.labels);
    }
}

TEST(SVRule, dna_ending_inside_a_rule_reads_zero_without_errors)
{
    ByteVector bytes;
    // Bytes repeat as opcode 16, operand 11 and a free index, all in range, so an error could come
    // only from the missing data. Twenty bytes end inside the seventh line, after its opcode and
    // operand.
    for (std::uint8_t i = 0; i < 20; ++i)
        bytes.push_back(static_cast<std::uint8_t>(i % 3 == 0 ? 16 : i % 3 == 1 ? 11 : i));
    const ReadResult result = ReadRule(bytes);
    EXPECT_EQ(result.reader.GetGeneticErrorCount(), 0);
    const ByteVector read = result.rule.GetBytes();
    for (std::size_t i = 0; i < SVRule::ByteCount; ++i)
        EXPECT_EQ(read[i], i < 20 ? bytes[i] : 0) << "byte " << i;
}

TEST(SVRule, line_labels_number_the_lines_from_one)
{
    ByteVector bytes(SVRule::ByteCount, 0);
    // The opcode of the last line, at byte 45.
    bytes[3 * 15] = 200;
    const ReadResult result = ReadRule(bytes);
    const auto errors = ErrorsOf(result.reader);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].fieldName, "Init Rule line 16 opcode");
    // The error keeps the folded value, 200 - 138 = 62, and not the raw 200.
    EXPECT_EQ(errors[0].readValue, 200 % 69);
}

TEST(SVRule, validity_checks_only_the_lines_before_the_first_stop)
{
    struct Case
    {
        SVRule rule;
        bool valid;
    };
    SVRule noStop;
    noStop.lines.fill({16, 0, 0});
    // A stop in the first line hides all that follows, even opcode 99. Opcode 30 takes no operand,
    // so its 200 is not checked. 69 and 16 are the first opcode and operand outside their ranges.
    // A rule without any stop is valid, with all sixteen lines checked.
    const Case cases[] = {
        {MakeRule({{0, 200, 200}, {99, 99, 99}}), true},
        {MakeRule({{30, 200, 0}}), true},
        {MakeRule({{69, 0, 0}}), false},
        {MakeRule({{2, 16, 0}}), false},
        {MakeRule({{16, 0, 0}, {0, 0, 0}, {69, 16, 0}}), true},
        // The index is never checked.
        {MakeRule({{3, 3, 9}}), true},
        {noStop, true},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].rule.IsValid(), cases[i].valid) << "case " << i;
}

TEST(SVRule, equality_ignores_only_the_unused_bytes_of_operand_less_opcodes)
{
    struct Case
    {
        SVRule left;
        SVRule right;
        bool equal;
    };
    // Opcodes 0, 30, 31 and 42 use no operand, so their other two bytes may differ. For opcode 16
    // both the operand and the index count.
    const Case cases[] = {
        {MakeRule({{30, 1, 2}}), MakeRule({{30, 5, 6}}), true},
        {MakeRule({{31, 1, 2}}), MakeRule({{31, 5, 6}}), true},
        {MakeRule({{42, 1, 2}}), MakeRule({{42, 5, 6}}), true},
        {MakeRule({{0, 1, 2}}), MakeRule({{0, 5, 6}}), true},
        {MakeRule({{16, 11, 1}}), MakeRule({{16, 11, 2}}), false},
        {MakeRule({{16, 11, 1}}), MakeRule({{16, 12, 1}}), false},
        // Lines after the first stop still count.
        {MakeRule({{16, 0, 0}, {0, 0, 0}, {3, 3, 1}}), MakeRule({{16, 0, 0}, {0, 0, 0}, {3, 3, 2}}), false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].left.Equals(cases[i].right), cases[i].equal) << "case " << i;
}

TEST(SVRule, byte_image_is_48_bytes_and_reads_back)
{
    SVRule rule;
    // The operands run from 100 to 115 and the last two opcodes are 70 and 75, all out of range,
    // so the round trip also shows that the byte image is never folded.
    for (std::size_t i = 0; i < SVRule::LineCount; ++i)
        rule.lines[i] = {static_cast<std::uint8_t>(i * 5), static_cast<std::uint8_t>(i + 100),
                         static_cast<std::uint8_t>(255 - i)};
    const ByteVector bytes = rule.GetBytes();
    ASSERT_EQ(bytes.size(), SVRule::ByteCount);
    EXPECT_EQ(bytes[3], 5);
    EXPECT_EQ(bytes[4], 101);
    EXPECT_EQ(bytes[5], 254);

    // Two leading bytes show that reading starts at the given position and moves it by 48, from 2
    // to 50.
    ByteVector padded(2 + bytes.size(), 9);
    std::copy(bytes.begin(), bytes.end(), padded.begin() + 2);
    SVRule copy;
    std::size_t position = 2;
    ASSERT_TRUE(copy.ReadBytes(padded, position));
    EXPECT_EQ(position, padded.size());
    EXPECT_EQ(copy.GetBytes(), bytes);
}

TEST(SVRule, reading_a_short_image_fails_and_changes_nothing)
{
    // One byte short of an image. The 7s would show up in the rule if the lines were filled before
    // the length was known to suffice.
    const ByteVector bytes(47, 7);
    SVRule rule;
    std::size_t position = 0;
    EXPECT_FALSE(rule.ReadBytes(bytes, position));
    EXPECT_EQ(position, 0u);
    EXPECT_EQ(rule.GetBytes(), ByteVector(SVRule::ByteCount, 0));
    // A start beyond the end must fail as well. A length check that took 60 from 47 in unsigned
    // arithmetic would wrap to a huge number and pass.
    position = 60;
    EXPECT_FALSE(rule.ReadBytes(bytes, position));
    EXPECT_EQ(position, 60u);
}

TEST(SVRule, differences_show_each_side_in_the_comparison_notation)
{
    struct Case
    {
        SVRuleInstruction line;
        std::string text;
    };
    // This notation puts a variable's index in brackets and a chemical's after a colon, and shows
    // an index such as 9 as it is. Values are scaled by 248, so 124 reads as 0.5000. An unknown
    // opcode or operand reads "invalid" without its number.
    const Case cases[] = {
        {{3, 3, 2}, "load from neuron[2]"},
        {{2, 2, 7}, "store in dendrite[7]"},
        {{3, 3, 9}, "load from neuron[9]"},
        {{3, 7, 5}, "load from chemical:5"},
        {{3, 8, 0}, "load from destination chemical:<nothing>"},
        {{16, 11, 124}, "add value (0.5000)"},
        {{16, 0, 9}, "add accumulator"},
        {{16, 40, 0}, "add invalid"},
        {{75, 3, 2}, "invalid neuron[2]"},
        {{30, 1, 1}, "no operation"},
        {{0, 5, 5}, "stop"},
    };
    for (const Case& c : cases)
    {
        const SVRule left = MakeRule({{}, c.line});
        // The other side is normally a stop. When the case itself is a stop that would make the
        // lines equal and give no row, so opcode 1 stands opposite instead.
        const SVRule right =
            MakeRule({{}, c.line.opcode == 0 ? SVRuleInstruction{1, 0, 0} : SVRuleInstruction{}});
        const auto differences = left.GetDifferences(right, nullptr);
        ASSERT_EQ(differences.size(), 1u) << c.text;
        EXPECT_EQ(differences[0].fieldName, "Line 2");
        EXPECT_EQ(differences[0].leftValue, c.text);
        EXPECT_EQ(differences[0].rightValue, c.line.opcode == 0 ? "blank accumulator" : "stop");
        EXPECT_TRUE(differences[0].differs);
        EXPECT_FALSE(differences[0].onlyInOneVersion);
    }
}

TEST(SVRule, differences_list_exactly_the_lines_that_are_not_equal)
{
    const SVRule base = MakeRule({{16, 0, 0}, {16, 11, 124}, {0, 0, 0}, {3, 3, 1}});
    EXPECT_TRUE(base.GetDifferences(base, nullptr).empty());

    const SVRule changed = MakeRule({{16, 0, 0}, {16, 12, 124}, {0, 7, 7}, {3, 3, 2}});
    const auto differences = base.GetDifferences(changed, nullptr);
    ASSERT_EQ(differences.size(), 2u);
    EXPECT_EQ(differences[0].fieldName, "Line 2");
    EXPECT_EQ(differences[0].leftValue, "add value (0.5000)");
    EXPECT_EQ(differences[0].rightValue, "add negative value (-0.5000)");
    // After the first stop, and the stop line's own operand does not count.
    EXPECT_EQ(differences[1].fieldName, "Line 4");
    EXPECT_EQ(differences[1].leftValue, "load from neuron[1]");
}

TEST(SVRule, a_difference_hidden_by_the_notation_gives_a_row_that_does_not_differ)
{
    // An accumulator operand does not show its index, and opcodes 69 and 80 both read "invalid".
    // The bytes are unequal, so a row appears, but both sides carry the same text.
    const struct
    {
        SVRuleInstruction left;
        SVRuleInstruction right;
    } cases[] = {
        {{16, 0, 1}, {16, 0, 2}},
        {{69, 3, 2}, {80, 3, 2}},
    };
    for (const auto& c : cases)
    {
        const auto differences = MakeRule({c.left}).GetDifferences(MakeRule({c.right}), nullptr);
        ASSERT_EQ(differences.size(), 1u);
        EXPECT_EQ(differences[0].leftValue, differences[0].rightValue);
        EXPECT_FALSE(differences[0].differs);
    }
}
