/*
 * Pins the exact wording and rounding of the texts that describe decay, reaction, neuroemitter and
 * brain update rates. The first tests fix the number, duration and step-count results, and the
 * later ones check whole sentences in which those results appear. An expected time is the number
 * of updates multiplied by the length of one update, which can differ between the game versions
 * fetched through Version. A change to rounding or step counts therefore shows up in several tests
 * at once.
 */
#include "model/RateDescriptions.h"

#include <string>

#include <gtest/gtest.h>

#include "model/GameVersionRegistry.h"
#include "support/ScopedSettings.h"

namespace
{

const GameVersion* Version(int number)
{
    return GameVersionRegistry::Instance().GetByNumber(number);
}

TEST(RateDescriptions, number_texts)
{
    EXPECT_EQ(FormatOneDecimal(1.0), "1");
    EXPECT_EQ(FormatOneDecimal(0.0), "0");
    EXPECT_EQ(FormatOneDecimal(12.5), "12.5");
    // 1.25 is exact in binary, so this is a true tie, and it goes to the even digit: 1.2 and not
    // 1.3.
    EXPECT_EQ(FormatOneDecimal(1.25), "1.2");
    const std::pair<std::int64_t, const char*> thousands[] = {
        {999, "999"}, {1000, "1,000"}, {1234567, "1,234,567"}, {0, "0"}, {-1234, "-1,234"}, {-123, "-123"}};
    for (const auto& [number, text] : thousands)
        EXPECT_EQ(FormatThousands(number), text) << number;
    EXPECT_EQ(FormatRateNumber(9.94), "9.9");
    // The decimal is dropped between 9.94 and 9.95, so this reads 10 and not 10.0. Whole numbers
    // round a half up: 1234.5 becomes 1,235, unlike the tie at 1.25 above.
    EXPECT_EQ(FormatRateNumber(9.95), "10");
    EXPECT_EQ(FormatRateNumber(1234.5), "1,235");
}

TEST(RateDescriptions, durations_take_the_largest_whole_unit)
{
    // The unit is chosen before rounding, so 59.9 stays in seconds and reads 60 secs, and 3599 /
    // 60 = 59.98 reads 60 mins. The singular follows the rounded number: 61 / 60 = 1.02 becomes 1
    // min. A year has 365.25 days, so 63115200 / 31557600 = 2.
    const std::pair<double, const char*> cases[] = {
        {1, "1 sec"},      {0.2, "0.2 secs"}, {9.94, "9.9 secs"},   {9.95, "10 secs"},
        {59.9, "60 secs"}, {60, "1 min"},     {61, "1 min"},        {90, "1.5 mins"},
        {3599, "60 mins"}, {3600, "1 hr"},    {129600, "1.5 days"}, {63115200, "2 years"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(FormatDuration(seconds), text) << seconds;
}

TEST(RateDescriptions, decay_steps_double_from_index_seven)
{
    const std::int64_t expected[] = {4, 7, 13, 22, 38, 62, 99, 198, 396, 792};
    for (int index = 1; index <= 10; ++index)
        EXPECT_EQ(CountDecaySteps(index), expected[index - 1]) << index;
    // Doubling from 99 at index 7 gives 99 * 2^23 = 830472192 here. Index 31 leaves that pattern,
    // and its count no longer fits a signed 32-bit integer.
    EXPECT_EQ(CountDecaySteps(30), 830472192);
    EXPECT_EQ(CountDecaySteps(31), 4278190080LL);
}

TEST(RateDescriptions, brain_update_rates)
{
    // Rate 8 belongs to step index 8 / 8 = 1, which takes 4 updates. The times fit 0.45 seconds
    // per brain update in version 1 and 0.4 in version 2.
    EXPECT_EQ(DescribeBrainUpdateRate(8, 1, "Rest State"),
              "Max gap to Rest State: about 1.8 secs (4 brain updates)");
    EXPECT_EQ(DescribeBrainUpdateRate(8, 2, "Rest State"),
              "Max gap to Rest State: about 1.6 secs (4 brain updates)");
    for (int rate = 0; rate <= 7; ++rate)
        EXPECT_EQ(DescribeBrainUpdateRate(static_cast<std::uint8_t>(rate), 1, "Rest State"),
                  "Returns to Rest State in the same update");
    // These eight rates share step index 31, so the text can't change within the loop:
    // 4,278,190,080 * 0.45 seconds is about 61 years.
    for (int rate = 248; rate <= 255; ++rate)
    {
        EXPECT_EQ(DescribeBrainUpdateRate(static_cast<std::uint8_t>(rate), 1, "Rest State"),
                  "Max gap to Rest State: about 61 years (4,278,190,080 brain updates)");
        EXPECT_EQ(DescribeBrainUpdateRate(static_cast<std::uint8_t>(rate), 2, "LTW"),
                  "Max gap to LTW: about 54 years (4,278,190,080 brain updates)");
    }
}

TEST(RateDescriptions, half_lives)
{
    struct Case
    {
        int halfLife;
        int version;
        const char* text;
    };
    // Versions 1 and 2 work in bands of eight rates: 64 is index 8 with 198 updates, and 7 reads
    // like 0. Version 3 gives a half-life instead, and number 0 gets the same text as version 3.
    const Case cases[] = {
        {64, 1, "Max to 0 in about 1.5 mins (198 biochemistry updates)"},
        {64, 2, "Max to 0 in about 40 secs (198 biochemistry updates)"},
        {64, 3, "Half-life of about 1.9 mins (563 biochemistry updates)"},
        {64, 0, "Half-life of about 1.9 mins (563 biochemistry updates)"},
        {8, 3, "Half-life of about 0.4 secs (2.2 biochemistry updates)"},
        {0, 1, "Decays completely every biochemistry update"},
        {7, 2, "Decays completely every biochemistry update"},
        {0, 3, "Decays completely every biochemistry update"},
        {255, 3, "Never decays"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DescribeHalfLife(static_cast<std::uint8_t>(c.halfLife), Version(c.version)), c.text)
            << c.halfLife << " DNA" << c.version;
}

TEST(RateDescriptions, reaction_rates)
{
    ScopedSettings settings;
    struct Case
    {
        int rate;
        int version;
        double clockRate;
        const char* text;
    };
    // Time is runs / Clockrate * 0.2 seconds: 4 / 0.5 * 0.2 = 1.6. Version 1 counts biochemistry
    // updates and ignores the Clockrate, so -1 matters just for versions 2 and 3. Rate 0 names no
    // time, hence the same text at 0.5 and 0.1.
    const Case cases[] = {
        {0, 1, 0.5, "Converts the available amount every biochemistry update"},
        {0, 2, 0.5, "Converts the available amount every organ run"},
        {0, 3, 0.5, "Converts half the available amount every organ run"},
        {0, 3, 0.1, "Converts half the available amount every organ run"},
        {8, 2, 0.5, "Max to 0 in about 1.6 secs (4 organ runs at Clockrate 0.500)"},
        {8, 3, 0.5, "Half-life of about 0.9 secs (2.2 organ runs at Clockrate 0.500)"},
        {128, 2, 0.5, "Never reacts"},
        {255, 2, 0.5, "Never reacts"},
        {8, 2, -1.0, "Never runs: its organ isn't created"},
        {8, 3, -1.0, "Never runs: its organ isn't created"},
        {8, 1, -1.0, "Max to 0 in about 1.8 secs (4 biochemistry updates)"},
        {8, 3, 0.0, "Clockrate 0: no regular organ runs"},
        {255, 3, 0.5, "Converts nothing at this rate (receptors can replace it)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DescribeReactionRate(static_cast<std::uint8_t>(c.rate), Version(c.version), c.clockRate),
                  c.text)
            << c.rate << " DNA" << c.version;

    // Switched on after the table, whose texts expect the Clockrate as a decimal. As a byte, 0.5 *
    // 255 = 127.5 is shown as 128.
    settings.ShowBytesInsteadOfFloats(true);
    EXPECT_EQ(DescribeReactionRate(8, Version(2), 0.5),
              "Max to 0 in about 1.6 secs (4 organ runs at Clockrate 128)");
}

TEST(RateDescriptions, neuroemitter_rates)
{
    // The interval is 255 / rate updates of 0.2 seconds: 25 gives 10.2, shown as 10, and 26 gives
    // 9.8. Rates up to 0 and from 255 have texts of their own, so there is no division by zero.
    const std::pair<int, const char*> cases[] = {
        {0, "Never reads its inputs"},
        {-3, "Never reads its inputs"},
        {1, "Reads its inputs about every 51 secs\n(255 biochemistry updates)"},
        {25, "Reads its inputs about every 2 secs\n(10 biochemistry updates)"},
        {26, "Reads its inputs about every 2 secs\n(9.8 biochemistry updates)"},
        {254, "Reads its inputs about every 0.2 secs\n(1 biochemistry updates)"},
        {255, "Reads its inputs every 0.2 secs\n(each biochemistry update)"},
        {300, "Reads its inputs every 0.2 secs\n(each biochemistry update)"},
    };
    for (const auto& [rate, text] : cases)
        EXPECT_EQ(DescribeNeuroEmitterRate(rate), text) << rate;
}

} // namespace
