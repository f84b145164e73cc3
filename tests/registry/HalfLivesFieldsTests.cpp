/*
 * Checks how the registry presents a half-lives gene. The whole table is one field without a
 * parser, whose getter hands out a pointer into the gene; the selected entry is a second field
 * that reads 0 and whose setter leaves the tested entry alone. Neither appears in the formatted
 * list. The tests reach their definitions through Registry(), which initializes the shared
 * instance before any lookup.
 */
#include <any>
#include <array>
#include <string>

#include <gtest/gtest.h>

#include "model/genes/HalfLivesGene.h"
#include "registry/GeneFieldRegistry.h"
#include "support/GeneBodies.h"

namespace
{

using Table = const std::array<float, 256>*;

GeneFieldRegistry& Registry()
{
    GeneFieldRegistry& registry = GeneFieldRegistry::Instance();
    registry.Initialize();
    return registry;
}

TEST(HalfLivesFields, the_table_field_is_a_view_of_the_gene)
{
    const GeneFieldDefinition& table = *Registry().FindField("HalfLivesGene", "half_lives");
    HalfLivesGene gene;
    const std::any first = table.getter(&gene);
    const std::any second = table.getter(&gene);
    EXPECT_EQ(std::any_cast<Table>(first), std::any_cast<Table>(second));
    gene.SetHalfLife(7, 0.25f);
    // The pointer was fetched before SetHalfLife ran, so reading 0.25 through it shows that the
    // getter copies nothing; it is valid only while the gene lives.
    EXPECT_EQ((*std::any_cast<Table>(first))[7], 0.25f);

    EXPECT_EQ(table.formatter(first, &gene), "256 Chemical Half-Lives");
    EXPECT_EQ(table.formatter(std::any(), nullptr), "256 Chemical Half-Lives");
    EXPECT_FALSE(table.parser);
}

TEST(HalfLivesFields, the_selected_chemical_reads_zero_whatever_the_table)
{
    const GeneFieldDefinition& selected = *Registry().FindField("HalfLivesGene", "half_life");
    HalfLivesGene gene;
    gene.SetHalfLife(0, 0.5f);
    const std::any value = selected.getter(&gene);
    EXPECT_EQ(std::any_cast<std::uint8_t>(value), 0);
    EXPECT_EQ(selected.formatter(value, &gene), "0");
    selected.setter(&gene, std::uint8_t{9});
    // Entry 0 keeps 0.5 after the setter was handed 9.
    EXPECT_EQ(gene.GetHalfLife(0), 0.5f);
}

TEST(HalfLivesFields, the_registry_lists_none_of_the_class_fields)
{
    const auto placed = PutInGenome(std::make_unique<HalfLivesGene>(), C3());
    const auto fields = Registry().GetFormattedFields(placed->gene);
    // The eight header fields that are not flag bits.
    ASSERT_EQ(fields.size(), 8u);
    EXPECT_EQ(fields.back().first, "Do Not Express (Carry)");
    for (const auto& [label, text] : fields)
    {
        EXPECT_NE(label, "Chemical Half-Lives");
        EXPECT_NE(label, "Half life of selected chemical");
    }
}

} // namespace
