/*
 * Describes the fields of GaitGene to the registry: the gait number, then one field per pose. Each
 * definition gets its accessors, formatter and parser before RegisterField takes it.
 */
#include "model/genes/GaitGene.h"
#include "registry/ClassFieldBuilders.h"
#include "registry/FieldValueConverters.h"
#include "registry/GeneFieldRegistry.h"
#include "registry/NamedValueConverters.h"

void GeneFieldRegistry::RegisterGaitFields()
{
    using namespace ClassFieldBuilders;
    using Kind = GeneFieldValueKind;
    using Control = GeneFieldControlKind;

    const std::string className = "GaitGene";
    BeginGeneClass(className);
    RegisterCommonHeaderFields(className);

    GeneFieldDefinition number =
        MakeField("gait_number", "Gait Number", "Gait#", "Gait", Kind::UInt8, Control::Spin, 0.0, 255.0);
    BindAccessors(number, &GaitGene::GetGaitNumber, &GaitGene::SetGaitNumber);
    // The display goes through a gait formatter, but typed text is read as a plain number: "300"
    // becomes 255 and text without a leading number becomes 0.
    number.formatter = FormatGaitFieldValue;
    number.parser = ParseByteFieldValue;
    RegisterField(className, number);

    // The gene numbers its poses from 1, as the keys do.
    for (int position = 1; position <= GaitGene::PoseCount; ++position)
    {
        // The gait help names the keys "pose1" to "pose8", so all eight must come out of this loop
        // or registering that help throws.
        const std::string n = std::to_string(position);
        GeneFieldDefinition pose =
            MakeField("pose" + n, "Pose " + n, "P" + n, "Poses", Kind::UInt8, Control::Spin, 0.0, 255.0);
        BindIndexedAccessors(pose, &GaitGene::GetPose, &GaitGene::SetPose, position);
        pose.formatter = FormatGaitPoseFieldValue;
        pose.parser = ParseByteFieldValue;
        RegisterField(className, pose);
    }
}
