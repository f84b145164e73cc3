/*
 * Turns a genome's gene list into a tree of organs with their receptors, emitters and reactions,
 * ending in a node of totals. BuildOrganTree walks the genes once in genome order: an organ gene
 * opens a group, and the member genes after it fall into that group until the next one opens.
 * FormatGeneItemText writes the line of each member gene, using the rate and chemical helpers.
 * Membership thus rests on gene order alone, and the position passed along must be the gene's
 * index in the genome.
 */
#include "view/pages/OrganTree.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "model/GameVersion.h"
#include "model/GeneDetailsText.h"
#include "model/GeneTypes.h"
#include "model/Genome.h"
#include "model/RateDescriptions.h"
#include "model/VersionNameData.h"
#include "model/genes/EmitterGene.h"
#include "model/genes/ReactionGene.h"
#include "model/genes/ReceptorGene.h"

namespace
{
// Rows that stand for no gene, such as headers and summaries, keep the gene id 0.
OrganTreeNode Node(std::string text, OrganTreeIcon icon = OrganTreeIcon::Information, std::uint64_t gene = 0,
                   bool organ = false)
{
    OrganTreeNode node;
    node.text = std::move(text);
    node.icon = icon;
    node.geneUniqueId = gene;
    node.isOrgan = organ;
    return node;
}

// Bits of a gene's flag byte; several may be set at once, so they are tested with a mask and not
// by equality.
constexpr std::uint8_t kFemaleOnly = 16;
constexpr std::uint8_t kMaleOnly = 8;
constexpr std::uint8_t kNotExpressed = 32;

int VersionNumber(const GameVersion* version)
{
    return version ? version->GetVersionNumber() : 3;
}

std::string ChemicalDetail(const GameVersion* version, int chemical)
{
    return "[Chem = " + GetChemicalName(chemical, version) + "] ";
}

std::uint8_t RateByte(float rate, int versionNumber)
{
    const double fraction = versionNumber < 3 ? rate : 1.0 - rate;
    const double value = std::trunc(255.0 * fraction + 0.5);
    // The clamp comes before the cast because converting an out-of-range double to a byte is
    // undefined.
    return static_cast<std::uint8_t>(std::clamp(value, 0.0, 255.0));
}
} // namespace

std::string FormatReactionTerm(const GameVersion* version, int chemical, int amount)
{
    // Chemical 0 marks an unused side of the reaction, so its amount is not shown.
    if (chemical == 0)
        return "<nothing>";
    return std::to_string(amount) + GetChemicalName(chemical, version);
}

std::string FormatOrganSummary(std::size_t emitters, std::size_t receptors, std::size_t reactions)
{
    return "Emitters: " + std::to_string(emitters) + ", Receptors: " + std::to_string(receptors) +
           ", Reactions: " + std::to_string(reactions) +
           " (Total: " + std::to_string(emitters + receptors + reactions) + ")";
}

std::string FormatGeneItemText(const Genome* genome, const Gene& gene, std::size_t position)
{
    const GameVersion* version = genome ? genome->GetGameVersion() : nullptr;
    std::string detail;
    if (const auto* receptor = dynamic_cast<const ReceptorGene*>(&gene))
        detail = ChemicalDetail(version, receptor->GetChemical());
    else if (const auto* emitter = dynamic_cast<const EmitterGene*>(&gene))
        detail = ChemicalDetail(version, emitter->GetChemical());
    else if (const auto* reaction = dynamic_cast<const ReactionGene*>(&gene))
    {
        // The clock rate is looked up by position, so a wrong position would describe the rate
        // with another organ's clock. Without a genome -1 is passed instead.
        const double clock =
            genome ? GetOwningOrganClockRate(genome, static_cast<std::int32_t>(position)) : -1.0;
        detail =
            FormatReactionTerm(version, reaction->GetReactant1Chemical(),
                               reaction->GetReactant1Proportion()) +
            " + " +
            FormatReactionTerm(version, reaction->GetReactant2Chemical(),
                               reaction->GetReactant2Proportion()) +
            " --> " +
            FormatReactionTerm(version, reaction->GetProduct1Chemical(), reaction->GetProduct1Proportion()) +
            " + " +
            FormatReactionTerm(version, reaction->GetProduct2Chemical(), reaction->GetProduct2Proportion()) +
            " (" +
            DescribeReactionRate(RateByte(reaction->GetRate(), VersionNumber(version)), version, clock) +
            ") ";
    }
    const std::uint8_t flags = gene.GetFlags();
    // Female is tested first and wins if both bits are set; neither bit gives "B".
    const char* sex = (flags & kFemaleOnly) ? "F " : (flags & kMaleOnly) ? "M " : "B ";
    std::string name = genome ? genome->GetGeneCaption(gene.GetType(), gene.GetSubtype(), gene.GetId()) : "";
    if (name.empty())
        name = "Gene " + std::to_string(gene.GetId());
    char number[24];
    // Three digits are a minimum: 7 becomes "007" and 1234 stays whole. The buffer has room for
    // the 20 digits of a 64-bit size.
    std::snprintf(number, sizeof number, "%03zu", position);
    return std::string("[") + number + "] - " + sex + detail + name;
}

