/*
 * Turns SVRule instructions into the texts and choices of an editor, and turns edits back into
 * bytes. The kind of operand decides how the index byte is read: as a variable, a chemical or a
 * literal number. ShowLine gives the view of a line, ValueItems and Choose serve its lists, and
 * FormatLiteral and ParseLiteral convert between a byte and its number. To copy a rule,
 * ListCopySources supplies genes with their unique IDs, and CopyRule later finds the chosen gene
 * again by that ID.
 */
#include "view/dialogs/SVRuleEditing.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "model/Genome.h"
#include "model/VersionNameData.h"
#include "model/genes/BrainLobeGene.h"
#include "model/genes/BrainTractGene.h"
#include "view/dialogs/SliderFormats.h"

namespace SVRuleEditing
{

namespace
{

constexpr std::uint8_t DendriteOperand = 2;
constexpr int VariableCount = 8;
// 248, not 255, stands for the largest number of every literal operand.
constexpr int LargestLiteralByte = 248;

bool IsVariableOperand(std::uint8_t operand)
{
    return GetSVRuleOperandKind(operand) == SVRuleOperandKind::Variable;
}

bool IsChemicalOperand(std::uint8_t operand)
{
    return GetSVRuleOperandKind(operand) == SVRuleOperandKind::Chemical;
}

// Dendrite variables follow the eight neuron variables in the name list.
int VariableNameIndex(std::uint8_t operand, int value)
{
    // Value 3 is name 3 for a neuron variable but name 11 for a dendrite variable.
    return operand == DendriteOperand ? value + VariableCount : value;
}

} // namespace

LineView ShowLine(const SVRuleInstruction& line, const GameVersion* version)
{
    LineView view;
    // An opcode beyond the name table shows the first name, which keeps the lookup in range; the
    // instruction itself is not changed.
    view.opcodeText = std::string(line.opcode < SVRuleOpcodeNames.size() ? SVRuleOpcodeNames[line.opcode]
                                                                         : SVRuleOpcodeNames[0]);
    // For such opcodes the view keeps its defaults, so the stored operand and index are neither
    // shown nor cleared.
    if (SVRuleOpcodes::HasNoOperand(line.opcode))
        return view;
    view.showsOperand = true;
    view.operandText = std::string(line.operand < SVRuleOperandNames.size() ? SVRuleOperandNames[line.operand]
                                                                            : SVRuleOperandNames[0]);
    if (IsVariableOperand(line.operand))
    {
        view.value = ValueControl::Choice;
        // The index is a whole byte, but only 0 to 7 name a variable.
        view.valueText = line.index < VariableCount
                             ? GetVariableName(VariableNameIndex(line.operand, line.index), version)
                             : std::string("Invalid");
    }
    else if (IsChemicalOperand(line.operand))
    {
        view.value = ValueControl::Choice;
        view.valueText = GetChemicalName(line.index, version);
    }
    else if (IsLiteralOperand(line.operand))
        view.value = ValueControl::Literal;
    return view;
}

std::string FormatLiteral(std::uint8_t operand, int byte)
{
    // The last literal operand shows the byte itself as an integer, capped: 200 reads "200" and
    // 250 reads "248".
    if (operand == LastLiteralOperand)
        return std::to_string(std::min(byte, LargestLiteralByte));
    return FormatSVRuleNumber(GetSVRuleNumberValue(operand, static_cast<std::uint8_t>(byte)));
}

// Gives the byte, 0 to 255, nearest to the typed number, or NoSliderValue if the text is not
// entirely a number.
int ParseLiteral(std::uint8_t operand, std::string_view text)
{
    // This test also keeps the subscript into bytesPerUnit in range.
    if (!IsLiteralOperand(operand))
        return NoSliderValue;
    // from_chars accepts neither leading blanks nor a plus sign, so both are removed first.
    // Trailing blanks are not removed, so "0.5 " is refused.
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    double number = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // A number too large for a double is still a number; it clamps like any other.
    if (text.empty() || end != text.data() + text.size() ||
        (error != std::errc() && error != std::errc::result_out_of_range) || std::isnan(number))
        return NoSliderValue;
    // On this error from_chars leaves number at 0.0, so a value has to be supplied here. With the
    // first literal operand, "1e400" ends up as 255 and "1e-400" as 0.
    if (error == std::errc::result_out_of_range)
    {
        // Too small for a double reads as zero, too large as the largest number of its sign.
        const std::string_view digits = text.substr(text.front() == '-' ? 1 : 0);
        const bool tiny = digits.find("e-") != std::string_view::npos ||
                          digits.find("E-") != std::string_view::npos || digits.starts_with('0') ||
                          digits.starts_with('.');
        number = tiny ? 0.0 : (text.front() == '-' ? -1e308 : 1e308);
    }
    // The byte per unit of each operand: the inverse of the factor its number is shown with.
    static constexpr std::array<double, 5> bytesPerUnit{248.0, -248.0, 24.8, 2480.0, 1.0};
    // Adding 0.5 before the truncation rounds to the nearest byte: for the first literal operand
    // "0.5" gives 124.5 and so 124. The second has a negative factor, so "-0.5" also gives 124,
    // while positive numbers clamp to 0.
    const double scaled = number * bytesPerUnit[operand - FirstLiteralOperand] + 0.5;
    // Clamped while still a double, so that "1e300" cannot overflow the conversion.
    return static_cast<int>(std::trunc(std::clamp(scaled, 0.0, 255.0)));
}

std::vector<std::string> OpcodeItems()
{
    return {SVRuleOpcodeNames.begin(), SVRuleOpcodeNames.end()};
}

std::vector<std::string> OperandItems()
{
    return {SVRuleOperandNames.begin(), SVRuleOperandNames.end()};
}

// Item n stands for index byte n, as Choose stores it. No value means the operand has no list to
// pick from, which is different from an empty list.
std::optional<std::vector<std::string>> ValueItems(std::uint8_t operand, const GameVersion* version)
{
    std::vector<std::string> items;
    if (IsVariableOperand(operand))
    {
        for (int value = 0; value < VariableCount; ++value)
            items.push_back(GetVariableName(VariableNameIndex(operand, value), version));
        return items;
    }
    if (!IsChemicalOperand(operand))
        return std::nullopt;
    for (int chemical = 0; chemical < ChemicalNameCount; ++chemical)
        items.push_back(GetChemicalName(chemical, version) + " (" + std::to_string(chemical) + ")");
    return items;
}

void Choose(SVRuleInstruction& line, Column column, int item)
{
    // The item's position is the stored byte, so it must lie between 0 and 255; a "no selection"
    // of -1 would be stored as 255.
    const auto byte = static_cast<std::uint8_t>(item);
    switch (column)
    {
    case Column::Opcode:
        line.opcode = byte;
        break;
    case Column::Operand:
        line.operand = byte;
        // The old index was meant for the previous operand: 5 could be a variable, a chemical or a
        // literal. Starting again at 0 stops it from being read as something else.
        line.index = 0;
        break;
    case Column::Value:
        line.index = byte;
        break;
    }
}

std::vector<CopySource> ListCopySources(const Genome* genome)
{
    std::vector<CopySource> sources;
    if (!genome)
        return sources;
    for (const Gene* gene : genome->GetGenes())
    {
        if (!gene || gene->GetType() != 0)
            continue;
        std::string label;
        if (const auto* lobe = dynamic_cast<const BrainLobeGene*>(gene))
            label = lobe->lobeId;
        else if (const auto* tract = dynamic_cast<const BrainTractGene*>(gene))
            label = tract->sourceLobeId + " > " + tract->destinationLobeId;
        // The label stays empty for a type 0 gene that is neither lobe nor tract, and for a lobe
        // with an empty ID; neither is offered.
        if (!label.empty())
            sources.push_back({label, gene->GetUniqueID()});
    }
    return sources;
}

// The index selects from keys, which must be in the order of the list the user saw, not in the
// genome's gene order. Each failed check returns with its own message, and copied is set only at
// the end.
RuleCopy CopyRule(const Genome* genome, const std::vector<std::uint64_t>& keys, int geneIndex, int ruleType)
{
    RuleCopy copy;
    // Assumes failure at first; the missing selection below replaces this caption, and success
    // clears it.
    copy.caption = "Error";
    if (!genome || keys.empty() || geneIndex < 0 || ruleType < 0)
    {
        copy.message = "Please select a gene and rule type to copy from.";
        copy.caption = "Copy Rule";
        copy.information = true;
        return copy;
    }
    if (static_cast<std::size_t>(geneIndex) >= keys.size())
    {
        copy.message = "Invalid gene selection.";
        return copy;
    }
    // Looking the gene up by ID rather than position means a gene no longer in the genome is
    // reported as an error, not swapped for its neighbour.
    const Gene* gene = genome->FindGeneByUniqueID(keys[static_cast<std::size_t>(geneIndex)]);
    if (!gene || !gene->HasSVRules())
    {
        copy.message = "Selected gene does not contain SVRules.";
        return copy;
    }
    const SVRule* rule = nullptr;
    // Rule type 0 is the init rule and 1 the update rule; other types leave the pointer null and
    // end in the error below.
    if (const auto* lobe = dynamic_cast<const BrainLobeGene*>(gene))
        rule = ruleType == 0 ? &lobe->initRule : ruleType == 1 ? &lobe->updateRule : nullptr;
    else if (const auto* tract = dynamic_cast<const BrainTractGene*>(gene))
        rule = ruleType == 0 ? &tract->initRule : ruleType == 1 ? &tract->updateRule : nullptr;
    if (!rule)
    {
        copy.message = "Could not extract SVRule from selected gene.";
        return copy;
    }
    copy.copied = true;
    copy.rule = *rule;
    // The rule type doubles as the rule number under which the notes are looked up.
    copy.lineNotes = genome->GetRuleNotes()
                         .GetNote(gene->GetType(), gene->GetSubtype(), gene->GetId(), ruleType)
                         .lineNotes;
    copy.caption.clear();
    return copy;
}

} // namespace SVRuleEditing
