#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

// The header values a newly created gene gets.
struct GeneHeaderDefaults
{
    std::uint8_t switchOn = 0;
    bool duplicable = true;
    bool isMutable = true;
    bool removable = true;
    std::uint8_t mutabilityWeighting = 128;
    std::uint8_t sex = 0; // 0 both, 1 male only, 2 female only
    bool doNotExpress = false;
    std::uint8_t variant = 0;
    bool useCustom = false; // per-type entries only: they replace the default while this is set

    bool operator==(const GeneHeaderDefaults&) const = default;
};

// One row of the default headers list: the key the settings and new genes use, and its label.
struct DefaultHeaderRow
{
    std::string_view key;
    std::string_view label;
};

// The global default first (key "Default"), then the 19 gene types.
extern const std::array<DefaultHeaderRow, 20> DefaultHeaderRows;

// The global default and the per-type headers, edited in place.
struct DefaultHeaders
{
    GeneHeaderDefaults& global;
    std::map<std::string, GeneHeaderDefaults>& byType;

    // Ticking or clearing a type: its entry keeps its values, a new one copies the global default
    // as it is now.
    void SetTypeTicked(const std::string& key, bool ticked);
    // What the edit dialog opens with; the "Default" key stands for the global default.
    GeneHeaderDefaults StartOfEdit(const std::string& key) const;
    // The edited values; a type's entry keeps the tick it has, configuring never ticks it.
    void StoreEdit(const std::string& key, const GeneHeaderDefaults& edited, bool ticked);
};
