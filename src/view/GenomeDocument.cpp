/*
 * Keeps a genome together with the file or container it belongs to, the digests of what that file
 * last held, and the autosave sets it holds. The Decide methods only return a verdict; the caller
 * saves, asks or loads and then reports back through calls such as MarkSaved, BindLoaded and
 * RecordDiskState. Digests recorded there are what OverwriteQuestion later compares with fresh
 * ones. A recovery passes through HoldRecoveredSet, the load, RecordDiskState and
 * AdoptRecoveredSet, with DropRecoveredSet once a fresh set is written. RecordDiskState must come
 * while the recovered base is still held, because ReleaseRecoveredSet forgets it.
 */
#include "view/GenomeDocument.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "io/CaptionFileStorage.h"
#include "io/containers/PrayGenomes.h"
#include "model/Genome.h"
#include "utils/AsciiText.h"
#include "utils/Sha256.h"
#include "view/FilePaths.h"

namespace
{

// The first count records of a store's table: those in use.
template <typename Record>
std::vector<Record> RecordsInUse(const std::vector<Record>& records, std::int32_t count)
{
    // The count must lie between 0 and the table's size. With a table of 100 records and a count
    // of 3, the first 3 are copied and the rest is ignored.
    return {records.begin(), records.begin() + count};
}

template <typename Record>
bool SameRecordsInUse(const std::vector<Record>& kept, const std::vector<Record>& records, std::int32_t count)
{
    // The sizes are compared first because std::equal reads as many records from the table as were
    // kept. With 3 kept and a count of 4 the answer is false without looking at a record.
    return kept.size() == static_cast<std::size_t>(count) &&
           std::equal(kept.begin(), kept.end(), records.begin());
}

std::string FileNameOf(const std::string& path)
{
    return std::filesystem::path(path).filename().string();
}

// The captions file beside a genome shown from the path (of that extension): an egg's parents have
// one each.
std::string CaptionsFileBeside(const std::string& path, const std::string& extension,
                               const std::string& genomeName)
{
    // The extension is expected in lower case and without its dot, as "egg"; anything else takes
    // the path itself.
    return ResolveCaptionFilePath(extension == "egg" ? GetEggParentCaptionPath(path, genomeName) : path);
}

std::string ChangedOnDisk(const std::string& subject, const char* pronoun)
{
    // The subject brings its own verb, so that singular and plural both read well: "a.gen has"
    // with "it", "The captions of ... have" with "them".
    return subject + " changed on disk since this window opened or last saved " + pronoun +
           ". Saving now will replace those changes.\n\nSave anyway?";
}

// Never equal to a digest: what a recovered genome was based on is unknown, and the file is newer.
constexpr std::string_view UnknownBase = "unknown: written after the recovery set";

std::optional<std::filesystem::file_time_type> WriteTimeOf(const std::string& path)
{
    // With an error code the call does not throw for a missing or unreadable file; the caller gets
    // no time instead.
    std::error_code error;
    const auto time = std::filesystem::last_write_time(path, error);
    if (error)
        return std::nullopt;
    return time;
}

} // namespace

GenomeDocument::GenomeDocument(bool liveGenome)
{
    binding.liveGenome = liveGenome;
}

GenomeDocument::GenomeDocument(GenomeDocument&&) noexcept = default;
GenomeDocument& GenomeDocument::operator=(GenomeDocument&&) noexcept = default;
GenomeDocument::~GenomeDocument() = default;

void GenomeDocument::InstallGenome(std::unique_ptr<Genome> arrived, GenomeArrival arrival)
{
    genome = std::move(arrived);
    // The mark is set either way, so a genome arriving as Read or Created starts unmodified
    // whatever mark it carried. A null genome is accepted and leaves the document without one.
    if (genome)
        genome->SetModified(arrival == GenomeArrival::Recovered);
    RememberNotesAsRead();
}

void GenomeDocument::RememberNotesAsRead()
{
    if (!genome)
        return;
    const GeneAnnotationManager& annotations = genome->GetAnnotations();
    const SVRuleNotesManager& ruleNotes = genome->GetRuleNotes();
    // These are copies, so later edits in the genome's stores can't change what they are compared
    // with.
    geneNotesAsRead = RecordsInUse(annotations.GetRecords(), annotations.GetCount());
    ruleNotesAsRead = RecordsInUse(ruleNotes.GetRecords(), ruleNotes.GetCount());
}

bool GenomeDocument::NotesChangedSinceRead() const
{
    if (!genome)
        return false;
    const GeneAnnotationManager& annotations = genome->GetAnnotations();
    const SVRuleNotesManager& ruleNotes = genome->GetRuleNotes();
    // Records are compared position by position, up to the count in use. A difference in either
    // store is enough.
    return !SameRecordsInUse(geneNotesAsRead, annotations.GetRecords(), annotations.GetCount()) ||
           !SameRecordsInUse(ruleNotesAsRead, ruleNotes.GetRecords(), ruleNotes.GetCount());
}

