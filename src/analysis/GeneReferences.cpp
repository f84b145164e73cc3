/*
 * Reads the lobe and pose fields of a gene into a list of GeneReference values, and words those
 * references for messages. CollectGeneReferences picks one branch by gene class and tags each
 * reference with a field key such as "Input1". DescribeReferenceField later parses that same key
 * back into a phrase, so the key spellings in the two functions must stay in step.
 * FormatMissingDependencyLine joins the field phrase with the target phrase, whose wording depends
 * on the game version of the genome.
 */
#include "analysis/GeneReferences.h"

#include "analysis/FindingText.h"
#include "model/GameVersion.h"
#include "model/Genome.h"
#include "model/genes/BrainLobeGene.h"
#include "model/genes/BrainTractGene.h"
#include "model/genes/EmitterGene.h"
#include "model/genes/GaitGene.h"
#include "model/genes/InstinctGene.h"
#include "model/genes/NeuroEmitterGene.h"
#include "model/genes/ReceptorGene.h"

namespace
{

// An instinct or neuro-emitter input holding this value names no lobe and yields no reference.
// Receptor, emitter and dendrite numbers are not tested against it.
constexpr std::uint8_t NoLobe = 255;
constexpr std::uint8_t BrainOrgan = 0;

// References built here are optional, so leaving them unresolved is not reported as missing. Tract
// ends and gait poses are built directly instead, because they are required.
GeneReference NumberReference(GeneReferenceKind kind, std::string key, std::uint8_t number, bool wraps)
{
    return {kind, std::move(key), number, true, wraps};
}

void AddTractEnd(std::vector<GeneReference>& references, const char* key, const std::string& lobeId)
{
    // An empty ID or one of four spaces means the tract end is unset; any other text becomes a
    // required reference.
    if (lobeId.empty() || lobeId == "    ")
        return;
    references.push_back({GeneReferenceKind::LobeById, key, lobeId, false, false});
}

} // namespace

std::vector<GeneReference> CollectGeneReferences(const Gene* gene)
{
    std::vector<GeneReference> references;
    if (const auto* tract = GeneOfClass<BrainTractGene>(gene))
    {
        AddTractEnd(references, "SrcLobeID", tract->sourceLobeId);
        AddTractEnd(references, "DstLobeID", tract->destinationLobeId);
    }
    else if (const auto* instinct = GeneOfClass<InstinctGene>(gene))
    {
        for (std::size_t i = 0; i < InstinctGene::InputCount; ++i)
        {
            // The key carries the slot index, not a running count: if slot 0 is unset and slot 1
            // holds 4, the single reference is "Input1".
            if (instinct->GetLobe(i) != NoLobe)
                references.push_back(NumberReference(GeneReferenceKind::LobeByNumber,
                                                     "Input" + std::to_string(i), instinct->GetLobe(i),
                                                     false));
        }
    }
    else if (const auto* neuroEmitter = GeneOfClass<NeuroEmitterGene>(gene))
    {
        for (std::size_t i = 0; i < NeuroEmitterGene::InputCount; ++i)
        {
            if (neuroEmitter->GetLobe(i) != NoLobe)
                references.push_back(NumberReference(GeneReferenceKind::LobeByTissue,
                                                     "LobeId" + std::to_string(i), neuroEmitter->GetLobe(i),
                                                     false));
        }
    }
    else if (const auto* receptor = GeneOfClass<ReceptorGene>(gene))
    {
        // The tissue byte names a lobe only when the organ is the brain; for other organs the gene
        // makes no reference at all.
        if (receptor->GetOrgan() == BrainOrgan)
            references.push_back(NumberReference(GeneReferenceKind::LobeByTissue, "ReceptorTissue",
                                                 receptor->GetTissue(), true));
    }
    else if (const auto* emitter = GeneOfClass<EmitterGene>(gene))
    {
        if (emitter->GetOrgan() == BrainOrgan)
            references.push_back(NumberReference(GeneReferenceKind::LobeByTissue, "EmitterTissue",
                                                 emitter->GetTissue(), true));
    }
    else if (const auto* lobe = GeneOfClass<BrainLobeGene>(gene))
    {
        const GameVersion* version = lobe->GetGameVersion();
        // Dendrite sources count as references only for versions 1 and 2; a lobe without a version
        // gives an empty list as well.
        if (!version || version->GetVersionNumber() > 2)
            return references;
        for (std::size_t i = 0; i < BrainLobeGene::DendriteTypeCount; ++i)
        {
            const BrainLobeDendriteData& dendrite = lobe->dendrites[i];
            // A dendrite type with a maximum count of zero is unused, so its source byte is
            // ignored.
            if (dendrite.maxCount != 0)
                references.push_back(NumberReference(GeneReferenceKind::LobeByTissue,
                                                     "Dendrite" + std::to_string(i) + "Source",
                                                     dendrite.source, true));
        }
    }
    else if (const auto* gait = GeneOfClass<GaitGene>(gene))
    {
        for (int i = 0; i < GaitGene::PoseCount; ++i)
        {
            // GetPose counts from 1 while the key counts from 0. The first zero ends the sequence:
            // poses 5, 7, 0, 9 give "Pose0" and "Pose1", and the 9 is not looked at.
            const std::uint8_t pose = gait->GetPose(i + 1);
            if (pose == 0)
                break;
            references.push_back(
                {GeneReferenceKind::PoseByNumber, "Pose" + std::to_string(i), pose, false, false});
        }
    }
    return references;
}

