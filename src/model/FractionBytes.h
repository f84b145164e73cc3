#pragma once

#include <cstdint>

// Unit fractions (0..1) are one byte b read as b / 255; signed fractions (-1..1) one byte 0..248
// read as b / 124 - 1. Writing either back gives the byte that was read.
float ByteToUnitFraction(std::uint8_t value);
std::uint8_t UnitFractionToByte(float value);
float ByteToSignedFraction(int value);
std::uint8_t SignedFractionToByte(float value);
