/*
 * Checks the texts and rates that depend on which organ a gene belongs to. Ownership is
 * positional: the search runs back from a gene's position to the nearest organ gene, and the
 * generation decides how an organ with the carry flag is treated. Two builders produce small
 * genomes with known positions, and tables of cases then vary the position, flags, generation and
 * caption. Generation 0 in these tables stands for a genome without a game version, which mostly
 * behaves like generation 3 but has its own default clock rate.
 */
#include "model/GeneDetailsText.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/GameVersionRegistry.h"
#include "model/GeneFactory.h"
#include "model/Genome.h"
#include "model/genes/OrganGene.h"
#include "registry/NamedValueConverters.h"

namespace
{

// The flag bit that the gene header prints as "Do not express (carry)".
constexpr std::uint8_t Carried = 32;

// The organ settings a test case varies; GenomeOf turns them into an OrganGene.
struct Organ
{
    std::uint8_t id;
    std::uint8_t flags;
    float clockRate;
};

// An organ per entry (none for an id of 0), each followed by a receptor; organ ids come from the
// entries.
std::unique_ptr<Genome> GenomeOf(int generation, const std::vector<Organ>& organs)
{
    auto genome = std::make_unique<Genome>();
    genome->SetGameVersion(generation ? GameVersionRegistry::Instance().GetByNumber(generation) : nullptr);
    // This leading receptor fills position 0, before any organ. The organs then stand at 1, 3 and
    // so on, and their receptors at 2, 4 and so on.
    genome->AddGene(CreateGene(1, 0));
    for (const Organ& entry : organs)
    {
        auto organ = std::make_unique<OrganGene>();
        organ->SetId(entry.id);
        organ->SetFlags(entry.flags);
        organ->SetClockRate(entry.clockRate);
        genome->AddGene(std::move(organ));
        genome->AddGene(CreateGene(1, 0));
    }
    return genome;
}

} // namespace

TEST(OwningOrgan, clock_rates_come_from_the_owning_organ_as_its_dna_byte)
{
    // Rates are compared after passing through a byte: 0.5 becomes 128 of 255, about 0.502, not
    // 0.5. Only the generation 3 default for a gene without an organ is exactly 0.5.
    const double dnaDefault = 128.0 / 255.0;
    const struct
    {
        const char* name;
        int generation;
        std::vector<Organ> organs;
        // A position past the end searches from the last gene, so 99 finds the organ at 1. A
        // negative position has no owner and gives the default. With two organs, position 4 finds
        // the one at 3 first and takes its rate of 0.0.
        std::int32_t position;
        // -1.0 marks a rate that is not known: in generation 2 a carried organ still owns the
        // receptor, but its rate is not reported. Generation 3 skips that organ and takes the 1.0
        // of the one before it.
        double rate;
    } cases[] = {
        {"DNA3 without organs", 3, {}, 0, 0.5},
        {"DNA2 without organs", 2, {}, 0, dnaDefault},
        {"no version", 0, {}, 0, dnaDefault},
        {"before the first organ", 3, {{1, 0, 1.0f}}, 0, 0.5},
        {"negative position", 3, {{1, 0, 1.0f}}, -1, 0.5},
        {"expressed organ at full rate", 3, {{1, 0, 1.0f}}, 2, 1.0},
        {"half rate as its byte", 3, {{1, 0, 0.5f}}, 2, dnaDefault},
        {"the organ itself", 3, {{1, 0, 1.0f}}, 1, 1.0},
        {"past the end", 3, {{1, 0, 1.0f}}, 99, 1.0},
        {"nearest of two", 3, {{1, 0, 1.0f}, {2, 0, 0.0f}}, 4, 0.0},
        {"DNA2 carried organ is not known", 2, {{1, 0, 1.0f}, {2, Carried, 0.0f}}, 4, -1.0},
        {"DNA3 passes over a carried organ", 3, {{1, 0, 1.0f}, {2, Carried, 0.0f}}, 4, 1.0},
        {"no version passes over it too", 0, {{1, 0, 1.0f}, {2, Carried, 0.0f}}, 4, 1.0},
    };
    for (const auto& c : cases)
    {
        const auto genome = GenomeOf(c.generation, c.organs);
        EXPECT_DOUBLE_EQ(GetOwningOrganClockRate(genome.get(), c.position), c.rate) << c.name;
    }
    EXPECT_DOUBLE_EQ(GetOwningOrganClockRate(nullptr, 0), dnaDefault);
}