// Tries the four fixed keys, then the numbered patterns, and returns an unrecognised key
// unchanged.
std::string DescribeReferenceField(std::string_view fieldKey)
{
    // Keys ending in a digit: the phrase numbers the field from 1.
    struct NumberedField
    {
        std::string_view prefix;
        std::string_view suffix;
        std::string_view phrase;
        int count;
    };
    static constexpr NumberedField numberedFields[] = {
        {"Input", "", "instinct input ", 3},
        {"LobeId", "", "neuroemitter lobe ", 3},
        {"Pose", "", "gait position ", 8},
        {"Dendrite", "Source", "dendrite type ", 2},
    };
    if (fieldKey == "SrcLobeID")
        return "source lobe";
    if (fieldKey == "DstLobeID")
        return "destination lobe";
    if (fieldKey == "ReceptorTissue")
        return "receptor brain lobe";
    if (fieldKey == "EmitterTissue")
        return "emitter brain lobe";
    for (const NumberedField& field : numberedFields)
    {
        // The exact length leaves room for one digit, so "Input12" does not match.
        // "Dendrite1Source" has 8 + 1 + 6 = 15 characters and becomes "dendrite type 2 source
        // lobe".
        const std::size_t length = field.prefix.size() + 1 + field.suffix.size();
        if (fieldKey.size() != length || !fieldKey.starts_with(field.prefix) ||
            !fieldKey.ends_with(field.suffix))
            continue;
        // A character that is no digit falls outside the range too, as does "Pose8", since gait
        // positions run from 0 to 7.
        const int digit = fieldKey[field.prefix.size()] - '0';
        if (digit < 0 || digit >= field.count)
            continue;
        std::string phrase(field.phrase);
        phrase += std::to_string(digit + 1);
        if (!field.suffix.empty())
            phrase += " source lobe";
        return phrase;
    }
    return std::string(fieldKey);
}

std::string FormatMissingDependencyLine(const GeneReference& reference, const Genome* genome)
{
    return "Missing " + DescribeReferenceTarget(reference, genome) + " (required by " +
           DescribeReferenceField(reference.fieldKey) + ")";
}

std::string DescribeReferenceTarget(const GeneReference& reference, const Genome* genome)
{
    switch (reference.kind)
    {
    case GeneReferenceKind::LobeById:
        return "Brain Lobe with ID '" + EscapeDnaText(reference.GetText()) + "'";
    case GeneReferenceKind::LobeByTissue:
    case GeneReferenceKind::LobeByNumber:
    {
        // Without a genome or a version the tissue wording is used. The number is printed as
        // stored, before any wrapping by the lobe count.
        const GameVersion* version = genome ? genome->GetGameVersion() : nullptr;
        const std::string number = std::to_string(reference.GetNumber());
        if (version && version->GetVersionNumber() < 3)
            return "Brain Lobe number " + number;
        return "Brain Lobe with Tissue ID " + number;
    }
    case GeneReferenceKind::PoseByNumber:
        return "Pose with number " + std::to_string(reference.GetNumber());
    }
    // Reached only if kind holds a value outside the enumerators.
    return "";
}
