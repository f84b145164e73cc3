#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/GeneAnnotationManager.h"
#include "model/SVRuleNotesManager.h"
#include "utils/Bytes.h"
#include "view/AutoSave.h"

class Genome;

// How a genome came into the document: read from its file, made by New Genome, or taken from a
// recovery set.
enum class GenomeArrival
{
    Read,
    Created,
    Recovered,
};

// What a change of the caption settings does to the document's captions and notes.
enum class CaptionReload
{
    Keep,     // nothing to reload: no genome, no file, or the settings are as they were
    Reload,   // nothing unsaved: reload at once
    AskFirst, // a reload would drop unsaved edits: ask first
};

// What a Save does with the document as it stands.
enum class SaveAction
{
    Nothing,       // no genome
    SaveAs,        // no file yet, or one Brannock won't write over
    IntoContainer, // back into the ".creature", ".agents", ".export" or ".egg" file it came from
    ToFile,        // over its own genome file
};

// What a Save As does once the user has chosen a file.
enum class SaveAsAction
{
    RefuseLiveCreature, // the chosen file is the living creature's own genome file
    SaveInPlace,        // the waiting egg's own file: it stays the egg's
    SaveAsPlainFile,    // the document becomes a plain genome file
};

// The user's answer to "Save changes ...?" before a modified genome is replaced or closed.
enum class DiscardAnswer
{
    Save,
    Discard,
    Cancel,
};

// What the window does before it replaces or closes the genome.
enum class DiscardStep
{
    GoOn,        // nothing unsaved, or the changes are given up
    Ask,         // the changes are unsaved: ask first
    SaveFirst,   // save, and go on only once nothing is left unsaved
    SaveAsFirst, // the same through Save As, for a file Brannock won't write over
    Stay,        // the user cancelled
};

// Where the genome came from and what a save writes back into: a living creature or waiting egg
// of a running game, and the container file holding the genome.
struct DocumentBinding
{
    bool liveGenome = false;
    std::string liveMoniker;
    int liveGame = 3;
    std::string containerPath;       // empty for a plain genome file
    std::string containerGenomeName; // the genome chosen inside an ".agents" or ".egg" file
};

// What a document's file and its captions held when the document read or wrote them: SHA-256
// digests in lower-case hexadecimal, NoCaptionsDigest for captions that were not there, empty
// where none was taken (nothing is then guarded).
struct DiskDigests
{
    std::string genome;   // the file; in an ".agents" or ".egg" file, the document's genome only
    std::string captions; // its captions file, or its caption block in an ".agents" file
};

inline constexpr std::string_view NoCaptionsDigest = "none";

// Takes the digests of what is on disk now.
struct DiskDigestReader
{
    std::function<std::string()> genome;
    std::function<std::string()> captions;
};

// A recovery set left behind by a copy of the program that is gone, held while the user is asked.
struct RecoveryOffer
{
    std::unique_ptr<AutoSaveClaim> claim;
    std::string question; // "Recover unsaved changes to ...?"
    DiskDigests basedOn;  // what the set's work was based on; empty in a set of an older build
    // A set found in the shared folder moves under this name when it is recovered; empty for one in
    // its own place.
    std::string moveTo;
};

// The document a genome window shows, apart from the window: the genome and whether it has unsaved
// changes, its file, whether it lives in a container or belongs to a creature or egg of a running
// game, what its file held when last read or written, the recovery set it writes or recovers
// from, and the rules that follow for saving, replacing, recovering and closing it. Paths are
// UTF-8.
class GenomeDocument
{
public:
    explicit GenomeDocument(bool liveGenome);
    GenomeDocument(GenomeDocument&&) noexcept;
    GenomeDocument& operator=(GenomeDocument&&) noexcept;
    ~GenomeDocument();

    // The genome; null until one is read, made or recovered.
    Genome* GetGenome() const { return genome.get(); }
    // The genome replaces the one the document had. One read from its file or made new has
    // nothing unsaved; a recovered one is all unsaved work. Its captions and notes count as read.
    void InstallGenome(std::unique_ptr<Genome> arrived, GenomeArrival arrival);
    // The window goes: its genome goes first, while the window's parts that point to it remain.
    void ReleaseGenome();

