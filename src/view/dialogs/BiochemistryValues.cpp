/*
 * Turns the numbers stored in biochemistry genes into what controls show and back again.
 * Fractions, half-lives and rates reach the slider through FractionToSliderPosition and come back
 * by division by 255. HalfLivesWorkingCopy is the one stateful part: Load fills its bytes, Select
 * moves the slider between chemicals, and Save takes in the slider and converts the bytes back.
 * The proportion check and the proportion store share ParseReactionProportion, so both read a text
 * the same way.
 */
#include "view/dialogs/BiochemistryValues.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "model/GeneDetailsText.h"
#include "model/Genome.h"
#include "model/VersionNameData.h"

int FractionToSliderPosition(float value)
{
    // NaN would pass through std::clamp, because comparisons with it are false, and converting it
    // to int is undefined.
    if (std::isnan(value))
        return 0;
    // Clamping comes before the cast so that infinities and huge values fit an int. 0.5 gives
    // 127.5, which rounds to 128.
    return static_cast<int>(std::clamp(std::round(value * 255.0f), 0.0f, 255.0f));
}

float SliderPositionToFraction(int position)
{
    return std::clamp(static_cast<float>(position) / 255.0f, 0.0f, 1.0f);
}

std::vector<std::string> BuildChemicalListLabels(const GameVersion* version)
{
    std::vector<std::string> labels;
    labels.reserve(256);
    for (int chemical = 0; chemical < 256; ++chemical)
        labels.push_back(GetChemicalName(chemical, version) + " (" + std::to_string(chemical) + ")");
    return labels;
}

std::string DescribeSlowScaleEnd(int generation, int lastExtremelySlowGeneration)
{
    return generation <= lastExtremelySlowGeneration ? "Extremely slow" : "Never";
}

void HalfLivesWorkingCopy::Load(const std::array<float, ChemicalCount>& halfLives)
{
    for (std::size_t chemical = 0; chemical < ChemicalCount; ++chemical)
        bytes[chemical] = static_cast<std::uint8_t>(FractionToSliderPosition(halfLives[chemical]));
}

std::uint8_t HalfLivesWorkingCopy::Select(int chemical, int sliderValue)
{
    // The slider still belongs to the old selection here, so its value is stored before selection
    // moves; the other order would overwrite the newly chosen chemical.
    bytes[static_cast<std::size_t>(selection)] = static_cast<std::uint8_t>(std::clamp(sliderValue, 0, 255));
    selection = std::clamp(chemical, 0, static_cast<int>(ChemicalCount) - 1);
    return bytes[static_cast<std::size_t>(selection)];
}

std::array<float, HalfLivesWorkingCopy::ChemicalCount> HalfLivesWorkingCopy::Save(int sliderValue)
{
    bytes[static_cast<std::size_t>(selection)] = static_cast<std::uint8_t>(std::clamp(sliderValue, 0, 255));
    std::array<float, ChemicalCount> halfLives{};
    // Untouched half-lives also come back in steps of 1/255: 0.5 was loaded as 128 and returns as
    // about 0.502.
    for (std::size_t chemical = 0; chemical < ChemicalCount; ++chemical)
        halfLives[chemical] = static_cast<float>(bytes[chemical]) / 255.0f;
    return halfLives;
}

const std::array<const char*, 4> ReactionProportionLabels = {"Reactant 1 proportion", "Reactant 2 proportion",
                                                             "Product 1 proportion", "Product 2 proportion"};
const char* const InvalidProportionCaption = "Invalid Reaction Proportion";

std::optional<long> ParseReactionProportion(const std::string& text)
{
    if (text.empty())
        return std::nullopt;
    // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would
    // reject a good number.
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // When nothing was converted, end equals the start of the text; testing that first keeps
    // end[-1] inside the string.
    const bool digits = end != text.c_str() && std::isdigit(static_cast<unsigned char>(end[-1]));
    if (!digits || *end != '\0' || errno == ERANGE)
        return std::nullopt;
    return value;
}

std::optional<std::size_t> FindInvalidReactionProportion(const std::array<std::string, 4>& texts)
{
    for (std::size_t box = 0; box < texts.size(); ++box)
    {
        const std::optional<long> value = ParseReactionProportion(texts[box]);
        if (!value || *value < 1 || *value > MaxReactionProportion)
            return box;
    }
    return std::nullopt;
}

std::string FormatInvalidProportionMessage(std::size_t box)
{
    return std::string(ReactionProportionLabels[box]) + " must be an integer from 1 to " +
           std::to_string(MaxReactionProportion) + ".";
}

std::optional<std::uint8_t> ProportionToStore(const std::string& text)
{
    const std::optional<long> value = ParseReactionProportion(text);
    if (!value)
        return std::nullopt;
    // Numbers out of range are pulled in rather than refused: 0 stores 1 and 40 stores 16.
    return static_cast<std::uint8_t>(std::clamp<long>(*value, 1, MaxReactionProportion));
}

int ReactionRateToSlider(float rate, int generation)
{
    // Above generation 2 a rate of 0.25 shows as 0.75 x 255 = 191.25, so position 191;
    // SliderToReactionRate turns 191 back into about 0.251.
    return FractionToSliderPosition(generation > 2 ? 1.0f - rate : rate);
}

float SliderToReactionRate(int position, int generation)
{
    const float value = static_cast<float>(position);
    return generation > 2 ? value / -255.0f + 1.0f : value / 255.0f;
}

double ClockRateForNewGene(const Genome* genome, std::size_t insertPosition)
{
    if (!genome)
        return GetOwningOrganClockRate(nullptr, -1);
    // A position past the end becomes the gene count, so the index passed on is the last gene's.
    // Position 0 gives -1, the index also used without a genome.
    const std::size_t position = std::min(insertPosition, genome->GetGeneCount());
    return GetOwningOrganClockRate(genome, static_cast<std::int32_t>(position) - 1);
}
