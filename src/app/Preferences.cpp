/*
 * Keeps the user's settings as members and moves them to and from a configuration file. The
 * constructor sets defaults and opens the file but copies no stored values, so Load must run
 * before the members show them; Save writes the members back and flushes. One table drives the
 * plain numbers and flags, while folders, recent files, scripts, colours, gene headers and key
 * bindings have code of their own. Compare columns, the last shown crash report and the gene
 * library window bypass the members and go straight to the file.
 */
#include "app/Preferences.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>
#include <variant>

#include "app/AtomicFileConfig.h"
#include "app/GeneticsFolders.h"
#include "model/GeneTypes.h"
#include "utils/BuildSettings.h"
#include "utils/DataDirectoryManager.h"
#include "utils/Folders.h"
#include "utils/SystemRegistry.h"
#include "view/FilePaths.h"

namespace
{

// The settings that are one number or flag each: the one list that the defaults, loading,
// saving, resetting and the settings reader all follow, in the order of the file.
struct SimpleSetting
{
    // The full path of the entry, and also the name by which ReadBool and ReadInt find the row.
    const char* key;
    // A pointer to member, so the table belongs to no particular object. The variant keeps flags
    // and numbers apart, and std::visit picks the matching code.
    std::variant<bool Preferences::*, int Preferences::*> member;
    // For a flag this is 0 or 1 and is converted to bool when it is applied.
    int defaultValue;
};

// The size must match the number of rows. Too many rows do not compile, but a size set too high
// compiles and leaves rows with a null key and a null member pointer, which the loops below would
// then use.
const std::array<SimpleSetting, 22> SimpleSettings = {{
    {"UI/AlternatingRowBackgrounds", &Preferences::alternatingRowBackgrounds, 1},
    {"UI/DisplayGeneBadge", &Preferences::displayGeneBadge, 1},
    {"UI/ShowMutationReportAfterLoad", &Preferences::showMutationReportAfterLoad, 1},
    {"UI/SidebarStartupMode", &Preferences::sidebarStartupMode, 0},
    {"UI/PasteDuplicateAction", &Preferences::pasteDuplicateAction, 0},
    {"UI/PasteNonDuplicateAction", &Preferences::pasteNonDuplicateAction, 0},
    {"UI/NewGeneInsertionMode", &Preferences::newGeneInsertionMode, 0},
    {"UI/GeneCompareOpenMode", &Preferences::geneCompareOpenMode, 2},
    {"UI/RelativeDragDrop", &Preferences::relativeDragDrop, 0},
    {"UI/DeleteQuietly", &Preferences::deleteQuietly, 0},
    {"UI/UseDefaultCaptionFilesOnly", &Preferences::useDefaultCaptionFilesOnly, 0},
    {"UI/UseDefaultCaptionsAsFallback", &Preferences::useDefaultCaptionsAsFallback, 1},
    {"UI/DisplayBytesInsteadOfFloats", &Preferences::displayBytesInsteadOfFloats, 0},
    {"UI/ShowGeneValueTooltips", &Preferences::showGeneValueTooltips, 1},
    {"UI/PreserveCaptionsOnReplace", &Preferences::preserveCaptionsOnReplace, 0},
    {"UI/AutoUpdatePastedGeneIDs", &Preferences::autoUpdatePastedGeneIDs, 1},
    {"UI/Theme", &Preferences::theme, 0},
    {"Advanced/ComboBoxImplementation", &Preferences::comboBoxImplementation, 1},
    {"EngineConnection/PortConfigMode", &Preferences::portConfigMode, 0},
    {"EngineConnection/CustomPortNumber", &Preferences::customPortNumber, 20001},
    {"AutoRecovery/Enabled", &Preferences::autoRecoveryEnabled, 1},
    {"UI/GeneColoringEnabled", &Preferences::geneColoringEnabled, 1},
}};

// Keyed by the display name of each class's row.
struct GeneColorDefault
{
    // A function instead of the name itself, so the row is asked for only when the colours are
    // applied and not while globals are still being initialized.
    const GeneTypeInfo& (*row)();
    unsigned char red, green, blue;
};

// The display names become the keys of geneColors and the last part of the "UI/GeneColors/"
// entries. If a display name changes, a colour stored under the old one is no longer found.
const std::array<GeneColorDefault, 19> GeneColorDefaults = {{
    {GetGeneTypeInfo<BrainLobeGene>, 70, 180, 200},
    {GetGeneTypeInfo<NeuroEmitterGene>, 130, 175, 220},
    {GetGeneTypeInfo<BrainOrganGene>, 165, 200, 235},
    {GetGeneTypeInfo<BrainTractGene>, 200, 225, 245},
    {GetGeneTypeInfo<ReactionGene>, 95, 190, 180},
    {GetGeneTypeInfo<EmitterGene>, 120, 205, 195},
    {GetGeneTypeInfo<InitialConcentrationGene>, 150, 220, 210},
    {GetGeneTypeInfo<ReceptorGene>, 185, 235, 225},
    {GetGeneTypeInfo<HalfLivesGene>, 200, 225, 150},
    {GetGeneTypeInfo<InstinctGene>, 240, 205, 110},
    {GetGeneTypeInfo<GaitGene>, 245, 220, 145},
    {GetGeneTypeInfo<GenusGene>, 250, 235, 180},
    {GetGeneTypeInfo<StimulusGene>, 253, 245, 215},
    {GetGeneTypeInfo<FacialExpressionGene>, 180, 135, 200},
    {GetGeneTypeInfo<PoseGene>, 200, 165, 220},
    {GetGeneTypeInfo<AppearanceGene>, 220, 195, 235},
    {GetGeneTypeInfo<PigmentBleedGene>, 235, 220, 245},
    {GetGeneTypeInfo<PigmentGene>, 245, 235, 250},
    {GetGeneTypeInfo<OrganGene>, 220, 205, 185},
}};

// The leading "/" makes it absolute, so it works whatever the current path of the config is.
const char* const GeneLibraryGroup = "/GeneLibrary";
// Ends in "/" so that a command id can be appended directly. It has no leading "/", so it is
// resolved from the current path of the config, which must be the root when Save uses it.
const std::string KeybindingsGroup = "Keybindings/";

// Strings are UTF-8 outside the toolkit and are converted only here and in Utf8. Text that is not
// valid UTF-8 becomes an empty wxString.
wxString Wx(const std::string& text)
{
    return wxString::FromUTF8(text);
}

std::string Utf8(const wxString& text)
{
    return std::string(text.utf8_str());
}

// The fallback is for a missing entry only: one that is stored with an empty value comes back
// empty.
std::string ReadText(const wxConfigBase& config, const std::string& key, const std::string& fallback = {})
{
    wxString value;
    return config.Read(Wx(key), &value) ? Utf8(value) : fallback;
}

// Tells a missing entry from an empty one, which ReadText cannot do with its default fallback.
bool HasEntry(const wxConfigBase& config, const std::string& key)
{
    wxString value;
    return config.Read(Wx(key), &value);
}

// Numbers go through from_chars and to_chars, so that no locale can touch them.
long ReadNumber(const wxConfigBase& config, const std::string& key, long fallback)
{
    std::string text = ReadText(config, key);
    // Blanks around the number are cut off first, because from_chars does not skip them.
    const auto first = text.find_first_not_of(" \t");
    const auto last = text.find_last_not_of(" \t");
    // Missing, empty and blank entries all end here. Past this point last is valid as well, since
    // a text with a first non-blank character also has a last one.
    if (first == std::string::npos)
        return fallback;
    long value = 0;
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    const auto result = std::from_chars(begin, end, value);
    // The whole trimmed text has to be a number that fits: " 42 " gives 42, while "42px", "+42"
    // and a value too large for long give the fallback.
    return result.ec == std::errc() && result.ptr == end ? value : fallback;
}

// Any number but 0 is true. A word such as "true" is not a number and gives the fallback.
bool ReadFlag(const wxConfigBase& config, const std::string& key, bool fallback)
{
    return ReadNumber(config, key, fallback ? 1 : 0) != 0;
}

// Keeps the low eight bits and does not clamp: 255 stays 255, 256 becomes 0 and -1 becomes 255.
std::uint8_t ReadByte(const wxConfigBase& config, const std::string& key, int fallback)
{
    return static_cast<std::uint8_t>(ReadNumber(config, key, fallback) & 0xFF);
}

// The result says whether the config took the value; callers that need it stored at once call
// Flush afterwards.
bool WriteText(wxConfigBase& config, const std::string& key, const std::string& value)
{
    return config.Write(Wx(key), Wx(value));
}

bool WriteNumber(wxConfigBase& config, const std::string& key, long value)
{
    return WriteText(config, key, std::to_string(value));
}

bool WriteFlag(wxConfigBase& config, const std::string& key, bool value)
{
    return WriteNumber(config, key, value ? 1 : 0);
}

// The prefix must end in "/". Each missing field takes the value of a default-constructed header,
// so a partly filled group still gives a complete one. Without withUseCustom the flag is not
// looked up and keeps its initial value, as for the general default header.
GeneHeaderDefaults ReadGeneHeader(const wxConfigBase& config, const std::string& prefix, bool withUseCustom)
{
    const GeneHeaderDefaults defaults;
    GeneHeaderDefaults header;
    if (withUseCustom)
        header.useCustom = ReadFlag(config, prefix + "UseCustom", defaults.useCustom);
    header.switchOn = ReadByte(config, prefix + "SwitchOn", defaults.switchOn);
    header.duplicable = ReadFlag(config, prefix + "Duplicable", defaults.duplicable);
    header.isMutable = ReadFlag(config, prefix + "Mutable", defaults.isMutable);
    header.removable = ReadFlag(config, prefix + "Removable", defaults.removable);
    header.mutabilityWeighting =
        ReadByte(config, prefix + "MutabilityWeighting", defaults.mutabilityWeighting);
    header.sex = ReadByte(config, prefix + "Sex", defaults.sex);
    header.doNotExpress = ReadFlag(config, prefix + "Ignore", defaults.doNotExpress);
    header.variant = ReadByte(config, prefix + "Variant", defaults.variant);
    return header;
}

// The keys have to stay the same as in ReadGeneHeader. Two differ from their fields: isMutable is
// stored as "Mutable" and doNotExpress as "Ignore".
void WriteGeneHeader(wxConfigBase& config, const std::string& prefix, const GeneHeaderDefaults& header,
                     bool withUseCustom)
{
    if (withUseCustom)
        WriteFlag(config, prefix + "UseCustom", header.useCustom);
    WriteNumber(config, prefix + "SwitchOn", header.switchOn);
    WriteFlag(config, prefix + "Duplicable", header.duplicable);
    WriteFlag(config, prefix + "Mutable", header.isMutable);
    WriteFlag(config, prefix + "Removable", header.removable);
    WriteNumber(config, prefix + "MutabilityWeighting", header.mutabilityWeighting);
    WriteNumber(config, prefix + "Sex", header.sex);
    WriteFlag(config, prefix + "Ignore", header.doNotExpress);
    WriteNumber(config, prefix + "Variant", header.variant);
}

// Pieces between ";", empty ones kept, except for one after a final ";".
std::vector<std::string> SplitTypeList(const std::string& list)
{
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true)
    {
        const std::size_t separator = list.find(';', start);
        // Without a further separator the length is npos minus start, which is still more than
        // what is left, so substr takes the rest of the list.
        pieces.push_back(list.substr(start, separator - start));
        if (separator == std::string::npos)
            break;
        start = separator + 1;
    }
    // After a final ";" the last piece is the empty text behind it, and only that one goes: "A;B;"
    // gives "A" and "B", while "A;;" gives "A" and an empty piece. An empty list gives one empty
    // piece.
    if (!list.empty() && list.back() == ';')
        pieces.pop_back();
    return pieces;
}

