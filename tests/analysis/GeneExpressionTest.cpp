/*
 * Checks in which sexes and variants a gene is expressed, and what follows from that for life
 * stages and brain lobes. The tests build small genomes of a chosen game version, add genes with
 * set header flags, and query the analysis with the genome plus a gene or a combination. The order
 * of the additions is part of the setup: an organ gene limits the genes added after it, and lobe
 * entries follow the order of the lobes.
 */
#include "analysis/GeneExpression.h"

#include <gtest/gtest.h>

#include "analysis/AnalysisGenomes.h"
#include "analysis/ValidationRun.h"
#include "model/genes/OrganGene.h"
#include "model/genes/ReceptorGene.h"

namespace
{

using Combinations = std::vector<ExpressionCombination>;

constexpr std::uint8_t Female = 0;
constexpr std::uint8_t Male = 1;

template <typename GeneClass>
GeneClass* AddWithHeader(Genome& genome, std::uint8_t flags, std::uint8_t variant = 0)
{
    return AddGene<GeneClass>(genome,
                              [&](GeneClass& gene)
                              {
                                  gene.SetFlags(flags);
                                  gene.SetVariant(variant);
                              });
}

} // namespace

TEST(GeneExpression, header_flags_decide_the_combinations)
{
    struct Case
    {
        const GameVersion* version;
        std::uint8_t flags;
        std::uint8_t variant;
        Combinations expected;
    };
    // In a DNA3 genome a variant of 0 stands for all eight variants, so the female-only gene is
    // expected as {Female, 1} up to {Female, 8}. The vectors are compared element by element, so
    // the ascending order matters.
    Combinations femalesOfDna3;
    for (int variant = 1; variant <= 8; ++variant)
        femalesOfDna3.push_back({Female, variant});
    const Case cases[] = {
        // DNA1 has no carry flag.
        {C1(), GeneFlags::DoNotExpress, 0, {{Female, 1}, {Male, 1}}},
        {C2(), GeneFlags::DoNotExpress, 0, {}},
        {C2(), GeneFlags::MaleOnly, 0, {{Male, 1}}},
        {C2(), GeneFlags::MaleOnly | GeneFlags::FemaleOnly, 0, {{Female, 1}, {Male, 1}}},
        // DNA2 has no variants.
        {C2(), 0, 3, {{Female, 1}, {Male, 1}}},
        {C3(), 0, 3, {{Female, 3}, {Male, 3}}},
        {C3(), GeneFlags::FemaleOnly, 0, femalesOfDna3},
    };
    for (const Case& c : cases)
    {
        auto genome = MakeGenome(c.version);
        const auto* receptor = AddWithHeader<ReceptorGene>(*genome, c.flags, c.variant);
        EXPECT_EQ(GetExpressionCombinations(genome.get(), receptor), c.expected)
            << "version " << c.version->GetVersionNumber() << ", flags " << int{c.flags};
    }
    // Two sexes times eight variants give 16.
    EXPECT_EQ(GetAllCombinations(3).size(), 16u);
}

TEST(GeneExpression, a_dna2_organ_limits_the_genes_after_it)
{
    auto genome = MakeGenome(C2());
    const auto* before = AddWithHeader<ReceptorGene>(*genome, GeneFlags::MaleOnly);
    AddWithHeader<OrganGene>(*genome, GeneFlags::FemaleOnly);
    // Male-only inside a female-only organ leaves no combination that passes both limits. The
    // unflagged gene below would be expressed in both sexes by itself and keeps just the female
    // one.
    const auto* inside = AddWithHeader<ReceptorGene>(*genome, GeneFlags::MaleOnly);
    const auto* unflagged = AddWithHeader<ReceptorGene>(*genome, 0);
    EXPECT_EQ(GetExpressionCombinations(genome.get(), before), (Combinations{{Male, 1}}));
    EXPECT_TRUE(GetExpressionCombinations(genome.get(), inside).empty());
    EXPECT_EQ(GetExpressionCombinations(genome.get(), unflagged), (Combinations{{Female, 1}}));
    // A gene outside the genome stands after its last organ.
    ReceptorGene loose;
    EXPECT_EQ(GetExpressionCombinations(genome.get(), &loose), (Combinations{{Female, 1}}));
}

