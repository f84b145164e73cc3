#pragma once

#include <cstdint>
#include <string>

class GameVersion;

// Everyday texts for the rate bytes of genes: how long a DNA1/DNA2 brain value takes to relax,
// how fast a chemical decays or a reaction runs, how often a neuroemitter reads its inputs.
// Pure functions of their arguments and of the setting that shows fractions as bytes; a null
// game version counts as DNA3. Numbers never depend on the locale.

// "%.1f" without a trailing ".0".
std::string FormatOneDecimal(double x);
// Digits grouped by "," in threes.
std::string FormatThousands(std::int64_t n);
std::string FormatRateNumber(double x);
// In the largest of years, days, hours, minutes and seconds that is at least one.
std::string FormatDuration(double seconds);
std::string FormatCountWithDuration(std::int64_t count, double secondsPerUnit, const std::string& unit);

// Updates in which a DNA1/DNA2 value of 255 decays to 0 at a rate index of 1 to 31.
std::int64_t CountDecaySteps(int index);

// Only bits 3 to 7 of the rate count; the subject names the value that relaxes.
std::string DescribeBrainUpdateRate(std::uint8_t rate, int versionNumber, const std::string& subject);
std::string DescribeHalfLife(std::uint8_t halfLife, const GameVersion* version);
// The clock rate is the organ's runs per biochemistry update, negative when the organ is not
// created.
std::string DescribeReactionRate(std::uint8_t rate, const GameVersion* version, double organClockRate);
std::string DescribeNeuroEmitterRate(int rate);
