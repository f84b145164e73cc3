#pragma once

#include <filesystem>
#include <string>

// The program's shipped data files, written from the plain tables of this folder through the
// program's own writers, so that they hold exactly the bytes the program itself would write.

// The files, relative to the data folder, in the order they are written.
inline constexpr const char* ShippedDataFileNames[] = {"C3/chemicals.txt", "C3/ChemicalNames.catalogue",
                                                       "C3/neuron_names.txt"};

// Writes the files into dataFolder from the tables in tableFolder; false with the reason when a
// table cannot be read or a file cannot be written. Leaves the Creatures 3 chemical names of the
// process-wide name store set to the table's.
bool WriteShippedDataFiles(const std::filesystem::path& tableFolder, const std::filesystem::path& dataFolder,
                           std::string& failure);