// The entries of the group and its subgroups, a subgroup's entries named with its path, as a
// command id holding "/" is stored. An entry whose own name holds "/" was written by hand: the
// toolkit would read it as the path to another key (a leading "/" from the root), so it is left out.
void ReadEntriesBelow(wxConfigBase& config, const std::string& prefix,
                      std::map<std::string, std::string>& entries)
{
    wxString name;
    long cookie = 0;
    // Enumeration and Read both work on the current path, so the caller must have set it to the
    // group that prefix describes.
    for (bool more = config.GetFirstEntry(name, cookie); more; more = config.GetNextEntry(name, cookie))
    {
        if (name.Contains('/'))
            continue;
        wxString value;
        config.Read(name, &value);
        entries[prefix + Utf8(name)] = Utf8(value);
    }
    // The names are collected before any is entered, because SetPath changes the group that
    // GetNextGroup enumerates.
    std::vector<wxString> groups;
    for (bool more = config.GetFirstGroup(name, cookie); more; more = config.GetNextGroup(name, cookie))
        groups.push_back(name);
    for (const wxString& group : groups)
    {
        // The path is put back after each subgroup, since the next name is relative to the same
        // parent. The prefix grows with the depth: entry "Zoom" in subgroup "View" is stored in
        // the map as "View/Zoom".
        const wxString previous = config.GetPath();
        config.SetPath(group);
        ReadEntriesBelow(config, prefix + Utf8(group) + "/", entries);
        config.SetPath(previous);
    }
}

