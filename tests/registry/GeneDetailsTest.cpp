/*
 * Checks the text shown for a gene: the short header, the groups of fields, the chemistry section
 * and the fallback text for fields that have no formatter. The first tests use real genes, while
 * the last one uses a gene class made here, whose fields are built from a table of cases. That
 * table both fills the registry and gives the expected lines, so a new row is registered and
 * tested at once. The fields sit in the shared registry under the class name and must be
 * registered before the gene is formatted.
 */
#include "registry/GeneDetails.h"

#include <algorithm>
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/GameTables.h"
#include "model/GameVersionRegistry.h"
#include "model/GeneDetailsText.h"
#include "model/GeneFactory.h"
#include "model/Genome.h"
#include "model/genes/OrganGene.h"
#include "registry/GeneFieldRegistry.h"
#include "support/GeneFieldRegistryTestAccess.h"

namespace
{

constexpr std::uint8_t Carried = 32;

} // namespace

TEST(GeneDetailsText, short_header_then_sorted_groups_of_listed_fields)
{
    EXPECT_EQ(FormatGeneDetailsText(nullptr), "");

    auto organ = std::make_unique<OrganGene>();
    organ->SetId(9);
    // The flags add up to 41, and the yes, no, sex and status words expected below come from this
    // one value.
    organ->SetFlags(Carried | 1 | 8);
    organ->SetClockRate(1.0f);
    // A null context selects the short header; a filled one is tried further down.
    const std::string text = GetDetailsText(*organ, nullptr);
    EXPECT_TRUE(text.starts_with("Organ Gene [ID: 9]\n  Mutable: Yes, Duplicable: No, Removable: No\n"
                                 "  Sex: Male only\n  Status: Ignored\n"))
        << text;
    // The searched headings include their leading dashes, so a group called Gene Header would not
    // match the second search.
    EXPECT_EQ(text.find("----- UI -----"), std::string::npos);
    EXPECT_EQ(text.find("----- Header -----"), std::string::npos);
    // Only the value and its line end are searched for, so this pins the three decimals and not
    // the label of the field.
    EXPECT_NE(text.find(": 1.000\n"), std::string::npos) << text;

    // Headings come in byte order of their names, each after an empty line.
    std::vector<std::string> headings;
    // The mark is seven characters long, a line break, five dashes and a space, so a name starts
    // at at + 7 and runs to the next closing mark. For a Chemistry heading at position 0 the
    // closing mark is found at 16, and 16 - 0 - 7 gives the nine letters of the name. Searching on
    // from at + 1 keeps the same heading from being found again.
    for (std::size_t at = text.find("\n----- "); at != std::string::npos; at = text.find("\n----- ", at + 1))
        headings.push_back(text.substr(at + 7, text.find(" -----", at + 7) - at - 7));
    EXPECT_TRUE(std::is_sorted(headings.begin(), headings.end()));

    // With a context the context's header block stands in the short header's place.
    const Genome genome;
    // The 4 and "Heart" come back in the first line, as "#4" and after the class name.
    const GeneTextContext context{&genome, 4, "Heart", ""};
    const std::string placed = GetDetailsText(*organ, &context);
    EXPECT_TRUE(placed.starts_with("#4: OrganGene - Heart [ID: 9]\n\n----- Gene Header -----\n")) << placed;
}

TEST(GeneDetailsText, half_lives_add_their_chemistry_section)
{
    Genome genome;
    genome.SetGameVersion(GameVersionRegistry::Instance().GetC3());
    // The genome takes over the new gene, so the test reads it back through GetGene; the reference
    // depends on the genome staying alive.
    genome.AddGene(CreateGene(1, 3));
    const Gene& gene = *genome.GetGene(0);
    const std::string text = GetDetailsText(gene, nullptr);
    // The expected start is built from FormatGeneDetailsText itself, so a change in the field list
    // does not break this test. What it pins is that the chemistry section follows that text
    // directly.
    EXPECT_TRUE(text.starts_with(FormatGeneDetailsText(&gene) + "\n----- Chemistry -----\n  ")) << text;
}

