#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <variant>
#include <vector>

class Gene;
class Genome;

// Genes refer to one another only through brain lobes and poses: tracts name lobes by their
// four-character ID; instincts, neuro-emitters, brain receptors and emitters and DNA1/DNA2 dendrites
// name them by number; gaits name poses by number. Every operation here only reads the genes and
// the genome; results list genes in a fixed order that never depends on where they live in memory.

enum class GeneReferenceKind : std::int32_t
{
    // The lobes whose lobe ID equals the text.
    LobeById = 0,
    // DNA3: the lobes of that tissue byte; DNA1/DNA2: the lobe at that position of the lobe order.
    LobeByTissue = 1,
    // As LobeByTissue, with the DNA3 decision and attention lobes also naming the verb and noun lobes.
    LobeByNumber = 2,
    // The poses of that pose number.
    PoseByNumber = 3,
};

// One reference that one gene makes.
struct GeneReference
{
    GeneReferenceKind kind = GeneReferenceKind::LobeById;
    // The referring field ("SrcLobeID", "Input1", "Pose0" ...).
    std::string fieldKey;
    // The text for LobeById, the number for the other kinds.
    std::variant<std::string, std::uint8_t> value;
    // An unsatisfied optional reference is not reported as missing.
    bool optional = false;
    // DNA1/DNA2: the number is taken modulo the number of lobes the engine lays out.
    bool wraps = false;

    // Asking a reference for the alternative it does not hold throws std::bad_variant_access.
    const std::string& GetText() const { return std::get<std::string>(value); }
    std::uint8_t GetNumber() const { return std::get<std::uint8_t>(value); }
};

using GeneSet = std::unordered_set<const Gene*>;

// The references of a gene in field order; empty for a null gene.
std::vector<GeneReference> CollectGeneReferences(const Gene* gene);
// The phrase messages use for a referring field ("source lobe", "gait position 3" ...).
std::string DescribeReferenceField(std::string_view fieldKey);
// The phrase messages use for what a reference names; the genome may be null.
std::string DescribeReferenceTarget(const GeneReference& reference, const Genome* genome);
// The missing-dependency line of a reference: "Missing " + target + " (required by " + field + ")".
std::string FormatMissingDependencyLine(const GeneReference& reference, const Genome* genome);
