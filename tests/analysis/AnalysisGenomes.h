/*
 * Builds small genomes in memory for the analysis tests, one gene per call. MakeGenome supplies an
 * empty genome with a game version; the other helpers append a typed gene through AddGene and
 * return a raw pointer, through which a test can change further fields. The genome owns the gene,
 * so the pointer must not outlive it. Genes lie in the order of the calls, which matters to checks
 * that look above or below a gene.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/Genome.h"
#include "model/genes/BrainLobeGene.h"
#include "model/genes/BrainTractGene.h"
#include "model/genes/EmitterGene.h"
#include "model/genes/GaitGene.h"
#include "model/genes/PoseGene.h"
#include "model/genes/ReceptorGene.h"
#include "support/GameVersions.h"

// Appends a gene of the class to the genome after setup has filled it in, and returns it.
template <typename GeneClass, typename Setup> GeneClass* AddGene(Genome& genome, Setup setup)
{
    auto gene = std::make_unique<GeneClass>();
    // Taken before the move, because the unique_ptr is empty afterwards.
    GeneClass* added = gene.get();
    setup(*added);
    genome.AddGene(std::move(gene));
    return added;
}

template <typename GeneClass> GeneClass* AddGene(Genome& genome)
{
    return AddGene<GeneClass>(genome, [](GeneClass&) {});
}

inline std::unique_ptr<Genome> MakeGenome(const GameVersion* version)
{
    auto genome = std::make_unique<Genome>();
    genome->SetGameVersion(version);
    return genome;
}

// The default 8 x 8 makes 64 neurons; a test that depends on the neuron count passes its own size,
// as 2 x 5 for 10.
inline BrainLobeGene* AddLobe(Genome& genome, const std::string& id = "UNKN", std::uint8_t tissue = 0,
                              std::uint8_t width = 8, std::uint8_t height = 8)
{
    return AddGene<BrainLobeGene>(genome,
                                  [&](BrainLobeGene& lobe)
                                  {
                                      lobe.lobeId = id;
                                      lobe.tissue = tissue;
                                      lobe.width = width;
                                      lobe.height = height;
                                  });
}

// Connection counts, neuron bounds and the dendrite mode keep the gene's defaults until the caller
// sets them.
inline BrainTractGene* AddTract(Genome& genome, const std::string& source, const std::string& destination)
{
    return AddGene<BrainTractGene>(genome,
                                   [&](BrainTractGene& tract)
                                   {
                                       tract.sourceLobeId = source;
                                       tract.destinationLobeId = destination;
                                   });
}

inline PoseGene* AddPose(Genome& genome, std::uint8_t number, const std::string& text = "")
{
    return AddGene<PoseGene>(genome,
                             [&](PoseGene& pose)
                             {
                                 pose.SetPoseNumber(number);
                                 if (!text.empty())
                                     pose.SetPoseString(text);
                             });
}

// Poses fill the gait from its first position; the rest stay 0.
inline GaitGene* AddGait(Genome& genome, std::initializer_list<std::uint8_t> poses,
                         std::uint8_t gaitNumber = 0)
{
    return AddGene<GaitGene>(genome,
                             [&](GaitGene& gait)
                             {
                                 gait.SetGaitNumber(gaitNumber);
                                 // Positions count from 1: the poses {4, 9} become SetPose(1, 4)
                                 // and SetPose(2, 9).
                                 int number = 1;
                                 for (const std::uint8_t pose : poses)
                                     gait.SetPose(number++, pose);
                             });
}

inline ReceptorGene* AddReceptorOn(Genome& genome, std::uint8_t organ, std::uint8_t tissue,
                                   std::uint8_t locus = 0, std::uint8_t switchOn = 0)
{
    return AddGene<ReceptorGene>(genome,
                                 [&](ReceptorGene& receptor)
                                 {
                                     receptor.SetOrgan(organ);
                                     receptor.SetTissue(tissue);
                                     receptor.SetLocus(locus);
                                     receptor.SetSwitchOn(switchOn);
                                 });
}

// The last parameter differs from AddReceptorOn: it holds the emitter's own flags, not a stage.
// They are also separate from the gene flags such as MaleOnly, which go in through SetFlags.
inline EmitterGene* AddEmitterOn(Genome& genome, std::uint8_t organ, std::uint8_t tissue,
                                 std::uint8_t locus = 0, std::uint8_t emitterFlags = 0)
{
    return AddGene<EmitterGene>(genome,
                                [&](EmitterGene& emitter)
                                {
                                    emitter.SetOrgan(organ);
                                    emitter.SetTissue(tissue);
                                    emitter.SetLocus(locus);
                                    emitter.SetEmitterFlags(emitterFlags);
                                });
}
