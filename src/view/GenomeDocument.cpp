#include "view/GenomeDocument.h"

#include <filesystem>

#include "model/Genome.h"

namespace
{

std::string LowerExtension(const std::string& path)
{
    std::string extension = std::filesystem::path(path).extension().string();
    if (!extension.empty())
        extension.erase(0, 1);
    for (char& letter : extension)
    {
        if (letter >= 'A' && letter <= 'Z')
            letter = static_cast<char>(letter - 'A' + 'a');
    }
    return extension;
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
    if (genome)
        genome->SetModified(arrival == GenomeArrival::Recovered);
}

void GenomeDocument::ReleaseGenome()
{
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
    binding.liveMoniker = moniker;
    binding.liveGame = game;
}

void GenomeDocument::BindLoaded(const std::string& path, const DocumentBinding& loaded)
{
    filePath = path;
    const int game = loaded.liveMoniker.empty() ? binding.liveGame : loaded.liveGame;
    binding = loaded;
    binding.liveGame = game;
}

DocumentBinding GenomeDocument::BecomePlainFile()
{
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
    return genome && (!binding.liveGenome || HasLiveMoniker());
}

SaveAction GenomeDocument::DecideSave() const
{
    if (!genome)
        return SaveAction::Nothing;
    // The menu may show the command enabled while it is not, and accelerators fire regardless.
    if (filePath.empty() || !IsSaveAllowed())
        return SaveAction::SaveAs;
    return IsInContainer() ? SaveAction::IntoContainer : SaveAction::ToFile;
}

SaveAsAction GenomeDocument::DecideSaveAs(bool chosenIsOwnFile) const
{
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

void GenomeDocument::RecordDiskState(const std::function<std::string()>& digestOfShownFile)
{
    watchedPath = GetShownPath();
    watchedDigest = watchedPath.empty() ? std::string() : digestOfShownFile();
}

std::string GenomeDocument::OverwriteQuestion(const std::string& path, bool sameAsWatched,
                                              const std::function<std::string()>& digestOfWatchedFile) const
{
    if (watchedDigest.empty() || !sameAsWatched || digestOfWatchedFile() == watchedDigest)
        return {};
    const std::string fileName = std::filesystem::path(path).filename().string();
    const std::string extension = LowerExtension(path);
    // In a file of several genomes only the document's own genome counts.
    const std::string subject = extension == "agents" || extension == "egg"
                                    ? "The genome " + binding.containerGenomeName + " in " + fileName
                                    : fileName;
    return subject + " has changed on disk since this window opened or last saved it. Saving now will "
                     "replace those changes.\n\nSave anyway?";
}

std::string GenomeDocument::AutoSaveSetName(const std::string& recoveryFolder, int windowNumber) const
{
    if (filePath.empty())
        return UntitledAutoSavePath(recoveryFolder, windowNumber);
    return AutoSavePathFor(recoveryFolder, filePath, binding.containerGenomeName);
}

std::string GenomeDocument::ClaimAutoSaveSet(const std::string& setName)
{
    if (autoSaveClaim && autoSaveClaim->GetBasePath() != setName)
        DeleteHeldAutoSaveSet();
    if (!autoSaveClaim)
        autoSaveClaim = AutoSaveClaim::ClaimFree(setName);
    return autoSaveClaim ? autoSaveClaim->GetSetPath() : std::string();
}

void GenomeDocument::DeleteHeldAutoSaveSet()
{
    if (autoSaveClaim)
        DeleteAutoSaveSet(autoSaveClaim->GetSetPath());
    autoSaveClaim.reset();
}

std::optional<RecoveryOffer> GenomeDocument::FindRecovery(const std::string& setName,
                                                          const std::string& documentName)
{
    RecoveryOffer offer;
    offer.claim = AutoSaveClaim::ClaimLeftBehind(setName);
    if (!offer.claim)
        return std::nullopt;
    const std::string candidate = offer.claim->GetSetPath();
    const std::string time = ReadAutoSaveMeta(candidate)[1];
    offer.question = documentName.empty()
                         ? "Recover unsaved changes to an untitled genome?\nLast autosave at " + time + "."
                         : "Recover unsaved changes to " + documentName + "?\nLast autosave at " + time + ".";
    return offer;
}

std::string GenomeDocument::HoldRecoveredSet(RecoveryOffer&& offer)
{
    recoveryClaim = std::move(offer.claim);
    const std::string captions = recoveryClaim->GetSetPath() + ".captions.gno";
    return std::filesystem::exists(captions) ? captions : std::string();
}

bool GenomeDocument::AdoptRecoveredSet(const std::string& setName)
{
    if (recoveryClaim && recoveryClaim->GetBasePath() != setName)
        return true;
    // The fresh copy goes where the recovered one is.
    if (recoveryClaim)
        autoSaveClaim = std::move(recoveryClaim);
    return false;
}

void GenomeDocument::DropRecoveredSet()
{
    const std::unique_ptr<AutoSaveClaim> recovered = std::move(recoveryClaim);
    if (recovered && autoSaveClaim && AutoSaveExists(autoSaveClaim->GetSetPath()))
        DeleteAutoSaveSet(recovered->GetSetPath());
}
