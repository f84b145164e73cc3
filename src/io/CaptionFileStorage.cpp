/*
 * Finds, reads and saves the caption data of a genome, either in a file beside it or in a block of
 * a container. SaveCaptionFileForGenome and StoreCaptionFileInContainer take the same steps in the
 * same order: look for existing data, parse it, refuse when saving would lose something, and only
 * then write. What they write comes from the genome's own layout and notes; the existing data they
 * parse serves the checks alone. The functions share no state, so what a load learned reaches a
 * later save through the caption file object and its layout.
 */
#include "io/CaptionFileStorage.h"

#include <filesystem>

#include "io/AtomicFile.h"
#include "io/FileSystem.h"
#include "io/containers/PrayGenomes.h"
#include "model/Genome.h"
#include "utils/AsciiText.h"
#include "utils/FileNames.h"

namespace fs = std::filesystem;

namespace
{

// Equal strings settle it without touching the disk. Otherwise the files themselves are compared,
// so two spellings of one path, or a link and its target, count as the same. A path that cannot be
// checked counts as different.
bool SameFile(const std::string& a, const std::string& b)
{
    if (a == b)
        return true;
    std::error_code error;
    return fs::equivalent(a, b, error) && !error;
}

// Both stores must be empty. The saves ask this only when no caption data exists yet; with
// existing data, a genome without notes is still written, so that notes the user deleted disappear
// there too.
bool HasNoNotes(const Genome& genome)
{
    return genome.GetAnnotations().GetCount() == 0 && genome.GetRuleNotes().GetCount() == 0;
}

// Builds the whole file in memory before the target is touched, so notes that do not fit the
// layout's form leave the old file as it was.
bool SaveCaptionFileAt(const CaptionFileLayout& layout, const std::string& target, const GameVersion* version,
                       const GeneAnnotationManager& annotations, const SVRuleNotesManager* ruleNotes,
                       std::string* failure = nullptr)
{
    // True only when the layout was read from a file and that file is the target. A layout read
    // from "a.gno" and saved to "b.gno" gives false, so the trailing bytes of the first do not end
    // up in the second.
    const bool keep = layout.loaded && !layout.sourcePath.empty() && SameFile(layout.sourcePath, target);
    ByteVector bytes;
    if (!WriteCaptionData(layout, bytes, version, &annotations, ruleNotes, keep))
    {
        if (failure)
            *failure = target + ": the notes cannot be written in this caption file's form";
        return false;
    }
    return WriteFileAtomically(target, bytes, failure);
}

// Only the two results that RefuseBeforeWriting can give have a text here; for any other the
// string is empty.
std::string DescribeRefusal(CaptionSaveResult result, const std::string& target)
{
    switch (result)
    {
    case CaptionSaveResult::NotesBeyondCapacity:
        return "Caption file " + target + " holds more notes than a genome keeps (" +
               std::to_string(GeneAnnotationManager::Capacity) +
               " of each kind); saving over it would lose the others, so it was left as it is.";
    case CaptionSaveResult::TextTooLong:
        return "A note is longer than a caption file can hold (" + std::to_string(MaximumNoteTextSize) +
               " bytes); caption file " + target + " was left as it is.";
    default:
        return {};
    }
}

// The checks both saves make before they write: the notes fit the file, and none of the
// existing data would be lost.
std::optional<CaptionSaveResult> RefuseBeforeWriting(const Genome& genome, const CaptionFile* existing,
                                                     bool dropNotesBeyondCapacity)
{
    // A null pointer means that there is no existing data to lose. The permission to drop notes
    // lifts this check alone: a save repeated with it can still be refused for a note that is too
    // long.
    if (existing && CountNotesBeyondCapacity(*existing) > 0 && !dropNotesBeyondCapacity)
        return CaptionSaveResult::NotesBeyondCapacity;
    if (FindOverlongNote(genome.GetGameVersion(), genome.GetAnnotations(), &genome.GetRuleNotes()))
        return CaptionSaveResult::TextTooLong;
    return std::nullopt;
}

} // namespace