// Null means that the key has no row, and the callers then ask the config. Otherwise the pointer
// leads into the constant table and stays valid.
const SimpleSetting* FindSimpleSetting(const std::string& key)
{
    for (const SimpleSetting& setting : SimpleSettings)
    {
        if (key == setting.key)
            return &setting;
    }
    return nullptr;
}

// The parent of the old "GeneLibrary" key, which the migration also removes once it is empty.
std::string ApplicationKeyPath()
{
    return "Software\\" + std::string(VendorName) + "\\" + std::string(ProductName);
}

} // namespace

Preferences::Preferences() : Preferences(DataDirectoryManager::Instance().GetPreferencesPath()) {}

Preferences::Preferences(const std::string& path)
{
    // Gives every table setting a value before anything else runs, so the object is usable even if
    // Load is never called.
    ResetSimpleSettings();
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // A bare file name has no parent path, and then there is no folder to create.
    if (!folder.empty())
        CreatePrivateFolders(folder.string());
    config = std::make_unique<AtomicFileConfig>(path);
    SetGeneColorDefaults();
    // The object created last becomes the active one. It is registered by address, so it must stay
    // where it is while others use it.
    SetActiveSettings(this);
}

Preferences::~Preferences()
{
    // Only the active object may clear the registration: if A and then B were created, destroying
    // A leaves B active.
    if (GetActiveSettings() == this)
        SetActiveSettings(nullptr);
}

