#pragma once

#include <cstdint>
#include <string>

class Genome;
class GenomeReader;
class GenomeWriter;

// Genome files on disk. Failures go to the reader's or writer's error text, as its own do.

// Container, export and egg files give up the genome they hold (an egg its mother's, an
// ".agents" file its first genome block); any other file is the image. The file is read once:
// fileDigest, when asked for, gets the SHA-256 of the whole file as it was read, or stays empty
// when the file could not be read whole.
bool LoadGenomeFile(GenomeReader& reader, const std::string& path, Genome& genome,
                    std::string* fileDigest = nullptr);
// Writes the verified image through a temporary file that then replaces the target.
bool SaveGenomeFile(GenomeWriter& writer, const std::string& path, const Genome& genome);

// Files above this size are refused as damaged.
inline constexpr std::uintmax_t MaximumGenomeFileSize = 1073741824;
