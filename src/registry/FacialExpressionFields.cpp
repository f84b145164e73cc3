/*
 * Describes the editable fields of FacialExpressionGene to the registry: an expression number, its
 * weight, then a drive and an amount for each slot. Each definition ties a key and labels to a
 * getter and setter of the gene, plus a formatter and a parser for its text. Definitions are built
 * as locals, completed and then handed to RegisterField, so a formatter, parser or accessor has to
 * be set before that call.
 */
#include "model/genes/FacialExpressionGene.h"
#include "registry/ClassFieldBuilders.h"
#include "registry/FieldValueConverters.h"
#include "registry/GeneFieldRegistry.h"
#include "registry/NamedValueConverters.h"

void GeneFieldRegistry::RegisterFacialExpressionFields()
{
    using namespace ClassFieldBuilders;
    using Kind = GeneFieldValueKind;
    using Control = GeneFieldControlKind;

    const std::string className = "FacialExpressionGene";
    BeginGeneClass(className);
    RegisterCommonHeaderFields(className);

    // The range 0 to 11 is given to MakeField alone. ParseByteFieldValue knows nothing of it and
    // clamps to 0 to 255, so the text "12" parses as 12.
    GeneFieldDefinition expression =
        MakeField("expression_id", "Expression", "Expr", "Expression", Kind::UInt8, Control::Spin, 0.0, 11.0);
    BindAccessors(expression, &FacialExpressionGene::GetExpressionId, &FacialExpressionGene::SetExpressionId);
    expression.formatter = FormatFacialExpressionFieldValue;
    expression.parser = ParseByteFieldValue;
    RegisterField(className, expression);

    GeneFieldDefinition weighting = MakeField("expression_weighting", "Weight", "Weight", "Expression",
                                              Kind::Float, Control::Slider, 0.0, 1.0);
    BindAccessors(weighting, &FacialExpressionGene::GetExpressionWeighting,
                  &FacialExpressionGene::SetExpressionWeighting);
    weighting.formatter = FormatFloatFieldValue;
    weighting.parser = ParseFloatFieldValue;
    RegisterField(className, weighting);

    for (std::size_t slot = 0; slot < FacialExpressionGene::SlotCount; ++slot)
    {
        // Keys and labels count from 1 while the accessors take the zero-based slot: slot 0
        // becomes "drive1" and "drive1_weight".
        const std::string n = std::to_string(slot + 1);
        GeneFieldDefinition drive =
            MakeField("drive" + n, "Drive " + n, "D" + n, "Drives", Kind::Drive, Control::Choice, 0.0, 19.0);
        BindIndexedAccessors(drive, &FacialExpressionGene::GetDrive, &FacialExpressionGene::SetDrive, slot);
        drive.formatter = FormatDriveFieldValue;
        drive.parser = ParseDriveFieldValue;
        RegisterField(className, drive);

        GeneFieldDefinition weight = MakeField("drive" + n + "_weight", "Amount " + n, "Amt", "Drives",
                                               Kind::Float, Control::Slider, -1.0, 1.0);
        BindIndexedAccessors(weight, &FacialExpressionGene::GetDriveWeight,
                             &FacialExpressionGene::SetDriveWeight, slot);
        // The amount runs from -1 to 1, so it needs the signed formatter, whose byte scale puts -1
        // at 0, no effect at 124 and 1 at 248.
        weight.formatter = FormatSignedFloatFieldValue;
        weight.parser = ParseFloatFieldValue;
        RegisterField(className, weight);
    }
}
