#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "utils/Bytes.h"
#include "view/GenomeDocument.h"
#include "view/GenomeLoader.h"
#include "view/SessionQuestions.h"

enum class CaptionSaveResult : int;
class CommandHistory;
class GameVersion;
struct GenomeEdit;

// What an autosave request came to.
enum class AutoSaveOutcome
{
    NotNeeded, // autorecovery is off, or nothing is unsaved
    Removed,   // the genome was emptied: no copy is left to recover
    Skipped,   // nothing could be written this time; the next edit tries again
    Started,   // the copy is being written on a worker
};

// A save that was not written: the text for the user, ending in the words of the writer or the
// container (eight-bit text, kept apart so the window can convert it).
struct SaveFailure
{
    std::string text;
    std::string writerDetail;
};

// What writing the genome came to; the window shows the failure or the captions' warning.
struct SaveOutcome
{
    std::optional<SaveFailure> failure; // none once the genome is written
    std::string captionWarning;         // what the caption save has to tell; empty for nothing
    bool captionsUnsaved = false;       // the genome is written, but not captions the user would lose
};

// The caption settings the captions were loaded with.
struct CaptionChoices
{
    bool defaultFilesOnly = false; // only the species' default caption files
    bool defaultsAsFallback = true;

    bool operator==(const CaptionChoices&) const = default;
};

// Why the document's genome could not be read back from its file: the text for the user, then
// the reader's words (eight-bit text, kept apart so the window can convert it).
struct ReadProblem
{
    std::string text;
    std::string readerDetail;
};

// What to open. Paths are UTF-8.
struct GenomeOpen
{
    std::string path;
    bool liveGenome = false;      // a creature's or egg's of a running game
    std::string genomeName = {};  // picks one genome of an ".agents" or ".egg" file; empty to choose
    CaptionChoices captions = {}; // the settings the genome's captions follow once it is in
};

// Where Save As opens: the folder of the document's file, and the name of a plain genome file.
struct SaveAsPlace
{
    std::string folder;
    std::string fileName;
};

// The genome window's document apart from the window: the GenomeDocument, its command history,
// the loads that replace its genome and the recovery set its unsaved work is copied to. Side
// effects come in as narrow interfaces: the post of a load's outcome and of an autosave to the GUI
// thread, the clock the set records, and the thread that writes it (AutoSave.h). Paths are UTF-8.
class GenomeSession final : private GenomeLoadListener
{
public:
    using Clock = std::function<std::string()>; // the time a set records, as the user reads it

    // The history edits the document's genome and logs its notes; the clock defaults to the local
    // time.
    GenomeSession(bool liveGenome, int windowNumber, GenomeLoader::GuiThreadPost post, Clock clock = {});
    ~GenomeSession();
    GenomeSession(const GenomeSession&) = delete;
    GenomeSession& operator=(const GenomeSession&) = delete;

    // Not owned; the operations below ask through them and announce to them.
    void SetQuestions(SessionQuestions* questions) { this->questions = questions; }
    void SetListener(SessionListener* listener) { this->listener = listener; }

    // Whole operations, each asking its questions on the way. writeCaptions: the settings let
    // the captions be saved with the genome.
    // True when the caller may go on replacing or closing the genome: nothing is unsaved, the
    // user gave it up, or saved it first.
    bool ConfirmDiscard(const std::string& question, bool writeCaptions);
    void Save(bool writeCaptions);
    // False when nothing was written.
    bool SaveAs(bool writeCaptions);

    GenomeDocument& Document() { return document; }
    const GenomeDocument& Document() const { return document; }
    // Null once released.
    CommandHistory* History() const { return history.get(); }
    // The window going: its history goes before the parts its commands reach.
    void ReleaseHistory();
    int GetWindowNumber() const { return windowNumber; }