void GenomeDocument::ReleaseGenome()
{
    // Only the genome goes: path, binding and held recovery sets stay. From here IsModified is
    // false and DecideSave answers Nothing.
    genome.reset();
}

bool GenomeDocument::IsModified() const
{
    return genome && genome->IsModified();
}

void GenomeDocument::MarkModified()
{
    if (genome)
        genome->SetModified(true);
}

void GenomeDocument::MarkSaved()
{
    if (genome)
        genome->SetModified(false);
}

void GenomeDocument::SetLiveMoniker(const std::string& moniker, int game)
{
    // This leaves the liveGenome flag alone; whether a save may write over the file depends on
    // both the flag and the moniker.
    binding.liveMoniker = moniker;
    binding.liveGame = game;
}

bool GenomeDocument::BecomeLive()
{
    if (binding.liveGenome)
        return false;
    // The moniker is not touched. Without one, IsSaveAllowed now turns false and DecideSave leads
    // to Save As.
    binding.liveGenome = true;
    return true;
}

void GenomeDocument::BindLoaded(const std::string& path, const DocumentBinding& loaded)
{
    filePath = path;
    // The game must be worked out before the binding is replaced, since it may come from the old
    // one. If the document had game 2 and the loaded binding has no moniker, 2 stays even though
    // the loaded one says 3.
    const int game = loaded.liveMoniker.empty() ? binding.liveGame : loaded.liveGame;
    binding = loaded;
    binding.liveGame = game;
}

DocumentBinding GenomeDocument::BecomePlainFile()
{
    // The copy is taken before the fields are cleared, for RestoreBinding. It does not hold the
    // file path, which a caller that changes it must put back itself. The game number is kept.
    const DocumentBinding earlier = binding;
    binding.liveGenome = false;
    binding.liveMoniker.clear();
    binding.containerPath.clear();
    binding.containerGenomeName.clear();
    return earlier;
}

void GenomeDocument::BecomeUntitled()
{
    BecomePlainFile();
    filePath.clear();
}

bool GenomeDocument::IsSaveAllowed() const
{
    // A plain genome passes on the first test, an egg's on its moniker; a live genome without a
    // moniker fails both.
    return genome && (!binding.liveGenome || HasLiveMoniker());
}

SaveAction GenomeDocument::DecideSave() const
{
    if (!genome)
        return SaveAction::Nothing;
    // The menu may show the command enabled while it is not, and accelerators fire regardless.
    if (filePath.empty() || !IsSaveAllowed())
        return SaveAction::SaveAs;
    // Reached only with a path and permission to save. A container genome without a file path has
    // already been sent to Save As.
    return IsInContainer() ? SaveAction::IntoContainer : SaveAction::ToFile;
}

SaveAsAction GenomeDocument::DecideSaveAs(bool chosenIsOwnFile) const
{
    // The refusal needs both the own file and a live genome without a moniker. Choosing any other
    // file, or a plain genome's own file, ends in SaveAsPlainFile.
    if (chosenIsOwnFile && binding.liveGenome && !HasLiveMoniker())
        return SaveAsAction::RefuseLiveCreature;
    if (chosenIsOwnFile && HasLiveMoniker())
        return SaveAsAction::SaveInPlace;
    return SaveAsAction::SaveAsPlainFile;
}

DiscardStep GenomeDocument::DecideDiscard(DiscardAnswer answer) const
{
    switch (answer)
    {
    case DiscardAnswer::Save:
        // IsSaveAllowed ignores the path, so an untitled plain genome gets SaveFirst; it is
        // DecideSave that turns the missing path into Save As.
        return IsSaveAllowed() ? DiscardStep::SaveFirst : DiscardStep::SaveAsFirst;
    case DiscardAnswer::Discard:
        // The recovery set goes once another genome has taken this one's place; until then a
        // cancelled or failed open must not lose it.
        return DiscardStep::GoOn;
    case DiscardAnswer::Cancel:
        break;
    }
    return DiscardStep::Stay;
}

bool GenomeDocument::CanRevert(bool fileExists) const
{
    return genome && !filePath.empty() && !binding.liveGenome && fileExists;
}

CaptionReload GenomeDocument::DecideCaptionReload(bool captionSettingsChanged) const
{
    if (!genome || filePath.empty() || !captionSettingsChanged)
        return CaptionReload::Keep;
    return IsModified() ? CaptionReload::AskFirst : CaptionReload::Reload;
}