    // The mark lives on the genome, where the edit commands set it and undo puts it back.
    bool IsModified() const;
    void MarkModified();
    // The genome was written to the document's file.
    void MarkSaved();
    // The captions and notes as the genome holds them now are those of its file: just read (or
    // made with the genome), or just written. A caption save that writes nothing loses the work
    // only of captions changed since.
    void RememberNotesAsRead();
    bool NotesChangedSinceRead() const;

    // The window's file; for a genome of a container, the container. Empty while untitled.
    const std::string& GetFilePath() const { return filePath; }
    void SetFilePath(const std::string& path) { filePath = path; }
    const std::string& GetContainerPath() const { return binding.containerPath; }
    const std::string& GetContainerGenomeName() const { return binding.containerGenomeName; }
    bool IsInContainer() const { return !binding.containerPath.empty(); }
    // The file the document shows: its container where it has one.
    const std::string& GetShownPath() const { return IsInContainer() ? binding.containerPath : filePath; }

    bool IsLiveGenome() const { return binding.liveGenome; }
    // The genome is a waiting egg's, named by the moniker, of the game with that number.
    bool HasLiveMoniker() const { return !binding.liveMoniker.empty(); }
    const std::string& GetLiveMoniker() const { return binding.liveMoniker; }
    int GetLiveGame() const { return binding.liveGame; }

    void SetLiveMoniker(const std::string& moniker, int game);
    // The game's creature was opened where the document shows its file plainly: from now on it is
    // the creature's, so that no save writes over the file. True when it was plain before.
    bool BecomeLive();
    // The file and binding of a genome just loaded; the game stays as it was without a moniker.
    void BindLoaded(const std::string& path, const DocumentBinding& loaded);
    // A genome saved to a file of its own: it is no longer the game's nor its container's. The
    // binding it had is returned, so that a failed save can put it back.
    DocumentBinding BecomePlainFile();
    void RestoreBinding(const DocumentBinding& earlier) { binding = earlier; }
    // A new genome: no file, no container, nobody's genome.
    void BecomeUntitled();

    // A living creature's genome file is never written over; a waiting egg's may be.
    bool IsSaveAllowed() const;
    SaveAction DecideSave() const;
    SaveAsAction DecideSaveAs(bool chosenIsOwnFile) const;
    // Save As writes a plain genome file, so it may not go over the document's own container.
    bool IsSaveAsOntoContainer(bool chosenIsContainer) const { return IsInContainer() && chosenIsContainer; }

    DiscardStep DecideDiscard() const { return IsModified() ? DiscardStep::Ask : DiscardStep::GoOn; }
    DiscardStep DecideDiscard(DiscardAnswer answer) const;

    // Reverting, and mutating from the saved genome, read the document's own file back: there is
    // none while untitled or once it is gone, and a creature's or egg's of a running game is the
    // game's.
    bool CanRevert(bool fileExists) const;
    // The saved genome differs from the shown one only while there are unsaved changes.
    bool OffersSavedGenome(bool fileExists) const { return CanRevert(fileExists) && IsModified(); }
    // The captions and notes come from files chosen by the caption settings.
    CaptionReload DecideCaptionReload(bool captionSettingsChanged) const;
    // Only unsaved work is copied for recovery.
    bool ShouldAutoSave(bool autoRecoveryEnabled) const { return autoRecoveryEnabled && IsModified(); }

