/*
 * Turns rate bytes into sentences with a duration and a count of updates. For versions below 3 the
 * byte is cut to a five-bit index, CountDecaySteps runs the integer decay down to 0, and the steps
 * are multiplied by the seconds per update. For version 3 the byte becomes a power, DecayPerUpdate
 * gives the fraction left, and a logarithm turns that into a half-life. Each Describe function
 * settles its special cases first, which also keeps zero out of the divisions, and then hands the
 * numbers to the Format functions.
 */
#include "model/RateDescriptions.h"

#include <array>
#include <charconv>
#include <cmath>
#include <numbers>

#include "model/FractionText.h"
#include "model/GameVersion.h"

namespace
{

// Fractions of 65536 by bits 3 to 7 of a DNA1/DNA2 rate byte.
constexpr std::array<std::uint16_t, 32> DecayFactors{0,     12965, 29149, 43707, 53520, 59224, 62300, 63897,
                                                     63897, 63897, 63897, 63897, 63897, 63897, 63897, 63897,
                                                     63897, 63897, 63897, 63897, 63897, 63897, 63897, 63897,
                                                     63897, 63897, 63897, 63897, 63897, 63897, 63897, 65535};

constexpr double SecondsPerDna1Update = 0.45;
constexpr double SecondsPerDna2BrainUpdate = 0.4;
constexpr double SecondsPerBiochemistryUpdate = 0.2;

struct DurationUnit
{
    double seconds;
    const char* singular;
    const char* plural;
};

// Ordered from largest to smallest, because FormatDuration takes the first unit that fits at least
// once.
constexpr std::array<DurationUnit, 4> DurationUnits{{
    {31557600.0, "year", "years"},
    {86400.0, "day", "days"},
    {3600.0, "hr", "hrs"},
    {60.0, "min", "mins"},
}};

std::string Fixed(double x, int decimals)
{
    // Room for the longest fixed-notation double.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, decimals);
    // std::to_chars writes no terminating zero, so the end of the text comes from the returned
    // pointer.
    return std::string(buffer, result.ptr);
}

int VersionNumberOf(const GameVersion* version)
{
    return version ? version->GetVersionNumber() : 3;
}

// Drops the three lowest bits, so eight neighbouring rates share an index: 40 to 47 all give 5.
int RateIndex(std::uint8_t rate)
{
    return (rate >> 3) & 31;
}

// The fraction of a chemical left after one update at a DNA3 power, in single precision as
// the engine computes it.
float DecayPerUpdate(float power)
{
    // Power 0 leaves exactly half, since 2.2 to the power 0 is 1. Higher powers leave more, until
    // the float rounds to exactly 1, a case the callers test for.
    return std::exp2(-1.0f / std::pow(2.2f, power));
}

} // namespace

std::string FormatOneDecimal(double x)
{
    std::string text = Fixed(x, 1);
    if (text.size() >= 3 && text.ends_with(".0"))
        text.resize(text.size() - 2);
    return text;
}

std::string FormatThousands(std::int64_t n)
{
    std::string text = std::to_string(n);
    // The grouping counts digits only, so a minus sign is never followed by a comma.
    const std::size_t firstDigit = n < 0 ? 1 : 0;
    // Commas go in from the right, so the positions still to come don't shift: "1234567" becomes
    // "1234,567" and then "1,234,567".
    for (std::size_t end = text.size(); end > firstDigit + 3; end -= 3)
        text.insert(end - 3, 1, ',');
    return text;
}

std::string FormatRateNumber(double x)
{
    // From 9.95 on, one decimal would round to "10.0", so whole numbers take over there: 9.94
    // gives "9.9" and 12.6 gives "13".
    if (x < 9.95)
        return FormatOneDecimal(x);
    return FormatThousands(std::llround(x));
}

std::string FormatDuration(double seconds)
{
    double quantity = seconds;
    const char* singular = "sec";
    const char* plural = "secs";
    for (const DurationUnit& unit : DurationUnits)
    {
        // The unit is chosen before rounding, so 59.7 seconds fit no larger unit and read "60
        // secs", while 90 seconds read "1.5 mins".
        if (seconds / unit.seconds >= 1.0)
        {
            quantity = seconds / unit.seconds;
            singular = unit.singular;
            plural = unit.plural;
            break;
        }
    }
    const std::string number = quantity < 9.95 ? FormatOneDecimal(quantity) : Fixed(quantity, 0);
    // The rounded text decides between singular and plural, so 1.04 minutes read "1 min".
    return number + " " + (number == "1" ? singular : plural);
}

std::string FormatCountWithDuration(std::int64_t count, double secondsPerUnit, const std::string& unit)
{
    return "about " + FormatDuration(static_cast<double>(count) * secondsPerUnit) + " (" +
           FormatThousands(count) + " " + unit + ")";
}

// Each product is cut to whole numbers and every factor is below 65536, so the value drops by at
// least 1 per step and the loop ends. At index 1 it goes 255, 50, 9, 1, 0, which makes 4 steps.
std::int64_t CountDecaySteps(int index)
{
    index &= 31;
    const std::uint32_t factor = DecayFactors[static_cast<std::size_t>(index)];
    std::uint32_t value = 255;
    std::int64_t steps = 0;
    do
    {
        value = (value * factor) >> 16;
        ++steps;
    } while (value != 0);
    // The factors no longer tell indexes 7 to 30 apart; each index above 7 doubles the steps
    // instead. Index 31 gives 255 steps shifted by 24, or 4278190080, which needs the 64-bit type.
    if (index >= 7)
        steps <<= (index - 7);
    return steps;
}

