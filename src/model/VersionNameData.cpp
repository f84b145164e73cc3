/*
 * Keeps the chemical, pose and state-variable names of each DNA generation and answers lookups in
 * them by number. The store holds one record per version number; the list getters and the setters
 * reach it through GetFilledData, which on first use loads the built-in defaults, lets the
 * installed name file reader overwrite them and then marks the record as loaded. The setters share
 * SetText, which raises a group's modified flag only on a real change. The free lookup functions
 * check the index first, use built-in names when there is no version, and otherwise go to the
 * store.
 */
#include "model/VersionNameData.h"

#include <array>
#include <locale>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "model/GameVersion.h"
#include "utils/Bytes.h"

namespace
{

constexpr int NameCount = ChemicalNameCount;
constexpr int VariableCount = VariableNameCount;

// Handed out by reference, so the text has to be a static that outlives every caller.
const std::string& InvalidName()
{
    static const std::string invalid = "Invalid";
    return invalid;
}

// Index 0 stands for no chemical, so its number is replaced: the list runs "<nothing>", "1", "2"
// up to "255".
const std::vector<std::string>& BuiltInChemicalNames()
{
    static const std::vector<std::string> names = []
    {
        std::vector<std::string> list = MakeNumberNames(NameCount);
        list[0] = "<nothing>";
        return list;
    }();
    return names;
}

const std::vector<std::string>& BuiltInPoseNames()
{
    static const std::vector<std::string> names = MakeNumberNames(NameCount);
    return names;
}

// Dereferences the version unchecked; callers rule out null first.
int VersionNumber(const GameVersion* version)
{
    return version->GetVersionNumber();
}

// Tests the real list size and not only the fixed limit, because a name file reader gets the whole
// record and may leave a list shorter. The sign is tested before the cast, which would turn -1
// into a huge index.
const std::string& NameAt(const std::vector<std::string>& list, int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)]
                                                                       : InvalidName();
}

// The index must lie below both the fixed limit and the actual size, so a setter can never grow a
// list. An equal text returns before the flag is touched, which keeps an edit without effect from
// marking the group for saving.
void SetText(std::vector<std::string>& list, int index, int limit, const std::string& text, bool& modified)
{
    if (index < 0 || index >= limit || static_cast<std::size_t>(index) >= list.size())
        return;
    std::string& stored = list[static_cast<std::size_t>(index)];
    if (stored == text)
        return;
    stored = text;
    modified = true;
}

} // namespace

// The count must not be negative: the cast would turn it into an enormous reserve request.
std::vector<std::string> MakeNumberNames(int count)
{
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        names.push_back(std::to_string(i));
    return names;
}

// The version must not be null. Only the count differs by generation; the default pose list holds
// 256 entries even for version 1.
int GetPoseNameCount(const GameVersion* version)
{
    return VersionNumber(version) == 1 ? 100 : NameCount;
}

VersionNameDataStore& VersionNameDataStore::Instance()
{
    static VersionNameDataStore store;
    return store;
}

// Two version objects with the same number share one record. The map creates a missing record in
// place and its nodes do not move, so a returned reference stays valid until Reset.
VersionNameData& VersionNameDataStore::GetVersionData(const GameVersion* version)
{
    if (!version)
        throw std::runtime_error("GetVersionData called with nullptr version! FIX THE CALLER!");
    return records[VersionNumber(version)];
}

VersionNameData& VersionNameDataStore::GetFilledData(const GameVersion* version)
{
    VersionNameData& record = GetVersionData(version);
    if (!record.loaded)
    {
        // Defaults go in first, so whatever the reader leaves alone keeps its built-in name.
        LoadDefaultNameData(record);
        if (nameFileReader)
            nameFileReader(version, record);
        // Set only after the reader returns: if it throws, the next use starts again from the
        // defaults. For the same reason the reader must work on the record it is given, since
        // asking the store for this version's names would enter the fill again without end.
        record.loaded = true;
    }
    return record;
}

// The list is open to change, but an edit made directly on it raises no modified flag;
// SetChemicalName does.
std::vector<std::string>& VersionNameDataStore::GetChemicalNames(const GameVersion* version)
{
    return GetFilledData(version).chemicalNames;
}

std::vector<std::string>& VersionNameDataStore::GetChemicalCaptions(const GameVersion* version)
{
    return GetFilledData(version).chemicalCaptions;
}

std::vector<std::string>& VersionNameDataStore::GetPoseNames(const GameVersion* version)
{
    return GetFilledData(version).poseNames;
}

