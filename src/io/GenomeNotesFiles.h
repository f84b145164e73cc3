#pragma once

#include <string>

class Genome;

// The species' default notes file of the genome's generation: "default_norn.gno" and its kin,
// by the genus of the genome's first genus gene (a norn's without one).
std::string FindDefaultNotesFile(const Genome& genome);

// Loads the captions of the genome file at the path, or the species' default captions as the
// settings "UI/UseDefaultCaptionFilesOnly" and "UI/UseDefaultCaptionsAsFallback" say.
bool LoadGenomeNotesFile(Genome& genome, const std::string& genomePath);
