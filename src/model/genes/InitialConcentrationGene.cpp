/*
 * Describes a chemical's starting amount in one line and supplies the list of its body fields.
 */
#include "model/genes/InitialConcentrationGene.h"

#include "utils/NumberText.h"

std::string InitialConcentrationGene::GetSummary() const
{
    return "Initial concentration: C" + std::to_string(chemical) + " = " + FormatFloatDefault(amount);
}

std::span<const BodyField<InitialConcentrationGene>> InitialConcentrationGene::GetBodyFields()
{
    // Static because the returned span only points at the array, which must outlive the call.
    static constexpr std::array<BodyField<InitialConcentrationGene>, 2> fields{{
        ByteField("Chemical ID", &InitialConcentrationGene::chemical),
        FractionField(&InitialConcentrationGene::amount),
    }};
    return fields;
}
