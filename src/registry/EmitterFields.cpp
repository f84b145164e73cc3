// The fields of the emitter gene.
#include "model/genes/EmitterGene.h"
#include "registry/GeneFieldRegistry.h"
#include "registry/ReceptorEmitterFields.h"

namespace
{

using Emitter = EmitterGene;

// Defines the emitter gene's editable fields and registers them in one pass, starting with the
// gene class and its common header fields. Attachment fields come next, then the chemical
// settings, then the flags. The flag byte is registered both as a whole and as separate on/off
// fields, all of which read and write it through the same pair of accessors, so changing one view
// changes what the others show.
constexpr char ClassName[] = "EmitterGene";
constexpr char Group[] = "Emitter";

// The flags are single bits of one byte and must stay distinct powers of two. A byte of 5, for
// example, means clear and invert are set and digital is not.
constexpr std::uint8_t ClearBit = 1;
constexpr std::uint8_t DigitalBit = 2;
constexpr std::uint8_t InvertBit = 4;

std::string FormatEmitterFlags(const std::any& value, const Gene*)
{
    // Each word ends with a space so that the words for several set bits can follow one another.
    static constexpr std::pair<std::uint8_t, const char*> words[] = {
        {ClearBit, "Clear "}, {DigitalBit, "Digital "}, {InvertBit, "Invert "}};
    return FlagWords(value, words);
}

// Binds one bit of the flag byte to a field of its own. With inverted set, the field is on when
// the bit is off.
GeneFieldDefinition FlagBit(std::string key, std::string label, std::string shortLabel, std::uint8_t bit,
                            bool inverted = false)
{
    return FlagBitField(std::move(key), std::move(label), std::move(shortLabel), Group,
                        &Emitter::GetEmitterFlags, &Emitter::SetEmitterFlags, bit, inverted);
}

// Digital and analogue are two views of one bit; comparisons report them once, as the emitter
// type.
GeneFieldDefinition EmitterTypeField(std::string key, std::string label, std::string shortLabel,
                                     bool inverted)
{
    GeneFieldDefinition definition =
        FlagBit(std::move(key), std::move(label), std::move(shortLabel), DigitalBit, inverted);
    // Replaces the control kind that came with the flag field, since the pair is presented as one
    // choice.
    definition.controlKind = GeneFieldControlKind::NoControl;
    // Both fields must carry the same key, as it is what ties them into one option group.
    definition.optionGroupKey = "emitter_type";
    definition.optionGroupLabel = "Emitter Type";
    return definition;
}

} // namespace

void GeneFieldRegistry::RegisterEmitterFields()
{
    BeginGeneClass(ClassName);
    RegisterCommonHeaderFields(ClassName);
    RegisterField(ClassName, OrganField<Emitter>(2.0));
    RegisterField(ClassName, TissueField<Emitter>());
    RegisterField(ClassName, LocusField<Emitter>());
    RegisterField(ClassName, ChemicalField<Emitter>(Group));
    RegisterField(ClassName, FractionField("threshold", "Threshold", "Thresh", Group, 1.0,
                                           &Emitter::GetThreshold, &Emitter::SetThreshold));

    // The range starts at 1, not 0, because the value is an interval between checks.
    GeneFieldDefinition rate = MakeField("rate", "Sample Rate", "Sample Rate", Group,
                                         GeneFieldValueKind::UInt8, GeneFieldControlKind::Spin, 1.0, 255.0);
    BindAccessors(rate, &Emitter::GetRate, &Emitter::SetRate);
    rate.formatter = FormatByteFieldValue;
    rate.parser = ParseByteFieldValue;
    RegisterField(ClassName, rate);

    // DNA3 stores the gain inverted, which shows when bytes are shown.
    GeneFieldDefinition gain =
        FractionField("gain", "Gain", "Gain", Group, 255.0, &Emitter::GetGain, &Emitter::SetGain);
    gain.formatter = FormatEmitterGainFieldValue;
    RegisterField(ClassName, gain);

    RegisterField(ClassName, FlagByteField(Group, &Emitter::GetEmitterFlags, &Emitter::SetEmitterFlags,
                                           FormatEmitterFlags));
    RegisterField(ClassName,
                  FlagBit("clear_source", "Clear source byte after reading", "Clear Source", ClearBit));
    // With the digital bit set this field is on and 'analogue_mode' is off. A clear bit gives the
    // reverse, so the two can't both be on.
    RegisterField(ClassName, EmitterTypeField("digital_mode", "Digital (output = Gain if signal > threshold)",
                                              "Digital", false));
    RegisterField(ClassName,
                  FlagBit("invert_signal", "Invert input signal (s = 1 - s)", "Invert Signal", InvertBit));
    RegisterField(ClassName,
                  EmitterTypeField("analogue_mode", "Analogue (output = (signal - threshold) * Gain)",
                                   "Analogue", true));
}
