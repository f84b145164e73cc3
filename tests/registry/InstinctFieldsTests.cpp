/*
 * Checks how an instinct gene's lobe and neuron fields turn into text and back. A neuron number
 * has meaning only together with the lobe beside it, so its formatter reads that lobe from the
 * gene, and the gene's genome decides the naming: names registered by lobe number in the DNA1 and
 * DNA2 cases, decision names for the verb lobe in DNA3. The tests place a gene with PutInGenome,
 * add lobes where needed and then go through Field() or FormatNeuron().
 */
#include <any>
#include <string>

#include <gtest/gtest.h>

#include "model/genes/BrainLobeGene.h"
#include "model/genes/InstinctGene.h"
#include "registry/FieldValueRefused.h"
#include "registry/GeneComparison.h"
#include "registry/GeneFieldRegistry.h"
#include "registry/NamedValueConverters.h"
#include "support/GeneBodies.h"
#include "support/ScopedNeuronNames.h"

namespace
{

const GeneFieldDefinition& Field(const std::string& key)
{
    GeneFieldRegistry& registry = GeneFieldRegistry::Instance();
    registry.Initialize();
    // The lookup result is dereferenced unchecked, so key must be one the registry knows.
    return *registry.FindField("InstinctGene", key);
}

// Input counts from 1 as in the field keys, while SetLobe and GetLobe count from 0: neuron2 goes
// with SetLobe(1, ...).
std::string FormatNeuron(int input, const Gene* gene, const std::any& value)
{
    return Field("neuron" + std::to_string(input)).formatter(value, gene);
}

// Size serves as both width and height, so 8 makes 64 neurons and 2 makes 4.
void AddLobe(Genome& genome, const std::string& id, std::uint8_t tissue, std::uint8_t size)
{
    auto lobe = std::make_unique<BrainLobeGene>();
    lobe->lobeId = id;
    lobe->tissue = tissue;
    lobe->width = size;
    lobe->height = size;
    genome.AddGene(std::move(lobe));
}

InstinctGene& Instinct(GenomeWithGene& placed)
{
    // The cast is unchecked; placed must have been built around an InstinctGene.
    return static_cast<InstinctGene&>(*placed.gene);
}

TEST(InstinctFields, an_input_neuron_without_genome_or_lobe_is_plain)
{
    EXPECT_EQ(FormatNeuron(1, nullptr, std::uint8_t{5}), "Neuron 5");
    const InstinctGene loose;
    EXPECT_EQ(FormatNeuron(1, &loose, std::uint8_t{5}), "Neuron 5");
    const auto placed = PutInGenome(std::make_unique<InstinctGene>(), C3());
    Instinct(*placed).SetLobe(1, InstinctGene::NoInput);
    EXPECT_EQ(FormatNeuron(2, placed->gene, std::uint8_t{5}), "Neuron 5");
    EXPECT_EQ(FormatNeuron(2, placed->gene, 5.0f), "Invalid Neuron");
}

TEST(InstinctFields, dna1_and_dna2_name_every_input_neuron_by_its_lobe)
{
    const auto dna2 = PutInGenome(std::make_unique<InstinctGene>(), C2());
    const ScopedNeuronNames names(C2(), "1", {{3, "Hungry"}});
    Instinct(*dna2).SetLobe(0, 1);
    EXPECT_EQ(FormatNeuron(1, dna2->gene, std::uint8_t{3}), "Hungry (3)");
    Instinct(*dna2).SetLobe(1, InstinctGene::NoInput);
    EXPECT_EQ(FormatNeuron(2, dna2->gene, std::uint8_t{3}),
              GetNeuronDisplayName(3, InstinctGene::NoInput, &dna2->genome, true));

    const auto dna1 = PutInGenome(std::make_unique<InstinctGene>(), C1());
    AddLobe(dna1->genome, "", 0, 8);
    AddLobe(dna1->genome, "", 0, 8);
    const ScopedNeuronNames dna1Names(C1(), "1", {{2, "Sleepy"}});
    // Index 2 is the third input, hence neuron3, and lobe 1 selects the names registered under
    // "1".
    Instinct(*dna1).SetLobe(2, 1);
    EXPECT_EQ(FormatNeuron(3, dna1->gene, std::uint8_t{2}), "Sleepy (2)");
}

TEST(InstinctFields, dna3_input_lobes_round_trip_through_their_text)
{
    const auto placed = PutInGenome(std::make_unique<InstinctGene>(), C3());
    AddLobe(placed->genome, "verb", 4, 8);
    InstinctGene& gene = Instinct(*placed);
    const GeneFieldDefinition& lobe = Field("lobe1");
    gene.SetLobe(0, 4);
    const std::string text = lobe.formatter(lobe.getter(&gene), &gene);
    EXPECT_EQ(text, "verb");
    // Moving the lobe to 9 first makes sure the 4 checked below comes from parsing the text, not
    // from the value set earlier.
    gene.SetLobe(0, 9);
    lobe.setter(&gene, ParseFieldText(lobe, text, &gene));
    EXPECT_EQ(gene.GetLobe(0), 4);

    // A text no lobe of the genome has is refused, and the gene keeps its lobe.
    EXPECT_THROW(lobe.setter(&gene, ParseFieldText(lobe, "noun", &gene)), FieldValueRefused);
    EXPECT_EQ(gene.GetLobe(0), 4);
}

TEST(InstinctFields, a_dna3_neuron_of_the_verb_lobe_names_a_decision)
{
    const auto placed = PutInGenome(std::make_unique<InstinctGene>(), C3());
    AddLobe(placed->genome, "driv", 2, 8);
    AddLobe(placed->genome, "verb", 4, 8);
    InstinctGene& gene = Instinct(*placed);
    gene.SetLobe(0, 4);
    EXPECT_EQ(FormatNeuron(1, &gene, std::uint8_t{5}), "Retreat frm it");

    // The lobe is read from the gene at every call.
    gene.SetLobe(1, 2);
    EXPECT_EQ(FormatNeuron(2, &gene, std::uint8_t{5}), GetNeuronDisplayName(5, 2, &placed->genome, true));
    Field("lobe2").setter(&gene, std::uint8_t{4});
    EXPECT_EQ(FormatNeuron(2, &gene, std::uint8_t{5}), "Retreat frm it");

    // Neuron 5 lies outside a verb lobe of 2 by 2 neurons, numbered 0 to 3, so the decision name
    // gets a suffix saying so.
    const auto small = PutInGenome(std::make_unique<InstinctGene>(), C3());
    AddLobe(small->genome, "verb", 4, 2);
    Instinct(*small).SetLobe(0, 4);
    EXPECT_EQ(FormatNeuron(1, small->gene, std::uint8_t{5}), "Retreat frm it (no verb neuron)");
}

TEST(InstinctFields, lobe_and_neuron_captions_are_listed_but_never_compared)
{
    const auto left = PutInGenome(std::make_unique<InstinctGene>(), C2());
    const auto right = PutInGenome(std::make_unique<InstinctGene>(), C2());
    // Just the decision script differs, so Action must be the one row marked as different.
    Instinct(*right).SetDecisionScript(3);

    EXPECT_EQ(std::any_cast<std::string>(Field("lobe").getter(left->gene)), "Lobe");
    EXPECT_EQ(std::any_cast<std::string>(Field("neuron").getter(left->gene)), "Neuron");
    const auto fields = GetFormattedFields(*left->gene);
    ASSERT_GE(fields.size(), 2u);
    EXPECT_EQ(fields[fields.size() - 2], (std::pair<std::string, std::string>{"Lobe", "Lobe"}));
    EXPECT_EQ(fields.back(), (std::pair<std::string, std::string>{"Neuron", "Neuron"}));

    const auto rows = GetFieldDifferences(*left->gene, *right->gene);
    ASSERT_FALSE(rows.empty());
    // The captions close the formatted list but have no comparison row, which leaves Reinforcement
    // Amount last.
    EXPECT_EQ(rows.back().fieldName, "Reinforcement Amount");
    for (const FieldDifference& row : rows)
        EXPECT_EQ(row.differs, row.fieldName == "Action") << row.fieldName;
}

} // namespace
