#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "utils/Bytes.h"

// The recovery copy of a genome with unsaved changes: the genome's DNA ("<set>"), its captions
// ("<set>.captions.gno", only when there are any) and a side file ("<set>.meta") of CR LF lines:
// the document's path (or "untitled.gen"), the time of the copy, the genome's name inside its
// container, and what the unsaved work was based on: the digests of the document's file and of its
// captions as the window last read or wrote them (empty when none were taken; a set written by an
// older build has only the first three lines). The side file is written last, so a set counts as
// present when the copy and its side file both exist. While a set is rewritten, the one it
// replaces stays whole beside it under "<set>.replaced".

// "Corvessa_<name>_<hash>.gen.autosave" in the folder, for the document at the path; the hash is
// taken over the absolute path without "." and ".." components and, for one genome of a file that
// holds several, over its name too, which then also shows in the set's name. So two forms of one
// path share a set, and two genomes of one ".agents" file never do.
std::string AutoSavePathFor(const std::string& folder, const std::string& documentPath,
                            const std::string& containerGenomeName);
// "Corvessa_untitled_<n>.gen.autosave" in the folder.
std::string UntitledAutoSavePath(const std::string& folder, int windowNumber);
// Where older builds left a set, still looked up but never written: the system's temporary
// folder, which every user of the machine shares. There a set has the set's own file name, or, for
// a document's file, "Corvessa_<name>.gen.autosave" with the name of the file as given, without its
// extension. Empty when there is no temporary folder.
std::string SharedAutoSavePath(const std::string& autoSavePath);
std::string SharedAutoSavePathByStem(const std::string& documentPath);
// The set of that name in the given place: the first place is the name itself, the others carry
// "-<place>" before ".gen.autosave". Windows of two running copies, or two windows on one file,
// each write a place of their own.
std::string AutoSaveSlotPath(const std::string& baseSetPath, int slot);

// A window's hold on one recovery set: an advisory lock on "<set>.lock" that the system drops when
// the process ends, however it ends. A set nobody holds was left behind by a copy of the program
// that is gone; a held one is another window's live work, never offered nor deleted by others.
class AutoSaveClaim
{
public:
    // The first place of the name that nobody holds and that holds no work left behind; null when
    // every place is taken or the lock cannot be made.
    static std::unique_ptr<AutoSaveClaim> ClaimFree(const std::string& baseSetPath);
    // The first place of the name holding a present set that nobody holds; null when there is none.
    // A rewrite of it that stopped part-way is undone first, so the set is whole.
    static std::unique_ptr<AutoSaveClaim> ClaimLeftBehind(const std::string& baseSetPath);
    // The set at exactly that path in the shared folder, when nobody holds it and its copy and side
    // file are the user's own and writable by nobody else; null otherwise. Its lock lives in the
    // user's own lock folder, named after the shared path: nothing is written into the shared
    // folder, and nobody else can keep the set from being offered.
    static std::unique_ptr<AutoSaveClaim> ClaimLeftBehindShared(const std::string& setPath,
                                                                const std::string& lockFolder);
    ~AutoSaveClaim();
    AutoSaveClaim(const AutoSaveClaim&) = delete;
    AutoSaveClaim& operator=(const AutoSaveClaim&) = delete;

    const std::string& GetBasePath() const { return basePath; }
    const std::string& GetSetPath() const { return setPath; }
    // The lines of the side file of a set left behind, as read once it was held (ReadAutoSaveMeta);
    // empty for a free place.
    const std::vector<std::string>& GetMeta() const { return meta; }

private:
    AutoSaveClaim(std::string basePath, std::string setPath, std::string lockPath, int descriptor);
    static std::unique_ptr<AutoSaveClaim> TryClaim(const std::string& baseSetPath, int slot);
    static std::unique_ptr<AutoSaveClaim> TryClaim(const std::string& basePath, const std::string& setPath,
                                                   const std::string& lockPath);

    std::string basePath;
    std::string setPath;
    std::string lockPath;
    int descriptor;
    std::vector<std::string> meta;
};

bool AutoSaveExists(const std::string& autoSavePath);
// The copy, its side file and its captions, each when it exists, and the set a rewrite of it kept.
void DeleteAutoSaveSet(const std::string& autoSavePath);
// Moves a set claimed in a shared folder into a free place of the name: its files are read only as
// the user's own, copied whole with the side file last, and removed where they were once the copy is
// complete. Null, with the set left as it was, when it cannot be copied.
std::unique_ptr<AutoSaveClaim> MoveSharedAutoSaveSet(const AutoSaveClaim& shared,
                                                     const std::string& baseSetPath);
// The lines of the set's side file without their line ends, at least five; missing lines are empty.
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
    // Left out, the set records nothing the work was based on.
    std::string baseGenomeDigestLine = {};
    std::string baseCaptionsDigestLine = {};
};

// Writes the copy, then the captions, then the side file, each replacing its file in one step.
// When the copy cannot be written nothing else is, and an older set stays as it was. An older set
// is kept whole under a second name until the new one is complete, so a stop at any point (a
// crash) leaves the older or the newer set whole to be offered; a failed captions or side file
// write leaves the older set, or none. Never throws: an exception is reported through
// ReportAutoSaveException.
void WriteAutoSave(const AutoSaveJob& job);
// An autosave that failed with an exception only leaves a line in the log; the next edit tries
// again.
void ReportAutoSaveException(const std::exception& error);

// Starts the thread that writes one autosave. Tests replace it to see a thread that cannot start.
using AutoSaveThreadStarter = std::function<std::thread(std::function<void()>)>;
const AutoSaveThreadStarter& GetAutoSaveThreadStarter();
// Empty brings the real start back.
void SetAutoSaveThreadStarterForTesting(AutoSaveThreadStarter starter);
