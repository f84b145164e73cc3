/*
 * Checks the header fields that a gene class shares with other classes, using a probe class
 * registered for the purpose. Field definitions are fetched by key, and their getters, setters,
 * formatters and parsers are called directly on a probe gene. The tests cover which fields a
 * generation has and in what order, how the flag fields share one byte, and how values of a wrong
 * type are refused. Values travel as std::any, so the exact type matters in each call.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "registry/GeneFieldRegistry.h"
#include "support/ProbeGene.h"

namespace
{

const std::string ProbeClass = "HeaderProbeGene";

const GeneFieldDefinition& Field(const std::string& key)
{
    // Registering before each lookup lets a test run alone, so repeating the registration has to
    // be harmless.
    RegisterProbeClass(ProbeClass);
    const GeneFieldDefinition* definition = GeneFieldRegistry::Instance().FindField(ProbeClass, key);
    // Throwing here names the missing key and spares the callers a null check before they use the
    // definition.
    if (!definition)
        throw std::logic_error("no header field " + key);
    return *definition;
}

std::vector<std::string> HeaderKeys(int generation)
{
    RegisterProbeClass(ProbeClass);
    std::vector<std::string> keys;
    for (const GeneFieldDefinition& definition :
         GeneFieldRegistry::Instance().GetFieldsForVersion(ProbeClass, generation))
    {
        // Drops the probe's own fields, which stand in the group "Probe", and keeps the registry's
        // order.
        if (definition.group == "Header")
            keys.push_back(definition.key);
    }
    return keys;
}

TEST(CommonHeaderFields, every_generation_gets_its_header_fields_in_order)
{
    EXPECT_EQ(HeaderKeys(1),
              (std::vector<std::string>{"switch_on", "mutability", "is_mutable", "is_duplicable",
                                        "is_removable", "is_male_only", "is_female_only", "gene_id",
                                        "generation", "sex_restriction"}));
    EXPECT_EQ(HeaderKeys(2), (std::vector<std::string>{
                                 "switch_on", "mutability", "is_mutable", "is_duplicable", "is_removable",
                                 "is_male_only", "is_female_only", "is_ignored", "gene_id", "generation",
                                 "mutability_degree", "sex_restriction", "do_not_express"}));
    // Generation 3 has one field more than the 13 of generation 2. It sits at index 11, right
    // after mutability_degree, and pushes the two read-only fields back by one.
    EXPECT_EQ(HeaderKeys(3).size(), 14u);
    EXPECT_EQ(HeaderKeys(3)[11], "expression_variant");
}

TEST(CommonHeaderFields, class_list_begins_with_the_header)
{
    RegisterProbeClass(ProbeClass);
    const auto fields = GeneFieldRegistry::Instance().GetClassFields(ProbeClass);
    // Guards the reads below: the 14 header fields take indexes 0 to 13, so index 14 must exist to
    // hold the first probe field.
    ASSERT_GT(fields.size(), 14u);
    EXPECT_EQ(fields[0].key, "switch_on");
    EXPECT_EQ(fields[13].key, "do_not_express");
    EXPECT_EQ(fields[14].group, "Probe");
}

TEST(CommonHeaderFields, flag_fields_set_their_bit_and_keep_the_sexes_apart)
{
    struct Case
    {
        const char* key;
        std::uint8_t before;
        std::any value;
        std::uint8_t after;
    };
    // Setting one sex clears the other and keeps the remaining bits: 9 is 8 + 1, and choosing
    // female gives 16 + 1 = 17. Clearing a sex removes its own bit alone, so 24 becomes 16. The
    // mutability field replaces the whole byte.
    const Case cases[] = {
        {"is_male_only", 16, true, 8},
        {"is_female_only", 9, true, 17},
        {"is_female_only", 17, false, 1},
        {"is_male_only", 24, false, 16},
        {"is_mutable", 7, false, 6},
        {"is_duplicable", 0, true, 2},
        {"is_removable", 0, true, 4},
        {"is_ignored", 0, true, 32},
        {"mutability", 0, std::uint8_t{255}, 255},
    };
    for (const Case& c : cases)
    {
        ProbeGene gene(ProbeClass);
        gene.SetFlags(c.before);
        Field(c.key).setter(&gene, c.value);
        EXPECT_EQ(gene.GetFlags(), c.after) << c.key << " on " << int(c.before);
        // The mutability row carries a byte, and casting that to bool would throw, so only the
        // flag rows are read back here.
        if (c.value.type() == typeid(bool))
        {
            EXPECT_EQ(std::any_cast<bool>(Field(c.key).getter(&gene)), std::any_cast<bool>(c.value)) << c.key;
        }
    }
}

TEST(CommonHeaderFields, flag_texts)
{
    // Each name brings a trailing space, which the expected texts keep. Bit 64 has no name, so a
    // byte with that bit alone reads as "None", just like 0.
    const std::pair<std::uint8_t, const char*> mutability[] = {
        {255, "Mutable Duplicable Cut Male-only Female-only Do not express "},
        {7, "Mutable Duplicable Cut "},
        {0, "None"},
        {64, "None"},
    };
    ProbeGene gene(ProbeClass);
    const GeneFieldDefinition& flags = Field("mutability");
    for (const auto& [byte, text] : mutability)
    {
        gene.SetFlags(byte);
        EXPECT_EQ(flags.formatter(flags.getter(&gene), &gene), text) << int(byte);
    }

    const std::tuple<const char*, std::uint8_t, const char*> readOnly[] = {
        {"sex_restriction", 24, "Male only"}, {"sex_restriction", 16, "Female only"},
        {"sex_restriction", 0, "Both"},       {"do_not_express", 32, "Yes"},
        {"do_not_express", 0, "No"},
    };
    for (const auto& [key, byte, text] : readOnly)
    {
        const GeneFieldDefinition& field = Field(key);
        gene.SetFlags(byte);
        EXPECT_EQ(field.formatter(field.getter(&gene), &gene), text) << key << " " << int(byte);
        EXPECT_TRUE(field.readOnly);
        EXPECT_FALSE(field.setter);
    }
}

TEST(CommonHeaderFields, header_bytes_cross_as_bytes_and_refuse_other_types)
{
    ProbeGene gene(ProbeClass);
    for (const char* key : {"switch_on", "gene_id", "generation", "mutability_degree", "expression_variant"})
    {
        Field(key).setter(&gene, std::uint8_t{5});
        EXPECT_EQ(std::any_cast<std::uint8_t>(Field(key).getter(&gene)), 5) << key;
        // The snapshot is taken after the valid write of 5, so the comparison shows that the
        // refused 6 left no trace.
        const ByteVector before = gene.ToInternalBytes();
        // std::any_cast does not convert between number types, so a 32-bit 6 is refused although
        // it would fit in a byte.
        EXPECT_THROW(Field(key).setter(&gene, std::int32_t{6}), std::bad_any_cast) << key;
        EXPECT_EQ(gene.ToInternalBytes(), before) << key;
    }
    EXPECT_THROW(Field("is_mutable").setter(&gene, std::uint8_t{1}), std::bad_any_cast);
    EXPECT_THROW(Field("mutability").formatter(true, &gene), std::bad_any_cast);
    EXPECT_THROW(Field("sex_restriction").formatter(std::uint8_t{1}, &gene), std::bad_any_cast);
}

TEST(CommonHeaderFields, switch_on_is_named_by_the_genome_generation)
{
    const GeneFieldDefinition& switchOn = Field("switch_on");
    // The number is the generation of the genome that holds the gene, and stage 2 is "Youth" in
    // generation 1. With 0 the gene belongs to no such genome and gets the general name
    // "Adolescent".
    const PlacedProbe dna1 = MakePlacedProbe(1, ProbeClass);
    const PlacedProbe loose = MakePlacedProbe(0, ProbeClass);
    EXPECT_EQ(switchOn.formatter(std::uint8_t{2}, dna1.gene), "Youth");
    EXPECT_EQ(switchOn.formatter(std::uint8_t{2}, loose.gene), "Adolescent");

    // The parser receives text without a gene, so it cannot depend on the generation. Digits are
    // accepted as well as names, and "Old" and "Senior" both give stage 5.
    const std::pair<const char*, std::uint8_t> parses[] = {
        {"Adolescent", 2}, {"Senior", 5}, {"4", 4}, {"Old", 5}};
    for (const auto& [text, stage] : parses)
        EXPECT_EQ(std::any_cast<std::uint8_t>(switchOn.parser(text)), stage) << text;
    // 300 does not fit in a byte and is clamped to 255; wrapping would give 44.
    EXPECT_EQ(std::any_cast<std::uint8_t>(Field("gene_id").parser("300")), 255);
}

} // namespace
