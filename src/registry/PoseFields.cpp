/*
 * Describes the pose gene's two own fields, a number and a text, to the field registry. Each
 * definition is completed with its accessors, formatter and parser before it is registered,
 * because registration comes last for each field. Both go under the same class name, after the
 * common header fields.
 */
#include "model/genes/PoseGene.h"
#include "registry/ClassFieldBuilders.h"
#include "registry/FieldValueConverters.h"
#include "registry/GeneFieldRegistry.h"
#include "registry/NamedValueConverters.h"

void GeneFieldRegistry::RegisterPoseFields()
{
    using namespace ClassFieldBuilders;
    using Kind = GeneFieldValueKind;
    using Control = GeneFieldControlKind;

    const std::string className = "PoseGene";
    BeginGeneClass(className);
    RegisterCommonHeaderFields(className);

    GeneFieldDefinition number =
        MakeField("pose_number", "Pose Number", "Pose#", "Pose", Kind::UInt8, Control::Spin, 0.0, 255.0);
    BindAccessors(number, &PoseGene::GetPoseNumber, &PoseGene::SetPoseNumber);
    number.formatter = FormatPoseFieldValue;
    number.parser = ParseByteFieldValue;
    RegisterField(className, number);

    // Only a text control stops at 16 characters; the setter stores the whole text, which the
    // gene fits to its generation when it is written.
    GeneFieldDefinition text =
        MakeField("pose_string", "Pose String", "Pose", "Pose", Kind::String, Control::Text, 0.0, 255.0);
    text.maxLength = 16;
    text.getter = [](const Gene* gene) { return std::any(AsGeneClass<PoseGene>(gene).GetPoseString()); };
    // The value must hold a std::string; another type, a const char* included, makes the cast
    // throw std::bad_any_cast.
    text.setter = [](Gene* gene, const std::any& value)
    { AsGeneClass<PoseGene>(gene).SetPoseString(std::any_cast<std::string>(value)); };
    text.formatter = FormatTextFieldValue;
    text.parser = ParseTextFieldValue;
    RegisterField(className, text);
}