TEST(GeneExpression, dna3_stages_above_seven_wrap)
{
    // A stored 7 stays 7; only higher values are reduced modulo 7, so 8 gives 1, 13 gives 6 and 14
    // gives 0. Reducing 7 as well would turn it into stage 0.
    const std::pair<int, int> stages[] = {{6, 6}, {7, 7}, {8, 1}, {13, 6}, {14, 0}};
    for (const auto& [stored, effective] : stages)
    {
        ReceptorGene receptor;
        receptor.SetSwitchOn(static_cast<std::uint8_t>(stored));
        EXPECT_EQ(GetEffectiveSwitchOnStage(receptor, 3), effective) << stored;
    }
    // The wrap belongs to DNA3: with version 2 the stored 8 comes back unchanged.
    ReceptorGene dna2;
    dna2.SetSwitchOn(8);
    EXPECT_EQ(GetEffectiveSwitchOnStage(dna2, 2), 8);
}

TEST(GeneExpression, a_sex_limited_lobe_leaves_a_default_lobe_for_the_other_sex)
{
    auto genome = MakeGenome(C2());
    for (int i = 0; i < 8; ++i)
        AddLobe(*genome);
    // The ninth lobe, at index 8, is absent in males. Their list still has nine entries, but entry
    // 8 has a null lobeGene, so readers of the list have to test that pointer.
    AddLobe(*genome)->SetFlags(GeneFlags::FemaleOnly);
    const auto lobeGenes = [](const std::vector<LobeEntry>& entries)
    { return std::count_if(entries.begin(), entries.end(), [](const LobeEntry& e) { return e.lobeGene; }); };
    const std::vector<LobeEntry> males = GetLobeEntries(genome.get(), {Male, 1});
    const std::vector<LobeEntry> females = GetLobeEntries(genome.get(), {Female, 1});
    ASSERT_EQ(males.size(), 9u);
    EXPECT_EQ(lobeGenes(males), 8);
    EXPECT_EQ(males[8].lobeGene, nullptr);
    ASSERT_EQ(females.size(), 9u);
    EXPECT_EQ(lobeGenes(females), 9);
    EXPECT_TRUE(GetLobeEntries(MakeGenome(C3()).get(), {Male, 1}).empty());
}

TEST(GeneExpression, the_lobe_that_switched_on_last_serves_each_stage)
{
    auto genome = MakeGenome(C3());
    auto* embryo = AddLobe(*genome, "aaaa", 5);
    auto* youth = AddLobe(*genome, "bbbb", 5);
    // Both lobes have tissue 5, so the later switch-on wins from stage 2 onwards. The lobe of
    // tissue 6 must not show up in the result.
    youth->SetSwitchOn(2);
    AddLobe(*genome, "cccc", 6);
    const StageLobes lobes = GetStageLobes(genome.get(), 5, {Female, 1});
    EXPECT_EQ(lobes[0], embryo);
    EXPECT_EQ(lobes[1], embryo);
    for (std::size_t stage = 2; stage < lobes.size(); ++stage)
        EXPECT_EQ(lobes[stage], youth);

    // A lobe of width 0 serves no stage. Stages 0 and 1 then become null, because the other lobe
    // is not stretched back to cover the time before it switches on.
    embryo->width = 0;
    const StageLobes withoutEmbryo = GetStageLobes(genome.get(), 5, {Female, 1});
    EXPECT_EQ(withoutEmbryo[0], nullptr);
    EXPECT_EQ(withoutEmbryo[1], nullptr);
    EXPECT_EQ(withoutEmbryo[2], youth);
}
