/*
 * Holds the fixed list of header rows and the edits behind it. An edit begins with StartOfEdit and
 * returns through StoreEdit, both of which send the key "Default" to the global header and other
 * keys to the per-type map. A type without an entry starts from a copy of the global header.
 */
#include "view/preferences/GeneHeaderDefaults.h"

const std::array<DefaultHeaderRow, 20> DefaultHeaderRows = {{
    {"Default", "Default"},
    {"Organ", "Organ"},
    {"BrainOrgan", "Brain Organ"},
    {"Lobe", "Brain Lobe"},
    {"Tract", "Brain Tract"},
    {"Receptor", "Receptor"},
    {"Emitter", "Emitter"},
    {"Neuroemitter", "Neuro Emitter"},
    {"Reaction", "Reaction"},
    {"Halflives", "Half Lives"},
    {"InitialConcentration", "Initial Concentration"},
    {"Stimulus", "Stimulus"},
    {"Genus", "Genus"},
    {"Appearance", "Appearance"},
    {"FacialExpression", "Facial Expression"},
    {"Pose", "Pose"},
    {"Gait", "Gait"},
    {"Instinct", "Instinct"},
    {"Pigment", "Pigment"},
    {"PigmentBleed", "Pigment Bleed"},
}};

namespace
{
constexpr std::string_view GlobalKey = "Default";

// The flag is cleared so that a copy doesn't count as a custom header until its type is ticked.
GeneHeaderDefaults CopyOfGlobal(const GeneHeaderDefaults& global)
{
    GeneHeaderDefaults copy = global;
    copy.useCustom = false;
    return copy;
}
} // namespace

void DefaultHeaders::SetTypeTicked(const std::string& key, bool ticked)
{
    const auto it = byType.find(key);
    GeneHeaderDefaults entry = it != byType.end() ? it->second : CopyOfGlobal(global);
    entry.useCustom = ticked;
    byType[key] = entry;
}

GeneHeaderDefaults DefaultHeaders::StartOfEdit(const std::string& key) const
{
    if (key == GlobalKey)
        return global;
    const auto it = byType.find(key);
    // Nothing is inserted here, so a cancelled edit leaves the map as it was.
    return it != byType.end() ? it->second : CopyOfGlobal(global);
}

void DefaultHeaders::StoreEdit(const std::string& key, const GeneHeaderDefaults& edited, bool ticked)
{
    if (key == GlobalKey)
    {
        global = edited;
        global.useCustom = false;
        return;
    }
    GeneHeaderDefaults entry = edited;
    // The caller's tick wins over whatever flag the edited values carry.
    entry.useCustom = ticked;
    byType[key] = entry;
}
