#include "utils/Settings.h"

#include <atomic>

namespace
{

// Installed on the GUI thread, read from any thread that formats values.
std::atomic<const SettingsReader*> activeSettings{nullptr};

} // namespace

void InMemorySettings::SetBool(std::string_view key, bool value)
{
    bools.insert_or_assign(std::string(key), value);
}

bool InMemorySettings::ReadBool(std::string_view key, bool defaultValue) const
{
    const auto it = bools.find(key);
    return it == bools.end() ? defaultValue : it->second;
}

const SettingsReader* GetActiveSettings()
{
    return activeSettings.load(std::memory_order_acquire);
}

void SetActiveSettings(const SettingsReader* settings)
{
    activeSettings.store(settings, std::memory_order_release);
}

bool ReadActiveBoolSetting(std::string_view key, bool defaultValue)
{
    const SettingsReader* settings = GetActiveSettings();
    return settings ? settings->ReadBool(key, defaultValue) : defaultValue;
}
