/*
 * Turns a gene's type, subtype and ID into the texts shown for it, and into integer keys under
 * which those texts can be cached. The display name prefers a caption from the genome and falls
 * back to a generated one. The category name and the type label come from separate tables, so one
 * kind of gene can be spelled differently in each. The detailed label and its key both ask
 * FindLabelDetail, which keeps them in step. Nothing is stored between calls, and an unknown type
 * or subtype gives a numbered or "Unknown" text instead of an error.
 */
#include "view/geneeditor/GeneNames.h"

#include <array>
#include <cstdio>
#include <string_view>
#include <utility>

#include "model/GameTables.h"
#include "model/GameVersion.h"
#include "model/Gene.h"
#include "model/GeneTypes.h"
#include "model/Genome.h"
#include "model/VersionNameData.h"
#include "model/genes/EmitterGene.h"
#include "model/genes/InitialConcentrationGene.h"
#include "model/genes/PoseGene.h"
#include "model/genes/ReceptorGene.h"

namespace
{
// The buffer holds 63 characters and the closing zero; snprintf cuts off anything longer. That
// suits the short formats here, which take only numbers, but not captions or other text of open
// length.
template <typename... Values> std::string Format(const char* format, Values... values)
{
    std::array<char, 64> buffer{};
    std::snprintf(buffer.data(), buffer.size(), format, values...);
    return buffer.data();
}

// The subtype is the index into these tables, so their order is fixed by the subtype numbers:
// subtype 4 of type 1 is "Initial Concentration".
constexpr std::array<std::string_view, 3> BrainNames{"Brain Lobe", "Brain Organ", "Brain Tract"};
constexpr std::array<std::string_view, 6> BiochemistryNames{
    "Receptor", "Emitter", "Reaction", "Half-lives", "Initial Concentration", "Neuro-emitter"};
constexpr std::array<std::string_view, 9> CreatureNames{"Stimulus", "Genus (Header)", "Appearance",
                                                        "Pose",     "Gait",           "Instinct",
                                                        "Pigment",  "Pigment Bleed",  "Facial Expression"};

// Indexed by subtype like the names above, yet worded on their own: subtype 3 of type 1 is
// "Half-lives" in a generated name and "Halflives" here.
constexpr std::array<std::string_view, 3> BrainCategories{"Brain: Lobe", "Brain: Organ", "Brain: Tract"};
constexpr std::array<std::string_view, 6> BiochemistryCategories{"Biochemistry: Receptor",
                                                                 "Biochemistry: Emitter",
                                                                 "Biochemistry: Reaction",
                                                                 "Biochemistry: Halflives",
                                                                 "Biochemistry: Initial Concentration",
                                                                 "Biochemistry: Neuroemitter"};
constexpr std::array<std::string_view, 9> CreatureCategories{
    "Creature: Stimulus", "Creature: Genus",         "Creature: Appearance",
    "Creature: Pose",     "Creature: Gait",          "Creature: Instinct",
    "Creature: Pigment",  "Creature: Pigment Bleed", "Creature: Facial Expression"};

// Null for a subtype past the end of the table, which callers turn into their fallback text. The
// pointer leads into a table that lives as long as the program, so it may be kept.
template <std::size_t Size>
const std::string_view* Lookup(const std::array<std::string_view, Size>& names, std::uint8_t subtype)
{
    return subtype < Size ? &names[subtype] : nullptr;
}

// A gene without a game version counts as generation 3, so callers need no null check of their
// own.
int GenomeVersionNumberOr3(const Gene& gene)
{
    const GameVersion* version = gene.GetGameVersion();
    return version ? version->GetVersionNumber() : 3;
}
} // namespace

std::string FormatGeneratedGeneName(const Gene& gene)
{
    const int id = gene.GetId();
    const int subtype = gene.GetSubtype();
    const std::string_view* name = nullptr;
    switch (gene.GetType())
    {
    case 0:
        // The assignment inside the condition is intended: a null result leaves the function with
        // the raw subtype number, so name is set whenever the switch is left by a break.
        if (!(name = Lookup(BrainNames, gene.GetSubtype())))
            return Format("%04d Brain gene %d", id, subtype);
        break;
    case 1:
        if (!(name = Lookup(BiochemistryNames, gene.GetSubtype())))
            return Format("%04d Biochemistry %d", id, subtype);
        break;
    case 2:
        if (!(name = Lookup(CreatureNames, gene.GetSubtype())))
            return Format("%04d Creature %d", id, subtype);
        break;
    case 3:
        return Format("%04d Organ", id);
    default:
        return Format("%04d Type %d.%d", id, static_cast<int>(gene.GetType()), subtype);
    }
    // ID 7 of type 0, subtype 0 gives "0007 " and then "Brain Lobe". The name is appended as a
    // string because a string_view can't be passed to a %s format.
    return Format("%04d ", id) + std::string(*name);
}

std::string FormatGeneDisplayName(const Gene* gene, const Genome* genome)
{
    if (!gene)
        return "Unknown gene";
    if (genome)
    {
        // An empty caption means there is none to show, so the generated name takes over.
        std::string caption = genome->GetGeneCaption(gene->GetType(), gene->GetSubtype(), gene->GetId());
        if (!caption.empty())
            return caption;
    }
    return FormatGeneratedGeneName(*gene);
}

