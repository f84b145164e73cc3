/*
 * Collects the processor's CPUID answers, and XCR0 where the operating system has enabled reading
 * it, then holds them against fixed masks. Gathering and judging are separate steps, so the
 * verdict rests on the struct alone. An answer that could not be asked for stays zero and fails
 * its mask.
 */
#include "utils/ProcessorCheck.h"

#if defined(__x86_64__)
#include <cpuid.h>
#endif

namespace
{

// SSE3, SSSE3, FMA, CMPXCHG16B, SSE4.1, SSE4.2, MOVBE, POPCNT, XSAVE, OSXSAVE, AVX, F16C.
constexpr std::uint32_t Leaf1EcxMask = 0x3CD83201;
// BMI1, AVX2, BMI2.
constexpr std::uint32_t Leaf7EbxMask = 0x128;
// LAHF/SAHF in 64-bit mode, LZCNT.
constexpr std::uint32_t ExtendedLeaf1EcxMask = 0x21;
// SSE and AVX register state saved by the operating system.
constexpr std::uint64_t RegisterStateMask = 0x6;

constexpr std::uint32_t OsXsaveBit = 1u << 27;

bool HasAll(std::uint64_t value, std::uint64_t mask)
{
    return (value & mask) == mask;
}

} // namespace

ProcessorFeatures QueryProcessorFeatures()
{
    ProcessorFeatures features;
#if defined(__x86_64__)
    unsigned int eax = 0, ebx = 0, ecx = 0, edx = 0;
    __cpuid(0, eax, ebx, ecx, edx);
    features.highestBasicLeaf = eax;
    if (features.highestBasicLeaf >= 1)
    {
        __cpuid(1, eax, ebx, ecx, edx);
        features.leaf1Ecx = ecx;
    }
    // Intel processors answer a basic leaf above their highest with the highest one's data, so
    // without this test unrelated bits could pass for features.
    if (features.highestBasicLeaf >= 7)
    {
        __cpuid_count(7, 0, eax, ebx, ecx, edx);
        features.leaf7Ebx = ebx;
    }
    __cpuid(0x80000000, eax, ebx, ecx, edx);
    features.highestExtendedLeaf = eax;
    if (features.highestExtendedLeaf >= 0x80000001)
    {
        __cpuid(0x80000001, eax, ebx, ecx, edx);
        features.extendedLeaf1Ecx = ecx;
    }
    // XGETBV exists only where the operating system has enabled it (OSXSAVE).
    if (features.leaf1Ecx & OsXsaveBit)
    {
        std::uint32_t low = 0, high = 0;
        // ECX of 0 selects XCR0, which comes back in two halves.
        __asm__ volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
        features.enabledRegisterState = (std::uint64_t{high} << 32) | low;
    }
#endif
    return features;
}

bool MeetsProcessorRequirements(const ProcessorFeatures& features)
{
    // Every bit of a mask must be set: an XCR0 of 0x7 passes 0x6, while 0x3 leaves 0x2 and fails.
    return features.highestBasicLeaf >= 7 && HasAll(features.leaf1Ecx, Leaf1EcxMask) &&
           HasAll(features.leaf7Ebx, Leaf7EbxMask) && features.highestExtendedLeaf >= 0x80000001 &&
           HasAll(features.extendedLeaf1Ecx, ExtendedLeaf1EcxMask) &&
           HasAll(features.enabledRegisterState, RegisterStateMask);
}

bool ThisProcessorIsSuitable()
{
#if defined(__x86_64__)
    return MeetsProcessorRequirements(QueryProcessorFeatures());
#else
    return true;
#endif
}

bool IsProcessorCheckForcedToFail(const char* variableValue)
{
    // Tested left to right, so null is never read and "10" fails at its second character.
    return variableValue && variableValue[0] == '1' && variableValue[1] == '\0';
}
