#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class BrainLobeGene;
class BrainTractGene;
class Gene;

// What the brain lobe dialog decides without its controls: the rate sliders that step by 8, the
// flag bytes whose other bits stay, the source lobe and lobe ID as typed, the neuron count texts,
// the tracts that follow a renamed or resized lobe, and which batch panel a field belongs to.
namespace BrainLobeRules
{

constexpr int RateSteps = 32;
constexpr int CustomSourceIndex = 8;
constexpr int WiringFlagCount = 7;

// Slider position p stands for the rate byte p x 8.
std::string FormatRelaxRate(int position);
// The nearest multiple of 8 within 0..248, as a position; 0 for text that is no whole number.
int ParseRelaxRate(std::string_view text);
// The stored byte when the position still shows it, so its low three bits survive.
std::uint8_t SaveRateByte(int position, std::uint8_t stored);

// WTA, Flag 2, Flag 3, Flag 4: bits 0 to 3 of the cell flags.
std::array<bool, 4> LoadCellFlags(std::uint8_t flags);
std::uint8_t SaveCellFlags(std::uint8_t stored, const std::array<bool, 4>& boxes);

using WiringBoxes = std::array<bool, WiringFlagCount>;
WiringBoxes LoadWiringFlags(std::uint8_t flags);
// Bit 7 stays; bits 0 to 6 from the boxes.
std::uint8_t SaveWiringFlags(std::uint8_t stored, const WiringBoxes& boxes);
// The boxes after box index took its new state, with the flags it depends on or that depend on
// it following it.
WiringBoxes ApplyWiringToggle(WiringBoxes boxes, int index);
// The Ostrand Edition reads fans wider than 8 and wiring flags from a block older engines skip.
bool FanoutNeedsOstrandEdition(int fanout);
bool WiringNeedsOstrandEdition(const WiringBoxes& boxes);

// A base-10 whole number: blanks and a sign in front, nothing after the digits, within 32 bits.
std::optional<long> ParseWholeNumber(std::string_view text);
// A custom source lobe that reads as a number outside the file format's 0..255.
bool IsCustomSourceOutOfRange(std::string_view text);
// The source lobe byte: the index for 0..7, the custom number clamped to 0..255 for "Other...";
// none when "Other..." holds no number.
std::optional<std::uint8_t> SourceLobeValue(int index, std::string_view customText);
// Selection index and custom text that show a stored source lobe.
std::pair<int, std::string> ShowSourceLobe(std::uint8_t source);

// The ten standard DNA3 lobe tokens, in the order of the lobe ID drop-down.
const std::vector<std::string>& StandardLobeTokens();
// Trimmed, lower case, cut or padded with blanks to four characters.
std::string NormaliseLobeId(std::string_view typed);

// "20 neurons", "1 neuron".
std::string FormatNeuronCount(int count);
// Empty when width x height is what the engines build.
std::string ExplainNeuronCount(int widthTimesHeight, int built, int stockBuilt);
// The standard role of a DNA1/DNA2 lobe number; index < 0 for none.
std::string DescribeLobeRole(int lobeIndex, int versionNumber);

// The last neuron of a lobe's range; a lobe without neurons gives 0, not 65535.
std::uint16_t LastNeuron(int width, int height);

// Tracts that named the lobe by its loaded ID follow its new ID; every tract side that names it
// after that gets the range of its new size when the size changed. Changes the tracts in place;
// the number of tracts changed.
int CarryLobeIntoTracts(const std::vector<Gene*>& genes, const BrainLobeGene& lobe,
                        const std::string& loadedId, std::uint8_t loadedWidth, std::uint8_t loadedHeight);
// Copies of the tracts with a side named in the map, that side's range reset to 0..value, with
// the tract's position.
std::vector<std::pair<std::size_t, std::unique_ptr<BrainTractGene>>>
ResetTractRanges(const std::vector<Gene*>& genes, const std::map<std::string, std::uint16_t>& lastNeurons);

enum class SelectionPanel
{
    None,
    General,
    Processing,
    CellBody,
    D0Growth,
    D1Growth,
    D0Dynamics,
    D1Dynamics,
};
// A radio button key "den0_migration_2" counts as its field "den0_migration".
std::string NormaliseSelectionKey(const std::string& key);
// The tab whose field-selection panel holds a (normalised) field key.
SelectionPanel PanelForFieldKey(const std::string& key);

// The anchor index whose label is the one chosen, so that the anchor follows its slot when the
// update order shifted after it was chosen: the index as it was while it still carries the label
// or when no slot carries it any more, else the first index that does.
int FollowAnchorLabel(const std::vector<std::string>& labels, int anchor, const std::string& label);

} // namespace BrainLobeRules
