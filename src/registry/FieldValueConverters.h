#pragma once

#include <any>
#include <string>

class Gene;

// The shared formatters and parsers of plain field values: numbers, flags, text and fractions.
// A formatter never fails: a value of another type, or any failure while building the text,
// gives its fallback text. A parser never fails: text that does not start with a number, and
// numbers beyond the 32-bit range, give the kind's zero. The gene may be null; where the text
// depends on the generation, a gene without one counts as DNA3. Fractions follow the setting
// "UI/DisplayBytesInsteadOfFloats", read at every call. Numbers never depend on the locale.

std::string FormatByteFieldValue(const std::any& value, const Gene* gene);
std::string FormatUInt16FieldValue(const std::any& value, const Gene* gene);
std::string FormatIntFieldValue(const std::any& value, const Gene* gene);
std::string FormatBoolFieldValue(const std::any& value, const Gene* gene);
std::string FormatTextFieldValue(const std::any& value, const Gene* gene);
// A float, or a double; three decimals, or the byte x * 255 rounded when bytes are shown.
std::string FormatFloatFieldValue(const std::any& value, const Gene* gene);
// -1..1 shown as the bytes 0..248 when bytes are shown.
std::string FormatSignedFloatFieldValue(const std::any& value, const Gene* gene);
std::string FormatReinforcementAmountFieldValue(const std::any& value, const Gene* gene);
// DNA3 stores an emitter's gain inverted, so its byte is (1 - gain) * 255.
std::string FormatEmitterGainFieldValue(const std::any& value, const Gene* gene);
std::string FormatByteFractionFieldValue(const std::any& value, const Gene* gene);
// DNA3 stores a stimulus amount as 124 + 124 * amount.
std::string FormatStimulusAmountFieldValue(const std::any& value, const Gene* gene);

std::any ParseByteFieldValue(const std::string& text);
std::any ParseUInt16FieldValue(const std::string& text);
std::any ParseIntFieldValue(const std::string& text);
std::any ParseFloatFieldValue(const std::string& text);
// True exactly for "1", "on", "yes" and "true", in any letter case.
std::any ParseBoolFieldValue(const std::string& text);
std::any ParseTextFieldValue(const std::string& text);
