// What a user sets through a field's parser and setter is what the saved genome holds: for every
// field of every gene class in every generation, each end of the field's range and a value just
// outside it are set, the genome is saved and read again, and the field must read back as it was
// set, unless the field refused the value, saying why, and left the gene as it was.
#include <any>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "model/GameVersionRegistry.h"
#include "model/GeneFactory.h"
#include "model/Genome.h"
#include "model/GenomeReader.h"
#include "model/GenomeWriter.h"
#include "registry/FieldValueRefused.h"
#include "registry/GeneFieldRegistry.h"

namespace
{

using Kind = GeneFieldValueKind;

// The value's text for failure messages, or "?" for a type the table does not know.
std::string Show(const std::any& value)
{
    if (const auto* v = std::any_cast<std::uint8_t>(&value))
        return std::to_string(*v);
    if (const auto* v = std::any_cast<std::uint16_t>(&value))
        return std::to_string(*v);
    if (const auto* v = std::any_cast<std::int8_t>(&value))
        return std::to_string(*v);
    if (const auto* v = std::any_cast<std::int16_t>(&value))
        return std::to_string(*v);
    if (const auto* v = std::any_cast<std::int32_t>(&value))
        return std::to_string(*v);
    if (const auto* v = std::any_cast<bool>(&value))
        return *v ? "true" : "false";
    if (const auto* v = std::any_cast<float>(&value))
    {
        char text[32];
        const auto end = std::to_chars(text, text + sizeof text, *v).ptr;
        return std::string(text, end);
    }
    if (const auto* v = std::any_cast<std::string>(&value))
    {
        std::string shown = "\"";
        for (const char c : *v)
            shown += c == '\0' ? std::string("\\0") : std::string(1, c);
        return shown + "\"";
    }
    return "?";
}

std::string WithoutTrailingBlanks(std::string text)
{
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// Texts of the DNA's fixed width count as the same with or without their padding blanks.
bool SameValue(const std::any& a, const std::any& b)
{
    if (a.type() != b.type())
        return false;
    if (const auto* text = std::any_cast<std::string>(&a))
        return WithoutTrailingBlanks(*text) == WithoutTrailingBlanks(std::any_cast<std::string>(b));
    return Show(a) == Show(b) && Show(a) != "?";
}

std::string Number(double value)
{
    if (value == std::floor(value))
        return std::to_string(static_cast<long long>(value));
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

struct Candidate
{
    std::string text;
    bool inRange;
};

std::vector<Candidate> CandidatesFor(const GeneFieldDefinition& field, const Gene* gene)
{
    switch (field.valueKind)
    {
    case Kind::Bool:
        return {{"true", true}, {"false", true}};
    case Kind::String:
    case Kind::Moniker:
    {
        const std::size_t longest = field.maxLength > 0 ? static_cast<std::size_t>(field.maxLength) : 32;
        return {{"", true},
                {"B", true},
                {std::string(longest, 'B'), true},
                {std::string(longest + 1, 'B'), false},
                {std::string("B\0B", 3), false}};
    }
    case Kind::Float:
    {
        const double step = (field.maxValue - field.minValue) / 100.0;
        return {{Number(field.minValue), true},
                {Number(field.maxValue), true},
                {Number(field.minValue - step), false},
                {Number(field.maxValue + step), false}};
    }
    case Kind::Enumeration:
        // Choices are typed as the field shows them.
        if (!field.choices.empty())
        {
            const std::int32_t first = field.choices.begin()->first;
            const std::int32_t last = field.choices.rbegin()->first;
            return {{field.choices.begin()->second, true},
                    {field.choices.rbegin()->second, true},
                    {field.formatter(first - 1, gene), false},
                    {field.formatter(last + 1, gene), false}};
        }
        [[fallthrough]];
    default:
        return {{Number(field.minValue), true},
                {Number(field.maxValue), true},
                {Number(field.minValue - 1), false},
                {Number(field.maxValue + 1), false}};
    }
}

// Fields that hold gene data and are written through text; the captions of the "UI" group and
// the fields that are never compared hold none.
bool Testable(const GeneFieldDefinition& field)
{
    return field.setter && field.parser && field.getter && !field.readOnly && field.compared &&
           field.group != "UI";
}

// Setting true only lets the update time stand; it turns no updating on by itself.
bool StoresWhatItIsGiven(const GeneFieldDefinition& field)
{
    return field.key != "update_enabled";
}

// The field of a genome's only gene after saving that genome and reading it back.
std::any SavedAndReloaded(const Genome& genome, const GeneFieldDefinition& field, std::string& failure)
{
    std::string error;
    const ByteVector saved = SerializeGenomeDNA(genome, &error);
    if (saved.empty())
    {
        failure = "not saved: " + error;
        return {};
    }
    GenomeReader reader;
    Genome reloaded;
    if (!reader.LoadFromBytes(saved, reloaded) || reloaded.GetGeneCount() != 1)
    {
        failure = "not reloaded: " + reader.GetError();
        return {};
    }
    return field.getter(reloaded.GetGene(0));
}

// One failure text for the field and text, or empty when the value saves as set or is refused.
std::string Check(const GameVersion& version, std::uint8_t type, std::uint8_t subtype,
                  const GeneFieldDefinition& field, const Candidate& candidate)
{
    Genome genome;
    genome.SetGameVersion(&version);
    genome.AddGene(CreateGene(type, subtype));
    Gene* gene = genome.GetGene(0);
    const std::any before = field.getter(gene);
    std::any parsed;
    try
    {
        parsed = ParseFieldText(field, candidate.text, gene);
        field.setter(gene, parsed);
    }
    catch (const FieldValueRefused& refusal)
    {
        if (std::string(refusal.what()).empty())
            return "refused without a word";
        if (!SameValue(field.getter(gene), before))
            return "refused, but changed the gene";
        return "";
    }
    // Giving a new gene its own value back sets nothing.
    if (SameValue(parsed, before))
        return "";
    const std::any held = field.getter(gene);
    if (candidate.inRange && StoresWhatItIsGiven(field) && !SameValue(held, parsed))
        return "holds " + Show(held) + " after setting " + Show(parsed);
    std::string failure;
    const std::any reloaded = SavedAndReloaded(genome, field, failure);
    if (!failure.empty())
        return failure;
    if (!SameValue(held, reloaded))
        return "holds " + Show(held) + " but saves as " + Show(reloaded);
    return "";
}

} // namespace

TEST(FieldValuesSaveAsSet, every_field_of_every_class_and_generation)
{
    GeneFieldRegistry& registry = GeneFieldRegistry::Instance();
    registry.Initialize();
    std::vector<std::string> failures;
    for (int generation = 1; generation <= 3; ++generation)
    {
        const GameVersion& version = *GameVersionRegistry::Instance().GetByNumber(generation);
        for (int type = 0; type < version.GetGeneTypeCount(); ++type)
        {
            for (int subtype = 0; subtype < version.GetSubtypeCount(static_cast<std::uint8_t>(type));
                 ++subtype)
            {
                const auto t = static_cast<std::uint8_t>(type);
                const auto s = static_cast<std::uint8_t>(subtype);
                Genome probeGenome;
                probeGenome.SetGameVersion(&version);
                std::unique_ptr<Gene> made = CreateGene(t, s);
                if (!made || made->GetMinimumGameVersion() > generation)
                    continue;
                const Gene* probe = made.get();
                probeGenome.AddGene(std::move(made));
                for (const GeneFieldDefinition& field :
                     registry.GetFieldsForVersion(probe->GetClassName(), generation))
                {
                    if (!Testable(field))
                        continue;
                    for (const Candidate& candidate : CandidatesFor(field, probe))
                    {
                        const std::string failure = Check(version, t, s, field, candidate);
                        if (!failure.empty())
                            failures.push_back("DNA" + std::to_string(generation) + " " +
                                               probe->GetClassName() + " " + field.key + " " +
                                               Show(std::any(candidate.text)) + ": " + failure);
                    }
                }
            }
        }
    }
    std::string report;
    for (const std::string& failure : failures)
        report += failure + "\n";
    EXPECT_TRUE(failures.empty()) << report;
}

// Values that saves used to change without a word are refused, and the gene stays as it was.
TEST(FieldValuesSaveAsSet, values_a_save_would_change_are_refused)
{
    const struct
    {
        int generation;
        std::uint8_t type;
        std::uint8_t subtype;
        const char* key;
        std::string text;
    } cases[] = {
        {1, 2, 5, "lobe1", "Perception i/ps"},
        {2, 2, 5, "lobe1", "Perception i/ps"},
        {2, 2, 5, "lobe2", "Lobe 9"},
        {1, 2, 3, "pose_number", "255"},
        {1, 2, 3, "pose_string", ""},
        {2, 2, 0, "stimulus", "99"},
        {3, 2, 1, "mum", std::string("AB\0CD", 5)},
        {3, 1, 0, "gain", "25"},
    };
    GeneFieldRegistry& registry = GeneFieldRegistry::Instance();
    registry.Initialize();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.key) + " in DNA" + std::to_string(c.generation));
        Genome genome;
        genome.SetGameVersion(GameVersionRegistry::Instance().GetByNumber(c.generation));
        genome.AddGene(CreateGene(c.type, c.subtype));
        Gene* gene = genome.GetGene(0);
        const GeneFieldDefinition* field = registry.FindField(gene->GetClassName(), c.key);
        ASSERT_NE(field, nullptr);
        const ByteVector image = gene->ToInternalBytes();
        EXPECT_THROW(field->setter(gene, ParseFieldText(*field, c.text, gene)), FieldValueRefused);
        EXPECT_EQ(gene->ToInternalBytes(), image);
    }
}
