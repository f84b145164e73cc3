#pragma once

#include <string>

class Genome;

// How a window that compared genomes notices that a source changed since: the SHA-256 of the DNA
// a genome saves as (captions and notes do not count), 64 lower-case hexadecimal characters.
// Empty for no genome, a genome without genes, or one that cannot be written; an empty digest
// never matches.
std::string ComputeGenomeDigest(const Genome* genome);
// The digest of the genome a comparison reads from the file: the named FILE block of an
// ".agents" file (empty without a name), an egg's father genome for a name holding "Father" and
// its mother's otherwise, else whatever the file loader gives. Empty on any failure.
std::string ComputeGenomeFileDigest(const std::string& path, const std::string& genomeName);
