/*
 * Carries a window's genome document through opening, recovery, reverting, creation, saving and
 * autosaving. An open goes from OpenFile or Revert through Load to the loader's worker;
 * OnGenomeLoaded then installs the genome, binds it to its file or container and records digests
 * of what was read. Saves compare those digests with the disk before writing and record new ones
 * afterwards. Edits arrive through the command history, mark the genome modified and post an
 * autosave, whose file writing runs on a second thread. Once Load has claimed the loader, EndLoad
 * must be reached before another load can begin.
 */
#include "view/GenomeSession.h"

#include <algorithm>
#include <ctime>
#include <exception>
#include <filesystem>
#include <system_error>

#include "io/CaptionFileStorage.h"
#include "io/GenomeFile.h"
#include "io/GenomeNotesFiles.h"
#include "io/NeuronNamesFile.h"
#include "model/GameVersion.h"
#include "model/GameVersionRegistry.h"
#include "model/Genome.h"
#include "model/GenomeReader.h"
#include "model/GenomeWriter.h"
#include "model/NeuronNamesRegistry.h"
#include "model/genes/GenusGene.h"
#include "undo/CommandHistory.h"
#include "utils/DataDirectoryManager.h"
#include "utils/Folders.h"
#include "utils/Log.h"
#include "utils/Sha256.h"
#include "view/AutoSave.h"
#include "view/ContainerGenomeSource.h"
#include "view/FilePaths.h"

namespace
{

std::string CurrentTimeText()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // strftime returns 0 when the text does not fit and leaves the buffer's contents unspecified,
    // so that case gives an empty string instead of the buffer.
    char text[128];
    return std::strftime(text, sizeof text, "%c", &local) > 0 ? std::string(text) : std::string();
}

// What a caption save that wrote nothing tells the user; empty when there is nothing to tell.
std::string CaptionWarning(CaptionSaveResult result, bool insideArchive, const std::string& cause = {})
{
    const std::string place = insideArchive ? " in the .agents archive" : "";
    switch (result)
    {
    case CaptionSaveResult::WriteFailed:
        return "The genome was saved. Changes to gene captions and notes, including SVRule notes, could not "
               "be "
               "saved to the .gno file" +
               place + "." + (cause.empty() ? std::string() : "\n" + cause);
    case CaptionSaveResult::ExistingUnreadable:
        return "Genome saved successfully, but the existing caption file (.gno)" + place +
               " could not be read.\nIt was left unchanged. Use Save As to save the current captions to a "
               "new file.";
    case CaptionSaveResult::NotesBeyondCapacity:
        return "Genome saved successfully, but the existing caption file (.gno)" + place +
               " holds more notes than Brannock can keep, so it was left unchanged.";
    case CaptionSaveResult::TextTooLong:
        return "Genome saved successfully, but a caption or note is too long for the caption file (.gno)" +
               place + ", so it was left unchanged.";
    // Written and NothingToWrite end here; the empty text keeps TellSaveOutcome quiet about
    // captions.
    default:
        return {};
    }
}

// A file, not a folder, is at the path.
bool IsFileAt(const std::string& path)
{
    // The error_code overload does not throw, so a missing path or one that cannot be examined
    // simply counts as no file.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// Null both for a genome without genes and for one whose first gene is of another kind; a genus
// gene further back is not looked for.
const Gene* LeadingGenusGene(const Genome& genome)
{
    if (genome.GetGeneCount() == 0)
        return nullptr;
    return dynamic_cast<const GenusGene*>(genome.GetGene(0));
}

// Whether a caption save leaves work that exists only in the window: a failed write always does; a
// captions file left as it was (unreadable, holding more notes than the genome keeps, or unable to
// hold a note) does only when the captions were changed since they were read.
bool LeavesCaptionsUnsaved(CaptionSaveResult result, bool notesChanged)
{
    switch (result)
    {
    case CaptionSaveResult::WriteFailed:
        return true;
    case CaptionSaveResult::ExistingUnreadable:
    case CaptionSaveResult::NotesBeyondCapacity:
    case CaptionSaveResult::TextTooLong:
        return notesChanged;
    case CaptionSaveResult::NothingToWrite:
    case CaptionSaveResult::Written:
        break;
    }
    return false;
}

// An outcome with its failure set. The unsaved flag stays false because SaveToFile and
// SaveIntoContainer stop at the failure and never pass such an outcome to CompleteSave.
SaveOutcome Failed(std::string text, std::string writerDetail = {})
{
    return {SaveFailure{std::move(text), std::move(writerDetail)}, {}, false};
}

// The captions of a freshly loaded genome: from the caption block of its ".agents" container (read in
// memory), or beside its file or egg; the species' defaults where the settings ask for them.
void LoadDocumentCaptions(Genome& genome, const GenomeLoadResult& result, const GenomeLoader& loader,
                          bool defaultCaptionsOnly)
{
    const PendingLoad& pending = loader.Pending();
    if (EndsWithIgnoringCase(pending.containerPath, ".agents"))
    {
        // The container's own caption block is tried only when the settings allow it. The fallback
        // goes by the path that was read, not the container's, so a caption file lying beside the
        // container is not taken for this genome's.
        if (defaultCaptionsOnly ||
            !LoadCaptionDataFromContainer(loader.PendingContainer(), pending.containerGenomeName, genome))
            LoadGenomeNotesFile(genome, result.loadPath);
        return;
    }
    LoadGenomeNotesFile(genome, GetEggParentCaptionPath(result.displayPath, pending.containerGenomeName));
}

// The captions and notes a recovery set kept beside its genome.
void LoadRecoveredCaptions(Genome& genome, const std::string& captionsPath)
{
    // Read into locals first, so a caption set that does not load leaves the captions already on
    // the genome untouched.
    CaptionFile captions;
    GeneAnnotationManager annotations;
    SVRuleNotesManager ruleNotes;
    if (LoadCaptionFile(captions, captionsPath, genome.GetGameVersion(), &annotations, &ruleNotes))
    {
        genome.GetAnnotations() = std::move(annotations);
        genome.GetRuleNotes() = std::move(ruleNotes);
    }
}

} // namespace

