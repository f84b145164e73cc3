#pragma once

#include "model/GameVersionRegistry.h"

// The three shared game versions, short to write in test tables.
inline const GameVersion* C1()
{
    return GameVersionRegistry::Instance().GetC1();
}
inline const GameVersion* C2()
{
    return GameVersionRegistry::Instance().GetC2();
}
inline const GameVersion* C3()
{
    return GameVersionRegistry::Instance().GetC3();
}