void Preferences::ResetSimpleSettings()
{
    for (const SimpleSetting& setting : SimpleSettings)
    {
        // The lambda is compiled once for bool members and once for int members. The member
        // expression has a reference type, which has to be stripped before it can serve as the
        // target of the cast.
        std::visit(
            [&](auto member)
            {
                using Value = std::remove_reference_t<decltype(this->*member)>;
                this->*member = static_cast<Value>(setting.defaultValue);
            },
            setting.member);
    }
}

// Takes the values from the config and overwrites unsaved changes in the members. A missing entry
// usually gives the default, not the earlier member value; colours are the exception and keep what
// they had.
void Preferences::Load()
{
    if (!config)
        return;
    // Save writes neither of these two, so they start empty after each load.
    lastOpenFolder.clear();
    lastSaveFolder.clear();

    geneticsFolderC1 = ReadText(*config, "GeneticsDrawer/C1");
    geneticsFolderC2 = ReadText(*config, "GeneticsDrawer/C2");
    geneticsFolderC3 = ReadText(*config, "GeneticsDrawer/C3");
    // The single entry counts only when none of the three folders is set, and it is taken as the
    // C3 folder. The next Save stores it under "GeneticsDrawer/C3", after which this step is not
    // reached.
    if (geneticsFolderC1.empty() && geneticsFolderC2.empty() && geneticsFolderC3.empty())
        geneticsFolderC3 = ReadText(*config, "GeneticsDrawer");

    recentFiles.clear();
    for (std::size_t n = 1; n <= MaximumRecentFiles; ++n)
    {
        // Numbering starts at 1 and gaps close up: if only RecentFile1 and RecentFile3 exist, they
        // become the first and second file, and the next Save writes them as 1 and 2.
        std::string path = ReadText(*config, "RecentFile" + std::to_string(n));
        if (!path.empty())
            recentFiles.push_back(std::move(path));
    }

    // The window's place and size are not in the settings table, so ResetToDefaults leaves them
    // alone.
    windowX = static_cast<int>(ReadNumber(*config, "WindowX", -1));
    windowY = static_cast<int>(ReadNumber(*config, "WindowY", -1));
    windowWidth = static_cast<int>(ReadNumber(*config, "WindowWidth", 516));
    windowHeight = static_cast<int>(ReadNumber(*config, "WindowHeight", 461));

    addHeadstone = ReadFlag(*config, "Export/AddHeadstone", false);

    autoScripts.clear();
    // The count comes from a file the user may have edited: only groups that exist are scripts,
    // and a count beyond any real list is not followed.
    const long scriptCount = std::min(ReadNumber(*config, "AutoScripts/Count", 0), MaximumAutoScripts);
    // A negative count runs no pass at all.
    for (long i = 0; i < scriptCount; ++i)
    {
        const std::string prefix = "AutoScripts/Script" + std::to_string(i) + "/";
        // Both entries must exist, though either may be empty. A skipped number leaves no hole:
        // scripts 0 and 2 become the first two of the list, and Save numbers them 0 and 1.
        if (!HasEntry(*config, prefix + "Name") || !HasEntry(*config, prefix + "Script"))
            continue;
        autoScripts.push_back({ReadText(*config, prefix + "Name"), ReadText(*config, prefix + "Script"), {}});
    }

    for (const SimpleSetting& setting : SimpleSettings)
    {
        // The table default is the fallback, so an unreadable number acts like a missing one.
        const long value = ReadNumber(*config, setting.key, setting.defaultValue);
        std::visit(
            [&](auto member)
            {
                using Value = std::remove_reference_t<decltype(this->*member)>;
                if constexpr (std::is_same_v<Value, bool>)
                    this->*member = value != 0;
                else
                    this->*member = static_cast<int>(value);
            },
            setting.member);
    }

    // Goes through the names already in the map, which the constructor put there. An entry for any
    // other name is not read.
    for (auto& [name, colour] : geneColors)
    {
        wxColour parsed;
        const std::string key = "UI/GeneColors/" + name;
        // Parsing goes into a separate colour, so text that wxColour does not understand leaves
        // the present one untouched.
        if (HasEntry(*config, key) && parsed.Set(Wx(ReadText(*config, key))))
            colour = parsed;
    }

    defaultGeneHeader = ReadGeneHeader(*config, "GeneHeaders/Default/", false);

    // An empty binding is kept: it is a shortcut the user removed.
    keybindings = ReadSettingsEntries(*config, "/Keybindings");

    // The type list alone decides which headers are read; a stored group whose type is not listed
    // is ignored.
    geneHeadersByType.clear();
    const std::string typeList = ReadText(*config, "GeneHeaders/CustomTypes");
    if (!typeList.empty())
    {
        for (const std::string& type : SplitTypeList(typeList))
            geneHeadersByType[type] = ReadGeneHeader(*config, "GeneHeaders/Types/" + type + "/", true);
    }
}