// The history gets a callback rather than a pointer because each load replaces the genome object.
// The loader copies post and the member then moves it; members are initialised in declaration
// order, so loader has to be declared ahead of post. An empty clock falls back to the local time.
GenomeSession::GenomeSession(bool liveGenome, int windowNumber, GenomeLoader::GuiThreadPost post, Clock clock)
    : document(liveGenome),
      history(std::make_unique<CommandHistory>(CommandHistory::Owner{
          [this] { return document.GetGenome(); }, [](const std::string& text) { LogWarning(text); }})),
      loader(post), post(std::move(post)), clock(clock ? std::move(clock) : Clock(CurrentTimeText)),
      windowNumber(windowNumber)
{
    history->AddListener([this](Genome& genome, const GenomeEdit&) { OnGenomeEdited(genome); });
    loader.SetListener(this);
}

// Both threads have to be finished before the members go: the load worker posts through the
// loader, and a thread destroyed while joinable terminates the process.
GenomeSession::~GenomeSession()
{
    loader.Join();
    JoinAutoSave();
}

void GenomeSession::OpenFile(const GenomeOpen& open)
{
    if (open.path.empty())
        return;
    // Without a genome name, it is not yet known which genome of a multi-genome container will be
    // shown, so the search for another window waits until LoadFromContainer has a choice. In the
    // other cases it comes before the question about unsaved work, which is pointless if the
    // genome is already open elsewhere.
    const bool multiGenome = IsMultiGenomeContainerPath(open.path);
    if (!open.genomeName.empty())
    {
        if (questions->RaiseOtherWindowShowing(open.path, open.genomeName))
            return;
    }
    else if (!multiGenome && questions->RaiseOtherWindowShowing(open.path, std::string()))
    {
        return;
    }
    if (!ConfirmDiscard("Save changes to the current genome first?", !open.captions.defaultFilesOnly))
    {
        listener->OnOpenEnded(false);
        return;
    }
    // A plain file's other window was looked for just now.
    Load(open, multiGenome, !multiGenome && open.genomeName.empty());
}

// Opens without asking about unsaved changes, so a caller must have settled that already, as
// Revert does. No search for another window has been made, so Load makes it for a plain file.
void GenomeSession::LoadGenome(const GenomeOpen& open)
{
    Load(open, IsMultiGenomeContainerPath(open.path), false);
}

void GenomeSession::Revert(const CaptionChoices& settings)
{
    const std::string path = document.GetFilePath();
    if (path.empty())
    {
        Tell(SessionNotice::NotSavedYet);
        return;
    }
    if (!IsFileAt(path))
    {
        Tell(SessionNotice::RevertFileGone, path);
        return;
    }
    if (!questions->AskRevert())
        return;
    listener->OnRevertStarting();
    // The recovery set has to go before the load starts, or Load would find it and offer back the
    // very edits the user has just given up.
    history->Clear();
    DeleteAutoSaveFiles();
    // Must come before LoadGenome, because Begin takes the kept target game at once. Without it, a
    // version 3 genome would have its target guessed again from the file's place.
    if (const Genome* genome = document.GetGenome())
        loader.KeepTargetGame(genome->GetTargetGame());
    LoadGenome({path, document.IsLiveGenome(), document.GetContainerGenomeName(), settings});
}

void GenomeSession::Load(const GenomeOpen& open, bool multiGenome, bool otherWindowLookedFor)
{
    // Claims the loader before anything else; a request made while another load runs is dropped
    // without a message. From here on, each way out that starts no worker has to end the load.
    if (!loader.Begin(open.path, open.liveGenome))
        return;
    // Kept as a member because the worker's outcome arrives in a later call, where OnGenomeLoaded
    // needs the choices made for this open.
    loadCaptionChoices = open.captions;
    if (!multiGenome && !otherWindowLookedFor && questions->RaiseOtherWindowShowing(open.path, std::string()))
    {
        EndLoad();
        return;
    }
    if (!IsFileAt(open.path))
    {
        Tell(SessionNotice::FileNotFound, open.path);
        EndOpenWithoutGenome();
        return;
    }
    // An autosave still being written has to be complete before the recovery folder is searched
    // and the document replaced.
    JoinAutoSave();
    if (multiGenome)
    {
        LoadFromContainer(open);
        return;
    }
    // Load path and display path are the same here, which is what makes the worker take the file's
    // digest for later comparisons.
    if (!OfferRecovery(open.path, std::string()))
        loader.Start({open.path, open.path});
}

void GenomeSession::LoadFromContainer(const GenomeOpen& open)
{
    const ContainerListing listing = loader.ListContainerGenomes(open.path);
    std::string chosen;
    if (listing.problem)
    {
        Tell(listing.problem->warning ? SessionNotice::NoGenomesFound : SessionNotice::ContainerUnreadable,
             listing.problem->text);
        EndLoad();
        return;
    }
    // The other-window check runs only after a genome has been chosen, since two windows may show
    // different genomes of one container.
    if (!ChooseGenomeInContainer(listing.names, open, chosen) ||
        questions->RaiseOtherWindowShowing(open.path, chosen))
    {
        EndLoad();
        return;
    }
    // Has to precede both continuations: extraction looks the genome up by this name, and the
    // captions and the document's binding use it after a recovery as well.
    loader.ChooseContainerGenome(open.path, chosen);
    if (OfferRecovery(open.path, chosen))
        return;
    if (const std::optional<LoadProblem> problem = loader.StartContainerLoad())
    {
        Tell(SessionNotice::ContainerUnreadable, problem->text);
        EndLoad();
    }
}

// A genome asked for by name must be in the listing. Without a name, a single entry is taken
// unasked and several are put to the user. False means that nothing was chosen, either because the
// name is not there or because the user cancelled.
bool GenomeSession::ChooseGenomeInContainer(const std::vector<std::string>& names, const GenomeOpen& open,
                                            std::string& chosen)
{
    if (!open.genomeName.empty())
    {
        chosen = open.genomeName;
        if (std::find(names.begin(), names.end(), chosen) != names.end())
            return true;
        Tell(SessionNotice::GenomeNotFound, chosen);
        return false;
    }
    if (names.size() == 1)
    {
        chosen = names.front();
        return true;
    }
    chosen = questions->ChooseContainerGenome(names, EndsWithIgnoringCase(open.path, ".egg")).value_or("");
    return !chosen.empty();
}

