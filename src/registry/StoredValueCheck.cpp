#include "registry/StoredValueCheck.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/DnaFormat.h"
#include "model/GameVersion.h"
#include "model/GameVersionRegistry.h"
#include "model/Gene.h"
#include "model/Genome.h"
#include "model/GenomeReader.h"
#include "model/GenomeWriter.h"
#include "registry/FieldValueRefused.h"
#include "utils/AsciiText.h"

namespace
{

// Half the finest step of a fraction byte (the signed fractions' 1/124), so that a typed
// fraction snaps to its byte and anything further off is refused.
constexpr float FractionTolerance = 0.5f / 124.0f + 1e-6f;

// A gene as its generation's DNA holds it: written alone and read back into a genome of its own.
struct ReadBack
{
    Genome genome;
    const Gene* gene = nullptr;
    std::vector<GeneticError> errors;
};

std::unique_ptr<ReadBack> WriteAndReadBack(const Gene& gene, const GameVersion& version)
{
    const std::string marker = version.HasFileMarker() ? version.GetFileMarker() : "";
    ByteVector image(marker.begin(), marker.end());
    const ByteVector dna = SerializeGeneDNA(gene, &version);
    image.insert(image.end(), dna.begin(), dna.end());
    for (const char c : {'g', 'e', 'n', 'd'})
        image.push_back(static_cast<std::uint8_t>(c));

    auto result = std::make_unique<ReadBack>();
    GenomeReader reader;
    try
    {
        if (!reader.LoadFromBytes(std::move(image), result->genome) || result->genome.GetGeneCount() != 1)
            return nullptr;
    }
    catch (const std::exception&)
    {
        return nullptr;
    }
    result->gene = result->genome.GetGene(0);
    for (const auto& [position, group] : reader.GetGeneticErrors().GetGroups())
        result->errors.insert(result->errors.end(), group.errors.begin(), group.errors.end());
    return result;
}

// The first error of the copy's read that the gene's own read did not have.
const GeneticError* NewError(const std::vector<GeneticError>& copy, const std::vector<GeneticError>& own)
{
    for (const GeneticError& error : copy)
    {
        const bool known =
            std::any_of(own.begin(), own.end(),
                        [&](const GeneticError& other) { return other.fieldName == error.fieldName; });
        if (!known)
            return &error;
    }
    return nullptr;
}

// What the check needs of its field, shared by every copy of the definition.
struct CheckedField
{
    GeneFieldDefinition::Setter set;
    GeneFieldDefinition::Getter get;
    GeneFieldDefinition::Formatter format;
    std::string label;
};

// The value as the field shows it; texts in quotes, so that blanks and empty texts show.
std::string Shown(const CheckedField& field, const std::any& value, const Gene* gene)
{
    try
    {
        if (const auto* text = std::any_cast<std::string>(&value))
            return "\"" + *text + "\"";
        if (field.format)
            return field.format(value, gene);
    }
    catch (const std::exception&)
    {
    }
    return "this value";
}

// Both fractions and within the snapping distance: the DNA's own value stands for the typed one.
bool IsSnappedFraction(const std::any& held, const std::any& read)
{
    const auto* a = std::any_cast<float>(&held);
    const auto* b = std::any_cast<float>(&read);
    return a && b && std::isfinite(*a) && std::fabs(*a - *b) <= FractionTolerance;
}

enum class Padding
{
    Counts,
    Ignored,
};

bool SameValue(const std::any& a, const std::any& b, Padding padding)
{
    if (a.type() != b.type())
        return false;
    if (const auto* x = std::any_cast<std::uint8_t>(&a))
        return *x == std::any_cast<std::uint8_t>(b);
    if (const auto* x = std::any_cast<std::uint16_t>(&a))
        return *x == std::any_cast<std::uint16_t>(b);
    if (const auto* x = std::any_cast<std::int8_t>(&a))
        return *x == std::any_cast<std::int8_t>(b);
    if (const auto* x = std::any_cast<std::int16_t>(&a))
        return *x == std::any_cast<std::int16_t>(b);
    if (const auto* x = std::any_cast<std::int32_t>(&a))
        return *x == std::any_cast<std::int32_t>(b);
    if (const auto* x = std::any_cast<bool>(&a))
        return *x == std::any_cast<bool>(b);
    if (const auto* x = std::any_cast<float>(&a))
        return *x == std::any_cast<float>(b);
    if (const auto* x = std::any_cast<double>(&a))
        return *x == std::any_cast<double>(b);
    // Fixed-width DNA texts are padded with blanks, which the reader may leave off.
    if (const auto* x = std::any_cast<std::string>(&a))
        return padding == Padding::Counts
                   ? *x == std::any_cast<std::string>(b)
                   : WithoutTrailingBlanks(*x) == WithoutTrailingBlanks(std::any_cast<std::string>(b));
    // Views into the gene (rules, tables) are not values the DNA round trip can compare.
    return true;
}

} // namespace

void RefuseValuesTheDnaCannotHold(GeneFieldDefinition& definition)
{
    if (!definition.setter || !definition.getter)
        return;
    const auto field = std::make_shared<const CheckedField>(
        CheckedField{definition.setter, definition.getter, definition.formatter, definition.displayName});
    definition.setter = [field](Gene* gene, const std::any& value)
    {
        // Giving a gene back what it holds changes nothing, whatever the DNA would make of it.
        if (SameValue(field->get(gene), value, Padding::Counts))
        {
            field->set(gene, value);
            return;
        }
        const GameVersion* version = gene->GetGameVersion();
        if (!version)
            version = GameVersionRegistry::Instance().GetC3();
        std::unique_ptr<Gene> copy = gene->Clone();
        field->set(copy.get(), value);
        const std::any held = field->get(copy.get());

        const std::unique_ptr<ReadBack> own = WriteAndReadBack(*gene, *version);
        const std::unique_ptr<ReadBack> trial = WriteAndReadBack(*copy, *version);
        // A gene whose own DNA does not read back is no measure for the value.
        if (!own)
        {
            field->set(gene, value);
            return;
        }
        const std::string refused = field->label + " cannot be " + Shown(*field, held, gene) + " in " +
                                    version->GetDisplayName() + " genes: ";
        if (!trial)
            throw FieldValueRefused(refused + "the gene would not read back.");
        if (const GeneticError* error = NewError(trial->errors, own->errors))
            throw FieldValueRefused(refused + error->fieldName + " must be " +
                                    GeneticError::ValidRangeText(*error) + ".");
        const std::any read = field->get(trial->gene);
        if (IsSnappedFraction(held, read))
        {
            field->set(gene, read);
            return;
        }
        if (!SameValue(held, read, Padding::Ignored))
            throw FieldValueRefused(refused + "it would be saved as " + Shown(*field, read, gene) + ".");
        field->set(gene, value);
    };
}
