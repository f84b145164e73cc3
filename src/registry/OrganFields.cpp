/*
 * Registers the organ gene's five float fields from one table, since they differ in their names,
 * group and accessors but share control, range, formatter and parser. The common header fields are
 * registered first, then the table rows in order.
 */
#include "model/genes/OrganGene.h"
#include "registry/ClassFieldBuilders.h"
#include "registry/FieldValueConverters.h"
#include "registry/GeneFieldRegistry.h"

void GeneFieldRegistry::RegisterOrganFields()
{
    using namespace ClassFieldBuilders;

    // One row of the table. The key identifies the field, also for the help texts, while the
    // labels are display text: "repair_rate" is shown as "Organ vulnerability".
    struct OrganRate
    {
        const char* key;
        const char* label;
        const char* shortLabel;
        const char* group;
        // Member function pointers let one loop bind each row to its own getter and setter. Both
        // must belong to the same value, or an edit would change another field than the one
        // displayed.
        float (OrganGene::*get)() const;
        void (OrganGene::*set)(float);
    };
    static constexpr OrganRate rates[] = {
        {"clock_rate", "Clockrate", "Clockrate", "Timing", &OrganGene::GetClockRate,
         &OrganGene::SetClockRate},
        {"repair_rate", "Organ vulnerability", "Organ", "Maintenance", &OrganGene::GetRepairRate,
         &OrganGene::SetRepairRate},
        {"life_force", "Lifeforce start value", "Lifeforce", "Maintenance", &OrganGene::GetLifeForce,
         &OrganGene::SetLifeForce},
        {"init_clock", "Biotick start", "Biotick", "Timing", &OrganGene::GetInitClock,
         &OrganGene::SetInitClock},
        {"zero_energy_damage", "ATP Damage coeff.", "ATP", "Damage", &OrganGene::GetZeroEnergyDamage,
         &OrganGene::SetZeroEnergyDamage},
    };

    const std::string className = "OrganGene";
    BeginGeneClass(className);
    RegisterCommonHeaderFields(className);
    // The values are fractions 0..1 while their controls run over 0..255.
    for (const OrganRate& rate : rates)
    {
        GeneFieldDefinition definition =
            MakeField(rate.key, rate.label, rate.shortLabel, rate.group, GeneFieldValueKind::Float,
                      GeneFieldControlKind::Slider, 0.0, 255.0);
        // Binding comes before RegisterField, which receives the finished definition.
        BindAccessors(definition, rate.get, rate.set);
        definition.formatter = FormatFloatFieldValue;
        definition.parser = ParseFloatFieldValue;
        RegisterField(className, definition);
    }
}
