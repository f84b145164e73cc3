#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class GameVersion;
class Genome;

// What the biochemistry gene dialogs show for their stored values and how the values go back:
// slider positions of fractions, the chemical list, the half-lives working copy, the reaction's
// proportion check, its rate byte and the organ clock its description needs.

// value × 255 rounded half away from zero, kept within 0..255; not a number is 0.
int FractionToSliderPosition(float value);
// position / 255, kept within 0..1.
float SliderPositionToFraction(int position);

// "<name> (<n>)" for chemicals 0..255.
std::vector<std::string> BuildChemicalListLabels(const GameVersion* version);

// The slow end of a decay or reaction scale: "Extremely slow" in DNA1 (and DNA2 for half-lives),
// else "Never".
std::string DescribeSlowScaleEnd(int generation, int lastExtremelySlowGeneration);

// The 256 half-lives as the dialog edits them: bytes, one of them on the slider. The slider's
// value enters the copy when another chemical is chosen or the copy is saved.
class HalfLivesWorkingCopy
{
public:
    static constexpr std::size_t ChemicalCount = 256;

    // Replaces every byte with the gene's; the selection stays.
    void Load(const std::array<float, ChemicalCount>& halfLives);
    // Keeps the slider's value for the chemical shown so far and returns the byte to show.
    std::uint8_t Select(int chemical, int sliderValue);
    // The gene's values with the slider's value for the chosen chemical.
    std::array<float, ChemicalCount> Save(int sliderValue);

    int GetSelection() const { return selection; }
    std::uint8_t GetByte(int chemical) const { return bytes[static_cast<std::size_t>(chemical)]; }

private:
    std::array<std::uint8_t, ChemicalCount> bytes{};
    int selection = 0;
};

// A reaction's proportion box: the whole text a base-10 number (leading blanks and a sign are
// allowed), else nothing.
std::optional<long> ParseReactionProportion(const std::string& text);
// The labels of the four proportion boxes, reactant 1 first.
extern const std::array<const char*, 4> ReactionProportionLabels;
extern const char* const InvalidProportionCaption;
constexpr int MaxReactionProportion = 16;
// The index of the first box (reactant 1, reactant 2, product 1, product 2) whose text is no
// proportion from 1 to 16.
std::optional<std::size_t> FindInvalidReactionProportion(const std::array<std::string, 4>& texts);
// "Reactant 1 proportion must be an integer from 1 to 16."
std::string FormatInvalidProportionMessage(std::size_t box);
// The value a proportion box writes: 1..16, nothing for text that is no number.
std::optional<std::uint8_t> ProportionToStore(const std::string& text);

// The rate byte the slider shows for a stored rate: DNA3 keeps the rate inverted.
int ReactionRateToSlider(float rate, int generation);
float SliderToReactionRate(int position, int generation);

// The clock of the organ a gene not yet inserted will run in: that of the organ above its
// insert position (NoPosition: the end).
double ClockRateForNewGene(const Genome* genome, std::size_t insertPosition);
