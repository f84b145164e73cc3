#pragma once

#include <cstddef>
#include <istream>
#include <string>

class GameVersion;
struct VersionNameData;

// The name files of a generation's data folder: "chemicals.txt", "PoseName.txt" and
// "VariableName.txt".

// Each reads one name file of the version's data folder into the record; false when the file is
// missing or cannot be read whole (the group's read failure then says why, and the record keeps
// its defaults). What the file lacks keeps its default.
bool LoadChemicalNamesFile(const GameVersion* version, VersionNameData& record);
bool LoadPoseNamesFile(const GameVersion* version, VersionNameData& record);
bool LoadVariableNamesFile(const GameVersion* version, VersionNameData& record);
// The name files the version has ("VariableName.txt" from DNA3 on), each read as above: the
// reader VersionNameDataStore fills its records with.
void ReadVersionNameFiles(const GameVersion* version, VersionNameData& record);
// One 16-bit little-endian length and that many bytes; a length of 0 leaves the text as it is.
// False when the stream ran out.
bool ReadLengthPrefixedString(std::istream& stream, std::string& text);

// A name file keeps each text with a 16-bit length: longer texts are cut, at a character
// boundary, where they are entered or imported.
constexpr std::size_t MaximumNameBytes = 65535;
std::string CapNameText(std::string text);

// Write one name file of the version atomically; false for a null version, a text longer than
// 65,535 bytes, a group whose file could not be read or a failed write, which keeps the group's
// modified flag. The failure text, when asked for, says which, with the cause.
bool SaveChemicalNames(const std::string& path, const GameVersion* version, std::string* failure = nullptr);
bool SavePoseNames(const std::string& path, const GameVersion* version, std::string* failure = nullptr);
bool SaveVariableNames(const std::string& path, const GameVersion* version, std::string* failure = nullptr);