TEST(OwningOrgan, descriptions_give_the_number_and_caption)
{
    const struct
    {
        const char* name;
        int generation;
        const char* caption;
        std::uint8_t flags;
        std::int32_t position;
        bool withId;
        bool withCaption;
        // The number is put before the caption unless the caption already starts with it, so "001
        // Heart" is not doubled. "00" is shorter than the three digits and does not count as a
        // number, which gives "001 00". Without a caption the word "Organ" takes its place.
        std::string text;
    } cases[] = {
        {"captioned", 3, "Heart", 0, 2, true, true, "001 Heart"},
        {"caption with its number", 3, "001 Heart", 0, 2, true, true, "001 Heart"},
        {"no caption", 3, "", 0, 2, true, true, "001 Organ"},
        {"caption alone", 3, "Heart", 0, 2, false, true, "Heart"},
        {"without caption", 3, "Heart", 0, 2, true, false, "001 Organ"},
        {"neither", 3, "Heart", 0, 2, false, false, "Organ"},
        {"two-character caption", 3, "00", 0, 2, true, true, "001 00"},
        {"before the organ", 3, "Heart", 0, 0, true, true, "[no organ]"},
        {"negative position", 3, "Heart", 0, -1, true, true, "[no organ]"},
        {"DNA2 carried organ owns", 2, "Heart", Carried, 2, true, true, "001 Heart"},
        {"DNA3 carried organ does not", 3, "Heart", Carried, 2, true, true, "[no organ]"},
    };
    for (const auto& c : cases)
    {
        const auto genome = GenomeOf(c.generation, {{1, c.flags, 1.0f}});
        // The note is filed under type 3, subtype 0 and id 1, which is the key of the organ built
        // just above; another id would leave the organ without a caption.
        genome->GetAnnotations().SetNote(3, 0, 1, c.caption, "");
        EXPECT_EQ(DescribeOwningOrgan(genome.get(), c.position, c.withId, c.withCaption), c.text) << c.name;
    }
    EXPECT_EQ(DescribeOwningOrgan(nullptr, 0, true, true), "[no organ]");
}

TEST(OwningOrgan, a_receptor_in_the_current_organ_names_it)
{
    const auto genome = GenomeOf(3, {{1, 0, 1.0f}});
    genome->GetAnnotations().SetNote(3, 0, 1, "Heart", "");
    // The value alone gives "Current Organ"; the part in brackets comes from the genome the gene
    // sits in, so the gene must be one that the genome holds.
    EXPECT_EQ(FormatOrganFieldValue(std::uint8_t{2}, genome->GetGene(2)), "Current Organ (001 Heart)");
    genome->GetAnnotations().RemoveNote(3, 0, 1);
    EXPECT_EQ(FormatOrganFieldValue(std::uint8_t{2}, genome->GetGene(2)), "Current Organ (001 Organ)");
    // Gene 0 stands before the organ, so there is no owner to name.
    EXPECT_EQ(FormatOrganFieldValue(std::uint8_t{2}, genome->GetGene(0)), "Current Organ");
}

namespace
{

// One row of the header test: the genome and receptor to build, the position and name handed to
// the formatter, and the exact text expected.
struct HeaderCase
{
    const char* what;
    int generation; // 0: a genome without game version
    std::uint8_t flags;
    std::int32_t position;
    const char* displayName;
    const char* expected;
};

// A receptor after a carried organ (position 1) after an expressed one (position 0); the receptor
// stands at position 2.
std::unique_ptr<Genome> ReceptorGenome(int generation, std::uint8_t receptorFlags)
{
    auto genome = std::make_unique<Genome>();
    genome->SetGameVersion(generation ? GameVersionRegistry::Instance().GetByNumber(generation) : nullptr);
    // DNA1 has no organ genes: fillers keep the receptor's position.
    for (const bool carried : {false, true})
    {
        // With fillers at 0 and 1, GetGene(2) returns the receptor in every generation.
        if (generation == 1)
        {
            genome->AddGene(CreateGene(1, 1));
            continue;
        }
        auto organ = std::make_unique<OrganGene>();
        if (carried)
            organ->SetFlags(Carried | 7);
        genome->AddGene(std::move(organ));
    }
    auto receptor = CreateGene(1, 0);
    // Fixed id and degree, so that "[ID: 3]" and "Degree: 128" can be written out in the expected
    // texts.
    receptor->SetId(3);
    receptor->SetFlags(receptorFlags);
    receptor->SetMutabilityDegree(128);
    genome->AddGene(std::move(receptor));
    return genome;
}

} // namespace

