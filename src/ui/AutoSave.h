#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "utils/Bytes.h"

// The recovery copy of a genome with unsaved changes: the genome's DNA ("<set>"), its captions
// ("<set>.captions.gno", only when there are any) and a side file ("<set>.meta") of three CR LF
// lines: the document's path (or "untitled.gen"), the time of the copy and the genome's name
// inside its container. A set counts as present when the copy and its side file both exist.

// 64-bit FNV-1a.
std::uint64_t Fnv1a64(std::string_view bytes);

// "Corvessa_<name>_<hash>.gen.autosave" in the folder, for the document at the path; the hash is
// taken over the absolute path without "." and ".." components and, for one genome of a file that
// holds several, over its name too, which then also shows in the set's name. So two forms of one
// path share a set, and two genomes of one ".agents" file never do.
std::string AutoSavePathFor(const std::string& folder, const std::string& documentPath,
                            const std::string& containerGenomeName);
// "Corvessa_untitled_<n>.gen.autosave" in the folder.
std::string UntitledAutoSavePath(const std::string& folder, int windowNumber);

bool AutoSaveExists(const std::string& autoSavePath);
// The copy, its side file and its captions, each when it exists.
void DeleteAutoSaveSet(const std::string& autoSavePath);
// The lines of the set's side file without their line ends; missing lines are empty.
std::vector<std::string> ReadAutoSaveMeta(const std::string& autoSavePath);

// One autosave, built on the GUI thread and written on a worker.
struct AutoSaveJob
{
    ByteVector genomeBytes;
    ByteVector captionBytes;
    std::string autoSavePath;
    std::string documentLine;
    std::string timeLine;
    std::string genomeNameLine;
};

// Writes the copy, then the captions, then the side file, each replacing its file in one step;
// when the copy cannot be written nothing else is, and an older set stays as it was. Never
// throws: an exception is reported on standard output.
void WriteAutoSave(const AutoSaveJob& job);
