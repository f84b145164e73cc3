/*
 * Describes an emitter gene's body as one table of labels, limits and member pointers, with a
 * one-line summary and a validity check beside it.
 */
#include "model/genes/EmitterGene.h"

#include "utils/NumberText.h"

std::string EmitterGene::GetSummary() const
{
    return "Emitter Gene - Organ: " + std::to_string(organ) + ", Tissue: " + std::to_string(tissue) +
           ", Locus: " + std::to_string(locus) + ", Chem: " + std::to_string(chemical) +
           ", Threshold: " + FormatFixed(threshold, 6) + ", RateCodon: " + std::to_string(rate) +
           ", Gain: " + FormatFixed(gain, 6) + ", Flags: " + std::to_string(emitterFlags);
}

// Organ 2 passes in every generation, although DNA1 stops at 1. The other fields may hold any
// value.
bool EmitterGene::IsValid() const
{
    return organ < 3 && rate != 0;
}

// The three organ maximums go by generation, 1 for DNA1 and 2 for the later ones. The table is
// static, so the returned span outlives the call.
std::span<const BodyField<EmitterGene>> EmitterGene::GetBodyFields()
{
    // An organ above 2 is written as 2 and a rate of 0 as 1, the nearest values an engine accepts.
    static constexpr std::array<BodyField<EmitterGene>, 8> fields{{
        {.label = "Organ Type", .byte = &EmitterGene::organ, .maximum = {1, 2, 2}, .writtenMaximum = 2},
        ByteField("Tissue", &EmitterGene::tissue),
        ByteField("Locus", &EmitterGene::locus),
        ByteField("Chemical ID", &EmitterGene::chemical),
        FractionField(&EmitterGene::threshold),
        {.label = "Rate Codon", .byte = &EmitterGene::rate, .minimum = 1, .writtenMinimum = 1},
        FractionField(&EmitterGene::gain),
        ByteField("Flags", &EmitterGene::emitterFlags),
    }};
    return fields;
}