// Without a config there is nothing to write and the result is true. The failure text is set only
// when the flush fails and the caller passed a string; otherwise that string keeps its content.
bool Preferences::Save(std::string* failure)
{
    if (!config)
        return true;
    WriteText(*config, "GeneticsDrawer/C1", geneticsFolderC1);
    WriteText(*config, "GeneticsDrawer/C2", geneticsFolderC2);
    WriteText(*config, "GeneticsDrawer/C3", geneticsFolderC3);

    // Visits every possible slot, not just the used ones: with two recent files, RecentFile3 and
    // later are deleted, or the next Load would bring them back.
    for (std::size_t n = 1; n <= MaximumRecentFiles; ++n)
    {
        const std::string key = "RecentFile" + std::to_string(n);
        if (n <= recentFiles.size())
            WriteText(*config, key, recentFiles[n - 1]);
        else
            config->DeleteEntry(Wx(key));
    }

    WriteNumber(*config, "WindowX", windowX);
    WriteNumber(*config, "WindowY", windowY);
    WriteNumber(*config, "WindowWidth", windowWidth);
    WriteNumber(*config, "WindowHeight", windowHeight);

    WriteFlag(*config, "Export/AddHeadstone", addHeadstone);

    // Load reads no further than this count, so groups left over from a longer list have no
    // effect.
    WriteNumber(*config, "AutoScripts/Count", static_cast<long>(autoScripts.size()));
    for (std::size_t i = 0; i < autoScripts.size(); ++i)
    {
        const std::string prefix = "AutoScripts/Script" + std::to_string(i) + "/";
        WriteText(*config, prefix + "Name", autoScripts[i].name);
        WriteText(*config, prefix + "Script", autoScripts[i].script);
    }

    // Flags and numbers both go through long, so a flag is stored as 0 or 1, the form that
    // ReadNumber expects.
    for (const SimpleSetting& setting : SimpleSettings)
        std::visit([&](auto member) { WriteNumber(*config, setting.key, static_cast<long>(this->*member)); },
                   setting.member);

    // The HTML form is "#RRGGBB", which wxColour::Set reads back: 70, 180, 200 is stored as
    // "#46B4C8".
    for (const auto& [name, colour] : geneColors)
        WriteText(*config, "UI/GeneColors/" + name, Utf8(colour.GetAsString(wxC2S_HTML_SYNTAX)));

    WriteGeneHeader(*config, "GeneHeaders/Default/", defaultGeneHeader, false);

    // The group is written afresh, so that no line the map does not hold stays behind.
    config->DeleteGroup("/Keybindings");
    // A command id holding "/" is stored in a subgroup and read back from there; an empty one
    // names no command and cannot be stored.
    for (const auto& [commandId, accelerator] : keybindings)
    {
        if (!commandId.empty())
            WriteText(*config, KeybindingsGroup + commandId, accelerator);
    }

    // The separator goes before each type but the first, so the list has no final ";". A type name
    // must not hold ";" itself, or Load would split it in two.
    std::string typeList;
    for (const auto& [type, header] : geneHeadersByType)
    {
        WriteGeneHeader(*config, "GeneHeaders/Types/" + type + "/", header, true);
        typeList += (typeList.empty() ? "" : ";") + type;
    }
    // Written even when empty, so that removing the last type also takes effect. Groups of removed
    // types may remain, but Load does not look at them.
    WriteText(*config, "GeneHeaders/CustomTypes", typeList);

    // What Save returns, and the failure text, depend on this call alone.
    const bool saved = config->Flush();
    if (!saved && failure)
        *failure = config->GetFlushFailure();
    return saved;
}

