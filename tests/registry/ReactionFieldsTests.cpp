/*
 * Checks the two section captions of a reaction gene, fields that exist for display and carry no
 * data. Each behaves like a normal field, with getter, setter, formatter and parser, yet none of
 * them changes the gene. The captions close the formatted list, while the comparison has no rows
 * for them.
 */
#include <algorithm>
#include <any>
#include <string>

#include <gtest/gtest.h>

#include "model/genes/ReactionGene.h"
#include "registry/GeneComparison.h"
#include "registry/GeneFieldRegistry.h"
#include "support/GeneBodies.h"

namespace
{

const GeneFieldDefinition& Field(const std::string& key)
{
    GeneFieldRegistry& registry = GeneFieldRegistry::Instance();
    registry.Initialize();
    return *registry.FindField("ReactionGene", key);
}

TEST(ReactionFields, section_captions_hold_no_gene_data)
{
    for (const char* key : {"reactants", "products"})
    {
        const GeneFieldDefinition& caption = Field(key);
        const std::string text = caption.displayName;
        ReactionGene gene;
        // The bytes are taken before the setters run, so the later comparison shows that neither
        // value was stored, whatever its type.
        const ByteVector image = gene.ToInternalBytes();
        EXPECT_EQ(std::any_cast<std::string>(caption.getter(&gene)), text);
        EXPECT_NO_THROW(caption.setter(&gene, std::int32_t{5}));
        EXPECT_NO_THROW(caption.setter(&gene, std::string("other")));
        EXPECT_EQ(gene.ToInternalBytes(), image);
        EXPECT_EQ(caption.formatter(std::any(), nullptr), text);
        EXPECT_EQ(std::any_cast<std::string>(caption.parser("")), "");
        EXPECT_EQ(std::any_cast<std::string>(caption.parser("anything")), "anything");
    }
}

TEST(ReactionFields, formatted_fields_end_with_the_captions_which_comparisons_skip)
{
    for (const GameVersion* version : {C1(), C2(), C3()})
    {
        const auto left = PutInGenome(std::make_unique<ReactionGene>(), version);
        const auto right = PutInGenome(std::make_unique<ReactionGene>(), version);
        // Chemical 12 in the right gene gives the comparison a difference to report under Reactant
        // 1.
        static_cast<ReactionGene*>(right->gene)->SetReactant1Chemical(12);

        const auto fields = GetFormattedFields(*left->gene);
        ASSERT_GE(fields.size(), 3u);
        EXPECT_EQ(fields[fields.size() - 3].first, "Rate");
        EXPECT_EQ(fields[fields.size() - 2], (std::pair<std::string, std::string>{"Reactants", "Reactants"}));
        EXPECT_EQ(fields.back(), (std::pair<std::string, std::string>{"Products", "Products"}));

        const auto rows = GetFieldDifferences(*left->gene, *right->gene);
        ASSERT_FALSE(rows.empty());
        // Rate stands just before the captions in the formatted list, so it comes last once they
        // are skipped.
        EXPECT_EQ(rows.back().fieldName, "Rate");
        const auto changed = std::ranges::find(rows, std::string("Reactant 1"), &FieldDifference::fieldName);
        // The assertion stops the test before an end iterator could be dereferenced.
        ASSERT_NE(changed, rows.end());
        EXPECT_TRUE(changed->differs);
        EXPECT_FALSE(Equals(*left->gene, *right->gene));
    }
}

} // namespace
