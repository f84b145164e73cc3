#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "utils/UserRegistry.h"

// Wine keeps the Windows registry of a prefix in text files: system.reg holds the machine's keys
// (HKEY_LOCAL_MACHINE), user.reg the current user's (HKEY_CURRENT_USER). A game installed under
// Wine registers its folders there, so reading them finds it as Windows would.

// The keys and values of a Wine registry file, added to the registry given: texts (also those
// written as UTF-16 bytes), numbers, and binary data for the readers of any type. False, with nothing added,
// when the text is not a Wine registry file.
bool ParseWineRegistryText(std::string_view text, InMemoryUserRegistry& into);

// A path on a drive of the prefix ("C:\Games\C2") as the path it has here
// ("<prefix>/drive_c/Games/C2"); other drives go through the prefix's dosdevices links. Any
// other text is returned as it stands.
std::string MapWinePrefixPath(const std::string& value, const std::filesystem::path& prefix);

// The Wine prefix of this user: WINEPREFIX, else ~/.wine; empty when that is not a folder.
std::filesystem::path FindWinePrefix();

// The system code page of the prefix, as its machine registry (system.reg) holds it; nothing
// without a prefix or a usable value. Each prefix's file is read once per run.
std::optional<int> ReadWineAnsiCodePage(const std::filesystem::path& prefix);

// One registry file of a prefix, read once. Missing, oversized or malformed files give an empty
// registry. Text values that are drive paths come back mapped into the prefix. The files belong
// to Wine, so deleting a key changes only this copy.
class WineRegistry final : public UserRegistry
{
public:
    WineRegistry(const std::filesystem::path& registryFile, std::filesystem::path prefix);

    bool HasKey(const std::string& key) const override { return values.HasKey(key); }
    bool HasValues(const std::string& key) const override { return values.HasValues(key); }
    bool HasSubkeys(const std::string& key) const override { return values.HasSubkeys(key); }
    std::optional<std::string> ReadText(const std::string& key, const std::string& name) const override;
    std::optional<std::int64_t> ReadNumber(const std::string& key, const std::string& name) const override
    {
        return values.ReadNumber(key, name);
    }
    std::optional<std::string> ReadAnyValue(const std::string& key, const std::string& name) const override;
    bool DeleteKey(const std::string& key) override { return values.DeleteKey(key); }

private:
    std::filesystem::path prefix;
    InMemoryUserRegistry values;
};
