// The fields of the brain organ gene: its five body bytes, shown as fractions.
#include <cstdint>
#include <string>

#include "model/genes/BrainOrganGene.h"
#include "registry/FieldValueConverters.h"
#include "registry/GeneFieldRegistry.h"
#include "registry/MemberFields.h"

namespace
{

// Both registration calls and the header fields take this one text, so a gene class name can't
// differ between the five fields and the header.
constexpr char ClassName[] = "BrainOrganGene";

// The pointer to member is what lets one builder serve all five bytes; key, labels and member are
// the only things that vary.
GeneFieldDefinition OrganByteField(std::string key, std::string label, std::string shortLabel,
                                   std::uint8_t BrainOrganGene::*member)
{
    GeneFieldDefinition definition =
        MakeField(std::move(key), std::move(label), std::move(shortLabel), "Organ", GeneFieldValueKind::UInt8,
                  GeneFieldControlKind::Spin);
    BindMember(definition, member);
    // The value kind stays UInt8, so the fraction is only a way of showing the byte.
    definition.formatter = FormatByteFractionFieldValue;
    definition.parser = ParseByteFieldValue;
    return definition;
}

} // namespace

void GeneFieldRegistry::RegisterBrainOrganFields()
{
    // The class is begun first, then come the header fields and last the organ's own five, which
    // keeps the header at the head of the list.
    BeginGeneClass(ClassName);
    RegisterCommonHeaderFields(ClassName);
    RegisterField(ClassName,
                  OrganByteField("clock_rate", "Clockrate", "Clockrate", &BrainOrganGene::clockRate));
    RegisterField(ClassName, OrganByteField("lt_rate_change", "Organ vulnerability", "Organ",
                                            &BrainOrganGene::longTermRateChange));
    RegisterField(ClassName, OrganByteField("life_force", "Lifeforce start value", "Lifeforce",
                                            &BrainOrganGene::lifeForce));
    RegisterField(ClassName, OrganByteField("biotick_start_value", "Biotick start", "Biotick",
                                            &BrainOrganGene::biotickStart));
    RegisterField(ClassName, OrganByteField("atp_damage_coefficient", "ATP Damage coeff.", "ATP",
                                            &BrainOrganGene::atpDamageCoefficient));
}
