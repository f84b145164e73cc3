/*
 * Describes the receptor gene's body as a table of eight member pointers, one for each DNA byte,
 * and gives its fixed summary text.
 */
#include "model/genes/ReceptorGene.h"

std::string ReceptorGene::GetSummary() const
{
    return "Receptor gene - detects specific chemicals";
}

std::span<const BodyField<ReceptorGene>> ReceptorGene::GetBodyFields()
{
    // Row order is the byte order, not the member order: the flags come last here, though the
    // class declares them before the floats.
    static constexpr std::array<BodyField<ReceptorGene>, 8> fields{{
        {.label = "Organ Type", .byte = &ReceptorGene::organ, .maximum = {1, 2, 3}},
        ByteField("Tissue ID", &ReceptorGene::tissue),
        ByteField("Locus ID", &ReceptorGene::locus),
        ByteField("Chemical ID", &ReceptorGene::chemical),
        FractionField(&ReceptorGene::threshold),
        FractionField(&ReceptorGene::nominal),
        FractionField(&ReceptorGene::gain),
        ByteField("Flags", &ReceptorGene::receptorFlags),
    }};
    return fields;
}