TEST(GeneHeaderText, follows_the_generation_of_the_genes_genome)
{
    // The flags show in the text: 5 lacks the bit for 2 and reads "Duplicable: No"; 8 and 16
    // together read Male, 16 alone Female, neither Both. The generation decides which lines
    // appear: 1 stops after the sex, 2 adds carry, degree and organ, 3 adds the variant, and a
    // genome without a version prints the same lines as 3.
    const HeaderCase cases[] = {
        {"DNA3 receptor", 3, 5, 12, "Sugar receptor",
         "#12: ReceptorGene - Sugar receptor [ID: 3]\n\n----- Gene Header -----\n  Switch On: Embryo\n"
         "  Mutable: Yes, Duplicable: No, Removable: Yes\n  Sex: Both\n  Do not express (carry): No\n"
         "  Degree: 128, Variant: 0\n  Organ: Organ\n"},
        {"unknown position, no name", 2, 7 | 8 | 16, -1, "",
         "ReceptorGene [ID: 3]\n\n----- Gene Header -----\n  Switch On: Embryo\n"
         "  Mutable: Yes, Duplicable: Yes, Removable: Yes\n  Sex: Male\n  Do not express (carry): No\n"
         "  Degree: 128\n  Organ: (none)\n"},
        {"DNA1 hides the carry bit", 1, 32 | 16, 0, "R",
         "#0: ReceptorGene - R [ID: 3]\n\n----- Gene Header -----\n  Switch On: Embryo\n"
         "  Mutable: No, Duplicable: No, Removable: No\n  Sex: Female\n"},
        {"no game version", 0, 32, 2, "",
         "#2: ReceptorGene [ID: 3]\n\n----- Gene Header -----\n  Switch On: Embryo\n"
         "  Mutable: No, Duplicable: No, Removable: No\n  Sex: Both\n  Do not express (carry): Yes\n"
         "  Degree: 128, Variant: 0\n  Organ: Organ\n"},
    };
    for (const HeaderCase& c : cases)
    {
        const auto genome = ReceptorGenome(c.generation, c.flags);
        const Gene* receptor = genome->GetGene(2);
        // The position comes from the context and not from the genome: 12 is printed as "#12"
        // although the receptor is at 2, and -1 drops the number and leaves the organ as "(none)".
        const GeneTextContext context{genome.get(), c.position, c.displayName, ""};
        EXPECT_EQ(FormatGeneHeaderText(context, receptor, receptor->GetClassName()), c.expected) << c.what;
    }
    // Without a gene the text is empty, even though a class name is given.
    EXPECT_EQ(FormatGeneHeaderText(GeneTextContext{}, nullptr, "ReceptorGene"), "");
}

TEST(GeneHeaderText, a_carried_organ_owns_only_before_dna3)
{
    // Only the carried organ stands before the receptor.
    for (const auto& [generation, owner] : {std::pair{2, "Organ"}, std::pair{3, "(none)"}})
    {
        const auto genome = ReceptorGenome(generation, 7);
        // Drops the expressed organ, which moves the carried one to position 0 and the receptor to
        // 1.
        genome->RemoveGene(0);
        const Gene* receptor = genome->GetGene(1);
        const std::string text = FormatGeneHeaderText(GeneTextContext{genome.get(), 1, "", ""}, receptor,
                                                      receptor->GetClassName());
        EXPECT_NE(text.find(std::string("  Organ: ") + owner + "\n"), std::string::npos)
            << generation << text;
    }
    const auto genome = ReceptorGenome(3, 7);
    const Gene* organ = genome->GetGene(0);
    // An organ's own header has no organ line at all, not even "(none)".
    EXPECT_EQ(FormatGeneHeaderText(GeneTextContext{genome.get(), 0, "", ""}, organ, organ->GetClassName())
                  .find("Organ:"),
              std::string::npos);
}
