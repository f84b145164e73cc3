/*
 * Tests the registered fields of the appearance gene, which give region, variety and genus their
 * texts, limits and setters for each generation. FieldProbe joins a gene to the field definitions
 * of one generation, and its calls go through those definitions by key. The same number can have
 * another text in another generation, and the same text another number, so formatting and parsing
 * have a table each. Values travel as std::any, which makes the exact integer type part of each
 * field's contract.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/genes/AppearanceGene.h"
#include "support/RegisteredFields.h"

namespace
{

using Appearance = FieldProbe<AppearanceGene>;

struct FormatCase
{
    int generation;
    const char* key;
    std::int32_t number;
    const char* text;
};

struct ParseCase
{
    int generation;
    const char* key;
    const char* text;
    std::int32_t number;
};

TEST(AppearanceFields, values_are_named_by_the_generation)
{
    // Generation 2 names varieties by letter up to 25, "Z-", and then falls back to decimal.
    // Generation 3 goes on in hex, so 26 is "26" in one and "1A" in the other.
    const FormatCase cases[] = {
        {1, "region", 4, "Tail + create"}, {2, "region", 4, "Tail + create"},
        {3, "region", 4, "Tail"},          {3, "region", 5, "Hair"},
        {2, "region", 5, "Unknown (5)"},   {1, "variety", 0, "0/only"},
        {1, "variety", 5, "5-"},           {1, "variety", 7, "7-"},
        {1, "variety", 12, "12"},          {2, "variety", 3, "D-"},
        {2, "variety", 25, "Z-"},          {2, "variety", 26, "26"},
        {2, "variety", 30, "30"},          {3, "variety", 25, "Z-"},
        {3, "variety", 26, "1A"},          {3, "variety", 254, "FE"},
        {3, "variety", 255, "FF"},         {2, "genus", 4, "Female Norn parts (4)"},
        {3, "genus", 4, "Norn (4)"},       {2, "genus", 1, "Grendel"},
        {2, "genus", 9, "Unknown (9)"},    {3, "genus", 9, "Unknown (9)"},
    };
    for (const FormatCase& c : cases)
    {
        const Appearance appearance(c.generation);
        EXPECT_EQ(appearance.Format(c.key, c.number), c.text)
            << c.generation << " " << c.key << " " << c.number;
    }
    // The number 1 is fine, but variety is held as std::int32_t and std::any_cast does not convert
    // between integer types.
    EXPECT_THROW(Appearance(3).Format("variety", std::uint8_t{1}), std::bad_any_cast);
}

TEST(AppearanceFields, texts_are_read_by_the_generation)
{
    // Generation 3 reads bare digits as hex, so "10" is 16 there and 10 in generation 2. A text
    // that matches nothing in its generation gives 0, as "Hair" does in generation 2, and so does
    // a letter in the wrong case. "Tail" without "+ create" is still accepted where the long name
    // is used.
    const ParseCase cases[] = {
        {1, "region", "Tail", 4},
        {1, "region", "Tail + create", 4},
        {2, "region", "Hair", 0},
        {3, "region", "Tail", 4},
        {3, "region", "Hair", 5},
        {3, "region", "Tail + create", 0},
        {3, "region", "3", 3},
        {1, "variety", "5-", 5},
        {1, "variety", "7-", 7},
        {1, "variety", "0/only", 0},
        {1, "variety", "0-", 0},
        {1, "variety", "only", 0},
        {1, "variety", "12", 12},
        {2, "variety", "C-", 2},
        {2, "variety", "D-", 3},
        {2, "variety", "d-", 0},
        {2, "variety", "10", 10},
        {3, "variety", "1A", 26},
        {3, "variety", "0x1A", 26},
        {3, "variety", "10", 16},
        {3, "variety", "FF", 255},
        {3, "variety", "Z-", 25},
        {3, "variety", "zz", 0},
        {2, "genus", "Norn (4)", 0},
        {2, "genus", "Female Norn parts (4)", 4},
        {3, "genus", "Norn (4)", 4},
        {3, "genus", "Ettin", 2},
    };
    for (const ParseCase& c : cases)
    {
        const Appearance appearance(c.generation);
        EXPECT_EQ(appearance.ParseAs<std::int32_t>(c.key, c.text), c.number)
            << c.generation << " " << c.key << " " << c.text;
    }
}

TEST(AppearanceFields, each_generation_gets_its_own_definitions)
{
    const GeneFieldRegistry& registry = GeneFieldRegistry::Instance();
    // Joins each key to its highest value, such as "region 4", so one comparison covers the fields
    // present, their order and their limits. The group test keeps out fields that the gene has
    // outside Appearance.
    const auto labelsOf = [&registry](int generation)
    {
        std::vector<std::string> keys;
        for (const GeneFieldDefinition& definition :
             registry.GetFieldsForVersion("AppearanceGene", generation))
        {
            if (definition.group == "Appearance")
                keys.push_back(definition.key + " " + std::to_string(static_cast<int>(definition.maxValue)));
        }
        return keys;
    };
    GeneFieldRegistry::Instance().Initialize();
    EXPECT_EQ(labelsOf(1), (std::vector<std::string>{"region 4", "variety 9"}));
    EXPECT_EQ(labelsOf(2), (std::vector<std::string>{"region 4", "variety 25", "genus 4"}));
    EXPECT_EQ(labelsOf(3), (std::vector<std::string>{"region 5", "variety 254", "genus 4"}));

    const Appearance dna3(3);
    // Choices run from 0 to 254, so 255 can be formatted as "FF" but is not offered, and the
    // setter refuses it too.
    EXPECT_EQ(dna3.Field("variety").choices.size(), 255u);
    EXPECT_EQ(dna3.Field("variety").choices.at(26), "1A");
    EXPECT_EQ(Appearance(1).Field("variety").choices.at(9), "9-");
    EXPECT_EQ(Appearance(2).Field("genus").choices.at(4), "Female Norn parts (4)");
}

TEST(AppearanceFields, setters_take_only_what_the_dna_holds)
{
    Appearance appearance;
    // Cut down to a byte, 300 would be stored as 44, so the setter has to refuse it before
    // narrowing.
    EXPECT_THROW(appearance.Set("variety", std::int32_t{300}), FieldValueRefused);
    EXPECT_THROW(appearance.Set("variety", std::int32_t{255}), FieldValueRefused);
    appearance.Set("variety", std::int32_t{254});
    EXPECT_EQ(appearance.gene->GetVariety(), 254);
    appearance.Set("region", std::int32_t{5});
    EXPECT_EQ(appearance.GetAs<std::int32_t>("region"), 5);
    // A value of the wrong type throws before anything is stored, and the region stays 5.
    EXPECT_THROW(appearance.Set("region", std::uint8_t{1}), std::bad_any_cast);
    EXPECT_EQ(appearance.gene->GetRegion(), 5);
}

} // namespace
