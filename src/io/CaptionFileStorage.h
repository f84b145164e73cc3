#pragma once

#include <string>

#include "io/containers/ContainerFileReader.h"
#include "model/CaptionFile.h"

class GameVersion;
class Genome;

// Where a genome's caption data lives and how it is saved there: beside a ".gen" file as the
// ".gno" of the same name (found regardless of case), beside an egg as "<egg>.mother.gno" and
// "<egg>.father.gno", or as a FILE block of an ".agents" container. Caption data the program
// cannot read is never overwritten.

// The outcome of saving a genome's captions.
enum class CaptionSaveResult : int
{
    // No caption data existed and the genome has no notes; nothing was created.
    NothingToWrite = 0,
    Written = 1,
    // Existing caption data could not be read, or its file could not be checked; nothing written.
    ExistingUnreadable = 2,
    // Writing failed, or the container could not be read.
    WriteFailed = 3,
    // The existing caption data holds more notes than the genome's stores keep, so writing over it
    // would lose them; nothing written. Saving again with permission drops them.
    NotesBeyondCapacity = 4,
    // A note is longer than a caption file can hold; nothing written (see FindOverlongNote).
    TextTooLong = 5,
};

// "x.gen" gives "x.gno", a path ending in ".gno" (any case) stays, any other gets ".gno" appended.
std::string CaptionPathForGenomePath(const std::string& genomePath);
// The caption path as it exists on disk, also when the file's name differs in letter case; the
// computed path when there is none. Lists the folder at most once.
std::string ResolveCaptionFilePath(const std::string& genomePath);

// Reads the caption file that belongs to a genome path (see ResolveCaptionFilePath) into the file
// and, on success only, the given stores. False when there is none or it cannot be read or parsed
// (the file's GetLoadFailure says why, empty for none). Only a regular file is read, and only up
// to MaximumCaptionFileSize.
bool LoadCaptionFile(CaptionFile& file, const std::string& genomePath, const GameVersion* version,
                     GeneAnnotationManager* annotations, SVRuleNotesManager* ruleNotes);
// As LoadCaptionFile, for a caption path that is already resolved.
bool LoadResolvedCaptionFile(CaptionFile& file, const std::string& captionPath, const GameVersion* version,
                             GeneAnnotationManager* annotations, SVRuleNotesManager* ruleNotes);

// Writes the caption file of the genome path atomically, in the layout's variant; the layout's
// trailing bytes go back only into the very file the layout was read from.
bool SaveCaptionFile(const CaptionFileLayout& layout, const std::string& genomePath,
                     const GameVersion* version, const GeneAnnotationManager& annotations,
                     const SVRuleNotesManager* ruleNotes);
// The main window's save of a genome's captions beside its genome file. For every result but
// Written and NothingToWrite the failure text, when asked for, is the message for the user, with
// the cause.
CaptionSaveResult SaveCaptionFileForGenome(const std::string& genomePath, const Genome& genome,
                                           bool dropNotesBeyondCapacity = false,
                                           std::string* failureText = nullptr);

// The caption path of one parent of an egg (chosen by "Father" in its label); any path that is no
// ".egg" is returned as it is.
std::string GetEggParentCaptionPath(const std::string& path, const std::string& parentLabel);

// Reads the caption block of a genome block of an ".agents" container from memory into the
// genome's caption file and stores; nothing is written to disk. False when the container holds
// no such block or it cannot be read or parsed.
bool LoadCaptionDataFromContainer(const ContainerSource& container, const std::string& genomeBlockName,
                                  Genome& genome);
// Writes a genome's captions into its ".agents" container, beside its genome block.
CaptionSaveResult StoreCaptionFileInContainer(const std::string& containerPath,
                                              const std::string& genomeBlockName, const Genome& genome,
                                              bool dropNotesBeyondCapacity = false);