// True means the open has been dealt with and the caller must not start a load of its own, even
// when the set turned out to be gone and the load was ended here. False lets the caller read the
// real file, either because nothing was found or because the user declined, which also deletes the
// set.
bool GenomeSession::OfferRecovery(const std::string& path, const std::string& genomeName)
{
    std::optional<RecoveryOffer> offer = FindRecovery(path, genomeName);
    if (!offer)
        return false;
    if (!questions->AskRecover(offer->question))
    {
        DeclineRecovery(*offer);
        return false;
    }
    if (!MoveIntoOwnPlace(*offer) || !StartRecoveryLoad(std::move(*offer), path, genomeName))
    {
        Tell(SessionNotice::RecoverySetGone);
        EndLoad();
    }
    return true;
}

// Unlike OfferRecovery, this runs before the loader has been claimed, so its early returns have no
// load to end; StartUntitledRecoveryLoad calls Begin.
void GenomeSession::OfferUntitledRecovery(const CaptionChoices& settings)
{
    std::optional<RecoveryOffer> offer = FindUntitledRecovery();
    if (!offer)
        return;
    if (!questions->AskRecover(offer->question))
    {
        DeclineRecovery(*offer);
        return;
    }
    if (!MoveIntoOwnPlace(*offer))
    {
        Tell(SessionNotice::RecoverySetGone);
        return;
    }
    loadCaptionChoices = settings;
    StartUntitledRecoveryLoad(std::move(*offer));
}

void GenomeSession::OnGenomeLoadStarting()
{
    listener->OnLoadStarted();
}

void GenomeSession::OnGenomeLoadException(GenomeLoadFailure failure)
{
    WaitForLoad();
    listener->OnLoadSettled();
    // Lets go of the extracted file before any message is shown, so it need not wait on disk while
    // the user reads.
    failure.temporaries.reset();
    if (questions->IsClosing())
        return;
    Tell(SessionNotice::LoadException, failure.message.value_or(std::string()));
    EndOpenWithoutGenome();
}

void GenomeSession::OnGenomeLoaded(GenomeLoadResult result)
{
    // The worker lets go of the files it read before they are removed here.
    WaitForLoad();
    // A closing window gets no messages and no new genome; the result is dropped, and what it
    // still holds goes with its last copy.
    if (questions->IsClosing())
    {
        listener->OnLoadSettled();
        return;
    }
    if (!result.succeeded)
    {
        listener->OnLoadSettled();
        result.temporaries.reset();
        Tell(SessionNotice::LoadFailed, FormatLoadErrorText(result));
        EndOpenWithoutGenome();
        return;
    }
    // Stays unset on success. An exception of unknown kind sets it to an empty string, so the test
    // below is for presence, not for text.
    std::optional<std::string> failure;
    try
    {
        ReplaceWithLoadedGenome(result, loadCaptionChoices);
        listener->OnLoadSettled();
        std::string notes;
        // Joins the notes with a blank line between them: notes "a" and "b" are shown as one
        // message, a, an empty line, then b.
        for (const std::string& note : result.readerNotes)
            notes += (notes.empty() ? "" : "\n\n") + note;
        if (!notes.empty())
            Tell(SessionNotice::ReaderNotes, notes);
        listener->OnOpenEnded(true);
    }
    catch (const std::exception& error)
    {
        failure = error.what();
    }
    catch (...)
    {
        failure = std::string();
    }
    if (!failure)
    {
        // Comes after the listener has been told, so IsLoading still holds during those calls and
        // an open attempted from within them is refused.
        EndLoad();
        return;
    }
    // Whatever step failed, the user gets the window back.
    listener->OnLoadSettled();
    result.temporaries.reset();
    Tell(SessionNotice::OpenFailed, std::string(), *failure);
    EndOpenWithoutGenome();
}

// This is where the session frees the loader: until End has run, Begin refuses any further load
// and the container's bytes stay in memory.
void GenomeSession::EndLoad()
{
    document.ReleaseRecoveredSet();
    loader.End();
}

void GenomeSession::EndOpenWithoutGenome()
{
    EndLoad();
    listener->OnOpenEnded(false);
}

Genome& GenomeSession::InstallLoadedGenome(GenomeLoadResult& result)
{
    // The outgoing document's recovery set goes once the new genome is here; a recovered set
    // stays until its replacement is written.
    DeleteAutoSaveFiles();
    // Moves the genome out of the shared holder, leaving a null pointer in it, so a result can be
    // installed only once.
    document.InstallGenome(std::move(*result.genomeHolder),
                           result.fromRecovery ? GenomeArrival::Recovered : GenomeArrival::Read);
    // Commands recorded for the outgoing genome must not be undone or redone on the new one.
    history->Clear();
    return *document.GetGenome();
}

// The order matters: the listener hears before the old genome is replaced, binding needs the new
// one in the document, and the neuron names depend on its version. The closing call is made only
// when captions, paths and digests are in place.
void GenomeSession::ReplaceWithLoadedGenome(GenomeLoadResult& result, const CaptionChoices& settings)
{
    if (listener)
        listener->OnGenomeReplacing();
    InstallLoadedGenome(result);
    BindLoadedGenome(result, settings);
    LoadNeuronNames();
    if (listener)
        listener->OnGenomeReplaced(result.fromRecovery ? GenomeArrival::Recovered : GenomeArrival::Read);
}

bool GenomeSession::NewGenome(const CaptionChoices& settings)
{
    if (!ConfirmDiscard("Save changes to the current genome first?", !settings.defaultFilesOnly))
        return false;
    const std::optional<NewGenomeChoice> choice = questions->ChooseNewGenomeKind();
    if (!choice)
        return false;
    auto created = std::make_unique<Genome>();
    created->SetGameVersion(GameVersionRegistry::Instance().GetByNumber(choice->versionNumber));
    created->SetTargetGame(choice->targetGame);
    // A created genome starts with a genus gene as gene 0, the position where LeadingGenusGene
    // looks for one.
    created->AddGene(MakeNewGenomeGenusGene());
    ReplaceWithNewGenome(std::move(created), settings);
    return true;
}