namespace
{

// A field with no formatter of its own, holding one value, and the line it should give.
struct UnformattedFieldCase
{
    // Serves as both key and display name, and so is the label searched for in the text.
    const char* name;
    GeneFieldValueKind kind;
    // The type held matters as much as the number: the getter hands it on unchanged, and the
    // formatting reads it according to kind.
    std::any value;
    // Empty: the field gives no line.
    std::string shown;
    // Filled by enumeration rows only. With an empty map an enumeration shows as "N/A"; the
    // default lets the other rows leave it out.
    std::map<std::int32_t, std::string> choices = {};
};

// Built on the first call and kept, so registration and test walk the same rows. An enumeration
// may hold an 8-bit or a 32-bit integer and a Float may hold a float or a double, so both holders
// have a row. The first stage expects the name from the C2C3 table because the gene it is tried on
// belongs to no genome.
const std::vector<UnformattedFieldCase>& UnformattedFieldCases()
{
    static const std::vector<UnformattedFieldCase> cases = {
        {"byte", GeneFieldValueKind::UInt8, std::any(std::uint8_t{7}), "7"},
        {"negative", GeneFieldValueKind::Int16, std::any(std::int16_t{-3}), "-3"},
        {"empty text", GeneFieldValueKind::String, std::any(std::string()), "(none)"},
        {"moniker", GeneFieldValueKind::Moniker, std::any(std::string("abcd")), "abcd"},
        {"truth", GeneFieldValueKind::Bool, std::any(true), "Yes"},
        {"float", GeneFieldValueKind::Float, std::any(1.0f), "1.000"},
        {"double", GeneFieldValueKind::Float, std::any(0.5), "0.500"},
        {"first stage", GeneFieldValueKind::LifeStage, std::any(std::uint8_t{0}),
         std::string(C2C3LifeStageNames[0])},
        {"stage past the table", GeneFieldValueKind::LifeStage, std::any(std::uint8_t{7}), "Invalid Stage"},
        {"no choices", GeneFieldValueKind::Enumeration, std::any(std::int32_t{1}), "N/A"},
        {"listed choice", GeneFieldValueKind::Enumeration, std::any(std::uint8_t{1}), "One", {{1, "One"}}},
        {"unlisted choice",
         GeneFieldValueKind::Enumeration,
         std::any(std::int32_t{9}),
         "Unknown (9)",
         {{1, "One"}}},
        {"organ", GeneFieldValueKind::Organ, std::any(std::uint8_t{1}), "N/A"},
        // A holder of another type than the kind expects raises: that line is left out.
        {"text holding a number", GeneFieldValueKind::String, std::any(std::uint8_t{1}), ""},
        {"choice holding text",
         GeneFieldValueKind::Enumeration,
         std::any(std::string("x")),
         "",
         {{1, "One"}}},
    };
    return cases;
}

// A minimal gene with an empty body of size 0. What counts for the test is its class name, which
// ties it to the registered fields.
class UnformattedFieldsGene final : public Gene
{
public:
    ByteVector GetBodyBytes() const override { return {}; }
    bool SetBodyBytes(const ByteVector&, std::size_t&) override { return true; }
    std::string GetSummary() const override { return "Unformatted"; }
    bool IsValid() const override { return true; }
    std::unique_ptr<Gene> Clone() const override { return std::make_unique<UnformattedFieldsGene>(*this); }
    std::int32_t GetBodySize() const override { return 0; }
    std::string GetClassName() const override { return "UnformattedFieldsGene"; }
    bool DeserializeFromGenome(GeneByteReader&) override { return true; }
    void SerializeToGenome(GeneByteWriter&) const override {}
    std::int32_t GetMinimumGameVersion() const override { return 1; }
};

void RegisterUnformattedFields()
{
    const std::string className = UnformattedFieldsGene().GetClassName();
    // The registry outlives a single test, so a repeated run finds the list filled and leaves it
    // as it is.
    if (!GeneFieldRegistry::Instance().GetClassFields(className).empty())
        return;
    GeneFieldRegistryTestAccess::BeginGeneClass(className);
    for (const UnformattedFieldCase& entry : UnformattedFieldCases())
    {
        GeneFieldDefinition field;
        field.key = field.displayName = entry.name;
        field.valueKind = entry.kind;
        field.choices = entry.choices;
        // The value is copied into the getter and the gene passed in is ignored, so the table
        // alone decides what is shown.
        field.getter = [value = entry.value](const Gene*) { return value; };
        GeneFieldRegistryTestAccess::RegisterField(className, field);
    }
    // With no getter there is no value to show, so this field must give no line.
    GeneFieldDefinition withoutGetter;
    withoutGetter.key = withoutGetter.displayName = "no getter";
    GeneFieldRegistryTestAccess::RegisterField(className, withoutGetter);
    GeneFieldDefinition failingFormatter;
    failingFormatter.key = failingFormatter.displayName = "failing formatter";
    // Reading works here and the formatter throws, so the failure comes from formatting and not
    // from the getter.
    failingFormatter.getter = [](const Gene*) { return std::any(std::uint8_t{1}); };
    failingFormatter.formatter = [](const std::any&, const Gene*) -> std::string
    { throw std::runtime_error("cannot show"); };
    GeneFieldRegistryTestAccess::RegisterField(className, failingFormatter);
    // Registered last, so its line at the very end of the text proves that the listing went on
    // past the fields that gave none.
    GeneFieldDefinition trailing;
    trailing.key = trailing.displayName = "after the failures";
    trailing.getter = [](const Gene*) { return std::any(std::uint8_t{2}); };
    GeneFieldRegistryTestAccess::RegisterField(className, trailing);
}

} // namespace

// Fields without a formatter take their text from their value kind; one whose value cannot be
// shown gives no line and the fields after it still follow.
TEST(GeneDetailsText, fields_without_a_formatter_follow_their_value_kind)
{
    RegisterUnformattedFields();
    const UnformattedFieldsGene gene;
    const std::string text = FormatGeneDetailsText(&gene);
    for (const UnformattedFieldCase& entry : UnformattedFieldCases())
    {
        // The line break and indent before the name, together with the break after the value, make
        // this match a whole line: an expected 7 is not satisfied by 70.
        const std::string line = std::string("\n  ") + entry.name + ": ";
        if (entry.shown.empty())
            EXPECT_EQ(text.find(line), std::string::npos) << entry.name << "\n" << text;
        else
            EXPECT_NE(text.find(line + entry.shown + "\n"), std::string::npos) << entry.name << "\n" << text;
    }
    EXPECT_EQ(text.find("no getter"), std::string::npos) << text;
    EXPECT_EQ(text.find("failing formatter"), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with("\n  after the failures: 2\n")) << text;

    // A Creatures 1 genome names its life stages from its own table.
    Genome genome;
    // The same registered fields are used again, but stage 0 now takes its name from
    // C1LifeStageNames.
    genome.SetGameVersion(GameVersionRegistry::Instance().GetC1());
    genome.AddGene(std::make_unique<UnformattedFieldsGene>());
    const std::string first = FormatGeneDetailsText(genome.GetGene(0));
    EXPECT_NE(first.find("\n  first stage: " + std::string(C1LifeStageNames[0]) + "\n"), std::string::npos)
        << first;
}
