/*
 * Checks that a neuro-emitter gene's source neurons are named by the lobe of the same source, read
 * from the gene when the formatter runs. Without a gene, genome or lobe the text is the bare
 * number. The tests place the gene in a genome, set its lobes and format through FormatNeuron(),
 * whose source counts from 1 while SetLobe counts from 0.
 */
#include <any>
#include <string>

#include <gtest/gtest.h>

#include "model/genes/BrainLobeGene.h"
#include "model/genes/NeuroEmitterGene.h"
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
    return *registry.FindField("NeuroEmitterGene", key);
}

std::string FormatNeuron(int source, const Gene* gene, const std::any& value)
{
    return Field("neuron" + std::to_string(source)).formatter(value, gene);
}

TEST(NeuroEmitterFields, a_source_neuron_without_lobe_or_genome_is_plain)
{
    const auto placed = PutInGenome(std::make_unique<NeuroEmitterGene>(), C3());
    auto& gene = static_cast<NeuroEmitterGene&>(*placed->gene);
    gene.SetLobe(1, NeuroEmitterGene::NoLobe);
    EXPECT_EQ(FormatNeuron(2, &gene, std::uint8_t{6}), "Neuron 6");
    EXPECT_EQ(FormatNeuron(1, nullptr, std::uint8_t{6}), "Neuron 6");
    const NeuroEmitterGene loose;
    EXPECT_EQ(FormatNeuron(1, &loose, std::uint8_t{6}), "Neuron 6");
    EXPECT_EQ(FormatNeuron(1, &gene, std::int32_t{6}), "Invalid Neuron");
}

TEST(NeuroEmitterFields, a_source_neuron_is_named_by_the_lobe_the_gene_holds_now)
{
    const auto placed = PutInGenome(std::make_unique<NeuroEmitterGene>(), C3());
    auto lobe = std::make_unique<BrainLobeGene>();
    lobe->lobeId = "driv";
    lobe->tissue = 2;
    placed->genome.AddGene(std::move(lobe));
    auto& gene = static_cast<NeuroEmitterGene&>(*placed->gene);
    gene.SetLobe(0, 2);
    EXPECT_EQ(FormatNeuron(1, &gene, std::uint8_t{3}), GetNeuronDisplayName(3, 2, &placed->genome, false));

    // A DNA2 genome names neurons by lobe number, which shows which lobe was asked.
    Genome dna2;
    dna2.SetGameVersion(C2());
    const ScopedNeuronNames first(C2(), "0", {{3, "Zero"}});
    const ScopedNeuronNames second(C2(), "1", {{3, "One"}});
    gene.SetGenome(&dna2);
    gene.SetLobe(0, 0);
    EXPECT_EQ(FormatNeuron(1, &gene, std::uint8_t{3}), "Zero (3)");
    // The setter of lobe1 changes source 1 alone: its neuron 3 turns from Zero to One, while
    // source 2 stays plain.
    Field("lobe1").setter(&gene, std::uint8_t{1});
    EXPECT_EQ(FormatNeuron(1, &gene, std::uint8_t{3}), "One (3)");
    EXPECT_EQ(FormatNeuron(2, &gene, std::uint8_t{3}), "Neuron 3");
    // The gene has to go back to its own genome before the scope ends, because dna2 is destroyed
    // before placed and the gene would be left pointing at it.
    gene.SetGenome(&placed->genome);
}

} // namespace
