/*
 * Turns field values into the text shown for them and typed text back into values. Values travel
 * as std::any, so a formatter and a parser used for one field must agree on the exact type held.
 * Formatters cast through a pointer, which yields null on a mismatch instead of throwing, and then
 * use their fallback text. Integer parsers share ReadLeadingInt, while the generation-dependent
 * formatters branch on IsDna1OrDna2 and otherwise reuse the plain ones.
 */
#include "registry/FieldValueConverters.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "model/FractionText.h"
#include "registry/GeneContext.h"
#include "utils/AsciiText.h"

namespace
{

constexpr std::string_view Blanks = " \t\n\v\f\r";

bool IsAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The decimal integer at the start of the text, after blanks and an optional sign; nothing
// when there is none or it lies beyond the 32-bit range.
std::optional<std::int32_t> ReadLeadingInt(std::string_view text)
{
    std::size_t i = text.find_first_not_of(Blanks);
    if (i == std::string_view::npos)
        return std::nullopt;
    const bool negative = text[i] == '-';
    if (text[i] == '+' || text[i] == '-')
        ++i;
    // Catches a lone sign and a doubled one. Without the digit check, from_chars would accept the
    // second minus of "--5" itself and the result would be negated back to 5.
    if (i >= text.size() || !IsAsciiDigit(text[i]))
        return std::nullopt;
    // Read in 64 bits so that the magnitude 2147483648 fits before the sign is applied, which lets
    // "-2147483648" through. Digits after which other text follows still count: "12abc" gives 12.
    std::int64_t magnitude = 0;
    const auto [end, error] = std::from_chars(text.data() + i, text.data() + text.size(), magnitude);
    if (error != std::errc{})
        return std::nullopt;
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

// Clamps what ReadLeadingInt finds: with a maximum of 255, "300" gives 255 and "-5" gives 0. A
// number beyond 32 bits is not clamped but counts as missing, so "99999999999" gives 0.
std::int32_t ReadClampedInt(std::string_view text, std::int32_t maximum)
{
    return std::clamp(ReadLeadingInt(text).value_or(0), 0, maximum);
}

bool IsDna1OrDna2(const Gene* gene)
{
    const int generation = GenerationOf(gene);
    return generation == 1 || generation == 2;
}

} // namespace

std::string FormatByteFieldValue(const std::any& value, const Gene*)
{
    const auto* byte = std::any_cast<std::uint8_t>(&value);
    return byte ? std::to_string(*byte) : "0";
}

std::string FormatUInt16FieldValue(const std::any& value, const Gene*)
{
    const auto* number = std::any_cast<std::uint16_t>(&value);
    return number ? std::to_string(*number) : "0";
}

std::string FormatIntFieldValue(const std::any& value, const Gene*)
{
    const auto* number = std::any_cast<std::int32_t>(&value);
    return number ? std::to_string(*number) : "0";
}

std::string FormatBoolFieldValue(const std::any& value, const Gene*)
{
    const auto* flag = std::any_cast<bool>(&value);
    return flag && *flag ? "Yes" : "No";
}

std::string FormatTextFieldValue(const std::any& value, const Gene*)
{
    const auto* text = std::any_cast<std::string>(&value);
    return text ? *text : std::string();
}

std::string FormatFloatFieldValue(const std::any& value, const Gene*)
{
    if (const auto* single = std::any_cast<float>(&value))
        return FractionText(*single);
    if (const auto* wide = std::any_cast<double>(&value))
        return FractionText(*wide);
    return "0.000";
}

std::string FormatSignedFloatFieldValue(const std::any& value, const Gene*)
{
    const auto* x = std::any_cast<float>(&value);
    if (!x)
        return "0.000";
    if (!BytesInsteadOfFloats())
        return ThreeDecimals(*x);
    // Clamping first keeps the scaled value within 0.5 to 248.5: -1 gives 0.5, 0 gives 124.5 and 1
    // gives 248.5, where the added half is for rounding to the byte.
    return FractionByteText((std::clamp(*x, -1.0f, 1.0f) + 1.0f) * 124.0f + 0.5f, 248.0f);
}

std::string FormatReinforcementAmountFieldValue(const std::any& value, const Gene* gene)
{
    // The generation picks the scale, so the same amount reads differently when bytes are shown:
    // 0.5 is about 128 of 255 in DNA1 and DNA2, and 186 of 248 in DNA3.
    return IsDna1OrDna2(gene) ? FormatFloatFieldValue(value, gene) : FormatSignedFloatFieldValue(value, gene);
}

std::string FormatEmitterGainFieldValue(const std::any& value, const Gene* gene)
{
    const auto* x = std::any_cast<float>(&value);
    if (!x)
        return "0.000";
    // The inversion matters only for the byte shown in DNA3; as a fraction, or in the older
    // generations, the gain is shown as it is.
    if (!BytesInsteadOfFloats() || IsDna1OrDna2(gene))
        return FormatFloatFieldValue(value, gene);
    // A gain of 0.25 gives 0.75 * 255 + 0.5 = 191.75, and a gain of 1 gives 0.5, the bottom of the
    // scale.
    return FractionByteText(std::clamp(1.0f - *x, 0.0f, 1.0f) * 255.0f + 0.5f, 255.0f);
}

std::string FormatByteFractionFieldValue(const std::any& value, const Gene*)
{
    const auto* byte = std::any_cast<std::uint8_t>(&value);
    if (!byte)
        return "0.000";
    // The value is already the stored byte, so it is shown untouched or divided: 51 gives 0.200.
    return BytesInsteadOfFloats() ? std::to_string(*byte) : ThreeDecimals(*byte / 255.0);
}

std::string FormatStimulusAmountFieldValue(const std::any& value, const Gene* gene)
{
    if (IsDna1OrDna2(gene))
        return FormatByteFractionFieldValue(value, gene);
    const auto* byte = std::any_cast<std::uint8_t>(&value);
    if (!byte)
        return "0.000";
    // The byte is promoted to int before the subtraction, so values below 124 turn negative: 0
    // gives -1, 186 gives 0.5, and 255 gives about 1.056, slightly past 1.
    return BytesInsteadOfFloats() ? std::to_string(*byte) : ThreeDecimals((*byte - 124) / 124.0);
}

std::any ParseByteFieldValue(const std::string& text)
{
    // The cast decides the type held by the std::any. Left as a 32-bit integer, the value would
    // fail the cast in FormatByteFieldValue and be shown as "0".
    return static_cast<std::uint8_t>(ReadClampedInt(text, 255));
}

std::any ParseUInt16FieldValue(const std::string& text)
{
    return static_cast<std::uint16_t>(ReadClampedInt(text, 65535));
}

std::any ParseIntFieldValue(const std::string& text)
{
    return ReadLeadingInt(text).value_or(0);
}

std::any ParseFloatFieldValue(const std::string& text)
{
    std::size_t i = text.find_first_not_of(Blanks);
    if (i == std::string::npos)
        return 0.0f;
    // from_chars takes a minus sign but no plus sign.
    if (text[i] == '+' && i + 1 < text.size() && text[i + 1] != '-')
        ++i;
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data() + i, text.data() + text.size(), value);
    // Text after the number is ignored, and a number too large for a float gives 0. No range is
    // applied here, so "7" stays 7 even for a field meant for 0 to 1.
    return error == std::errc{} ? value : 0.0f;
}

std::any ParseBoolFieldValue(const std::string& text)
{
    const std::string lower = ToLowerAscii(text);
    // Unlike the number parsers this skips no blanks, so " yes" gives false.
    return lower == "1" || lower == "on" || lower == "yes" || lower == "true";
}

std::any ParseTextFieldValue(const std::string& text)
{
    return text;
}
