#pragma once

#include "ui/Appearance.h"

// Switches the appearance for one test and back to the system's afterwards, also when a failed
// assertion ends the test early.
class ScopedAppearance
{
public:
    explicit ScopedAppearance(Appearance appearance) { ApplyAppearance(appearance); }
    ~ScopedAppearance() { ApplyAppearance(Appearance::System); }
    ScopedAppearance(const ScopedAppearance&) = delete;
    ScopedAppearance& operator=(const ScopedAppearance&) = delete;
};
