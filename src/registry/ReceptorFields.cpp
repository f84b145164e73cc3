// The fields of the receptor gene.
#include "model/genes/ReceptorGene.h"
#include "registry/GeneFieldRegistry.h"
#include "registry/ReceptorEmitterFields.h"

namespace
{

using Receptor = ReceptorGene;

constexpr char ClassName[] = "ReceptorGene";
constexpr char Group[] = "Receptor";

// These masks serve both the word table and the checkboxes below, so the text and the controls
// agree on which bit is which.
constexpr std::uint8_t ReducesBit = 1;
constexpr std::uint8_t DigitalBit = 2;

std::string FormatReceptorFlags(const std::any& value, const Gene*)
{
    // FlagWords puts nothing between words, so each entry carries its own trailing blank. Flags 3
    // reads "Reduces Digital " with the last blank kept.
    static constexpr std::pair<std::uint8_t, const char*> words[] = {{ReducesBit, "Reduces "},
                                                                     {DigitalBit, "Digital "}};
    return FlagWords(value, words);
}

} // namespace

// Opens the class, adds the common header fields, then registers the receptor's own fields. Each
// call repeats ClassName, which ties the field to the class opened first.
void GeneFieldRegistry::RegisterReceptorFields()
{
    BeginGeneClass(ClassName);
    RegisterCommonHeaderFields(ClassName);
    RegisterField(ClassName, OrganField<Receptor>(255.0));
    RegisterField(ClassName, TissueField<Receptor>());
    RegisterField(ClassName, LocusField<Receptor>());
    RegisterField(ClassName, ChemicalField<Receptor>(Group));
    // No <Receptor> is needed from here on: the compiler deduces the gene class from the accessor
    // pointers.
    RegisterField(ClassName, FractionField("threshold", "Threshold", "Thresh", Group, 1.0,
                                           &Receptor::GetThreshold, &Receptor::SetThreshold));
    RegisterField(ClassName, FractionField("nominal", "Nominal", "Nom", Group, 1.0, &Receptor::GetNominal,
                                           &Receptor::SetNominal));
    RegisterField(ClassName, FractionField("gain", "Gain", "Gain", Group, 255.0, &Receptor::GetGain,
                                           &Receptor::SetGain));
    RegisterField(ClassName, FlagByteField(Group, &Receptor::GetReceptorFlags, &Receptor::SetReceptorFlags,
                                           FormatReceptorFlags));
    // Reads and writes the same byte as the "flags" field above, so a change made through one
    // shows in the other.
    RegisterField(ClassName, FlagBitField("output_reduces", "Output REDUCES with increased stimulation",
                                          "Reduces Output", Group, &Receptor::GetReceptorFlags,
                                          &Receptor::SetReceptorFlags, ReducesBit));
    RegisterField(ClassName,
                  FlagBitField("digital_mode", "Digital (output = nominal +/- gain if sig > threshold)",
                               "Digital", Group, &Receptor::GetReceptorFlags, &Receptor::SetReceptorFlags,
                               DigitalBit));
}