void GenomeSession::ReplaceWithNewGenome(std::unique_ptr<Genome> created, const CaptionChoices& settings)
{
    // Done before the document turns untitled, so that it is the outgoing document's set that is
    // deleted.
    DeleteAutoSaveFiles();
    if (listener)
        listener->OnGenomeReplacing();
    history->Clear();
    document.BecomeUntitled();
    document.InstallGenome(std::move(created), GenomeArrival::Created);
    captionChoices = settings;
    RecordDiskState();
    if (listener)
        listener->OnGenomeReplaced(GenomeArrival::Created);
}

void GenomeSession::BindLoadedGenome(GenomeLoadResult& result, const CaptionChoices& settings)
{
    Genome& genome = *document.GetGenome();
    const PendingLoad& pending = loader.Pending();
    LoadDocumentCaptions(genome, result, loader, settings.defaultFilesOnly);
    // Taken between the two caption loads on purpose. The captions on disk are the baseline, so
    // recovered captions put in below can count as changes made since the read.
    document.RememberNotesAsRead();
    captionChoices = settings;
    if (result.fromRecovery && !pending.recoveryCaptionsPath.empty())
        LoadRecoveredCaptions(genome, pending.recoveryCaptionsPath);
    // The file taken out of a container has given all it holds.
    result.temporaries.reset();

    DocumentBinding binding;
    binding.liveGenome = pending.isLiveGenome;
    binding.liveMoniker = pending.liveMoniker;
    binding.liveGame = pending.liveGame;
    binding.containerPath = pending.containerPath;
    binding.containerGenomeName = pending.containerGenomeName;
    // Must precede the digests below: reading a genome's bytes from a container uses the path and
    // genome name that the document is given here.
    document.BindLoaded(result.displayPath, binding);
    RecordLoadedDiskState(result);
}

// Takes digests of the bytes that were actually loaded where they are at hand. If the file were
// read again here, a change made by another program since the load would be recorded as already
// known, and the next save would overwrite it without asking.
void GenomeSession::RecordLoadedDiskState(const GenomeLoadResult& result)
{
    DiskDigestReader read = DiskReader();
    // Set for an .agents or .egg file that could be read whole. The pointer leads into the
    // loader's pending record and holds until EndLoad, so the digests must be taken before that.
    if (const ByteVector* image = loader.PendingContainer().image)
    {
        read.genome = [this, image] { return ContainerGenomeDigest(image); };
        read.captions = [this, image] { return document.ReadCaptionsDigest(image); };
    }
    else if (!result.fileDigest.empty())
    {
        // Only the genome's digest comes from the worker; captions are still read from disk. After
        // a recovery the worker's digest is empty, so the ordinary disk readers stay in use.
        read.genome = [&result] { return result.fileDigest; };
    }
    document.RecordDiskState(read);
}

void GenomeSession::LoadNeuronNames() const
{
    const GameVersion* version = document.GetGenome()->GetGameVersion();
    // A genome without a version counts as 3. Number 2 reads from the C2 folder and 1 from C1; any
    // other number uses C3.
    const int number = version ? version->GetVersionNumber() : 3;
    const std::string folder = number == 2 ? "C2" : number == 1 ? "C1" : "C3";
    LoadNeuronNamesFile(NeuronNamesRegistry::Instance(),
                        DataDirectoryManager::Instance().FindDataFile(folder + "/neuron_names.txt"), version);
}

void GenomeSession::SetLiveMoniker(const std::string& moniker, int game)
{
    // While a load runs, the document still holds the outgoing genome. The moniker is therefore
    // parked in the pending record, and BindLoadedGenome gives it to the new one.
    if (loader.IsLoading())
    {
        loader.Pending().liveMoniker = moniker;
        loader.Pending().liveGame = game;
        return;
    }
    document.SetLiveMoniker(moniker, game);
}

// During a load the mark is only noted for the genome on its way and the result is false;
// otherwise the document decides.
bool GenomeSession::MarkLiveGenome()
{
    if (loader.IsLoading())
    {
        loader.Pending().isLiveGenome = true;
        return false;
    }
    return document.BecomeLive();
}

// Looks in three places, nearest first: the set named for exactly this path and genome, the shared
// counterpart of that name, and last the set named by the file's stem alone. The first one found
// wins.
std::optional<RecoveryOffer> GenomeSession::FindRecovery(const std::string& path,
                                                         const std::string& genomeName) const
{
    const std::string own =
        AutoSavePathFor(DataDirectoryManager::Instance().GetRecoveryFolder(), path, genomeName);
    const std::string name = std::filesystem::path(path).stem().string();
    if (std::optional<RecoveryOffer> offer = GenomeDocument::FindRecovery(own, name))
        return offer;
    if (std::optional<RecoveryOffer> offer =
            GenomeDocument::FindSharedRecovery(SharedAutoSavePath(own), own, name))
        return offer;
    // Every file of that name shares the set named by the stem: only a set that names this document
    // is its.
    std::optional<RecoveryOffer> offer =
        GenomeDocument::FindSharedRecovery(SharedAutoSavePathByStem(path), own, name);
    if (!offer)
        return std::nullopt;
    // The stem is ambiguous: a/norn.gen and b/norn.gen both give "norn". The set is accepted only
    // if the path it recorded is this file and its genome name is the one wanted, which is empty
    // for a plain file.
    const std::vector<std::string>& meta = offer->claim->GetMeta();
    if (!IsSameFile(meta[0], path) || meta[2] != genomeName)
        return std::nullopt;
    return offer;
}

// An untitled document has no path to search by, so the window number picks the set.
std::optional<RecoveryOffer> GenomeSession::FindUntitledRecovery() const
{
    const std::string own =
        UntitledAutoSavePath(DataDirectoryManager::Instance().GetRecoveryFolder(), windowNumber);
    if (std::optional<RecoveryOffer> offer = GenomeDocument::FindRecovery(own, std::string()))
        return offer;
    return GenomeDocument::FindSharedRecovery(SharedAutoSavePath(own), own, std::string());
}

bool GenomeSession::MoveIntoOwnPlace(RecoveryOffer& offer)
{
    // An empty moveTo means the set already lies under this document's own name. When a move
    // fails, the offer keeps its old claim and destination.
    if (offer.moveTo.empty())
        return true;
    std::unique_ptr<AutoSaveClaim> moved = MoveSharedAutoSaveSet(*offer.claim, offer.moveTo);
    if (!moved)
        return false;
    offer.claim = std::move(moved);
    offer.moveTo.clear();
    return true;
}

