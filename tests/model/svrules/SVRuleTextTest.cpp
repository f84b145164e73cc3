/*
 * Checks the readable text of DNA3 rules, as single instructions, as one joined line and as a list
 * of sixteen. Without a game version, variables are numbered and shown as "Var n"; with one, their
 * names come from a store shared by the whole process. The table of instruction texts runs twice,
 * the second time under a locale that writes decimals with a comma, to show that the texts do not
 * depend on it. Tests that change the locale or the stored names put the old state back.
 */
#include "model/svrules/SVRuleText.h"

#include <clocale>
#include <locale>
#include <stdexcept>

#include <gtest/gtest.h>

#include "model/GameVersionRegistry.h"
#include "model/VersionNameData.h"

namespace
{

SVRule MakeRule(std::initializer_list<SVRuleInstruction> lines)
{
    SVRule rule;
    std::copy(lines.begin(), lines.end(), rule.lines.begin());
    return rule;
}

// Switches the process to a comma-decimal locale for one test, when one is installed.
class CommaLocale
{
public:
    // Tries several spellings of the same locale, since systems name it differently. std::locale
    // throws for a name it does not know, and the loop then moves on; if none is found, active
    // stays false and the test skips itself. The C locale is set too, because printf-style
    // formatting follows that one.
    CommaLocale()
    {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"})
        {
            try
            {
                std::locale::global(std::locale(name));
                std::setlocale(LC_ALL, name);
                active = true;
                return;
            }
            catch (const std::runtime_error&)
            {
            }
        }
    }
    // Runs on each way out of the test, including the skip, so later tests see the old locale.
    ~CommaLocale()
    {
        std::locale::global(previous);
        std::setlocale(LC_ALL, previousC.c_str());
    }
    bool IsActive() const { return active; }

private:
    // Both old settings are captured by the member initialisers, which run before the constructor
    // body switches anything. The C name is copied into a string because a later setlocale call
    // may overwrite the buffer it returned.
    std::locale previous = std::locale();
    std::string previousC = std::setlocale(LC_ALL, nullptr);
    bool active = false;
};

struct InstructionCase
{
    SVRuleInstruction instruction;
    const char* text;
};

// A value is its byte divided by 248, then negated or scaled by ten as its operand says: 62 gives
// -0.2500 as a negative value, 248 times ten gives 10.0000, and 31 gives 0.125 / 10 = 0.0125.
// Variable index 9 is beyond the eight variables and reads "Invalid".
const InstructionCase InstructionCases[] = {
    {{2, 3, 5}, "store in neuron Var 5"},
    {{3, 2, 1}, "load from dendrite Var 1"},
    {{16, 11, 124}, "add value (0.5000)"},
    {{16, 12, 62}, "add negative value (-0.2500)"},
    {{19, 13, 248}, "multiply by value x 10 (10.0000)"},
    {{19, 14, 31}, "multiply by value / 10 (0.0125)"},
    {{52, 15, 250}, "goto line value integer (248.0000)"},
    {{3, 7, 5}, "load from chemical 5"},
    {{3, 7, 0}, "load from chemical <nothing> (0)"},
    {{3, 3, 9}, "load from neuron Invalid"},
    {{16, 0, 77}, "add accumulator"},
    {{30, 9, 9}, "no operation"},
    {{70, 0, 0}, "invalid_opcode(70)"},
    {{16, 20, 0}, "add invalid_operand(20)"},
    // Operand-less opcodes show nothing of their operand, even one outside the table.
    {{42, 99, 99}, "Winner Takes All"},
    {{69, 16, 0}, "invalid_opcode(69)"},
    // Raw numbers are capped at 248 before scaling.
    {{16, 11, 250}, "add value (1.0000)"},
    {{16, 11, 1}, "add value (0.0040)"},
};

// Its fourth line is a default stop, which ends the one-line text after three instructions.
const SVRule ExampleRule = MakeRule({{3, 3, 0}, {16, 11, 124}, {2, 3, 0}});

} // namespace