std::vector<std::string>& VersionNameDataStore::GetPoseCaptions(const GameVersion* version)
{
    return GetFilledData(version).poseCaptions;
}

const std::vector<std::string>& VersionNameDataStore::GetVariableNames(const GameVersion* version)
{
    static const std::vector<std::string> none;
    // The null test comes first because VersionNumber dereferences the pointer. Versions 1 and 2
    // return here without filling their record.
    if (!version || VersionNumber(version) <= 2)
        return none;
    return GetFilledData(version).variableNames;
}

void VersionNameDataStore::SetChemicalName(const GameVersion* version, int index, const std::string& text)
{
    if (!version)
        return;
    VersionNameData& record = GetFilledData(version);
    SetText(record.chemicalNames, index, NameCount, text, record.chemicalsModified);
}

void VersionNameDataStore::SetChemicalCaption(const GameVersion* version, int index, const std::string& text)
{
    if (!version)
        return;
    VersionNameData& record = GetFilledData(version);
    SetText(record.chemicalCaptions, index, NameCount, text, record.chemicalsModified);
}

void VersionNameDataStore::SetPoseName(const GameVersion* version, int index, const std::string& text)
{
    if (!version)
        return;
    VersionNameData& record = GetFilledData(version);
    SetText(record.poseNames, index, NameCount, text, record.posesModified);
}

void VersionNameDataStore::SetPoseCaption(const GameVersion* version, int index, const std::string& text)
{
    if (!version)
        return;
    VersionNameData& record = GetFilledData(version);
    SetText(record.poseCaptions, index, NameCount, text, record.posesModified);
}

void VersionNameDataStore::SetVariableName(const GameVersion* version, int index, const std::string& text)
{
    if (!version)
        return;
    VersionNameData& record = GetFilledData(version);
    SetText(record.variableNames, index, VariableCount, text, record.variablesModified);
}

// Ends the life of every reference handed out by the getters and drops unsaved changes with their
// flags; the installed reader stays.
void VersionNameDataStore::Reset()
{
    records.clear();
}

const std::string& GetChemicalName(int index, const GameVersion* version)
{
    if (index < 0 || index >= NameCount)
        return InvalidName();
    if (!version)
        return BuiltInChemicalNames()[static_cast<std::size_t>(index)];
    return NameAt(VersionNameDataStore::Instance().GetChemicalNames(version), index);
}

const std::string& GetPoseName(int index, const GameVersion* version)
{
    if (index < 0 || index >= NameCount)
        return InvalidName();
    if (!version)
        return BuiltInPoseNames()[static_cast<std::size_t>(index)];
    return NameAt(VersionNameDataStore::Instance().GetPoseNames(version), index);
}

// Below version 3, or without a version, the 16 numbers fall into two runs of eight: index 9 gives
// 9 % 8 = 1, so "Var 1". Returns by value since that text is built on the spot.
std::string GetVariableName(int index, const GameVersion* version)
{
    if (index < 0 || index >= VariableCount)
        return InvalidName();
    if (version && VersionNumber(version) > 2)
        return NameAt(VersionNameDataStore::Instance().GetVariableNames(version), index);
    return "Var " + std::to_string(index % 8);
}

// Indexes 0 to 7 are neuron variables and 8 to 15 dendrite variables, each counted from 0: index 9
// gives "Dendrite Variable 1".
std::string GetDefaultVariableName(int index)
{
    if (index >= 0 && index < 8)
        return "Neuron Variable " + std::to_string(index);
    if (index >= 8 && index < VariableCount)
        return "Dendrite Variable " + std::to_string(index - 8);
    return InvalidName();
}

std::string GetDefaultLobeName(std::uint8_t lobe)
{
    static constexpr std::array<const char*, 8> names{
        "Perception i/ps", "Drive i/ps",           "Stim source i/ps", "Verb i/ps",
        "Noun i/ps",       "General Sensory i/ps", "Decision o/ps",    "Attention/Seek o/ps"};
    return lobe < names.size() ? names[lobe] : "Custom";
}

// Replaces the five lists only; the loaded and modified flags and the read failures keep their
// values.
void LoadDefaultNameData(VersionNameData& record)
{
    record.chemicalNames = BuiltInChemicalNames();
    record.chemicalCaptions.assign(NameCount, std::string());
    record.poseNames = BuiltInPoseNames();
    record.poseCaptions.assign(NameCount, std::string());
    // Appending needs an empty list, or a second load would leave 32 entries.
    record.variableNames.clear();
    for (int i = 0; i < VariableCount; ++i)
        record.variableNames.push_back("Var " + std::to_string(i % 8));
}