    // Opens the file here, unless another window shows it, once the unsaved changes are dealt
    // with; the outcome comes later, when the worker has read it.
    void OpenFile(const GenomeOpen& open);
    // The same without asking about unsaved changes.
    void LoadGenome(const GenomeOpen& open);
    // Reads the document's file again, once the user agrees to lose the unsaved changes.
    void Revert(const CaptionChoices& settings);
    // Offers the set an untitled window of this number left behind.
    void OfferUntitledRecovery(const CaptionChoices& settings);
    // A new untitled genome of the game the user chooses replaces the document's, once the
    // unsaved changes are dealt with. False when it did not.
    bool NewGenome(const CaptionChoices& settings);
    // A new untitled genome replaces the document's.
    void ReplaceWithNewGenome(std::unique_ptr<Genome> created, const CaptionChoices& settings);
    bool IsLoading() const { return loader.IsLoading(); }
    // Waits for a worker still reading; its outcome is then of no use.
    void WaitForLoad() { loader.Join(); }
    // The genome is a waiting egg's of the running game; a load under way takes it over.
    void SetLiveMoniker(const std::string& moniker, int game);
    // The genome shown (or being loaded) is a running game's creature's. True when a shown plain
    // file became the creature's, so that it goes out of Recent Files.
    bool MarkLiveGenome();

    // The document's genome as its ".agents" or ".egg" file holds it now.
    // From the container's bytes when given, else from its file.
    bool ReadContainerGenomeBytes(ByteVector& bytes, const ByteVector* containerImage = nullptr) const;
    // The digest of the document's genome in its ".agents" or ".egg" file; empty when unreadable.
    std::string ContainerGenomeDigest(const ByteVector* containerImage = nullptr) const;
    // What the document's file and captions hold now, after a load or a save.
    void RecordDiskState();
    // The question to ask before a save writes over the path, or empty when it may go on.
    // sameAsWatched: the path names the file the document watches and exists.
    std::string OverwriteQuestion(const std::string& path, bool sameAsWatched, bool writesCaptions) const;
    // The genome's leading Genus gene differs from the one in the genome file at the path.
    bool GenusGeneChanged(const std::string& path) const;
    // Writes the genome to the file at the path, and its captions beside it when writeCaptions.
    SaveOutcome WriteToFile(const std::string& path, bool writeCaptions);
    // Writes the genome back into the container it came from, with its captions.
    SaveOutcome WriteIntoContainer(bool writeCaptions);
    // Where Save As opens for a document that has a file; none while untitled.
    std::optional<SaveAsPlace> SaveAsStartPlace() const;
    // After a written save: the document is at the path when one is given. It is saved, and its
    // recovery set goes, unless captions it would lose were not written: they stay unsaved work
    // until a later save writes them.
    void CompleteSave(const std::string& newFilePath, const SaveOutcome& written);

    // The name of the document's set; the session writes the first place of it nobody else holds.
    std::string CurrentAutoSavePath() const;
    // Copies the unsaved work on a worker; the set records what it is based on.
    AutoSaveOutcome RunAutoSave(bool autoRecoveryEnabled);
    // Copies the unsaved work on the GUI thread's next turn, once for a burst of edits, if the
    // questions then allow it. Every edit of the history asks for it.
    void ScheduleAutoSave();
    bool IsAutoSavePending() const { return autoSavePending; }
    // Waits for the worker writing a copy, if one is.
    void JoinAutoSave();
    // The set the document holds goes, once its worker is done.
    void DeleteAutoSaveFiles();
    // After a recovery load: the recovered set gives way to the document's own, written at once.
    // False when it could not be taken over; the caller then schedules an autosave.
    bool ReplaceRecoveredSet(bool autoRecoveryEnabled);

    // The document's file is on disk for Revert to read again.
    bool CanRevert() const;
    // There are unsaved edits, and a file on disk to start from instead.
    bool OffersSavedGenome() const;
    // The document as its file holds it now, read from the container where it lives in one.
    std::optional<ReadProblem> ReadSavedGenome(Genome& saved) const;
    // The captions and notes that belong to the document's file.
    void LoadCaptionsInto(Genome& target) const;
    // What a change of the caption settings, against those the captions were loaded with, does
    // to the captions.
    CaptionReload DecideCaptionReload(const CaptionChoices& settings) const;
    // The captions follow these caption settings from now on.
    void RememberCaptionChoices(const CaptionChoices& settings) { captionChoices = settings; }

