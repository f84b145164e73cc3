#include "registry/GeneDetails.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/GameVersionRegistry.h"
#include "model/GeneDetailsText.h"
#include "model/GeneFactory.h"
#include "model/Genome.h"
#include "model/genes/OrganGene.h"

namespace
{

constexpr std::uint8_t Carried = 32;

} // namespace

TEST(GeneDetailsText, short_header_then_sorted_groups_of_listed_fields)
{
    EXPECT_EQ(FormatGeneDetailsText(nullptr), "");

    auto organ = std::make_unique<OrganGene>();
    organ->SetId(9);
    organ->SetFlags(Carried | 1 | 8);
    organ->SetClockRate(1.0f);
    const std::string text = GetDetailsText(*organ, nullptr);
    EXPECT_TRUE(text.starts_with("Organ Gene [ID: 9]\n  Mutable: Yes, Duplicable: No, Removable: No\n"
                                 "  Sex: Male only\n  Status: Ignored\n"))
        << text;
    EXPECT_EQ(text.find("----- UI -----"), std::string::npos);
    EXPECT_EQ(text.find("----- Header -----"), std::string::npos);
    EXPECT_NE(text.find(": 1.000\n"), std::string::npos) << text;

    // Headings come in byte order of their names, each after an empty line.
    std::vector<std::string> headings;
    for (std::size_t at = text.find("\n----- "); at != std::string::npos; at = text.find("\n----- ", at + 1))
        headings.push_back(text.substr(at + 7, text.find(" -----", at + 7) - at - 7));
    EXPECT_TRUE(std::is_sorted(headings.begin(), headings.end()));

    // With a context the context's header block stands in the short header's place.
    const Genome genome;
    const GeneTextContext context{&genome, 4, "Heart", ""};
    const std::string placed = GetDetailsText(*organ, &context);
    EXPECT_TRUE(placed.starts_with("#4: OrganGene - Heart [ID: 9]\n\n----- Gene Header -----\n")) << placed;
}

TEST(GeneDetailsText, half_lives_add_their_chemistry_section)
{
    Genome genome;
    genome.SetGameVersion(GameVersionRegistry::Instance().GetC3());
    genome.AddGene(CreateGene(1, 3));
    const Gene& gene = *genome.GetGene(0);
    const std::string text = GetDetailsText(gene, nullptr);
    EXPECT_TRUE(text.starts_with(FormatGeneDetailsText(&gene) + "\n----- Chemistry -----\n  ")) << text;
}
