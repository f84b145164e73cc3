/*
 * Holds the decisions behind the brain lobe controls as free functions that keep no state between
 * calls. Load and show functions turn stored bytes into positions, boxes and text; the matching
 * save functions turn them back and take the stored byte where bits without a control must
 * survive. Typed numbers go through ParseWholeNumber, and the caller decides what an unreadable
 * one means. The tract functions work on a genome's gene list: CarryLobeIntoTracts edits tracts in
 * place, while ResetTractRanges returns edited copies and leaves the genes alone.
 */
#include "view/dialogs/BrainLobeRules.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <tuple>

#include "model/Gene.h"
#include "model/genes/BrainLobeGene.h"
#include "model/genes/BrainTractGene.h"

namespace BrainLobeRules
{

namespace
{

// This test is what permits the static_casts to BrainTractGene further down; a gene that passes it
// must really be of that class.
bool IsTract(const Gene& gene)
{
    return gene.GetType() == 0 && gene.GetSubtype() == 2;
}

} // namespace

std::string FormatRelaxRate(int position)
{
    // The product is formed in 64 bits, so no int position can overflow it.
    return std::to_string(static_cast<long long>(position) * 8);
}

int ParseRelaxRate(std::string_view text)
{
    const std::optional<long> value = ParseWholeNumber(text);
    if (!value)
        return 0;
    // 64 bits: a value near the 32-bit limit must not wrap when 4 is added.
    const long long steps = (static_cast<long long>(*value) + 4) / 8;
    // Adding 4 before the division rounds to the nearest step: 19 gives 23 / 8 = 2 (byte 16), 20
    // gives 24 / 8 = 3 (byte 24). Negative numbers end at 0 and large ones at 31.
    return static_cast<int>(std::clamp<long long>(steps, 0, RateSteps - 1));
}

std::uint8_t SaveRateByte(int position, std::uint8_t stored)
{
    // A stored 21 shows as position 2. Saving at 2 returns 21 unchanged, while moving to 3 returns
    // 24 and drops the low bits.
    if (position == stored / 8)
        return stored;
    return static_cast<std::uint8_t>(std::clamp(position, 0, RateSteps - 1) * 8);
}

std::array<bool, 4> LoadCellFlags(std::uint8_t flags)
{
    return {(flags & 1) != 0, (flags & 2) != 0, (flags & 4) != 0, (flags & 8) != 0};
}

std::uint8_t SaveCellFlags(std::uint8_t stored, const std::array<bool, 4>& boxes)
{
    // The upper four bits have no box and are carried over: a stored 0xA5 with all boxes clear
    // becomes 0xA0.
    std::uint8_t flags = stored & 0xF0;
    for (std::size_t bit = 0; bit < boxes.size(); ++bit)
    {
        if (boxes[bit])
            flags |= static_cast<std::uint8_t>(1u << bit);
    }
    return flags;
}

WiringBoxes LoadWiringFlags(std::uint8_t flags)
{
    WiringBoxes boxes{};
    for (std::size_t bit = 0; bit < WiringFlagCount; ++bit)
        boxes[bit] = (flags & (1u << bit)) != 0;
    return boxes;
}

std::uint8_t SaveWiringFlags(std::uint8_t stored, const WiringBoxes& boxes)
{
    // The seven boxes rewrite bits 0 to 6, so bit 7 is the one bit that must come from the stored
    // byte.
    std::uint8_t flags = stored & 0x80;
    for (std::size_t bit = 0; bit < WiringFlagCount; ++bit)
    {
        if (boxes[bit])
            flags |= static_cast<std::uint8_t>(1u << bit);
    }
    return flags;
}

// Keeps two dependencies: Inset needs PerAxis, and Interleave needs both Sequential and PerAxis.
// Ticking a box ticks what it needs, and clearing a box clears what needs it. The box at index
// must already hold its new state. Ticking Interleave alone also sets Sequential and PerAxis;
// clearing Sequential afterwards clears Interleave and leaves PerAxis set. Other indices change
// nothing else.
WiringBoxes ApplyWiringToggle(WiringBoxes boxes, int index)
{
    constexpr int Sequential = 0;
    constexpr int PerAxis = 2;
    constexpr int Inset = 3;
    constexpr int Interleave = 4;
    if (index == PerAxis && !boxes[PerAxis])
    {
        boxes[Inset] = false;
        boxes[Interleave] = false;
    }
    if (index == Inset && boxes[Inset])
        boxes[PerAxis] = true;
    if (index == Interleave && boxes[Interleave])
    {
        boxes[Sequential] = true;
        boxes[PerAxis] = true;
    }
    // The test on index keeps this from undoing an Interleave tick; it acts when one of the two
    // prerequisites was the box toggled.
    if ((index == Sequential || index == PerAxis) && !(boxes[Sequential] && boxes[PerAxis]))
        boxes[Interleave] = false;
    return boxes;
}

bool FanoutNeedsOstrandEdition(int fanout)
{
    return fanout > 8;
}

bool WiringNeedsOstrandEdition(const WiringBoxes& boxes)
{
    return std::find(boxes.begin(), boxes.end(), true) != boxes.end();
}

std::optional<long> ParseWholeNumber(std::string_view text)
{
    // std::from_chars skips no blanks and accepts no plus sign, so both are taken off by hand
    // first.
    std::size_t start = 0;
    while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start])))
        ++start;
    text.remove_prefix(start);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-'))
    {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // The digits are read before the sign is applied, so -2147483648 passes through 2147483648,
    // which needs more than 32 bits. The range check therefore waits until after the negation.
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use; comparing end with the end of the
    // text rejects "12a" and also blanks after the number.
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    if (negative)
        value = -value;
    if (value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return static_cast<long>(value);
}

bool IsCustomSourceOutOfRange(std::string_view text)
{
    const std::optional<long> value = ParseWholeNumber(text);
    // Text that is no number is not reported here: "300" gives true, "abc" gives false.
    // SourceLobeValue returns nothing for the latter.
    return value && (*value < 0 || *value > 255);
}

std::optional<std::uint8_t> SourceLobeValue(int index, std::string_view customText)
{
    // For a listed lobe the custom text is ignored, and an index of -1, as for no selection,
    // becomes lobe 0.
    if (index != CustomSourceIndex)
        return static_cast<std::uint8_t>(std::clamp(index, 0, CustomSourceIndex - 1));
    const std::optional<long> value = ParseWholeNumber(customText);
    if (!value)
        return std::nullopt;
    return static_cast<std::uint8_t>(std::clamp<long>(*value, 0, 255));
}

std::pair<int, std::string> ShowSourceLobe(std::uint8_t source)
{
    // The custom box gets "8", the lowest number that needs it, even while a listed lobe is shown.
    // So 5 gives index 5 with "8", and 200 gives index 8 with "200"; SourceLobeValue maps both
    // back to the same byte.
    if (source < CustomSourceIndex)
        return {source, "8"};
    return {CustomSourceIndex, std::to_string(source)};
}

const std::vector<std::string>& StandardLobeTokens()
{
    // Built once on the first call, so the returned reference stays valid for later callers.
    static const std::vector<std::string> tokens{"verb", "noun", "smel", "visn", "driv",
                                                 "detl", "situ", "forf", "attn", "decn"};
    return tokens;
}

std::string NormaliseLobeId(std::string_view typed)
{
    // The cast matters because std::isspace is undefined for negative char values.
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!typed.empty() && blank(typed.front()))
        typed.remove_prefix(1);
    while (!typed.empty() && blank(typed.back()))
        typed.remove_suffix(1);
    // Trimming comes before the cut so that leading blanks do not use up the four characters: "
    // Verbs" becomes "verb". Blank input ends as four spaces, so the result is never an empty
    // string.
    std::string id(typed.substr(0, 4));
    std::transform(id.begin(), id.end(), id.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    id.resize(4, ' ');
    return id;
}

std::string FormatNeuronCount(int count)
{
    return std::to_string(count) + (count == 1 ? " neuron" : " neurons");
}

std::string ExplainNeuronCount(int widthTimesHeight, int built, int stockBuilt)
{
    // Nothing needs explaining when the product and both engine counts agree. When the engines
    // agree with each other but not with the product, one shared count is given; otherwise both
    // are named.
    if (widthTimesHeight == built && widthTimesHeight == stockBuilt)
        return {};
    const std::string start = "Width x Height is " + std::to_string(widthTimesHeight) + ". ";
    if (built == stockBuilt)
        return start + "The game builds " + std::to_string(built) + " neurons.";
    return start + "The Ostrand Edition builds " + std::to_string(built) +
           " neurons, and the original engine " + std::to_string(stockBuilt) + ".";
}

std::string DescribeLobeRole(int lobeIndex, int versionNumber)
{
    // Version 2 changes the text of lobes 1, 5 and 8; any other version number gets the other
    // wording.
    const bool dna2 = versionNumber == 2;
    switch (lobeIndex)
    {
    case 0:
        return "Perceptible i/ps (ENOUGH NEUS FOR ALL PERCEPTIBLE LOBES)";
    case 1:
        return dna2 ? "Drive i/ps (17)" : "Drive i/ps (16)";
    case 2:
        return "Stim source i/ps (40)";
    case 3:
        return "Verb i/ps (16)";
    case 4:
        return "Noun i/ps (40)";
    case 5:
        return dna2 ? "General Sensory i/ps (32, 34 in the Ostrand Edition)" : "General Sensory i/ps (32)";
    case 6:
        return "Decision o/ps (16)";
    case 7:
        return "Attention/Seek o/ps (40)";
    case 8:
        return dna2 ? "Concept lobe (instincts)" : "Interneuron lobe";
    default:
        return "Interneuron lobe";
    }
}

std::uint16_t LastNeuron(int width, int height)
{
    // The range is inclusive and starts at 0, so 16 x 10 gives 159. A product of 0 would give -1,
    // which the clamp lifts to 0 before the cast could wrap it.
    const long long neurons = static_cast<long long>(width) * height;
    return static_cast<std::uint16_t>(std::clamp<long long>(neurons - 1, 0, 65535));
}

// The lobe must already hold its new ID and size, with the loaded arguments giving the values from
// before the edit; the difference between the two drives the update.
int CarryLobeIntoTracts(const std::vector<Gene*>& genes, const BrainLobeGene& lobe,
                        const std::string& loadedId, std::uint8_t loadedWidth, std::uint8_t loadedHeight)
{
    // An empty loaded ID does not count as a rename, since it would match tract sides that name no
    // lobe and attach them to this one.
    const bool idChanged = !loadedId.empty() && loadedId != lobe.lobeId;
    const bool sizeChanged = lobe.width != loadedWidth || lobe.height != loadedHeight;
    if (!idChanged && !sizeChanged)
        return 0;
    const std::uint16_t last = LastNeuron(lobe.width, lobe.height);
    int changed = 0;
    for (Gene* gene : genes)
    {
        if (!gene || gene == &lobe || !IsTract(*gene))
            continue;
        auto& tract = static_cast<BrainTractGene&>(*gene);
        const auto sides = [](const BrainTractGene& t)
        {
            return std::tie(t.sourceLobeId, t.sourceLowerBound, t.sourceUpperBound, t.destinationLobeId,
                            t.destinationLowerBound, t.destinationUpperBound);
        };
        // make_tuple copies the values, whereas the tie in sides holds references. With references
        // on both sides, the later comparison would see no change.
        const auto before = std::make_tuple(tract.sourceLobeId, tract.sourceLowerBound,
                                            tract.sourceUpperBound, tract.destinationLobeId,
                                            tract.destinationLowerBound, tract.destinationUpperBound);
        // The rename must come before the resize, which looks tracts up by the new ID. A resize
        // also reaches tracts that already named the new ID.
        if (idChanged)
        {
            if (tract.sourceLobeId == loadedId)
                tract.sourceLobeId = lobe.lobeId;
            if (tract.destinationLobeId == loadedId)
                tract.destinationLobeId = lobe.lobeId;
        }
        if (sizeChanged)
        {
            if (tract.sourceLobeId == lobe.lobeId)
            {
                tract.sourceLowerBound = 0;
                tract.sourceUpperBound = last;
            }
            if (tract.destinationLobeId == lobe.lobeId)
            {
                tract.destinationLowerBound = 0;
                tract.destinationUpperBound = last;
            }
        }
        // A tract counts once even if both sides changed, and not at all if it already had the new
        // range.
        if (sides(tract) != before)
            ++changed;
    }
    return changed;
}

std::vector<std::pair<std::size_t, std::unique_ptr<BrainTractGene>>>
ResetTractRanges(const std::vector<Gene*>& genes, const std::map<std::string, std::uint16_t>& lastNeurons)
{
    std::vector<std::pair<std::size_t, std::unique_ptr<BrainTractGene>>> copies;
    if (lastNeurons.empty())
        return copies;
    for (std::size_t position = 0; position < genes.size(); ++position)
    {
        const Gene* gene = genes[position];
        if (!gene || !IsTract(*gene))
            continue;
        const auto& tract = static_cast<const BrainTractGene&>(*gene);
        // IDs are compared exactly, so the map's keys need the same case and padding as the
        // tracts' IDs.
        const auto source = lastNeurons.find(tract.sourceLobeId);
        const auto destination = lastNeurons.find(tract.destinationLobeId);
        // One named side is enough for a copy, and the other side then keeps its range. A copy is
        // made even when the range was already the full one.
        if (source == lastNeurons.end() && destination == lastNeurons.end())
            continue;
        auto copy = std::make_unique<BrainTractGene>(tract);
        if (source != lastNeurons.end())
        {
            copy->sourceLowerBound = 0;
            copy->sourceUpperBound = source->second;
        }
        if (destination != lastNeurons.end())
        {
            copy->destinationLowerBound = 0;
            copy->destinationUpperBound = destination->second;
        }
        // The position is the index in the given gene list, so it holds only while that list keeps
        // its order.
        copies.emplace_back(position, std::move(copy));
    }
    return copies;
}

std::string NormaliseSelectionKey(const std::string& key)
{
    const std::size_t underscore = key.rfind('_');
    // Requires exactly one character after the last underscore, and that a digit. A key ending in
    // "_12" therefore stays whole, as does "red", which has no underscore.
    if (underscore != std::string::npos && underscore + 2 == key.size() &&
        std::isdigit(static_cast<unsigned char>(key.back())))
        return key.substr(0, underscore);
    return key;
}

SelectionPanel PanelForFieldKey(const std::string& key)
{
    static const std::vector<std::string> general{"x_position", "y_position", "width", "height",
                                                  "red",        "green",      "blue",  "perceptible"};
    if (std::find(general.begin(), general.end(), key) != general.end())
        return SelectionPanel::General;
    if (key == "tissue" || key == "init_rule_runs_always")
        return SelectionPanel::Processing;
    if (key.starts_with("celltype_"))
        return SelectionPanel::CellBody;
    static const std::vector<std::string> growth{
        "source",           "min",      "max", "spread", "fanwidth", "wiring_flags", "initial_ltw",
        "initial_strength", "migration"};
    static const std::vector<std::string> dynamics{"relax",    "ltw_rate",  "gain",  "lose",
                                                   "sus_rule", "reinforce", "charge"};
    for (const int type : {0, 1})
    {
        // The dendrite number is cut off so that both types share the lists above. A key starting
        // "den1_relax" leaves a tail starting "relax", which is not in growth but is in dynamics,
        // so it gives D1Dynamics.
        const std::string prefix = "den" + std::to_string(type) + "_";
        if (!key.starts_with(prefix))
            continue;
        const std::string tail = key.substr(prefix.size());
        for (const std::string& start : growth)
        {
            if (tail.starts_with(start))
                return type == 0 ? SelectionPanel::D0Growth : SelectionPanel::D1Growth;
        }
        for (const std::string& start : dynamics)
        {
            if (tail.starts_with(start))
                return type == 0 ? SelectionPanel::D0Dynamics : SelectionPanel::D1Dynamics;
        }
    }
    return SelectionPanel::None;
}

int FollowAnchorLabel(const std::vector<std::string>& labels, int anchor, const std::string& label)
{
    // The present slot is checked before the search, so with duplicate labels the anchor does not
    // jump to the first one. With labels A, B, C, anchor 1 and label C, the result is 2. A
    // negative or too large anchor goes straight to the search.
    if (label.empty() || (anchor >= 0 && static_cast<std::size_t>(anchor) < labels.size() &&
                          labels[static_cast<std::size_t>(anchor)] == label))
        return anchor;
    const auto found = std::find(labels.begin(), labels.end(), label);
    return found == labels.end() ? anchor : static_cast<int>(found - labels.begin());
}

} // namespace BrainLobeRules