std::string CaptionPathForGenomePath(const std::string& genomePath)
{
    if (EndsWithIgnoringCase(genomePath, ".gno"))
        return genomePath;
    // Cuts the four characters of the ending in whatever case they are: "Norn.GEN" becomes
    // "Norn.gno", while "norn.txt" falls through and becomes "norn.txt.gno".
    if (EndsWithIgnoringCase(genomePath, ".gen"))
        return genomePath.substr(0, genomePath.size() - 4) + ".gno";
    return genomePath + ".gno";
}

std::string ResolveCaptionFilePath(const std::string& genomePath)
{
    const std::string computed = CaptionPathForGenomePath(genomePath);
    std::error_code error;
    // Looks at the name itself without following a link, so a link whose target is gone still
    // counts as present and keeps its path.
    const fs::file_status status = fs::symlink_status(computed, error);
    // An error other than a missing file also returns the computed path. The caller then meets
    // that error itself, instead of being led to another file with a similar name.
    if (fs::exists(status) || (error && status.type() != fs::file_type::not_found))
        return computed;
    const fs::path path(computed);
    // Reached only when the exact name is absent: with "norn.gno" missing, a "Norn.GNO" in the
    // same folder is taken, so a save goes to that file rather than creating a second one.
    const std::string found = FindFileIgnoringCase(path.parent_path().string(), path.filename().string());
    return found.empty() ? computed : found;
}

bool LoadCaptionFile(CaptionFile& file, const std::string& genomePath, const GameVersion* version,
                     GeneAnnotationManager* annotations, SVRuleNotesManager* ruleNotes)
{
    file.Reset();
    return LoadResolvedCaptionFile(file, ResolveCaptionFilePath(genomePath), version, annotations, ruleNotes);
}

bool LoadResolvedCaptionFile(CaptionFile& file, const std::string& captionPath, const GameVersion* version,
                             GeneAnnotationManager* annotations, SVRuleNotesManager* ruleNotes)
{
    file.Reset();
    const FileReadResult read = ReadRegularFile(captionPath, MaximumCaptionFileSize);
    if (!read.IsRead())
    {
        // The failure text is empty when the file is merely missing. That is how a caller tells
        // "no captions" from "captions that cannot be read", as both return false.
        file.SetLoadFailure(read.failure);
        return false;
    }
    if (!file.Parse(read.bytes, version, annotations, ruleNotes))
    {
        file.SetLoadFailure(captionPath + ": the file is not a caption file this program can read");
        return false;
    }
    // Set only after a successful parse. SaveCaptionFileAt compares this path with its target to
    // decide whether the trailing bytes may go back.
    file.SetSourcePath(captionPath);
    return true;
}

bool SaveCaptionFile(const CaptionFileLayout& layout, const std::string& genomePath,
                     const GameVersion* version, const GeneAnnotationManager& annotations,
                     const SVRuleNotesManager* ruleNotes)
{
    return SaveCaptionFileAt(layout, ResolveCaptionFilePath(genomePath), version, annotations, ruleNotes);
}

CaptionSaveResult SaveCaptionFileForGenome(const std::string& genomePath, const Genome& genome,
                                           bool dropNotesBeyondCapacity, std::string* failureText)
{
    // Sets the message, when one is wanted, and passes the result through, so that each failing
    // exit is a single return.
    const auto tell = [&](CaptionSaveResult result, const std::string& text)
    {
        if (failureText)
            *failureText = text;
        return result;
    };
    const std::string target = ResolveCaptionFilePath(genomePath);
    std::error_code error;
    // An error here leaves open whether there is data to lose, so the save stops instead of
    // treating the file as absent.
    const bool exists = fs::exists(target, error);
    if (error)
        return tell(CaptionSaveResult::ExistingUnreadable,
                    "Error checking caption file: " + target + ": " + error.message());
    CaptionFile existing;
    if (exists)
    {
        // The stores are null because this parse is only a test of the file on disk; the genome's
        // notes, which are about to be saved, must not be replaced by the old ones.
        if (!LoadResolvedCaptionFile(existing, target, genome.GetGameVersion(), nullptr, nullptr))
            return tell(CaptionSaveResult::ExistingUnreadable,
                        "The caption file cannot be read, so it was not overwritten: " +
                            existing.GetLoadFailure());
    }
    else if (HasNoNotes(genome))
    {
        return CaptionSaveResult::NothingToWrite;
    }
    if (const auto refusal =
            RefuseBeforeWriting(genome, exists ? &existing : nullptr, dropNotesBeyondCapacity))
        return tell(*refusal, DescribeRefusal(*refusal, target));
    // The layout is the one the genome carries, not the one just parsed from the target, so the
    // genome decides the variant of the file written.
    const CaptionFileLayout layout = genome.GetCaptionFile().GetLayout();
    std::string failure;
    if (!SaveCaptionFileAt(layout, target, genome.GetGameVersion(), genome.GetAnnotations(),
                           &genome.GetRuleNotes(), &failure))
        return tell(CaptionSaveResult::WriteFailed, "Error writing caption file: " + failure);
    return CaptionSaveResult::Written;
}