    // Remembers what the shown file and its captions hold now, after a load or a save; digests
    // are taken only when there is a file. After a recovery load (while the recovered set is held)
    // it remembers instead what the set says its unsaved work was based on, so that a save asks
    // about what was written meanwhile. A set of an older build says nothing: the file as it is now
    // counts, unless it was written after the set, which then always asks.
    void RecordDiskState(const DiskDigestReader& read);
    // The file whose digests were recorded, empty when none were; and the digests.
    const std::string& GetWatchedPath() const { return watchedPath; }
    const DiskDigests& GetWatchedDigests() const { return watched; }
    // The question to ask before a save writes over the path, or empty when the save may go on:
    // only the file the document read or last wrote is guarded, with its captions when the save
    // writes them, and only when their content changed since. sameAsWatched: the path names the
    // watched file and exists.
    std::string OverwriteQuestion(const std::string& path, bool sameAsWatched, bool writesCaptions,
                                  const DiskDigestReader& read) const;
    // The digest of the captions a save of the document writes over, read from disk: "<name>.gno"
    // beside a genome file (found regardless of case), "<egg>.mother.gno" or "<egg>.father.gno"
    // beside an egg, "<file>.gno" beside another container, the caption block beside the genome
    // in an ".agents" file. NoCaptionsDigest when there are none; empty when untitled or unreadable.
    // An ".agents" file's caption block is read from its bytes when the open has them.
    std::string ReadCaptionsDigest(const ByteVector* containerImage = nullptr) const;

    // A genome of a running game's creature or egg stays out of Recent Files: the list reopens its
    // file as a plain one, which a save would then write over.
    bool BelongsInRecentFiles() const { return !GetShownPath().empty() && !binding.liveGenome; }
    // Takes the shown file out of the list when it does not belong there (an earlier plain open may
    // have put it there); true when the list changed.
    bool KeepOutOfRecentFiles(std::vector<std::string>& recentFiles) const;

    // The name of the document's recovery set in the folder; the untitled window's by its number.
    std::string AutoSaveSetName(const std::string& recoveryFolder, int windowNumber) const;
    // The set the next autosave writes: the one held while it keeps the name, else the first free
    // place of the name, whose hold then goes to the document; empty when none can be had. A held
    // set under an older name is deleted first.
    std::string ClaimAutoSaveSet(const std::string& setName);
    // Deletes the files of the set the document holds, and only those: any other set is another
    // window's or another copy's work.
    void DeleteHeldAutoSaveSet();
    bool HoldsAutoSaveSet() const { return autoSaveClaim != nullptr; }

    // The set left behind under the name, with the question to ask; none when nobody left one.
    // documentName: what the question calls the document, empty for an untitled one.
    static std::optional<RecoveryOffer> FindRecovery(const std::string& setName,
                                                     const std::string& documentName);
    // As FindRecovery, for the set at exactly that path in the shared folder older builds wrote
    // into: only one of the user's own files, offered to move under setName, whose folder holds
    // its lock.
    static std::optional<RecoveryOffer> FindSharedRecovery(const std::string& sharedSetPath,
                                                           const std::string& setName,
                                                           const std::string& documentName);
    // The user said yes: the document holds the set while it is loaded, with what its work was
    // based on. Returns the set's captions, empty when it has none.
    std::string HoldRecoveredSet(RecoveryOffer&& offer);
    // A failed or abandoned recovery leaves the set for the next attempt.
    void ReleaseRecoveredSet();
    // A recovery load completed: a recovered set of the document's own name becomes the one it
    // writes. True when the recovered set has another name and must stay until a fresh set is on
    // disk, so that a crash in between does not lose both.
    bool AdoptRecoveredSet(const std::string& setName);
    // The recovered set goes, once the document's own set is written.
    void DropRecoveredSet();

private:
    static std::optional<RecoveryOffer> OfferOf(std::unique_ptr<AutoSaveClaim> claim,
                                                const std::string& documentName);

    std::unique_ptr<Genome> genome;
    // The records in use of the genome's caption and rule-note stores, as last read or written.
    std::vector<GeneNoteRecord> geneNotesAsRead;
    std::vector<RuleNoteRecord> ruleNotesAsRead;
    std::string filePath;
    DocumentBinding binding;
    std::string watchedPath;
    DiskDigests watched;
    // What a set being recovered says its work was based on, and when the set was written.
    struct RecoveredBase
    {
        DiskDigests digests;
        std::optional<std::filesystem::file_time_type> written;
    };
    std::optional<RecoveredBase> recoveredBase;
    // The set this document writes, and the one it is recovering while that load runs.
    std::unique_ptr<AutoSaveClaim> autoSaveClaim;
    std::unique_ptr<AutoSaveClaim> recoveryClaim;
};
