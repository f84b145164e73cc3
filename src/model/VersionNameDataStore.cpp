/*
 * Answers chemical name lookups from one fixed table of 256 names, built on first use and the same
 * for every version.
 */
#include "model/VersionNameDataStore.h"

#include <array>

namespace
{

const std::array<std::string, 256>& BuiltInChemicalNames()
{
    static const std::array<std::string, 256> names = [] {
        std::array<std::string, 256> list;
        list[0] = "<nothing>";
        for (std::size_t i = 1; i < list.size(); ++i)
            list[i] = std::to_string(i);
        return list;
    }();
    return names;
}

} // namespace

const std::string& GetChemicalName(std::uint32_t index, const GameVersion* /*version*/)
{
    static const std::string invalid = "Invalid";
    const auto& names = BuiltInChemicalNames();
    // The index is unsigned, so a negative number passed in arrives as a huge one and gives
    // "Invalid".
    return index < names.size() ? names[index] : invalid;
}