// A null genome gives a tree without nodes, not even the totals.
OrganTree BuildOrganTree(const Genome* genome)
{
    OrganTree tree;
    if (!genome)
        return tree;
    const int version = VersionNumber(genome->GetGameVersion());
    std::size_t emitters = 0, receptors = 0, reactions = 0;
    std::size_t totalEmitters = 0, totalReceptors = 0, totalReactions = 0;
    // Points into tree.topLevel, whose growth can move the nodes, so it is valid only until the
    // next push there.
    OrganTreeNode* group = nullptr;
    // Header positions within the open group, by kind: receptors, emitters, reactions.
    long headers[3] = {-1, -1, -1};

    // Adds the group's counts as its last child. It must run before openGroup, which resets the
    // counters, and does nothing while no group is open.
    auto closeGroup = [&]
    {
        if (group)
            group->children.push_back(Node(FormatOrganSummary(emitters, receptors, reactions)));
    };
    auto openGroup = [&](OrganTreeNode node)
    {
        tree.topLevel.push_back(std::move(node));
        // Taken anew after the push, since the vector may have moved its nodes.
        group = &tree.topLevel.back();
        headers[0] = headers[1] = headers[2] = -1;
        emitters = receptors = reactions = 0;
        ++tree.groups;
    };

    const std::size_t count = genome->GetGeneCount();
    for (std::size_t position = 0; position < count; ++position)
    {
        const Gene* gene = genome->GetGene(position);
        if (!gene)
            continue;
        if (gene->HasTypeOf(GetGeneTypeInfo<OrganGene>()))
        {
            const bool notExpressed = (gene->GetFlags() & kNotExpressed) != 0;
            // From version 3 on an unexpressed organ opens no group, so the genes after it join
            // the group already open. In version 2 it opens one and is marked in its label; in
            // version 1 it is not marked.
            if (version >= 3 && notExpressed)
                continue;
            closeGroup();
            std::string label = genome->GetGeneCaption(3, 0, gene->GetId());
            if (label.empty())
                label = "Organ " + std::to_string(gene->GetId());
            if (version >= 2 && notExpressed)
                label += " (not expressed)";
            openGroup(Node(label, OrganTreeIcon::Organ, gene->GetUniqueID(), true));
            continue;
        }
        if (!IsOrganMemberGene(gene->GetType(), gene->GetSubtype()))
            continue;
        if (!group)
        {
            // Members ahead of the first organ are skipped in version 1 and count as outside
            // organs. Later versions collect them under "Body", which also adds one to the number
            // of groups.
            if (version < 2)
                continue;
            openGroup(Node("Body", OrganTreeIcon::Organ));
        }
        static const struct
        {
            const char* title;
            OrganTreeIcon icon;
        } kinds[] = {{"Receptors", OrganTreeIcon::Receptor},
                     {"Emitters", OrganTreeIcon::Emitter},
                     {"Reactions", OrganTreeIcon::Reaction}};
        // The subtype indexes kinds, headers and counters alike, so all three must keep the order
        // receptors, emitters, reactions.
        const std::size_t kind = gene->GetSubtype();
        if (headers[kind] < 0)
        {
            // Stored as an index and not a pointer, because adding another header can move the
            // children. Headers therefore appear in the order their kinds first occur.
            headers[kind] = static_cast<long>(group->children.size());
            group->children.push_back(Node(kinds[kind].title, kinds[kind].icon));
        }
        group->children[static_cast<std::size_t>(headers[kind])].children.push_back(
            Node(FormatGeneItemText(genome, *gene, position), kinds[kind].icon, gene->GetUniqueID()));
        std::size_t* counters[3][2] = {
            {&receptors, &totalReceptors}, {&emitters, &totalEmitters}, {&reactions, &totalReactions}};
        ++*counters[kind][0];
        ++*counters[kind][1];
        ++tree.genesInOrgans;
    }
    // The last group has no organ after it to close it. This must come before the totals are
    // pushed, which can invalidate the group pointer.
    closeGroup();

    OrganTreeNode summary = Node("Total genes in organ status");
    // The genes outside organs are what remains of the whole gene count, so organ genes themselves
    // and empty positions are among them.
    summary.children = {
        Node("Emitters: " + std::to_string(totalEmitters), OrganTreeIcon::Emitter),
        Node("Receptors: " + std::to_string(totalReceptors), OrganTreeIcon::Receptor),
        Node("Reactions: " + std::to_string(totalReactions), OrganTreeIcon::Reaction),
        Node("Total genes in organs: " + std::to_string(tree.genesInOrgans)),
        Node("Genes outside organs: " + std::to_string(count - tree.genesInOrgans)),
    };
    tree.topLevel.push_back(std::move(summary));
    tree.statusText = "Total genes in organs: " + std::to_string(tree.genesInOrgans) + " over " +
                      std::to_string(tree.groups) + " organs.";
    return tree;
}