// The search for "Father" is case-sensitive, and any label without it, even an empty one, means
// the mother: "a.egg" gives "a.egg.mother.gno". The result ends in ".gno", so
// CaptionPathForGenomePath returns it unchanged.
std::string GetEggParentCaptionPath(const std::string& path, const std::string& parentLabel)
{
    if (!EndsWithIgnoringCase(path, ".egg"))
        return path;
    return path + (parentLabel.find("Father") != std::string::npos ? ".father.gno" : ".mother.gno");
}

bool LoadCaptionDataFromContainer(const ContainerSource& container, const std::string& genomeBlockName,
                                  Genome& genome)
{
    std::string errorText;
    const std::string block = FindAgentsNotesChunk(errorText, container, genomeBlockName);
    // No name comes back when there is no such block. The error text is not passed on, so the
    // caller learns only that nothing was loaded.
    if (block.empty())
        return false;
    ByteVector bytes;
    if (!ReadAgentsFileChunk(errorText, container, block, bytes))
        return false;
    return genome.GetCaptionFile().Parse(bytes, genome.GetGameVersion(), &genome.GetAnnotations(),
                                         &genome.GetRuleNotes());
}

CaptionSaveResult StoreCaptionFileInContainer(const std::string& containerPath,
                                              const std::string& genomeBlockName, const Genome& genome,
                                              bool dropNotesBeyondCapacity)
{
    const std::string captionBlock = CaptionPathForGenomePath(genomeBlockName);
    // The search goes by the genome's name with ".gen", even when the block name has no ending:
    // "norn" becomes "norn.gno" and then "norn.gen". Cutting four characters always fits, as
    // CaptionPathForGenomePath returns only names that end in ".gno" in some case.
    const std::string searchName = captionBlock.substr(0, captionBlock.size() - 4) + ".gen";
    std::string errorText;
    const std::string existingBlock = FindAgentsNotesChunk(errorText, containerPath, searchName);
    // Must come before the test for an empty block name: a search that failed would otherwise look
    // like a container without captions, and the save would go on.
    if (!errorText.empty())
        return CaptionSaveResult::WriteFailed;
    CaptionFile existing;
    std::string blockName = captionBlock;
    if (!existingBlock.empty())
    {
        ByteVector bytes;
        if (!ReadAgentsFileChunk(errorText, containerPath, existingBlock, bytes) ||
            !existing.Parse(bytes, genome.GetGameVersion(), nullptr, nullptr))
            return CaptionSaveResult::ExistingUnreadable;
        // The block found keeps its own name, which may differ from the computed one.
        blockName = existingBlock;
    }
    else if (HasNoNotes(genome))
    {
        return CaptionSaveResult::NothingToWrite;
    }
    if (const auto refusal =
            RefuseBeforeWriting(genome, existingBlock.empty() ? nullptr : &existing, dropNotesBeyondCapacity))
        return *refusal;
    const ByteVector bytes =
        SerializeCaptionFile(genome.GetCaptionFile().GetLayout(), genome.GetGameVersion(),
                             genome.GetAnnotations(), &genome.GetRuleNotes());
    // No bytes means that the notes could not be put into the layout's form, so no empty block is
    // stored.
    if (bytes.empty())
        return CaptionSaveResult::WriteFailed;
    return StoreAgentsFileChunk(errorText, containerPath, blockName, bytes, true)
               ? CaptionSaveResult::Written
               : CaptionSaveResult::WriteFailed;
}