// Changes the members only; the file keeps the old values until Save. Recent files, scripts, the
// headstone flag and the window's place are kept.
void Preferences::ResetToDefaults()
{
    geneticsFolderC1.clear();
    geneticsFolderC2.clear();
    geneticsFolderC3.clear();
    ResetSimpleSettings();
    SetGeneColorDefaults();
    defaultGeneHeader = GeneHeaderDefaults();
    geneHeadersByType.clear();
    keybindings.clear();
}

void Preferences::MigrateGeneLibraryRegistryKeys()
{
    // An existing group in the config wins, so the registry never overwrites newer settings and
    // the move is not repeated once it has succeeded.
    if (!config || config->HasGroup(GeneLibraryGroup))
        return;
    UserRegistry& registry = GetUserRegistry();
    const std::string applicationKey = ApplicationKeyPath();
    const std::string libraryKey = applicationKey + "\\GeneLibrary";
    if (!registry.HasKey(libraryKey))
        return;

    const GeneLibraryWindowSettings defaults;
    // A value missing in the registry takes the window's default, so an incomplete key can still
    // be moved.
    const auto number = [&](const char* name, int fallback)
    { return static_cast<int>(registry.ReadNumber(libraryKey, name).value_or(fallback)); };
    GeneLibraryWindowSettings settings;
    settings.x = number("WindowX", defaults.x);
    settings.y = number("WindowY", defaults.y);
    settings.width = number("WindowWidth", defaults.width);
    settings.height = number("WindowHeight", defaults.height);
    settings.alwaysOnTop = number("AlwaysOnTop", defaults.alwaysOnTop ? 1 : 0) != 0;
    settings.versionTab = number("VersionTab", defaults.versionTab);
    // This includes the flush. The registry copy is deleted only after it succeeds, so a failed
    // write does not lose the settings.
    if (!WriteGeneLibraryWindowSettings(*config, settings))
        return;

    // The parent key goes only when the library key was deleted and the parent holds neither
    // values nor subkeys, since other data may be kept there.
    if (registry.DeleteKey(libraryKey) && !registry.HasValues(applicationKey) &&
        !registry.HasSubkeys(applicationKey))
        registry.DeleteKey(applicationKey);
}

