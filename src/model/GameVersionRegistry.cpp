/*
 * Creates the game versions on first use and finds them by number or by name, with null for no
 * match.
 */
#include "model/GameVersionRegistry.h"

#include <string>

#include "utils/AsciiText.h"

GameVersionRegistry& GameVersionRegistry::Instance()
{
    // The language runs this initialisation once, even when several threads make the first call
    // together.
    static GameVersionRegistry registry;
    return registry;
}

GameVersionRegistry::GameVersionRegistry()
    : c1(std::make_unique<C1GameVersion>()), c2(std::make_unique<C2GameVersion>()),
      c3(std::make_unique<C3GameVersion>())
{
}

GameVersionRegistry::~GameVersionRegistry() = default;

const GameVersion* GameVersionRegistry::GetByNumber(int versionNumber) const
{
    switch (versionNumber)
    {
    case 1:
        return c1.get();
    case 2:
        return c2.get();
    case 3:
        return c3.get();
    default:
        return nullptr;
    }
}

const GameVersion* GameVersionRegistry::FindByName(std::string_view name) const
{
    for (const GameVersion* version : {c1.get(), c2.get(), c3.get()})
    {
        // The names are returned by value; the braced list keeps them alive while the loop refers
        // to them. "dna2" matches the second name of C2.
        for (const std::string& candidate :
             {version->GetShortName(), version->GetDnaName(), version->GetDisplayName()})
        {
            if (EqualsIgnoreCaseAscii(candidate, name))
                return version;
        }
    }
    return nullptr;
}