std::string DescribeBrainUpdateRate(std::uint8_t rate, int versionNumber, const std::string& subject)
{
    const int index = RateIndex(rate);
    // Index 0 covers rates 0 to 7. Its factor is 0, so the value is gone after one step and a
    // duration would say nothing.
    if (index == 0)
        return "Returns to " + subject + " in the same update";
    const double secondsPerUpdate = versionNumber == 1 ? SecondsPerDna1Update : SecondsPerDna2BrainUpdate;
    return "Max gap to " + subject + ": " +
           FormatCountWithDuration(CountDecaySteps(index), secondsPerUpdate, "brain updates");
}

std::string DescribeHalfLife(std::uint8_t halfLife, const GameVersion* version)
{
    const int versionNumber = VersionNumberOf(version);
    if (versionNumber < 3)
    {
        const int index = RateIndex(halfLife);
        if (index == 0)
            return "Decays completely every biochemistry update";
        const double secondsPerUpdate =
            versionNumber == 1 ? SecondsPerDna1Update : SecondsPerBiochemistryUpdate;
        return "Max to 0 in " +
               FormatCountWithDuration(CountDecaySteps(index), secondsPerUpdate, "biochemistry updates");
    }

    // Spreads the byte over powers 0 to 32; a half-life byte of 51 gives 6.4.
    const float power = static_cast<float>(halfLife) / 255.0f * 32.0f;
    if (power == 0.0f)
        return "Decays completely every biochemistry update";
    const float left = DecayPerUpdate(power);
    if (left == 0.0f)
        return "Decays completely every biochemistry update";
    // At high powers the loss is too small for a float and the fraction is exactly 1; its
    // logarithm is 0, and the division below would not give a finite number.
    if (left == 1.0f)
        return "Never decays";
    // Solves left^n = 1/2 for n. Power 6.4 gives about 155 updates, which at 0.2 seconds each read
    // "about 31 secs".
    const double updates = -std::numbers::ln2 / std::log(static_cast<double>(left));
    return "Half-life of about " + FormatDuration(updates * SecondsPerBiochemistryUpdate) + " (" +
           FormatRateNumber(updates) + " biochemistry updates)";
}

std::string DescribeReactionRate(std::uint8_t rate, const GameVersion* version, double organClockRate)
{
    const int index = RateIndex(rate);
    const int versionNumber = VersionNumberOf(version);
    // Version 1 returns before the clock rate is looked at, so that argument has no effect there.
    if (versionNumber == 1)
    {
        if (index == 0)
            return "Converts the available amount every biochemistry update";
        return "Max to 0 in " +
               FormatCountWithDuration(CountDecaySteps(index), SecondsPerDna1Update, "biochemistry updates");
    }

    const std::int64_t count = index == 0 ? 0 : CountDecaySteps(index);
    // Both clock rate tests must come before the divisions by it further down.
    if (organClockRate < 0.0)
        return "Never runs: its organ isn't created";
    if (organClockRate == 0.0)
        return "Clockrate 0: no regular organ runs";
    const std::string unit = "organ runs at Clockrate " + FractionText(organClockRate);

    if (versionNumber < 3)
    {
        if (rate >= 128)
            return "Never reacts";
        // A slower organ stretches the time, not the count: at clock rate 0.5 each run stands for
        // 0.4 seconds.
        if (count != 0)
            return "Max to 0 in " +
                   FormatCountWithDuration(count, SecondsPerBiochemistryUpdate / organClockRate, unit);
        return "Converts the available amount every organ run";
    }

    // Rate 0 gives power 0 and converts 0.5 per run; rate 255 gives power 32, where the fraction
    // left rounds to 1 and nothing is converted.
    const float kept = 1.0f - static_cast<float>(rate) / 255.0f;
    const float power = (1.0f - kept) * 32.0f;
    const float converted = 1.0f - DecayPerUpdate(power);
    if (converted == 0.0f)
        return "Converts nothing at this rate (receptors can replace it)";
    if (rate == 0)
        return "Converts half the available amount every organ run";
    // The same half-life formula, with 1 minus the converted part as the fraction left; log1p
    // stays accurate when that part is tiny.
    const double runs = -std::numbers::ln2 / std::log1p(-static_cast<double>(converted));
    return "Half-life of about " + FormatDuration(runs * SecondsPerBiochemistryUpdate / organClockRate) +
           " (" + FormatRateNumber(runs) + " " + unit + ")";
}

std::string DescribeNeuroEmitterRate(int rate)
{
    if (rate <= 0)
        return "Never reads its inputs";
    if (rate < 255)
    {
        // Rate 51 gives 5 updates, or "1 sec". Rates of 255 and more skip this branch and count as
        // every update.
        const double updates = 255.0 / rate;
        return "Reads its inputs about every " + FormatDuration(updates * SecondsPerBiochemistryUpdate) +
               "\n(" + FormatRateNumber(updates) + " biochemistry updates)";
    }
    return "Reads its inputs every " + FormatDuration(SecondsPerBiochemistryUpdate) +
           "\n(each biochemistry update)";
}