// The view name is joined directly to "Columns": view "Gene" and column "Sex" would give
// "GeneCompare/GeneColumns/Sex".
bool Preferences::ReadCompareColumnSetting(const std::string& view, const std::string& column,
                                           bool shownByDefault) const
{
    if (!config)
        return shownByDefault;
    return ReadFlag(*config, "GeneCompare/" + view + "Columns/" + column, shownByDefault);
}

// Flushed at once, so the choice does not wait for the next Save. The key must be built as in
// ReadCompareColumnSetting.
void Preferences::WriteCompareColumnSetting(const std::string& view, const std::string& column, bool shown)
{
    if (!config)
        return;
    WriteFlag(*config, "GeneCompare/" + view + "Columns/" + column, shown);
    config->Flush();
}

// An empty result means that nothing is recorded or that there is no config.
std::string Preferences::ReadLastShownCrashReport() const
{
    return config ? ReadText(*config, "CrashReports/LastShown") : std::string();
}

void Preferences::WriteLastShownCrashReport(const std::string& fileName)
{
    if (!config)
        return;
    WriteText(*config, "CrashReports/LastShown", fileName);
    config->Flush();
}

// An unknown name gives a colour whose IsOk() is false, which callers have to expect.
wxColour Preferences::GetGeneColor(const std::string& geneTypeName) const
{
    const auto it = geneColors.find(geneTypeName);
    return it == geneColors.end() ? wxColour() : it->second;
}

// Sets the listed types and leaves other names in the map alone. It has to run before Load, which
// reads colours only for names already present.
void Preferences::SetGeneColorDefaults()
{
    for (const GeneColorDefault& colour : GeneColorDefaults)
        geneColors[std::string(colour.row().displayName)] = wxColour(colour.red, colour.green, colour.blue);
}

void Preferences::AddRecentFile(const std::string& path)
{
    // A path relative to where the program was started would open another file from elsewhere.
    std::error_code error;
    // If the current folder cannot be determined, current_path gives an empty path instead of
    // throwing. The result is a copy, so path may even refer to an element of recentFiles, which
    // is changed below.
    const std::string full = FullNormalPath(path, std::filesystem::current_path(error).string());
    // Removing the old place first moves a reopened file to the front without a duplicate: adding
    // C to A, B, C gives C, A, B. The paths are compared as exact text.
    std::erase(recentFiles, full);
    recentFiles.insert(recentFiles.begin(), full);
    if (recentFiles.size() > MaximumRecentFiles)
        recentFiles.resize(MaximumRecentFiles);
}

// A configured folder is returned without checking that it exists. Defaults are looked up on each
// call and are not stored in the members.
std::string Preferences::GetGeneticsFolder(int game) const
{
    switch (game)
    {
    case 3:
        return !geneticsFolderC3.empty() ? geneticsFolderC3 : GetDefaultC3GeneticsFolder();
    case 2:
        return !geneticsFolderC2.empty() ? geneticsFolderC2 : GetDefaultC1C2GeneticsFolder(2);
    case 1:
        return !geneticsFolderC1.empty() ? geneticsFolderC1 : GetDefaultC1C2GeneticsFolder(1);
    default:
        return GetFirstAvailableGeneticsFolder();
    }
}

// Leaves the configured folder out of account, unlike GetGeneticsFolder.
std::string Preferences::GetDiscoveredGeneticsFolder(int game) const
{
    return GetDefaultC1C2GeneticsFolder(game);
}

std::string Preferences::GetFirstAvailableGeneticsFolder() const
{
    if (!geneticsFolderC3.empty())
        return geneticsFolderC3;
    if (std::string folder = GetDefaultC3GeneticsFolder(); !folder.empty())
        return folder;
    // Games 2 and 1 have their own cases in GetGeneticsFolder, so these calls do not lead back
    // here.
    if (std::string folder = GetGeneticsFolder(2); !folder.empty())
        return folder;
    return GetGeneticsFolder(1);
}

// True with an empty accelerator means that the user removed the shortcut. False means that
// nothing is set for the command, and accelerator is then left as it was.
bool Preferences::GetKeybinding(const std::string& commandId, std::string& accelerator) const
{
    const auto it = keybindings.find(commandId);
    if (it == keybindings.end())
        return false;
    accelerator = it->second;
    return true;
}

