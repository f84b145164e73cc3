#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class GameVersion;

// Stand-in until the per-generation name data and its name files are built: every generation
// answers with the built-in default names, and only variable names can be changed.

class VersionNameDataStore
{
public:
    static VersionNameDataStore& Instance();

    // The variable names of a DNA3 version; always empty for no version or DNA1 and DNA2.
    const std::vector<std::string>& GetVariableNames(const GameVersion* version);
    // Ignored for no version, an index of 16 or more, or one beyond the list.
    void SetVariableName(const GameVersion* version, int index, const std::string& text);

private:
    VersionNameDataStore() = default;

    std::map<int, std::vector<std::string>> variableNames;
};

// "Invalid" for 256 or more; "<nothing>" for 0 and the number for the others.
const std::string& GetChemicalName(int index, const GameVersion* version);
// "Invalid" for 256 or more; the number for the others.
const std::string& GetPoseName(int index, const GameVersion* version);
// "Invalid" above 15; the version's name in DNA3, else "Var " and the index modulo 8.
std::string GetVariableName(int index, const GameVersion* version);
// The DNA1/DNA2 name of a lobe number; "Custom" from 8 on.
std::string GetDefaultLobeName(std::uint8_t lobe);
