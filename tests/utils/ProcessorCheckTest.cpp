/*
 * Feeds made-up register values to the processor check, so the results do not depend on the
 * machine running the tests. One full set must pass, and each case then spoils a single value of
 * it and must fail.
 */
#include <gtest/gtest.h>

#include "utils/ProcessorCheck.h"

namespace
{

// A processor of the x86-64-v3 level with the operating system's support for its registers.
ProcessorFeatures CapableProcessor()
{
    ProcessorFeatures features;
    features.highestBasicLeaf = 0x16;
    features.leaf1Ecx = 0x3CD83201;
    // Sets exactly bits 3, 5 and 8, which the cases below clear one at a time.
    features.leaf7Ebx = 0x128;
    features.highestExtendedLeaf = 0x80000008;
    features.extendedLeaf1Ecx = 0x21;
    // Bits 1 and 2 are both needed: 0x3 lacks bit 2 and 0x5 lacks bit 1, and either one fails.
    features.enabledRegisterState = 0x7;
    return features;
}

} // namespace

TEST(ProcessorCheck, the_x86_64_v3_level_passes)
{
    EXPECT_TRUE(MeetsProcessorRequirements(CapableProcessor()));
}

TEST(ProcessorCheck, each_missing_feature_fails)
{
    // The "leaf 7" case leaves the feature bits set and lowers only the highest leaf, so the bits
    // must not count when their leaf is out of range.
    const struct
    {
        const char* missing;
        void (*remove)(ProcessorFeatures&);
    } cases[] = {
        {"leaf 7", [](ProcessorFeatures& f) { f.highestBasicLeaf = 6; }},
        {"MOVBE", [](ProcessorFeatures& f) { f.leaf1Ecx &= ~(1u << 22); }},
        {"FMA", [](ProcessorFeatures& f) { f.leaf1Ecx &= ~(1u << 12); }},
        {"AVX", [](ProcessorFeatures& f) { f.leaf1Ecx &= ~(1u << 28); }},
        {"BMI1", [](ProcessorFeatures& f) { f.leaf7Ebx &= ~(1u << 3); }},
        {"AVX2", [](ProcessorFeatures& f) { f.leaf7Ebx &= ~(1u << 5); }},
        {"BMI2", [](ProcessorFeatures& f) { f.leaf7Ebx &= ~(1u << 8); }},
        {"extended leaf 1", [](ProcessorFeatures& f) { f.highestExtendedLeaf = 0x80000000; }},
        {"LZCNT", [](ProcessorFeatures& f) { f.extendedLeaf1Ecx &= ~(1u << 5); }},
        {"LAHF in 64-bit mode", [](ProcessorFeatures& f) { f.extendedLeaf1Ecx &= ~1u; }},
        {"AVX state enabled by the system", [](ProcessorFeatures& f) { f.enabledRegisterState = 0x3; }},
        {"SSE state enabled by the system", [](ProcessorFeatures& f) { f.enabledRegisterState = 0x5; }},
    };
    for (const auto& test : cases)
    {
        // A new copy for each case, or an earlier removal would make the later ones fail too.
        ProcessorFeatures features = CapableProcessor();
        test.remove(features);
        EXPECT_FALSE(MeetsProcessorRequirements(features)) << "without " << test.missing;
    }
}

TEST(ProcessorCheck, only_exactly_1_forces_the_failure)
{
    EXPECT_TRUE(IsProcessorCheckForcedToFail("1"));
    // Null is replaced for the message because streaming a null character pointer is undefined.
    for (const char* value : {"1 ", "01", "true", "0", "10", "yes", "", static_cast<const char*>(nullptr)})
        EXPECT_FALSE(IsProcessorCheckForcedToFail(value)) << (value ? value : "(unset)");
}