bool Preferences::ReadBool(const std::string& key, bool fallback) const
{
    // Table settings are answered from the member, so a change shows before it is saved, and the
    // caller's fallback is not used. Other keys are read from the config.
    if (const SimpleSetting* setting = FindSimpleSetting(key))
        return std::visit([&](auto member) { return this->*member != 0; }, setting->member);
    return config ? ReadFlag(*config, key, fallback) : fallback;
}

std::int64_t Preferences::ReadInt(const std::string& key, std::int64_t fallback) const
{
    // A flag asked for as a number gives 0 or 1.
    if (const SimpleSetting* setting = FindSimpleSetting(key))
        return std::visit([&](auto member) { return static_cast<std::int64_t>(this->*member); },
                          setting->member);
    return config ? ReadNumber(*config, key, static_cast<long>(fallback)) : fallback;
}

std::string Preferences::ReadString(const std::string& key, const std::string& fallback) const
{
    // The three folders also come from the members. An empty one is returned as it is, without the
    // fallback, so the caller can see that nothing is configured.
    if (key == "GeneticsDrawer/C1")
        return geneticsFolderC1;
    if (key == "GeneticsDrawer/C2")
        return geneticsFolderC2;
    if (key == "GeneticsDrawer/C3")
        return geneticsFolderC3;
    return config ? ReadText(*config, key, fallback) : fallback;
}

// Empty only when there is no config; when entries are missing, the result holds the defaults for
// them.
std::optional<GeneLibraryWindowSettings> Preferences::ReadLibraryWindowSettings() const
{
    if (!config)
        return std::nullopt;
    return ReadGeneLibraryWindowSettings(*config);
}

// These values are not members, so Save does not write them; the call below also flushes.
void Preferences::WriteLibraryWindowSettings(const GeneLibraryWindowSettings& settings)
{
    if (config)
        WriteGeneLibraryWindowSettings(*config, settings);
}

GeneLibraryWindowSettings ReadGeneLibraryWindowSettings(const wxConfigBase& config)
{
    const GeneLibraryWindowSettings defaults;
    const std::string group = GeneLibraryGroup;
    GeneLibraryWindowSettings settings;
    settings.x = static_cast<int>(ReadNumber(config, group + "/WindowX", defaults.x));
    settings.y = static_cast<int>(ReadNumber(config, group + "/WindowY", defaults.y));
    settings.width = static_cast<int>(ReadNumber(config, group + "/WindowWidth", defaults.width));
    settings.height = static_cast<int>(ReadNumber(config, group + "/WindowHeight", defaults.height));
    settings.alwaysOnTop = ReadFlag(config, group + "/AlwaysOnTop", defaults.alwaysOnTop);
    settings.versionTab = static_cast<int>(ReadNumber(config, group + "/VersionTab", defaults.versionTab));
    return settings;
}

bool WriteGeneLibraryWindowSettings(wxConfigBase& config, const GeneLibraryWindowSettings& settings)
{
    const std::string group = GeneLibraryGroup;
    // The chain stops at the first write that fails, so the flush runs only after all six values
    // were taken, and true means that they were flushed too.
    return WriteNumber(config, group + "/WindowX", settings.x) &&
           WriteNumber(config, group + "/WindowY", settings.y) &&
           WriteNumber(config, group + "/WindowWidth", settings.width) &&
           WriteNumber(config, group + "/WindowHeight", settings.height) &&
           WriteFlag(config, group + "/AlwaysOnTop", settings.alwaysOnTop) &&
           WriteNumber(config, group + "/VersionTab", settings.versionTab) && config.Flush();
}

std::map<std::string, std::string> ReadSettingsEntries(wxConfigBase& config, const wxString& group)
{
    std::map<std::string, std::string> entries;
    // Asked before SetPath, which in a wxFileConfig would create a missing group. The root needs
    // no such test.
    if (group != "/" && !config.HasGroup(group))
        return entries;
    const wxString previous = config.GetPath();
    config.SetPath(group);
    ReadEntriesBelow(config, "", entries);
    // Other keys in this code are relative, so the path must be put back or they would be looked
    // up inside this group.
    config.SetPath(previous);
    return entries;
}