    // --- Genome edited ---
    // Hears every execute, undo and redo of the history, once per command handed to it, after the
    // session has marked the document modified.
    using EditListener = std::function<void(const GenomeEdit&)>;
    void AddEditListener(EditListener listener);

private:
    // The digests of what a load read, taken from the bytes it read where it has them.
    void RecordLoadedDiskState(const GenomeLoadResult& result);
    // The steps of an open.
    // otherWindowLookedFor: no other window showed the plain file a moment ago.
    void Load(const GenomeOpen& open, bool multiGenome, bool otherWindowLookedFor);
    void LoadFromContainer(const GenomeOpen& open);
    // False when no genome of the container is to be opened; it says why where there is a reason.
    bool ChooseGenomeInContainer(const std::vector<std::string>& names, const GenomeOpen& open,
                                 std::string& chosen);
    // True when it took the load over: it started a recovery load or told why it could not.
    bool OfferRecovery(const std::string& path, const std::string& genomeName);
    void OnGenomeLoadStarting() override;
    void OnGenomeLoaded(GenomeLoadResult result) override;
    void OnGenomeLoadException(GenomeLoadFailure failure) override;
    // The load is over, whatever came of it; a recovery that did not complete leaves its set for
    // the next attempt.
    void EndLoad();
    void EndOpenWithoutGenome();
    // A loaded genome replaces the document's, with a history of its own, bound to its captions
    // and its file, container and game as the load found them; the set of the document's unsaved
    // work goes with it. The captions follow the settings' caption choices from then on.
    void ReplaceWithLoadedGenome(GenomeLoadResult& result, const CaptionChoices& settings);
    // A set left behind for the file (or the genome of that name in it), with its question: in the
    // Recovery folder, else where older builds wrote them in the shared temporary folder.
    std::optional<RecoveryOffer> FindRecovery(const std::string& path, const std::string& genomeName) const;
    // A set left behind by an untitled window of this number, in the same places.
    std::optional<RecoveryOffer> FindUntitledRecovery() const;
    // A set taken from the shared folder moves into the Recovery folder before it is read, so that it
    // is read once, checked as the user's own, and from then on kept as any other set. False, with
    // the set left where it was, when it could not be moved.
    static bool MoveIntoOwnPlace(RecoveryOffer& offer);
    // The user took the offer: the set is held and read as the file's unsaved work. False when
    // the set is gone meanwhile. The genome name is empty but for a genome chosen in an ".agents"
    // or ".egg" file.
    bool StartRecoveryLoad(RecoveryOffer offer, const std::string& path, const std::string& genomeName);
    // The untitled window's set is read as its unsaved work.
    void StartUntitledRecoveryLoad(RecoveryOffer offer);
    // The user turned the offer down: the set goes.
    static void DeclineRecovery(const RecoveryOffer& offer);

    Genome& InstallLoadedGenome(GenomeLoadResult& result);
    void BindLoadedGenome(GenomeLoadResult& result, const CaptionChoices& settings);
    // The neuron names of the genome's game, from the program's data.
    void LoadNeuronNames() const;

    // The steps of a save.
    bool SaveToFile(const std::string& path, bool writeCaptions);
    bool SaveIntoContainer(bool writeCaptions);
    // False when the egg's state keeps the genome from being written over its file.
    bool ConfirmEggStillWaiting(const std::string& path, bool& eggWasPending);
    void TellEggStatusAfterSave();
    // False after telling why nothing was written; a captions' warning is told too.
    bool TellSaveOutcome(const SaveOutcome& outcome);
    bool ConfirmOverwriteIfChangedOnDisk(const std::string& path, bool writeCaptions);
    // The captions of a genome file beside it; nothing to tell when they are not to be written.
    SaveOutcome SaveCaptionsBeside(const std::string& genomePath, bool writeCaptions);
    // A written genome, with what became of its captions; captions written count as read.
    SaveOutcome WrittenWithCaptions(CaptionSaveResult result, bool insideArchive,
                                    const std::string& cause = {});
    void FinishSave(const std::string& newFilePath, const SaveOutcome& written);
    void Tell(SessionNotice notice, std::string text = {}, std::string detail = {});
    void OnGenomeEdited(Genome& genome);

    DiskDigestReader DiskReader() const;
    std::string ComputeDiskDigest() const;

    GenomeDocument document;
    std::unique_ptr<CommandHistory> history;
    GenomeLoader loader;
    // Runs work on the GUI thread's next turn; dropped with the window, so never after the session.
    GenomeLoader::GuiThreadPost post;
    Clock clock;
    int windowNumber;
    std::thread autoSaveThread;
    bool autoSavePending = false;
    CaptionChoices captionChoices;
    CaptionChoices loadCaptionChoices; // those of the open under way
    SessionQuestions* questions = nullptr;
    SessionListener* listener = nullptr;
};