void GenomeDocument::RecordDiskState(const DiskDigestReader& read)
{
    // The base is taken out before anything can return, so it serves one recording only. The next
    // save then records the digests of what it really wrote.
    std::optional<RecoveredBase> base = std::move(recoveredBase);
    recoveredBase.reset();
    watchedPath = GetShownPath();
    watched = {};
    if (watchedPath.empty())
        return;
    watched = {read.genome(), read.captions()};
    if (!base)
        return;
    // A set of an older build records no digests: the file as it is now stands in for what the
    // work was based on, unless it was written after the set's copy.
    const std::optional<std::filesystem::file_time_type> fileWritten = WriteTimeOf(watchedPath);
    // If either time is unknown the file does not count as newer, and neither does one written at
    // exactly the same time.
    const bool newerThanSet = base->written && fileWritten && *fileWritten > *base->written;
    // A recorded digest wins. Without one, a newer file gets UnknownBase, which differs from any
    // digest and so makes the save ask; otherwise the digest just read stays.
    const auto based = [&](const std::string& recorded, std::string& now)
    {
        if (!recorded.empty())
            now = recorded;
        else if (newerThanSet)
            now = UnknownBase;
    };
    // Genome and captions are settled separately: a set that recorded only the genome's digest
    // still has its captions judged by the write times. Those times are the shown file's for both.
    based(base->digests.genome, watched.genome);
    based(base->digests.captions, watched.captions);
}

std::string GenomeDocument::OverwriteQuestion(const std::string& path, bool sameAsWatched,
                                              bool writesCaptions, const DiskDigestReader& read) const
{
    if (!sameAsWatched)
        return {};
    const std::string fileName = FileNameOf(path);
    const std::string extension = LowerCaseExtension(path);
    const bool agents = extension == "agents";
    // An empty recorded digest switches the guard off, and the file is then not read. An empty
    // fresh digest differs from a recorded one, so a file that can't be read now leads to the
    // question. A changed genome is reported before captions are looked at, so one save asks at
    // most once.
    if (!watched.genome.empty() && read.genome() != watched.genome)
    {
        // In a file of several genomes only the document's own genome counts.
        return ChangedOnDisk(agents || extension == "egg"
                                 ? "The genome " + binding.containerGenomeName + " in " + fileName + " has"
                                 : fileName + " has",
                             "it");
    }
    // A save that changes only captions writes them over another copy's just the same.
    if (writesCaptions && !watched.captions.empty() && read.captions() != watched.captions)
    {
        if (agents)
            return ChangedOnDisk("The captions of the genome " + binding.containerGenomeName + " in " +
                                     fileName + " have",
                                 "them");
        return ChangedOnDisk(
            "The captions file " +
                FileNameOf(CaptionsFileBeside(path, extension, binding.containerGenomeName)) + " has",
            "it");
    }
    return {};
}

std::string GenomeDocument::ReadCaptionsDigest(const ByteVector* containerImage) const
{
    const std::string& shown = GetShownPath();
    if (shown.empty())
        return {};
    const std::string extension = LowerCaseExtension(shown);
    if (extension == "agents")
    {
        const ContainerSource container(shown, containerImage);
        std::string error;
        const std::string block = FindAgentsNotesChunk(error, container, binding.containerGenomeName);
        // An error gives an empty digest, which guards nothing, while a missing block gives
        // NoCaptionsDigest. The two must stay apart, so that captions added later by another
        // program are noticed as a change.
        if (!error.empty())
            return {};
        if (block.empty())
            return std::string(NoCaptionsDigest);
        ByteVector bytes;
        if (!ReadAgentsFileChunk(error, container, block, bytes))
            return {};
        return Sha256Hex(bytes.data(), bytes.size());
    }
    const std::string captions = CaptionsFileBeside(shown, extension, binding.containerGenomeName);
    std::error_code error;
    // symlink_status does not follow links, so a link whose target is gone still counts as
    // present.
    const std::filesystem::file_status status = std::filesystem::symlink_status(captions, error);
    // The type is tested before the error, because a missing file may set the error code too and
    // would otherwise pass for an unreadable one.
    if (status.type() == std::filesystem::file_type::not_found)
        return std::string(NoCaptionsDigest);
    return error ? std::string() : Sha256HexOfFile(captions);
}

bool GenomeDocument::KeepOutOfRecentFiles(std::vector<std::string>& recentFiles) const
{
    const std::string& shown = GetShownPath();
    if (shown.empty() || BelongsInRecentFiles())
        return false;
    std::error_code error;
    const std::string here = std::filesystem::current_path(error).string();
    // The shown path and each entry go through the same normalisation against the same folder, so
    // differing spellings can match. Every matching entry is removed, not just the first.
    const std::string live = FullNormalPath(shown, here);
    return std::erase_if(recentFiles,
                         [&](const std::string& entry) { return FullNormalPath(entry, here) == live; }) > 0;
}

