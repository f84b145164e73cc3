#pragma once

#include <string>

#include "utils/Settings.h"

// In-memory settings active for one test; the previous ones come back afterwards.
class ScopedSettings
{
public:
    ScopedSettings() : active(&settings) {}

    void ShowBytesInsteadOfFloats(bool on)
    {
        settings.Set(std::string(SettingsKeys::DisplayBytesInsteadOfFloats), on ? "true" : "false");
    }

private:
    InMemorySettings settings;
    ScopedActiveSettings active;
};
