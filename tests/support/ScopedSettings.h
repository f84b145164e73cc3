#pragma once

#include "utils/Settings.h"

// Installs in-memory settings for one test and puts the previous ones back afterwards.
class ScopedSettings
{
public:
    ScopedSettings() : previous(GetActiveSettings()) { SetActiveSettings(&settings); }
    ~ScopedSettings() { SetActiveSettings(previous); }
    ScopedSettings(const ScopedSettings&) = delete;
    ScopedSettings& operator=(const ScopedSettings&) = delete;

    void ShowBytesInsteadOfFloats(bool on)
    {
        settings.SetBool(SettingsKeys::DisplayBytesInsteadOfFloats, on);
    }

private:
    InMemorySettings settings;
    const SettingsReader* previous;
};