std::string GenomeDocument::AutoSaveSetName(const std::string& recoveryFolder, int windowNumber) const
{
    if (filePath.empty())
        return UntitledAutoSavePath(recoveryFolder, windowNumber);
    return AutoSavePathFor(recoveryFolder, filePath, binding.containerGenomeName);
}

std::string GenomeDocument::ClaimAutoSaveSet(const std::string& setName)
{
    // The base path is compared, not the set path, because the place claimed for a name may differ
    // from the name itself. Holding a set for A when B is asked for deletes A's files, drops the
    // hold and then claims a place for B.
    if (autoSaveClaim && autoSaveClaim->GetBasePath() != setName)
        DeleteHeldAutoSaveSet();
    if (!autoSaveClaim)
        autoSaveClaim = AutoSaveClaim::ClaimFree(setName);
    // A failed claim leaves nothing held, so the next call tries again.
    return autoSaveClaim ? autoSaveClaim->GetSetPath() : std::string();
}

void GenomeDocument::DeleteHeldAutoSaveSet()
{
    // The files are deleted while the claim is still held, since it supplies their path; only then
    // is the hold given up.
    if (autoSaveClaim)
        DeleteAutoSaveSet(autoSaveClaim->GetSetPath());
    autoSaveClaim.reset();
}

std::optional<RecoveryOffer> GenomeDocument::FindRecovery(const std::string& setName,
                                                          const std::string& documentName)
{
    return OfferOf(AutoSaveClaim::ClaimLeftBehind(setName), documentName);
}

std::optional<RecoveryOffer> GenomeDocument::FindSharedRecovery(const std::string& sharedSetPath,
                                                                const std::string& setName,
                                                                const std::string& documentName)
{
    // The shared set lies in another folder, so the lock's folder comes from the name the set will
    // move to.
    const std::string ownFolder = std::filesystem::path(setName).parent_path().string();
    std::optional<RecoveryOffer> offer =
        OfferOf(AutoSaveClaim::ClaimLeftBehindShared(sharedSetPath, ownFolder), documentName);
    if (offer)
        offer->moveTo = setName;
    return offer;
}

std::optional<RecoveryOffer> GenomeDocument::OfferOf(std::unique_ptr<AutoSaveClaim> claim,
                                                     const std::string& documentName)
{
    RecoveryOffer offer;
    offer.claim = std::move(claim);
    if (!offer.claim)
        return std::nullopt;
    // Entry 1 is the autosave time shown in the question, entries 3 and 4 the genome and captions
    // digests, so the claim must supply at least five entries.
    const std::vector<std::string>& meta = offer.claim->GetMeta();
    const std::string& time = meta[1];
    offer.basedOn = {meta[3], meta[4]};
    offer.question = documentName.empty()
                         ? "Recover unsaved changes to an untitled genome?\nLast autosave at " + time + "."
                         : "Recover unsaved changes to " + documentName + "?\nLast autosave at " + time + ".";
    return offer;
}

std::string GenomeDocument::HoldRecoveredSet(RecoveryOffer&& offer)
{
    // The offer must still have its claim, which is used at once. From here the document owns the
    // hold.
    recoveryClaim = std::move(offer.claim);
    const std::string& set = recoveryClaim->GetSetPath();
    // The set's write time is taken now, before a new autosave can write to the same place and
    // change it. RecordDiskState compares the shown file's time with it.
    recoveredBase = RecoveredBase{std::move(offer.basedOn), WriteTimeOf(set)};
    const std::string captions = set + ".captions.gno";
    return std::filesystem::exists(captions) ? captions : std::string();
}

void GenomeDocument::ReleaseRecoveredSet()
{
    // Hold and base go together, so that a later RecordDiskState does not take up the base of a
    // recovery that was given up. The set's files are not deleted.
    recoveryClaim.reset();
    recoveredBase.reset();
}

bool GenomeDocument::AdoptRecoveredSet(const std::string& setName)
{
    // With another name the recovered set stays in recoveryClaim for DropRecoveredSet to deal
    // with.
    if (recoveryClaim && recoveryClaim->GetBasePath() != setName)
        return true;
    // The fresh copy goes where the recovered one is.
    if (recoveryClaim)
        autoSaveClaim = std::move(recoveryClaim);
    // Also the answer when no recovery was running, as there is then no old set to keep.
    return false;
}

void GenomeDocument::DropRecoveredSet()
{
    // The claim moves into a local, so the hold ends on return in either case. The files are
    // deleted only if the document's own set is really on disk; otherwise they stay for another
    // recovery.
    const std::unique_ptr<AutoSaveClaim> recovered = std::move(recoveryClaim);
    if (recovered && autoSaveClaim && AutoSaveExists(autoSaveClaim->GetSetPath()))
        DeleteAutoSaveSet(recovered->GetSetPath());
}
