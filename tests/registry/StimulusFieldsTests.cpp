/*
 * Checks the StimulusGene fields that share one feature byte: the whole byte as flag words, and
 * one bool field for each bit. The tests call the getters, setters and formatters of the
 * registry's definitions directly on genes. The last test puts genes into genomes and checks that
 * listings and comparisons show the bits without the byte.
 */
#include <algorithm>
#include <any>
#include <string>

#include <gtest/gtest.h>

#include "model/genes/StimulusGene.h"
#include "registry/GeneComparison.h"
#include "registry/GeneFieldRegistry.h"
#include "support/GeneBodies.h"

namespace
{

// Initializes the registry before each lookup, so no test depends on another having run. The key
// must be a registered one, because the result is dereferenced unchecked.
const GeneFieldDefinition& Field(const std::string& key)
{
    GeneFieldRegistry& registry = GeneFieldRegistry::Instance();
    registry.Initialize();
    return *registry.FindField("StimulusGene", key);
}

TEST(StimulusFields, features_print_as_flag_words)
{
    const GeneFieldDefinition& features = Field("features");
    // 5 is bits 0 and 2, which carry the first two words; 2 is bit 1 alone, so nothing is printed
    // for it.
    const std::pair<std::uint8_t, const char*> cases[] = {
        {0, "None"},
        {5, "Feature0 Feature1 "},
        // The neuron offset has no word.
        {2, "None"},
        {255, "Feature0 Feature1 OEResponse LearnDrive0 LearnDrive1 LearnDrive2 LearnDrive3 "},
    };
    for (const auto& [byte, text] : cases)
        EXPECT_EQ(features.formatter(byte, nullptr), text) << int{byte};
    EXPECT_THROW(features.formatter(std::int32_t{5}, nullptr), std::bad_any_cast);
}

TEST(StimulusFields, bit_fields_write_only_their_bit)
{
    struct Case
    {
        const char* key;
        std::uint8_t before;
        bool value;
        std::uint8_t after;
    };
    // Bits already set must survive: 3 with bit 2 added is 7, and 255 without bit 0 is 254.
    const Case cases[] = {
        {"silent3", 0, true, 64},      {"modulate_signal", 255, false, 254},
        {"offset_neuron", 0, true, 2}, {"oe_stimulus_response", 1, true, 9},
        {"silent1", 16, false, 0},     {"detected_asleep", 3, true, 7},
    };
    for (const Case& c : cases)
    {
        StimulusGene gene;
        gene.SetFeatures(c.before);
        Field(c.key).setter(&gene, c.value);
        EXPECT_EQ(gene.GetFeatures(), c.after) << c.key;
    }

    StimulusGene gene;
    // 9 is 1 + 8, so bits 0 and 3 read true and bit 2 reads false.
    Field("features").setter(&gene, std::uint8_t{9});
    EXPECT_TRUE(std::any_cast<bool>(Field("modulate_signal").getter(&gene)));
    EXPECT_TRUE(std::any_cast<bool>(Field("oe_stimulus_response").getter(&gene)));
    EXPECT_FALSE(std::any_cast<bool>(Field("detected_asleep").getter(&gene)));
}

TEST(StimulusFields, comparisons_name_the_bit_and_never_the_feature_byte)
{
    const auto left = PutInGenome(std::make_unique<StimulusGene>(), C3());
    const auto right = PutInGenome(std::make_unique<StimulusGene>(), C3());
    // 4 is bit 2 alone, so exactly one row may differ.
    static_cast<StimulusGene*>(right->gene)->SetFeatures(4);

    std::vector<std::string> changed;
    for (const FieldDifference& row : GetFieldDifferences(*left->gene, *right->gene))
    {
        EXPECT_NE(row.fieldName, "Features");
        if (row.differs)
            changed.push_back(row.fieldName);
    }
    EXPECT_EQ(changed, std::vector<std::string>{"Detected even if asleep"});

    for (const auto& [label, text] : GetFormattedFields(*left->gene))
        EXPECT_NE(label, "Features");
}

} // namespace