bool GenomeSession::StartRecoveryLoad(RecoveryOffer offer, const std::string& path,
                                      const std::string& genomeName)
{
    // Copied before the offer is moved away below, as the claim that knows the path goes with it.
    const std::string candidate = offer.claim->GetSetPath();
    // The set may have vanished while the user was being asked. Returning here leaves the document
    // and the pending record as they were, and OfferRecovery ends the load.
    if (!std::filesystem::exists(candidate))
        return false;
    loader.Pending().recoveryCaptionsPath = document.HoldRecoveredSet(std::move(offer));
    // Only a genome chosen in an ".agents" or ".egg" file has a name.
    if (!genomeName.empty())
        loader.ChooseContainerGenome(path, genomeName);
    // The worker reads the recovery copy, while the document goes on being known by its real path.
    // The last value marks the load as a recovery, so no digest of the copy is recorded as the
    // file's.
    loader.Start({candidate, path, true});
    return true;
}

void GenomeSession::StartUntitledRecoveryLoad(RecoveryOffer offer)
{
    const std::string candidate = offer.claim->GetSetPath();
    // Like every other load, so that no second load can start underneath it.
    loader.Begin(std::string(), false);
    // Has to follow Begin, which replaces the pending record and would wipe this path.
    loader.Pending().recoveryCaptionsPath = document.HoldRecoveredSet(std::move(offer));
    loader.Start({candidate, std::string(), true});
}

void GenomeSession::DeclineRecovery(const RecoveryOffer& offer)
{
    DeleteAutoSaveSet(offer.claim->GetSetPath());
}

// Reverting, installing a genome and adding edit listeners all go through the history, so none of
// them may be called after this.
void GenomeSession::ReleaseHistory()
{
    history.reset();
}

void GenomeSession::RecordDiskState()
{
    document.RecordDiskState(DiskReader());
}

DiskDigestReader GenomeSession::DiskReader() const
{
    return {[this] { return ComputeDiskDigest(); }, [this] { return document.ReadCaptionsDigest(); }};
}

std::string GenomeSession::ComputeDiskDigest() const
{
    // For a multi-genome container only this genome's own bytes are hashed. Another genome changed
    // in the same file therefore does not look like a change to this one, whereas for other files
    // the whole content counts.
    if (IsMultiGenomeContainerPath(document.GetWatchedPath()))
        return ContainerGenomeDigest();
    return Sha256HexOfFile(document.GetWatchedPath());
}

std::string GenomeSession::ContainerGenomeDigest(const ByteVector* containerImage) const
{
    ByteVector bytes;
    // An empty string stands for a genome that could not be read; a real SHA-256 in hex is never
    // empty.
    return ReadContainerGenomeBytes(bytes, containerImage) ? Sha256Hex(bytes.data(), bytes.size())
                                                           : std::string();
}

bool GenomeSession::ReadContainerGenomeBytes(ByteVector& bytes, const ByteVector* containerImage) const
{
    const ContainerGenomeSource& source = GetContainerGenomeSource();
    // With a null image the container's current content is wanted; with an image, the content as
    // it was when the load listed it.
    const ContainerSource container(document.GetContainerPath(), containerImage);
    std::string error;
    if (EndsWithIgnoringCase(container.path, ".agents"))
        return source.readAgentsGenome(error, container, document.GetContainerGenomeName(), bytes);
    if (EndsWithIgnoringCase(container.path, ".egg"))
        return source.readEggGenome(error, container, document.GetContainerGenomeName(), bytes);
    return false;
}

std::string GenomeSession::OverwriteQuestion(const std::string& path, bool sameAsWatched,
                                             bool writesCaptions) const
{
    return document.OverwriteQuestion(path, sameAsWatched, writesCaptions, DiskReader());
}

// A file that does not read counts as unchanged, so it raises no question about the gene. A genus
// gene on one side only is a change; with one on both sides their internal bytes decide.
bool GenomeSession::GenusGeneChanged(const std::string& path) const
{
    Genome onDisk;
    GenomeReader reader;
    if (!LoadGenomeFile(reader, path, onDisk))
        return false;
    const Gene* before = LeadingGenusGene(onDisk);
    const Gene* after = LeadingGenusGene(*document.GetGenome());
    if (!before && !after)
        return false;
    if (!before || !after)
        return true;
    return before->ToInternalBytes() != after->ToInternalBytes();
}

SaveOutcome GenomeSession::WriteToFile(const std::string& path, bool writeCaptions)
{
    const Genome& genome = *document.GetGenome();
    GenomeWriter writer(genome.GetGameVersion());
    // Captions are written only after the genome itself has been, so a failed genome write leaves
    // the caption file alone.
    if (!SaveGenomeFile(writer, path, genome))
        return Failed("Failed to save genome file: ", writer.GetError());
    return SaveCaptionsBeside(path, writeCaptions);
}

SaveOutcome GenomeSession::WriteIntoContainer(bool writeCaptions)
{
    const Genome& genome = *document.GetGenome();
    GenomeWriter writer(genome.GetGameVersion());
    const ByteVector bytes = writer.Serialize(genome);
    // The genome is serialized in full before any container is touched, so a genome that cannot be
    // written leaves the container as it was.
    if (bytes.empty())
        return Failed("Failed to serialize genome data: ", writer.GetError());
    const ContainerGenomeSource& source = GetContainerGenomeSource();
    const std::string& container = document.GetContainerPath();
    const std::string& genomeName = document.GetContainerGenomeName();
    std::string error;
    if (EndsWithIgnoringCase(container, ".creature"))
    {
        if (!source.replaceCreatureGenome(error, container, bytes))
            return Failed("Failed to save to .creature file: ", error);
        return SaveCaptionsBeside(container, writeCaptions);
    }
    if (EndsWithIgnoringCase(container, ".agents"))
    {
        // An .agents file can hold several genomes, and without a name there is no telling which
        // one to replace.
        if (genomeName.empty())
            return Failed("Brannock could not identify which genome to replace in the .agents file.");
        if (!source.replaceAgentsGenome(error, container, genomeName, bytes))
            return Failed("Failed to save genome to .agents file: ", error);
        if (!writeCaptions)
            return {};
        // An .agents file keeps its captions inside itself. The other kinds have a caption file
        // beside them, which for an egg is named after the parent whose genome this is.
        return WrittenWithCaptions(StoreCaptionFileInContainer(container, genomeName, genome), true);
    }
    if (EndsWithIgnoringCase(container, ".exp") || EndsWithIgnoringCase(container, ".exp2"))
    {
        if (!source.replaceExportGenome(error, container, bytes))
            return Failed("Failed to save to export file: ", error);
        return SaveCaptionsBeside(container, writeCaptions);
    }
    if (EndsWithIgnoringCase(container, ".egg"))
    {
        if (!source.replaceEggGenome(error, container, genomeName, bytes))
            return Failed("Failed to save to egg file: ", error);
        return SaveCaptionsBeside(GetEggParentCaptionPath(container, genomeName), writeCaptions);
    }
    return Failed("Unknown container file type: " + container);
}

