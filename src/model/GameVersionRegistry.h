#pragma once

#include <memory>
#include <string_view>

#include "model/GameVersion.h"

// Owns the three game versions for the whole run; pointers handed out stay valid until exit.
class GameVersionRegistry
{
public:
    static GameVersionRegistry& Instance();

    const GameVersion* GetC1() const { return c1.get(); }
    const GameVersion* GetC2() const { return c2.get(); }
    const GameVersion* GetC3() const { return c3.get(); }

    // The instance of version number 1, 2 or 3; null for any other number.
    const GameVersion* GetByNumber(int versionNumber) const;

    // Matches short code, DNA label or display name regardless of letter case; nothing is trimmed.
    const GameVersion* FindByName(std::string_view name) const;

    GameVersionRegistry(const GameVersionRegistry&) = delete;
    GameVersionRegistry& operator=(const GameVersionRegistry&) = delete;

private:
    GameVersionRegistry();
    ~GameVersionRegistry();

    // Declared in this order so that destruction runs C3, C2, C1.
    std::unique_ptr<GameVersion> c1;
    std::unique_ptr<GameVersion> c2;
    std::unique_ptr<GameVersion> c3;
};
