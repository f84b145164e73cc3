#pragma once

#include <cstdint>

// The program is built for the x86-64-v3 level (AVX2, BMI1, BMI2, FMA and the operating system's
// support for the AVX register state). These are the processor's answers that decide it.
struct ProcessorFeatures
{
    std::uint32_t highestBasicLeaf = 0;
    std::uint32_t leaf1Ecx = 0;
    std::uint32_t leaf7Ebx = 0;
    std::uint32_t highestExtendedLeaf = 0;
    std::uint32_t extendedLeaf1Ecx = 0;
    std::uint64_t enabledRegisterState = 0; // XCR0
};

// Asks this processor; compiled for the baseline level so that it runs on any x86-64.
ProcessorFeatures QueryProcessorFeatures();
bool MeetsProcessorRequirements(const ProcessorFeatures& features);
// True on other processor families, which the level does not concern.
bool ThisProcessorIsSuitable();

// The variable CREATURES_CPUCHECK_FORCE_FAIL forces the failure only when it is exactly "1".
bool IsProcessorCheckForcedToFail(const char* variableValue);
