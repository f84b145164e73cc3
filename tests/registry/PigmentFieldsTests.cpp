/*
 * Checks the colour and bleed extension fields of a pigment gene. Colour goes from text through
 * the parser to a number, and the setter then decides whether the gene accepts it, so a number can
 * parse and still be refused. The extension fields share one flag, which a changed byte switches
 * on.
 */
#include <any>
#include <string>

#include <gtest/gtest.h>

#include "model/GameVersionRegistry.h"
#include "model/Genome.h"
#include "model/genes/PigmentGene.h"
#include "registry/FieldValueRefused.h"
#include "registry/GeneFieldRegistry.h"

namespace
{

const GeneFieldDefinition& Field(const std::string& key)
{
    GeneFieldRegistry& registry = GeneFieldRegistry::Instance();
    registry.Initialize();
    return *registry.FindField("PigmentGene", key);
}

TEST(PigmentFields, colour_texts_are_exact_names_or_numbers)
{
    const GeneFieldDefinition& color = Field("color");
    // Names match exactly, case and spaces included; other text is read as a leading number, so 2b
    // after a space gives 2, and text without a number or too large for the type gives 0, which is
    // also Red.
    const std::pair<const char*, std::int32_t> parses[] = {
        {"Red", 0},    {"Green", 1}, {"Blue", 2}, {"green", 0}, {"GREEN", 0},
        {"Green ", 0}, {" 2b", 2},   {"7", 7},    {"-4", -4},   {"99999999999", 0},
    };
    for (const auto& [text, number] : parses)
        EXPECT_EQ(std::any_cast<std::int32_t>(color.parser(text)), number) << '"' << text << '"';

    const std::pair<std::int32_t, const char*> names[] = {
        {0, "Red"}, {1, "Green"}, {2, "Blue"}, {7, "Unknown"}, {-1, "Unknown"}};
    for (const auto& [number, text] : names)
        EXPECT_EQ(color.formatter(number, nullptr), text) << number;
    // This formatter throws on a value of another type instead of returning an Invalid text.
    EXPECT_THROW(color.formatter(std::uint8_t{1}, nullptr), std::bad_any_cast);
}

// The DNA holds the three channels; anything else it would fold is refused.
TEST(PigmentFields, colour_is_one_of_the_three_channels)
{
    const GeneFieldDefinition& color = Field("color");
    PigmentGene gene;
    gene.SetColor(2);
    EXPECT_EQ(std::any_cast<std::int32_t>(color.getter(&gene)), 2);
    color.setter(&gene, std::int32_t{0});
    EXPECT_EQ(gene.GetColor(), 0);
    // 258 has 2 in its low byte, so folding it would give Blue; the gene keeps 0 instead.
    for (const std::int32_t refused : {3, 258, -1})
        EXPECT_THROW(color.setter(&gene, refused), FieldValueRefused) << refused;
    EXPECT_EQ(gene.GetColor(), 0);
}

TEST(PigmentFields, a_changed_extension_byte_turns_the_extension_on)
{
    // The extension is a DNA1 one.
    Genome genome;
    genome.SetGameVersion(GameVersionRegistry::Instance().GetC1());
    genome.AddGene(std::make_unique<PigmentGene>());
    PigmentGene& gene = static_cast<PigmentGene&>(*genome.GetGene(0));
    ASSERT_FALSE(gene.HasBleedExtension());
    // Writing back what was read adds no extension.
    Field("gext_swap").setter(&gene, Field("gext_swap").getter(&gene));
    Field("gext_rotation").setter(&gene, Field("gext_rotation").getter(&gene));
    EXPECT_FALSE(gene.HasBleedExtension());

    Field("gext_swap").setter(&gene, std::uint8_t{5});
    EXPECT_TRUE(gene.HasBleedExtension());
    EXPECT_EQ(gene.GetBleedSwap(), 5);
    Field("gext").setter(&gene, false);
    EXPECT_FALSE(gene.HasBleedExtension());
    // Switching the extension off leaves the swap byte at 5.
    EXPECT_EQ(gene.GetBleedSwap(), 5);
    Field("gext_rotation").setter(&gene, std::uint8_t{7});
    EXPECT_TRUE(gene.HasBleedExtension());
    EXPECT_EQ(gene.GetBleedRotation(), 7);
}

} // namespace