std::string GetGeneTypeCategoryName(const Gene* gene)
{
    if (!gene)
        return "Unknown";
    const std::string_view* label = nullptr;
    switch (gene->GetType())
    {
    case 0:
        label = Lookup(BrainCategories, gene->GetSubtype());
        return label ? std::string(*label) : "Brain: Unknown";
    case 1:
        label = Lookup(BiochemistryCategories, gene->GetSubtype());
        return label ? std::string(*label) : "Biochemistry: Unknown";
    case 2:
        label = Lookup(CreatureCategories, gene->GetSubtype());
        return label ? std::string(*label) : "Creature: Unknown";
    case 3:
        return "Organ: Organ";
    default:
        return Format("Type %d: Subtype %d", static_cast<int>(gene->GetType()),
                      static_cast<int>(gene->GetSubtype()));
    }
}

namespace
{
// The value becomes one byte of the label key, so chemical 5 and pose 5 can't be taken for each
// other.
enum class LabelDetail : std::uint8_t
{
    None,
    Chemical,
    Pose
};

// What the detailed label names after the kind: a receptor's, emitter's or initial
// concentration's chemical, or a pose's number.
std::pair<LabelDetail, int> FindLabelDetail(const Gene& gene)
{
    // The kind is checked before the class, which costs more to ask.
    const int subtype = gene.GetSubtype();
    if (gene.GetType() == 1)
    {
        if (subtype == 0)
            if (const auto* receptor = dynamic_cast<const ReceptorGene*>(&gene))
                return {LabelDetail::Chemical, receptor->GetChemical()};
        if (subtype == 1)
            if (const auto* emitter = dynamic_cast<const EmitterGene*>(&gene))
                return {LabelDetail::Chemical, emitter->GetChemical()};
        if (subtype == 4)
            if (const auto* initial = dynamic_cast<const InitialConcentrationGene*>(&gene))
                return {LabelDetail::Chemical, initial->GetChemical()};
    }
    else if (gene.GetType() == 2 && subtype == 3)
    {
        if (const auto* pose = dynamic_cast<const PoseGene*>(&gene))
            return {LabelDetail::Pose, pose->GetPoseNumber()};
    }
    // Also reached when type and subtype fit but the object is of another class; label and key
    // then both go without a detail.
    return {LabelDetail::None, 0};
}
} // namespace

// Builds "type: subtype" and, when asked, adds the detail in brackets. Names of chemicals and
// poses are looked up for the gene's own game version, so the same number can read differently in
// another genome.
std::string FormatGeneTypeLabel(const Gene& gene, bool withDetail)
{
    const int type = gene.GetType();
    const int subtype = gene.GetSubtype();
    // Checked before the table is indexed; the type comes from the gene and may lie past the last
    // known name.
    if (type >= static_cast<int>(GeneTypeNames.size()))
        return Format("<unknown type %d>: <ignored %d>", type, subtype);

    std::string label = std::string(GeneTypeNames[static_cast<std::size_t>(type)]) + ": ";
    const GeneTypeInfo* info = FindGeneTypeInfo(gene.GetType(), gene.GetSubtype());
    // A known type with an unknown subtype keeps its type name and shows the subtype's number, and
    // can still be given a detail below.
    label += info ? std::string(info->subtypeName) : Format("<unknown id%d>", subtype);
    if (!withDetail)
        return label;

    const GameVersion* version = gene.GetGameVersion();
    std::string detail;
    const auto [kind, number] = FindLabelDetail(gene);
    if (kind == LabelDetail::Chemical)
        detail = GetChemicalName(number, version);
    else if (kind == LabelDetail::Pose)
    {
        detail = GetPoseName(number, version);
        // A pose without a name of its own is named by its number, which says nothing more.
        if (detail == std::to_string(number))
            detail.clear();
    }
    if (!detail.empty())
        label += " (" + detail + ")";
    return label;
}

// One byte each, from the top: type, subtype, kind of detail, number. A receptor (type 1, subtype
// 0) of chemical 35 gives 0x01000123, a pose gene (type 2, subtype 3) of pose 5 gives 0x02030205.
// The game version is not in the key, which is why keys of different genomes must not share a
// cache.
std::uint32_t GetGeneTypeLabelKey(const Gene& gene)
{
    const auto [kind, number] = FindLabelDetail(gene);
    // The mask keeps the number within the lowest byte, so it can't spill into the byte that holds
    // the kind.
    return static_cast<std::uint32_t>(gene.GetType()) << 24 |
           static_cast<std::uint32_t>(gene.GetSubtype()) << 16 | static_cast<std::uint32_t>(kind) << 8 |
           static_cast<std::uint32_t>(number & 0xff);
}

// Type 1, subtype 4, ID 7 gives 0x00010407. Editing a caption leaves the key as it was, so names
// cached under it have to be dropped when captions change.
std::uint32_t GetGeneDisplayNameKey(const Gene& gene)
{
    return static_cast<std::uint32_t>(gene.GetType()) << 16 |
           static_cast<std::uint32_t>(gene.GetSubtype()) << 8 | gene.GetId();
}

std::string GetGeneSwitchOnText(const Gene& gene)
{
    return GetLifeStageName(GenomeVersionNumberOr3(gene), gene.GetSwitchOn());
}