TEST(SVRuleText, instruction_texts_without_a_game_version)
{
    for (const InstructionCase& c : InstructionCases)
        EXPECT_EQ(FormatSVRuleInstruction(c.instruction, nullptr), c.text);
}

TEST(SVRuleText, numbers_keep_a_decimal_point_under_a_comma_locale)
{
    const CommaLocale locale;
    if (!locale.IsActive())
        GTEST_SKIP() << "no comma-decimal locale installed";
    for (const InstructionCase& c : InstructionCases)
        EXPECT_EQ(FormatSVRuleInstruction(c.instruction, nullptr), c.text);
    EXPECT_EQ(FormatSVRule(ExampleRule, nullptr),
              "load from neuron Var 0; add value (0.5000); store in neuron Var 0");
}

TEST(SVRuleText, one_line_text_joins_the_instructions_before_the_first_stop)
{
    EXPECT_EQ(FormatSVRule(ExampleRule, nullptr),
              "load from neuron Var 0; add value (0.5000); store in neuron Var 0");
    EXPECT_EQ(FormatSVRule(SVRule{}, nullptr), "");
    EXPECT_EQ(FormatSVRule(MakeRule({{16, 0, 0}, {0, 0, 0}, {16, 0, 0}}), nullptr), "add accumulator");

    SVRule noStop;
    noStop.lines.fill({16, 0, 0});
    const std::string text = FormatSVRule(noStop, nullptr);
    // Sixteen instructions without a stop need fifteen separators, so none may follow the last
    // one.
    std::size_t separators = 0;
    for (std::size_t at = text.find("; "); at != std::string::npos; at = text.find("; ", at + 1))
        ++separators;
    EXPECT_EQ(separators, 15u);
}

TEST(SVRuleText, line_list_always_has_sixteen_entries)
{
    const auto lines = FormatSVRuleLines(ExampleRule, nullptr);
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[0], "load from neuron Var 0");
    EXPECT_EQ(lines[1], "add value (0.5000)");
    EXPECT_EQ(lines[2], "store in neuron Var 0");
    for (std::size_t i = 3; i < 16; ++i)
        EXPECT_EQ(lines[i], "stop");

    // Every stop reads "stop", and lines after it keep their own texts.
    const auto afterStop = FormatSVRuleLines(MakeRule({{0, 3, 3}, {16, 0, 0}}), nullptr);
    ASSERT_EQ(afterStop.size(), 16u);
    EXPECT_EQ(afterStop[0], "stop");
    EXPECT_EQ(afterStop[1], "add accumulator");
}

TEST(SVRuleText, dna3_variables_are_named_by_the_game_version_dendrites_after_the_neurons)
{
    const GameVersion* c3 = GameVersionRegistry::Instance().GetC3();
    auto& store = VersionNameDataStore::Instance();
    // The store is shared, so the names are saved here and written back below. The checks in
    // between use EXPECT and not ASSERT, because an ASSERT that fails would leave the test before
    // the names are restored.
    const std::vector<std::string> saved = store.GetVariableNames(c3);
    store.SetVariableName(c3, 3, "neuron three");
    // Eight neuron names come first, so dendrite variable 3 is stored at 8 + 3 = 11.
    store.SetVariableName(c3, 11, "dendrite three");

    EXPECT_EQ(FormatSVRuleInstruction({3, 3, 3}, c3), "load from neuron neuron three");
    EXPECT_EQ(FormatSVRuleInstruction({3, 2, 3}, c3), "load from dendrite dendrite three");
    EXPECT_EQ(FormatSVRuleInstruction({3, 1, 3}, c3), "load from input neuron neuron three");
    // Dendrite index 8 would point at entry 16 of the list, but the index is held to 0 to 7 first
    // and reads "Invalid".
    EXPECT_EQ(FormatSVRuleInstruction({3, 2, 8}, c3), "load from dendrite Invalid");

    for (int i = 0; i < static_cast<int>(saved.size()); ++i)
        store.SetVariableName(c3, i, saved[static_cast<std::size_t>(i)]);
}
