/*
 * Checks the tree that sorts a genome's receptors, emitters and reactions under organs, along with
 * its totals and item texts. The genome is read in order: an organ gene opens a new group, and the
 * genes after it belong there until the next one, so the order in which a test adds genes is part
 * of its input. The game version decides whether there is a Body group for genes before the first
 * organ and whether carried organs appear.
 */
#include <gtest/gtest.h>

#include "model/Genome.h"
#include "model/VersionNameData.h"
#include "model/genes/EmitterGene.h"
#include "model/genes/OrganGene.h"
#include "model/genes/ReactionGene.h"
#include "model/genes/ReceptorGene.h"
#include "support/GameVersions.h"
#include "view/pages/OrganTree.h"

namespace
{
// The raw pointer is taken before the move, which empties the unique_ptr. The genome then owns the
// gene, so the pointer may be used only while the genome keeps it.
template <typename GeneClass> GeneClass* Add(Genome& genome, std::uint8_t id, std::uint8_t flags = 0)
{
    auto gene = std::make_unique<GeneClass>();
    gene->SetId(id);
    gene->SetFlags(flags);
    GeneClass* raw = gene.get();
    genome.AddGene(std::move(gene));
    return raw;
}

// receptor, organ 4, female emitter of chemical 5, reaction, carried organ, receptor
void FillSmallGenome(Genome& genome)
{
    Add<ReceptorGene>(genome, 1);
    Add<OrganGene>(genome, 4);
    Add<EmitterGene>(genome, 2, 16)->SetChemical(5);
    Add<ReactionGene>(genome, 3);
    Add<OrganGene>(genome, 9, 32);
    Add<ReceptorGene>(genome, 6);
}

std::vector<std::string> TopTexts(const OrganTree& tree)
{
    std::vector<std::string> texts;
    for (const auto& node : tree.topLevel)
        texts.push_back(node.text);
    return texts;
}
} // namespace

TEST(OrganTree, genes_group_under_the_organ_before_them)
{
    Genome genome;
    genome.SetGameVersion(C2());
    FillSmallGenome(genome);
    const OrganTree tree = BuildOrganTree(&genome);
    EXPECT_EQ(TopTexts(tree), (std::vector<std::string>{"Body", "Organ 4", "Organ 9 (not expressed)",
                                                        "Total genes in organ status"}));
    const OrganTreeNode& organ = tree.topLevel[1];
    EXPECT_TRUE(organ.isOrgan);
    // Gene positions start at 0, so position 1 is the organ added second.
    EXPECT_EQ(organ.geneUniqueId, genome.GetGene(1)->GetUniqueID());
    ASSERT_EQ(organ.children.size(), 3u);
    EXPECT_EQ(organ.children[0].text, "Emitters");
    // The brackets hold the gene's position, padded to three digits, and the end of the text its
    // id. Both happen to be 2 here.
    EXPECT_EQ(organ.children[0].children[0].text,
              "[002] - F [Chem = " + GetChemicalName(5, C2()) + "] Gene 2");
    EXPECT_EQ(organ.children[1].text, "Reactions");
    EXPECT_EQ(organ.children[2].text, "Emitters: 1, Receptors: 0, Reactions: 1 (Total: 2)");
    EXPECT_FALSE(tree.topLevel[0].isOrgan);
    EXPECT_EQ(tree.topLevel[2].children.back().text, "Emitters: 0, Receptors: 1, Reactions: 0 (Total: 1)");

    const auto& totals = tree.topLevel.back().children;
    ASSERT_EQ(totals.size(), 5u);
    EXPECT_EQ(totals[1].text, "Receptors: 2");
    EXPECT_EQ(totals[3].text, "Total genes in organs: 4");
    // Of the six genes, four are counted in organs, including the receptor under Body. The two
    // left over are the organ genes themselves.
    EXPECT_EQ(totals[4].text, "Genes outside organs: 2");
    EXPECT_EQ(tree.statusText, "Total genes in organs: 4 over 3 organs.");
}

TEST(OrganTree, later_engine_drops_carried_organs_and_first_generation_has_no_body)
{
    Genome later;
    later.SetGameVersion(C3());
    FillSmallGenome(later);
    const OrganTree tree = BuildOrganTree(&later);
    EXPECT_EQ(TopTexts(tree), (std::vector<std::string>{"Body", "Organ 4", "Total genes in organ status"}));
    // The carried organ opens no group here, so the receptor after it falls to organ 4, which had
    // none under C2.
    EXPECT_EQ(tree.topLevel[1].children.back().text, "Emitters: 1, Receptors: 1, Reactions: 1 (Total: 3)");

    Genome first;
    first.SetGameVersion(C1());
    Add<ReceptorGene>(first, 1);
    // In C1 a receptor with no organ before it is not counted in any group.
    EXPECT_EQ(BuildOrganTree(&first).genesInOrgans, 0u);

    Genome empty;
    const OrganTree nothing = BuildOrganTree(&empty);
    EXPECT_EQ(TopTexts(nothing), std::vector<std::string>{"Total genes in organ status"});
    EXPECT_EQ(nothing.statusText, "Total genes in organs: 0 over 0 organs.");
    EXPECT_EQ(BuildOrganTree(nullptr).statusText, "No genome loaded");
}

TEST(OrganTree, item_texts)
{
    // Chemical 0 means no chemical, so the proportion of 2 is left out as well.
    EXPECT_EQ(FormatReactionTerm(C3(), 0, 2), "<nothing>");
    EXPECT_EQ(FormatReactionTerm(C3(), 3, 2), "2" + GetChemicalName(3, C3()));

    Genome genome;
    genome.SetGameVersion(C3());
    auto* reaction = Add<ReactionGene>(genome, 7, 8);
    reaction->SetReactant1Chemical(3);
    reaction->SetReactant1Proportion(2);
    const std::string text = FormatGeneItemText(&genome, *reaction, 1000);
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    // The part in parentheses stays unchecked except for its closing bracket.
    EXPECT_EQ(
        text.rfind("[1000] - M 2" + GetChemicalName(3, C3()) + " + <nothing> --> <nothing> + <nothing> (", 0),
        0u)
        << text;
    EXPECT_TRUE(text.ends_with(") Gene 7")) << text;
}
