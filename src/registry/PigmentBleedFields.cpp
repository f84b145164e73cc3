/*
 * Registers the pigment bleed gene's two byte fields, rotation and swap, after the common header
 * fields. Both use the plain byte formatter and parser, so they appear as numbers rather than
 * names.
 */
#include "model/genes/PigmentBleedGene.h"
#include "registry/ClassFieldBuilders.h"
#include "registry/FieldValueConverters.h"
#include "registry/GeneFieldRegistry.h"

void GeneFieldRegistry::RegisterPigmentBleedFields()
{
    using namespace ClassFieldBuilders;
    using Kind = GeneFieldValueKind;
    using Control = GeneFieldControlKind;

    const std::string className = "PigmentBleedGene";
    BeginGeneClass(className);
    RegisterCommonHeaderFields(className);

    // The range 0 to 255 is that of a byte; the neutral value 128 described in the help lies near
    // its middle and isn't set here.
    GeneFieldDefinition rotation =
        MakeField("rotation", "Rotation", "Rot", "Transform", Kind::UInt8, Control::Spin, 0.0, 255.0);
    BindAccessors(rotation, &PigmentBleedGene::GetRotation, &PigmentBleedGene::SetRotation);
    rotation.formatter = FormatByteFieldValue;
    rotation.parser = ParseByteFieldValue;
    RegisterField(className, rotation);

    GeneFieldDefinition swap =
        MakeField("swap", "Swap", "Swap", "Transform", Kind::UInt8, Control::Spin, 0.0, 255.0);
    BindAccessors(swap, &PigmentBleedGene::GetSwap, &PigmentBleedGene::SetSwap);
    swap.formatter = FormatByteFieldValue;
    swap.parser = ParseByteFieldValue;
    RegisterField(className, swap);
}