SaveOutcome GenomeSession::SaveCaptionsBeside(const std::string& genomePath, bool writeCaptions)
{
    if (!writeCaptions)
        return {};
    std::string cause;
    const CaptionSaveResult result =
        SaveCaptionFileForGenome(genomePath, *document.GetGenome(), false, &cause);
    return WrittenWithCaptions(result, false, cause);
}

SaveOutcome GenomeSession::WrittenWithCaptions(CaptionSaveResult result, bool insideArchive,
                                               const std::string& cause)
{
    // Has to be worked out before RememberNotesAsRead, which makes the present notes the new
    // baseline and would hide that they had changed.
    const bool unsaved = LeavesCaptionsUnsaved(result, document.NotesChangedSinceRead());
    if (result == CaptionSaveResult::Written || result == CaptionSaveResult::NothingToWrite)
        document.RememberNotesAsRead();
    return {std::nullopt, CaptionWarning(result, insideArchive, cause), unsaved};
}

// Nothing for an untitled document. A genome in "pets.agents" is suggested as "pets.gen" in the
// same folder, while a plain file keeps its whole name.
std::optional<SaveAsPlace> GenomeSession::SaveAsStartPlace() const
{
    if (document.GetFilePath().empty())
        return std::nullopt;
    const std::filesystem::path file(document.GetFilePath());
    // Save As writes a plain genome file, so a container's genome gets a name of its own.
    return SaveAsPlace{file.parent_path().string(),
                       document.IsInContainer() ? file.stem().string() + ".gen" : file.filename().string()};
}

void GenomeSession::CompleteSave(const std::string& newFilePath, const SaveOutcome& written)
{
    // Captions that did not reach the disk exist only here and in the recovery set, which the
    // next autosave rewrites under the document's name.
    if (!written.captionsUnsaved)
    {
        // When captions are still unsaved this step is skipped, so the document stays modified and
        // the recovery set is kept although the genome was written.
        DeleteAutoSaveFiles();
        document.MarkSaved();
    }
    // Set before the digests are recorded, so that they describe the file just written and not the
    // previous one. A save into a container passes an empty path and the document keeps its own.
    if (!newFilePath.empty())
        document.SetFilePath(newFilePath);
    RecordDiskState();
}

std::string GenomeSession::CurrentAutoSavePath() const
{
    return document.AutoSaveSetName(DataDirectoryManager::Instance().GetRecoveryFolder(), windowNumber);
}

// Everything that reads the live genome happens here on the calling thread, and the worker gets
// finished bytes and lines to write. Skipped means that no worker was started and there may still
// be unsaved work; Removed means an empty genome took its recovery set with it.
AutoSaveOutcome GenomeSession::RunAutoSave(bool autoRecoveryEnabled)
{
    Genome* genome = document.GetGenome();
    if (!document.ShouldAutoSave(autoRecoveryEnabled))
        return AutoSaveOutcome::NotNeeded;
    GenomeWriter writer(genome->GetGameVersion());
    auto job = std::make_shared<AutoSaveJob>();
    // An empty result has two meanings, told apart by the gene count: no genes at all, or a genome
    // that failed to serialize. In the second case an earlier recovery set is kept.
    job->genomeBytes = writer.Serialize(*genome);
    if (job->genomeBytes.empty())
    {
        // An emptied genome leaves no copy to recover.
        if (genome->GetGeneCount() == 0)
        {
            DeleteAutoSaveFiles();
            return AutoSaveOutcome::Removed;
        }
        return AutoSaveOutcome::Skipped;
    }
    job->captionBytes = SerializeCaptionFile(genome->GetCaptionFile().GetLayout(), genome->GetGameVersion(),
                                             genome->GetAnnotations(), &genome->GetRuleNotes());
    const std::string setName = CurrentAutoSavePath();
    // The user's unsaved work: only the user may read it.
    if (!CreatePrivateFolders(std::filesystem::path(setName).parent_path().string()))
        return AutoSaveOutcome::Skipped;
    job->documentLine = document.GetFilePath().empty() ? std::string("untitled.gen") : document.GetFilePath();
    job->timeLine = clock();
    job->genomeNameLine = document.GetContainerGenomeName();
    // What the unsaved work is based on, for a save after its recovery to compare against.
    job->baseGenomeDigestLine = document.GetWatchedDigests().genome;
    job->baseCaptionsDigestLine = document.GetWatchedDigests().captions;
    // The previous writer must be done before the set is claimed again, and its thread has to be
    // joined before the member can take a new one.
    JoinAutoSave();
    job->autoSavePath = document.ClaimAutoSaveSet(setName);
    if (job->autoSavePath.empty())
        return AutoSaveOutcome::Skipped;
    try
    {
        // The closure holds the job and not the session, so the writer shares no state with a
        // document that goes on being edited.
        autoSaveThread = GetAutoSaveThreadStarter()([job] { WriteAutoSave(*job); });
    }
    catch (const std::exception& error)
    {
        // Like any other failed autosave: the next edit tries again.
        ReportAutoSaveException(error);
        return AutoSaveOutcome::Skipped;
    }
    return AutoSaveOutcome::Started;
}

void GenomeSession::JoinAutoSave()
{
    if (autoSaveThread.joinable())
        autoSaveThread.join();
}

