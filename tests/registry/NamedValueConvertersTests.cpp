/*
 * Pins down the text that the converters print for bytes, rules and lobe IDs, and the values that
 * the parsers read from such text. Many formatter checks are rows of NameCase run by ExpectNames,
 * which builds a probe of the wanted generation for each row; the name can then depend on the
 * value, the gene's class and its genome. A value of the wrong type gives an Invalid text instead
 * of an exception. The parsers work from the text alone, except for DNA3 lobe IDs, which have to
 * be looked up in a genome.
 */
#include "registry/NamedValueConverters.h"

#include "registry/FieldValueRefused.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "model/GameVersionRegistry.h"
#include "model/GeneFactory.h"
#include "model/Genome.h"
#include "model/LocusNames.h"
#include "model/NeuronNamesRegistry.h"
#include "model/genes/BrainLobeGene.h"
#include "model/genes/EmitterGene.h"
#include "model/genes/ReceptorGene.h"
#include "model/svrules/C1C2SVRule.h"
#include "model/svrules/SVRule.h"
#include "model/svrules/SVRuleText.h"
#include "support/ProbeGene.h"
#include "support/ScopedNeuronNames.h"

namespace
{

using Formatter = std::string (*)(const std::any&, const Gene*);

struct NameCase
{
    const char* name;
    Formatter formatter;
    // The held type counts as much as the number: the byte formatters here take std::uint8_t, so
    // 12.0f or std::int32_t{1} gives an Invalid text.
    std::any value;
    // Generation of the gene's genome; 0 = no gene.
    int generation;
    std::string expected;
};

// Gives each row a probe of its own, so that nothing set up for one row reaches the next.
// className picks the class the gene appears as, which matters to a formatter such as
// FormatTissueFieldValue that treats InstinctGene differently.
void ExpectNames(std::span<const NameCase> cases, const std::string& className = "ProbeGene")
{
    for (const NameCase& c : cases)
    {
        const PlacedProbe probe = MakePlacedProbe(c.generation, className);
        // A probe is built for generation 0 too, but the formatter gets null, which tests the path
        // without a gene.
        const Gene* gene = c.generation == 0 ? nullptr : probe.gene;
        EXPECT_EQ(c.formatter(c.value, gene), c.expected) << c.name;
    }
}

TEST(NamedValueConverters, chemicals_are_named_with_their_number)
{
    // DNA3 stimuli store chemicals shifted: 0 and 107 become 148 and 255, a step of 148, then 108
    // starts again at 1, and 255 stands for 0. DNA2 stimuli and calls without a gene show the byte
    // as it is.
    const NameCase cases[] = {
        {"none", FormatChemicalFieldValue, std::uint8_t{255}, 3, "(none)"},
        {"nothing", FormatChemicalFieldValue, std::uint8_t{0}, 2, "<nothing>"},
        {"named by its number", FormatChemicalFieldValue, std::uint8_t{12}, 2, "12"},
        {"foreign", FormatChemicalFieldValue, 12.0f, 2, "Invalid Chemical"},
        {"DNA3 stimulus 255", FormatStimulusChemicalFieldValue, std::uint8_t{255}, 3, "<nothing> (0)"},
        {"DNA3 stimulus 108", FormatStimulusChemicalFieldValue, std::uint8_t{108}, 3, "1"},
        {"DNA3 stimulus 0", FormatStimulusChemicalFieldValue, std::uint8_t{0}, 3, "148"},
        {"DNA3 stimulus 107", FormatStimulusChemicalFieldValue, std::uint8_t{107}, 3, "255"},
        {"DNA2 stimulus 255", FormatStimulusChemicalFieldValue, std::uint8_t{255}, 2, "255"},
        {"stimulus without gene", FormatStimulusChemicalFieldValue, std::uint8_t{108}, 0, "108"},
        {"stimulus foreign", FormatStimulusChemicalFieldValue, std::string("1"), 3, "Invalid Chemical"},
    };
    ExpectNames(cases);
}

TEST(NamedValueConverters, organs_tissues_and_loci)
{
    // Organs 2 and 3 refer to genes placed earlier in the genome. The probe has none before it, so
    // just the caption appears, without a number. With no gene to supply the organ, tissues and
    // loci fall back to their number.
    const NameCase cases[] = {
        {"brain", FormatOrganFieldValue, std::uint8_t{0}, 3, "Brain"},
        {"creature", FormatOrganFieldValue, std::uint8_t{1}, 3, "Creature"},
        {"no organ before", FormatOrganFieldValue, std::uint8_t{2}, 3, "Current Organ"},
        {"no reaction to belong to", FormatOrganFieldValue, std::uint8_t{3}, 3, "Current Reaction"},
        {"numbered", FormatOrganFieldValue, std::uint8_t{9}, 3, "Organ 9"},
        {"none", FormatOrganFieldValue, std::uint8_t{255}, 3, "(none)"},
        {"organ foreign", FormatOrganFieldValue, std::int32_t{1}, 3, "Invalid Organ"},
        {"tissue without gene", FormatTissueFieldValue, std::uint8_t{255}, 0, "(none)"},
        {"tissue number without gene", FormatTissueFieldValue, std::uint8_t{4}, 0, "Tissue 4"},
        {"tissue foreign", FormatTissueFieldValue, 4.0f, 0, "Invalid Tissue"},
        {"locus without gene", FormatLocusFieldValue, std::uint8_t{5}, 0, "Locus 5"},
        {"locus foreign", FormatLocusFieldValue, std::string("5"), 0, "Invalid Locus"},
    };
    ExpectNames(cases);

    // Instinct tissues are brain tissues, named by the lobes that use them.
    const NameCase instinct[] = {
        {"instinct none", FormatTissueFieldValue, std::uint8_t{255}, 3, "(none)"},
        {"instinct tissue without lobes", FormatTissueFieldValue, std::uint8_t{7}, 3, "Tissue 7: "},
    };
    // The class name sends the same formatter down its instinct branch: tissue 7 is listed with
    // the lobes that use it, and as there are none, nothing follows the colon.
    ExpectNames(instinct, "InstinctGene");
}

TEST(NamedValueConverters, lobes_are_named_by_generation)
{
    // A string value passes through unchanged. DNA2 has a default name for lobe 1, while DNA3
    // needs a lobe gene to name one; where no name is found the text is Lobe and the number.
    const NameCase cases[] = {
        {"text", FormatLobeFieldValue, std::string("verb"), 3, "verb"},
        {"none", FormatLobeFieldValue, std::uint8_t{255}, 2, "(none)"},
        {"DNA2 default name", FormatLobeFieldValue, std::uint8_t{1}, 2, "Drive i/ps"},
        {"DNA1 custom", FormatLobeFieldValue, std::uint8_t{9}, 1, "Lobe 9"},
        {"DNA3 without lobe gene", FormatLobeFieldValue, std::uint8_t{7}, 3, "Lobe 7"},
        {"without gene", FormatLobeFieldValue, std::uint8_t{1}, 0, "Lobe 1"},
        {"foreign", FormatLobeFieldValue, 1.0f, 2, "Invalid Lobe"},
    };
    ExpectNames(cases);
}

TEST(NamedValueConverters, drives_decisions_and_neurons)
{
    // The same byte reads differently by generation. A DNA3 drive is a position in a drive list,
    // so 3 is HUNGER FOR FAT and 20 falls off its end; a DNA2 drive is a chemical number, so 0
    // gives that chemical's name. Decision 2 is also spelled differently in DNA1 and without a
    // gene.
    const NameCase cases[] = {
        {"drive none DNA1", FormatDriveFieldValue, std::uint8_t{255}, 1, "<None>"},
        {"drive none DNA3", FormatDriveFieldValue, std::uint8_t{255}, 3, "<None>"},
        {"DNA3 drive", FormatDriveFieldValue, std::uint8_t{3}, 3, "HUNGER FOR FAT"},
        {"DNA3 drive beyond the list", FormatDriveFieldValue, std::uint8_t{20}, 3, "Invalid Drive"},
        {"DNA2 drive is a chemical name alone", FormatDriveFieldValue, std::uint8_t{0}, 2, "<nothing>"},
        {"drive foreign", FormatDriveFieldValue, true, 3, "Invalid Drive"},
        {"DNA3 decision beyond the list", FormatDecisionScriptFieldValue, std::uint8_t{200}, 3,
         "Unknown action (200)"},
        {"DNA1 decision", FormatDecisionScriptFieldValue, std::uint8_t{2}, 1, "Activate 2 it"},
        {"decision without gene", FormatDecisionScriptFieldValue, std::uint8_t{2}, 0, "Activate2 it"},
        {"decision foreign", FormatDecisionScriptFieldValue, 2.0f, 0, "Invalid Decision Script"},
        {"stimulus neuron none", FormatStimulusNeuronFieldValue, std::uint8_t{255}, 3, "<none>"},
        {"DNA2 stimulus neuron", FormatStimulusNeuronFieldValue, std::uint8_t{3}, 2, "Neuron 3"},
        {"DNA3 stimulus neuron", FormatStimulusNeuronFieldValue, std::uint8_t{2}, 3, "Activate2 it"},
        {"stimulus neuron foreign", FormatStimulusNeuronFieldValue, 2.0f, 3, "Invalid Response"},
        {"neuron", FormatNeuronFieldValue, std::uint8_t{4}, 3, "Neuron 4"},
        {"neuron foreign", FormatNeuronFieldValue, std::int32_t{4}, 3, "Invalid Neuron"},
    };
    ExpectNames(cases);

    // With 8 as the second argument decision 5 has a verb neuron; with -1 it has none and gets the
    // suffix. The unallocated and unknown names carry no suffix even at -1.
    EXPECT_EQ(GetDecisionName(5, -1), "Retreat frm it (no verb neuron)");
    EXPECT_EQ(GetDecisionName(5, 8), "Retreat frm it");
    EXPECT_EQ(GetDecisionName(14, -1), "<unallocated1>");
    EXPECT_EQ(GetDecisionName(16, -1), "Unknown action (16)");
    EXPECT_EQ(GetNeuronDisplayName(3, 255, nullptr, false), "Neuron 3");
}

TEST(NamedValueConverters, stages_stimuli_expressions_gaits_and_poses)
{
    // The six expression names repeat, so 8 picks position 8 - 6 = 2, Sad, while the number in
    // brackets stays the stored 8. Stage 2 has a different word in DNA1 than without a gene.
    const NameCase cases[] = {
        {"DNA1 stage", FormatLifeStageFieldValue, std::uint8_t{2}, 1, "Youth"},
        {"stage without gene", FormatLifeStageFieldValue, std::uint8_t{2}, 0, "Adolescent"},
        {"stage foreign", FormatLifeStageFieldValue, 2.0f, 0, "Invalid Stage"},
        {"DNA1 stimulus", FormatStimulusFieldValue, std::uint8_t{0}, 1, "Disappointment"},
        {"DNA3 stimulus beyond the list", FormatStimulusFieldValue, std::uint8_t{200}, 3, "Stimulus 200"},
        {"stimulus foreign", FormatStimulusFieldValue, std::int32_t{0}, 3, "Invalid Stimulus"},
        {"expression wraps round six names", FormatFacialExpressionFieldValue, std::uint8_t{8}, 3, "Sad (8)"},
        {"expression without gene", FormatFacialExpressionFieldValue, std::uint8_t{1}, 0, "Happy (1)"},
        {"expression foreign", FormatFacialExpressionFieldValue, 1.0f, 0, "Invalid Expression"},
        {"gait", FormatGaitFieldValue, std::uint8_t{2}, 3, "Gait 2"},
        {"gait foreign", FormatGaitFieldValue, std::int32_t{2}, 3, "Invalid Gait"},
        {"pose named by its number", FormatPoseFieldValue, std::uint8_t{5}, 3, "5"},
        {"pose foreign", FormatPoseFieldValue, 5.0f, 3, "Invalid Pose"},
        {"empty gait pose", FormatGaitPoseFieldValue, std::uint8_t{0}, 3, "<empty>"},
        {"gait pose", FormatGaitPoseFieldValue, std::uint8_t{5}, 3, "5"},
        {"gait pose foreign", FormatGaitPoseFieldValue, std::string("5"), 3, "Invalid Pose"},
    };
    ExpectNames(cases);

    PlacedProbe village = MakePlacedProbe(3);
    // The formatter learns the target game through the gene's genome; with this one, 8 no longer
    // wraps round to Sad.
    village.genome->SetTargetGame(TargetGame::CreaturesVillagePlayground);
    EXPECT_EQ(FormatFacialExpressionFieldValue(std::uint8_t{8}, village.gene), "Mischievous (8)");
}

TEST(NamedValueConverters, rules_show_their_text)
{
    // Both rules must outlive the table, whose rows keep pointers to them. The null rows are cast
    // because a bare nullptr would put std::nullptr_t into the std::any rather than a rule
    // pointer. The DNA2 formatter also takes a rule held by value.
    const SVRule rule;
    const C1C2SVRule c1c2Rule;
    const NameCase cases[] = {
        {"no rule", FormatSVRuleFieldValue, static_cast<const SVRule*>(nullptr), 3, "No Rule"},
        {"rule that stops at once", FormatSVRuleFieldValue, &rule, 3, "(empty)"},
        {"rule foreign", FormatSVRuleFieldValue, std::uint8_t{0}, 3, "Invalid Rule"},
        {"no DNA2 rule", FormatC1C2SVRuleFieldValue, static_cast<const C1C2SVRule*>(nullptr), 2, "No Rule"},
        {"empty DNA2 rule", FormatC1C2SVRuleFieldValue, &c1c2Rule, 2, "(empty)"},
        {"held DNA2 rule", FormatC1C2SVRuleFieldValue, c1c2Rule, 2, "(empty)"},
        {"DNA2 rule foreign", FormatC1C2SVRuleFieldValue, &rule, 2, "Invalid Rule"},
    };
    ExpectNames(cases);
}

TEST(NamedValueConverters, long_rule_texts_are_cut_to_47_characters)
{
    // Two rules whose texts are one character apart mark the limit. At 51 characters the text is
    // cut to 47 plus three dots, 50 in all; at exactly 50 it is shown whole.
    SVRule rule;
    rule.lines[0] = {3, 0, 0};  // load from accumulator
    rule.lines[1] = {26, 0, 0}; // load negation of accumulator
    const std::string text = FormatSVRule(rule, nullptr);
    ASSERT_EQ(text.size(), 51u);
    EXPECT_EQ(FormatSVRuleFieldValue(static_cast<const SVRule*>(&rule), nullptr), text.substr(0, 47) + "...");

    rule.lines[1] = {28, 0, 0}; // get distance to accumulator
    ASSERT_EQ(FormatSVRule(rule, nullptr).size(), 50u);
    EXPECT_EQ(FormatSVRuleFieldValue(static_cast<const SVRule*>(&rule), nullptr),
              FormatSVRule(rule, nullptr));
}

TEST(NamedValueConverters, receptor_and_emitter_tissues_and_loci_are_named_by_their_organ)
{
    Genome genome;
    genome.SetGameVersion(GameVersionRegistry::Instance().GetC3());
    auto receptor = std::make_unique<ReceptorGene>();
    receptor->SetOrgan(1);
    receptor->SetTissue(3);
    // AddGene takes ownership, so the plain pointer has to be fetched before the move leaves
    // receptor empty.
    const Gene* receptorGene = receptor.get();
    genome.AddGene(std::move(receptor));
    auto emitter = std::make_unique<EmitterGene>();
    emitter->SetOrgan(2);
    emitter->SetTissue(1);
    const Gene* emitterGene = emitter.get();
    genome.AddGene(std::move(emitter));

    EXPECT_EQ(FormatTissueFieldValue(std::uint8_t{3}, receptorGene), GetTissueName(1, 3, &genome));
    // The tissue asked for is the value, 255, not the 1 the gene holds; the gene contributes its
    // organ, 2.
    EXPECT_EQ(FormatTissueFieldValue(std::uint8_t{255}, emitterGene), GetTissueName(2, 255, &genome));
    // For a locus both organ and tissue come from the gene, and its class decides between receptor
    // and emitter loci.
    EXPECT_EQ(FormatLocusFieldValue(std::uint8_t{5}, receptorGene),
              GetLocusName(1, 3, 5, LocusKind::Receptor, &genome));
    EXPECT_EQ(FormatLocusFieldValue(std::uint8_t{5}, emitterGene),
              GetLocusName(2, 1, 5, LocusKind::Emitter, &genome));
}

TEST(NamedValueConverters, dna3_lobes_are_named_by_their_lobe_id)
{
    Genome genome;
    const GameVersion* dna3 = GameVersionRegistry::Instance().GetC3();
    genome.SetGameVersion(dna3);
    auto lobe = std::make_unique<BrainLobeGene>();
    lobe->SetLobeID("tstl");
    // The tissue is the number that lobe fields store: 7 finds this gene and prints its ID, 8
    // matches no lobe and stays a number.
    lobe->tissue = 7;
    const Gene* lobeGene = lobe.get();
    genome.AddGene(std::move(lobe));

    EXPECT_EQ(FormatLobeFieldValue(std::uint8_t{7}, lobeGene), "tstl");
    EXPECT_EQ(FormatLobeFieldValue(std::uint8_t{8}, lobeGene), "Lobe 8");
    EXPECT_EQ(GetNeuronDisplayName(3, 7, &genome, false), "Neuron 3");
    // In DNA3 the neuron names hang on the lobe ID, tstl, not on the number 7; until they are
    // registered the neuron is plain.
    const ScopedNeuronNames names(dna3, "tstl", {{3, "Pain"}});
    EXPECT_EQ(GetNeuronDisplayName(3, 7, &genome, false), "Pain (3)");
}

TEST(NamedValueConverters, parsers_know_the_words_the_formatters_print)
{
    struct Case
    {
        std::any (*parser)(const std::string&);
        const char* text;
        std::uint8_t expected;
    };
    // Case matters: none gives 255 for a chemical but None gives 0. Two words may share a number,
    // as Senior and Old do at 5. A lobe number too big for a byte, such as Lobe 300, becomes 255,
    // and plain digits are read as the number.
    const Case cases[] = {
        {ParseChemicalFieldValue, "(none)", 255},
        {ParseChemicalFieldValue, "none", 255},
        {ParseChemicalFieldValue, "<nothing>", 0},
        {ParseChemicalFieldValue, "nothing", 0},
        {ParseChemicalFieldValue, "None", 0},
        {ParseChemicalFieldValue, "17", 17},
        {ParseOptionalByteFieldValue, "(none)", 255},
        {ParseOptionalByteFieldValue, "none", 255},
        {ParseOptionalByteFieldValue, "<nothing>", 0},
        {ParseOptionalByteFieldValue, "3", 3},
        {ParseDriveFieldValue, "HUNGER FOR FAT", 3},
        // The DNA3 position wins over the DNA1 and DNA2 one.
        {ParseDriveFieldValue, "SEX DRIVE", 13},
        {ParseDriveFieldValue, "THIRST", 15},
        {ParseDriveFieldValue, "NOTALLOCATED2", 13},
        {ParseDriveFieldValue, "pain", 0},
        {ParseDriveFieldValue, "7", 7},
        {ParseLifeStageFieldValue, "Adolescent", 2},
        {ParseLifeStageFieldValue, "Senior", 5},
        {ParseLifeStageFieldValue, "Old", 5},
        {ParseLifeStageFieldValue, "3", 3},
        {ParseLobeFieldValue, "(none)", 255},
        {ParseLobeFieldValue, "none", 255},
        {ParseLobeFieldValue, "Lobe 7", 7},
        {ParseLobeFieldValue, "Lobe 300", 255},
        {ParseLobeFieldValue, "Perception i/ps", 0},
        {ParseLobeFieldValue, "Drive i/ps", 1},
        {ParseLobeFieldValue, "Attention/Seek o/ps", 7},
        {ParseLobeFieldValue, "12", 12},
    };
    for (const Case& c : cases)
        EXPECT_EQ(std::any_cast<std::uint8_t>(c.parser(c.text)), c.expected) << c.text;
}

TEST(NamedValueConverters, lobe_texts_of_dna1_dna2_and_loose_genes_parse_back_to_their_number)
{
    for (int generation : {0, 1, 2})
    {
        // Unlike in ExpectNames, generation 0 uses the probe's own gene pointer here, not a forced
        // null.
        const PlacedProbe probe = MakePlacedProbe(generation);
        // The counter is an int because a std::uint8_t would wrap from 255 to 0 and the loop would
        // never end.
        for (int lobe = 0; lobe < 256; ++lobe)
        {
            const std::string text = FormatLobeFieldValue(static_cast<std::uint8_t>(lobe), probe.gene);
            EXPECT_EQ(std::any_cast<std::uint8_t>(ParseLobeFieldValue(text)), lobe)
                << generation << ": " << text;
        }
    }
}

TEST(NamedValueConverters, dna3_lobe_ids_parse_back_to_their_number_within_their_genome)
{
    PlacedProbe probe = MakePlacedProbe(3);
    // The ID 12ab begins with digits but must give its tissue, 9, not 12; ab has fewer than four
    // characters.
    for (const auto& [id, tissue] : {std::pair<const char*, int>{"verb", 1}, {"ab", 4}, {"12ab", 9}})
    {
        auto lobe = std::make_unique<BrainLobeGene>();
        lobe->SetLobeID(id);
        lobe->tissue = static_cast<std::uint8_t>(tissue);
        probe.genome->AddGene(std::move(lobe));
    }
    for (int lobe = 0; lobe < 256; ++lobe)
    {
        const std::string text = FormatLobeFieldValue(static_cast<std::uint8_t>(lobe), probe.gene);
        EXPECT_EQ(std::any_cast<std::uint8_t>(ParseLobeFieldValueInGenome(text, probe.gene)), lobe) << text;
    }
    EXPECT_EQ(std::any_cast<std::uint8_t>(ParseLobeFieldValueInGenome("ab", probe.gene)), 4);

    // A lobe ID means nothing without its genome, and an ID the genome lacks names no lobe.
    for (const auto& [text, gene] : {std::pair<const char*, const Gene*>{"verb", nullptr},
                                     {"xyzw", probe.gene},
                                     {"Custom", probe.gene},
                                     {"", probe.gene}})
        EXPECT_THROW(ParseLobeFieldValueInGenome(text, gene), FieldValueRefused) << text;
    // Without a gene argument this parser has no genome to search, so it refuses an ID instead of
    // falling back to a number.
    EXPECT_THROW(ParseLobeFieldValue("verb"), FieldValueRefused);
}

} // namespace

// Organ 3 of a receptor names the reaction before it, so the reaction must be added first: it
// becomes gene 0 and the receptor gene 1. The reaction's ID, 7, is padded to 007, and a note filed
// under the same numbers 1, 2 and 7 adds its caption.
TEST(NamedValueConverters, the_current_reaction_is_named_with_its_caption)
{
    Genome genome;
    genome.SetGameVersion(GameVersionRegistry::Instance().GetC3());
    auto reaction = CreateGene(1, 2);
    reaction->SetId(7);
    genome.AddGene(std::move(reaction));
    genome.AddGene(CreateGene(1, 0));
    const Gene* receptor = genome.GetGene(1);
    EXPECT_EQ(FormatOrganFieldValue(std::uint8_t{3}, receptor), "Current Reaction (007)");
    genome.GetAnnotations().SetNote(1, 2, 7, "Starch to glucose", "");
    EXPECT_EQ(FormatOrganFieldValue(std::uint8_t{3}, receptor), "Current Reaction (007 Starch to glucose)");
}
