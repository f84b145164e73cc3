#pragma once

#include <string>

// How fractions are shown: three decimals, or the byte they are stored as while the setting
// "UI/DisplayBytesInsteadOfFloats" is on, read at every call. Never depends on the locale.

bool BytesInsteadOfFloats();

std::string ThreeDecimals(double x);

// The byte a fraction is shown as, clamped to 0..maximum; NaN shows 0.
std::string FractionByteText(float y, float maximum);

// A unit fraction: three decimals, or the byte x * 255 rounded when bytes are shown.
std::string FractionText(float x);
std::string FractionText(double x);