void GenomeSession::DeleteAutoSaveFiles()
{
    // Joined first, or a writer still running could put the set back after it had been deleted.
    JoinAutoSave();
    document.DeleteHeldAutoSaveSet();
}

void GenomeSession::ScheduleAutoSave()
{
    // Edits made before the posted call runs share one autosave: ten quick edits post a single
    // call, which then serializes the latest state.
    if (autoSavePending)
        return;
    autoSavePending = true;
    post(
        [this]
        {
            // Cleared before the autosave runs, so an edit that comes after it can schedule the
            // next one.
            autoSavePending = false;
            RunAutoSave(questions->IsAutoSaveAllowed());
        });
}

bool GenomeSession::ReplaceRecoveredSet(bool autoRecoveryEnabled)
{
    // Written here and now: an autosave scheduled before is the next edit's.
    autoSavePending = false;
    // False means there was no recovered set to take over under the current name, so nothing is
    // written.
    if (!document.AdoptRecoveredSet(CurrentAutoSavePath()))
        return false;
    RunAutoSave(autoRecoveryEnabled);
    // Waits for the writer to finish before the recovered set is dropped, so the old copy is not
    // removed while its replacement is half written.
    JoinAutoSave();
    document.DropRecoveredSet();
    return true;
}

bool GenomeSession::CanRevert() const
{
    return document.CanRevert(IsFileAt(document.GetFilePath()));
}

bool GenomeSession::OffersSavedGenome() const
{
    return document.OffersSavedGenome(IsFileAt(document.GetFilePath()));
}

// Returns nothing on success. A container that yields no genome is reported in the session's own
// words, while a genome that was found but did not parse comes back with the reader's error as the
// detail.
std::optional<ReadProblem> GenomeSession::ReadSavedGenome(Genome& saved) const
{
    GenomeReader reader;
    if (IsMultiGenomeContainerPath(document.GetContainerPath()))
    {
        ByteVector bytes;
        // No image is passed, so this reads the container as it is on disk now and not as it was
        // when the document was opened.
        if (!ReadContainerGenomeBytes(bytes))
            return ReadProblem{"Could not read the genome from " +
                                   std::filesystem::path(document.GetContainerPath()).filename().string() +
                                   ".",
                               {}};
        if (reader.LoadFromBytes(std::move(bytes), saved))
            return std::nullopt;
    }
    else if (LoadGenomeFile(reader, document.GetFilePath(), saved))
    {
        return std::nullopt;
    }
    return ReadProblem{{}, reader.GetError()};
}

void GenomeSession::LoadCaptionsInto(Genome& target) const
{
    // Only an .agents document tries the caption blocks. If they do not load, it goes on to the
    // notes file like any other document.
    if (EndsWithIgnoringCase(document.GetContainerPath(), ".agents") &&
        LoadCaptionDataFromContainer(document.GetContainerPath(), document.GetContainerGenomeName(), target))
        return;
    LoadGenomeNotesFile(target,
                        GetEggParentCaptionPath(document.GetFilePath(), document.GetContainerGenomeName()));
}

CaptionReload GenomeSession::DecideCaptionReload(const CaptionChoices& settings) const
{
    return document.DecideCaptionReload(settings != captionChoices);
}

// Saving, as a whole operation.

void GenomeSession::Tell(SessionNotice notice, std::string text, std::string detail)
{
    questions->Tell(SessionMessage{notice, std::move(text), std::move(detail), {}});
}

bool GenomeSession::ConfirmDiscard(const std::string& question, bool writeCaptions)
{
    // Asked first without an answer, to see whether there is anything to lose. Only if there is
    // does the user get the question, and the answer goes through the same decision again.
    if (document.DecideDiscard() == DiscardStep::GoOn)
        return true;
    switch (document.DecideDiscard(questions->AskDiscard(question)))
    {
    case DiscardStep::SaveFirst:
        Save(writeCaptions);
        // Save returns nothing, so the modified flag tells how it went. It stays set when the user
        // cancelled, the write failed or captions did not reach the disk, and each of these keeps
        // the current document open.
        return !document.IsModified();
    case DiscardStep::SaveAsFirst:
        SaveAs(writeCaptions);
        return !document.IsModified();
    case DiscardStep::GoOn:
        return true;
    default:
        return false;
    }
}

// SaveAs means there is no file to write to directly. The other two write back to where the genome
// came from, and SaveToFile itself turns to the container when the document is in one.
void GenomeSession::Save(bool writeCaptions)
{
    switch (document.DecideSave())
    {
    case SaveAction::Nothing:
        break;
    case SaveAction::SaveAs:
        SaveAs(writeCaptions);
        break;
    case SaveAction::IntoContainer:
        SaveIntoContainer(writeCaptions);
        break;
    case SaveAction::ToFile:
        SaveToFile(document.GetFilePath(), writeCaptions);
        break;
    }
}

bool GenomeSession::SaveAs(bool writeCaptions)
{
    if (!document.GetGenome())
        return false;
    const std::string typed = questions->AskSaveAsName(SaveAsStartPlace());
    if (typed.empty())
        return false;
    // A name without an extension would be hidden by the Open dialog's filter and refused on the
    // command line; the file dialog asked about overwriting the typed name only.
    const std::string chosen = WithDefaultExtension(typed, ".gen");
    // Needed only when an extension was added: for a typed "norn" the file becomes "norn.gen", and
    // an existing file of that name has not been asked about yet.
    if (chosen != typed && IsFileAt(chosen) &&
        !questions->AskSaveAnyway(SaveRisk::ReplaceExisting,
                                  std::filesystem::path(chosen).filename().string()))
        return false;
    // A plain genome written over its own container would destroy everything else the container
    // holds.
    if (document.IsSaveAsOntoContainer(IsSameFile(chosen, document.GetContainerPath())))
    {
        Tell(SessionNotice::SaveAsOntoContainer);
        return false;
    }
    if (const std::optional<OtherWindow> other = questions->FindOtherWindowShowing(chosen))
    {
        // Two windows on one file would each save over the other's work.
        questions->Tell(SessionMessage{
            SessionNotice::OpenInOtherWindow, std::filesystem::path(chosen).filename().string(), {}, *other});
        return false;
    }
    const SaveAsAction action = document.DecideSaveAs(IsSameFile(chosen, document.GetFilePath()));
    if (action == SaveAsAction::RefuseLiveCreature)
    {
        Tell(SessionNotice::LiveCreatureFile);
        return false;
    }
    questions->RememberSaveFolder(chosen);
    // Choosing the document's own file is an ordinary save and keeps its binding.
    if (action == SaveAsAction::SaveInPlace)
        return SaveToFile(chosen, writeCaptions);

    // The document becomes a plain genome file; a failed write leaves it tied to its source.
    const DocumentBinding earlier = document.BecomePlainFile();
    // The binding had to be dropped first, because SaveToFile sends a document still in a
    // container back into it instead of to the chosen path.
    if (SaveToFile(chosen, writeCaptions))
        return true;
    document.RestoreBinding(earlier);
    return false;
}

