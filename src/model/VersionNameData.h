#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class GameVersion;

// The user's names of one DNA generation: chemicals and poses with their captions, and in DNA3
// the 16 state variables. A record starts empty and is filled once per run, on its first use, from
// the built-in defaults and the name files "chemicals.txt", "PoseName.txt" and "VariableName.txt"
// of the generation's data folder. All texts are UTF-8.
struct VersionNameData
{
    std::vector<std::string> chemicalNames;
    std::vector<std::string> chemicalCaptions;
    std::vector<std::string> poseNames;
    std::vector<std::string> poseCaptions;
    std::vector<std::string> variableNames;
    bool loaded = false;
    // Raised by an effective change of a name or caption of the group, lowered by its save.
    bool chemicalsModified = false;
    bool posesModified = false;
    bool variablesModified = false;
    // Why the group's name file exists but could not be read; while set, the group's save is
    // refused so that the file is never replaced by the defaults.
    std::string chemicalsReadFailure;
    std::string posesReadFailure;
    std::string variablesReadFailure;
};

// One record per version number for the whole run. GUI thread only, except its first-use creation.
class VersionNameDataStore
{
public:
    static VersionNameDataStore& Instance();

    // The record, created empty and not filled. A null version throws std::runtime_error.
    VersionNameData& GetVersionData(const GameVersion* version);
    // The record, filled on its first use.
    VersionNameData& GetFilledData(const GameVersion* version);
    // The lists after filling the record; a null version throws std::runtime_error.
    std::vector<std::string>& GetChemicalNames(const GameVersion* version);
    std::vector<std::string>& GetChemicalCaptions(const GameVersion* version);
    std::vector<std::string>& GetPoseNames(const GameVersion* version);
    std::vector<std::string>& GetPoseCaptions(const GameVersion* version);
    // DNA3 only; an empty list for no version and for versions 1 and 2.
    const std::vector<std::string>& GetVariableNames(const GameVersion* version);

    // Ignored for a null version and for an index outside the list; an equal text changes nothing.
    void SetChemicalName(const GameVersion* version, int index, const std::string& text);
    void SetChemicalCaption(const GameVersion* version, int index, const std::string& text);
    void SetPoseName(const GameVersion* version, int index, const std::string& text);
    void SetPoseCaption(const GameVersion* version, int index, const std::string& text);
    void SetVariableName(const GameVersion* version, int index, const std::string& text);

    // Forgets every record, so that the next use fills it again (tests that change the data folders).
    void Reset();

    // Reads the generation's name files into a record as it is filled; without one, records hold
    // the built-in names alone. The program and the test programs install ReadVersionNameFiles.
    using NameFileReader = void (*)(const GameVersion* version, VersionNameData& record);
    void SetNameFileReader(NameFileReader reader) { nameFileReader = reader; }

private:
    VersionNameDataStore() = default;

    std::map<int, VersionNameData> records;
    NameFileReader nameFileReader = nullptr;
};

// Lookups that never fail: "Invalid" for a number out of range; without a version, built-in names.
const std::string& GetChemicalName(int index, const GameVersion* version);
const std::string& GetPoseName(int index, const GameVersion* version);
std::string GetVariableName(int index, const GameVersion* version);
std::string GetDefaultVariableName(int index);
std::string GetDefaultLobeName(std::uint8_t lobe);
// Fixed-point text with exactly that many decimals, whatever the locale.

void LoadDefaultNameData(VersionNameData& record);

// The sizes of the lists: 256 chemicals, 16 state variables, and 100 DNA1 poses or 256 later.
constexpr int ChemicalNameCount = 256;
constexpr int VariableNameCount = 16;
int GetPoseNameCount(const GameVersion* version);
// "0", "1", ... for count names.
std::vector<std::string> MakeNumberNames(int count);