bool GenomeSession::SaveToFile(const std::string& path, bool writeCaptions)
{
    if (!document.GetGenome())
    {
        Tell(SessionNotice::NoGenomeToSave);
        return false;
    }
    if (document.IsInContainer())
        return SaveIntoContainer(writeCaptions);
    // All questions come before the first byte is written, so a refusal leaves both the file and
    // the document as they were.
    if (!ConfirmOverwriteIfChangedOnDisk(path, writeCaptions))
        return false;
    bool eggWasPending = false;
    if (document.HasLiveMoniker() && !ConfirmEggStillWaiting(path, eggWasPending))
        return false;

    const SaveOutcome outcome = WriteToFile(path, writeCaptions);
    if (!TellSaveOutcome(outcome))
        return false;
    FinishSave(path, outcome);
    // Checked again because the egg may have hatched while the file was being written, in which
    // case the save came too late for it.
    if (eggWasPending)
        TellEggStatusAfterSave();
    return true;
}

bool GenomeSession::SaveIntoContainer(bool writeCaptions)
{
    if (!ConfirmOverwriteIfChangedOnDisk(document.GetContainerPath(), writeCaptions))
        return false;
    const SaveOutcome outcome = WriteIntoContainer(writeCaptions);
    if (!TellSaveOutcome(outcome))
        return false;
    // An empty path leaves the document's path unchanged, as the genome still lives in the same
    // container.
    FinishSave(std::string(), outcome);
    return true;
}

void GenomeSession::FinishSave(const std::string& newFilePath, const SaveOutcome& written)
{
    // State and digests are brought up to date before the listener hears, so a window that asks
    // the session during these calls sees the finished save.
    CompleteSave(newFilePath, written);
    if (listener)
    {
        listener->OnDocumentStateChanged();
        listener->OnSaveFinished();
    }
}

// Decides whether a save to a live egg may go on. Gone and MaybeHatching refuse it, Unknown leaves
// it to the user, and Pending goes on and asks for the second check after the save.
bool GenomeSession::ConfirmEggStillWaiting(const std::string& path, bool& eggWasPending)
{
    const EggCheck egg = questions->CheckEgg(document.GetLiveGame(), document.GetLiveMoniker());
    switch (egg.status)
    {
    case LiveEggStatus::Pending:
        eggWasPending = true;
        break;
    case LiveEggStatus::Gone:
        Tell(SessionNotice::EggGone);
        return false;
    case LiveEggStatus::MaybeHatching:
        Tell(SessionNotice::EggMaybeHatching);
        return false;
    case LiveEggStatus::Unknown:
        if (!questions->AskSaveAnyway(SaveRisk::EggStatusUnknown, egg.error))
            return false;
        break;
    }
    // Evaluated left to right: only for game 3 is the file read, and only a changed genus gene
    // raises the question. It compares with the genome on disk, so it must run before the write.
    return !(document.GetLiveGame() == 3 && GenusGeneChanged(path) &&
             !questions->AskSaveAnyway(SaveRisk::GenusGeneChanged, std::string()));
}

// The file is already written, so this only informs the user and nothing is undone. Pending is the
// expected state and stays silent.
void GenomeSession::TellEggStatusAfterSave()
{
    const EggCheck egg = questions->CheckEgg(document.GetLiveGame(), document.GetLiveMoniker());
    switch (egg.status)
    {
    case LiveEggStatus::Unknown:
        Tell(SessionNotice::EggUnknownAfterSave, std::string(), egg.error);
        break;
    case LiveEggStatus::MaybeHatching:
        Tell(SessionNotice::EggMaybeHatchedAfterSave);
        break;
    case LiveEggStatus::Gone:
        Tell(SessionNotice::EggGoneAfterSave);
        break;
    case LiveEggStatus::Pending:
        break;
    }
}

bool GenomeSession::TellSaveOutcome(const SaveOutcome& outcome)
{
    if (outcome.failure)
    {
        Tell(SessionNotice::SaveFailed, outcome.failure->text, outcome.failure->writerDetail);
        return false;
    }
    // A caption problem is told but still counts as a saved genome; whether the document remains
    // modified is settled separately in CompleteSave.
    if (!outcome.captionWarning.empty())
        Tell(SessionNotice::CaptionWarning, outcome.captionWarning);
    return true;
}

bool GenomeSession::ConfirmOverwriteIfChangedOnDisk(const std::string& path, bool writeCaptions)
{
    // The recorded digests say something about the target only if it is the watched file and still
    // exists. A Save As to another place, or a watched file that has been deleted, makes this
    // false.
    const bool sameAsWatched = IsSameFile(document.GetWatchedPath(), path) && IsFileAt(path);
    const std::string question = OverwriteQuestion(path, sameAsWatched, writeCaptions);
    return question.empty() || questions->AskSaveAnyway(SaveRisk::ChangedOnDisk, question);
}

// --- Genome edited ---

void GenomeSession::AddEditListener(EditListener listener)
{
    // The wrapper owns the listener and passes on the edit without the genome.
    history->AddListener([listener = std::move(listener)](Genome&, const GenomeEdit& edit)
                         { listener(edit); });
}

void GenomeSession::OnGenomeEdited(Genome& genome)
{
    // The modified flag is set at once, while the autosave is only posted, so an edit does not
    // wait for the genome to be serialized.
    genome.SetModified(true);
    ScheduleAutoSave();
}
