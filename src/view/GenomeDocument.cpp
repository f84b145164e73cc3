#include "view/GenomeDocument.h"

void GenomeDocument::SetLiveMoniker(const std::string& moniker, int game)
{
    liveMoniker = moniker;
    liveGame = game;
}

void GenomeDocument::BindLoaded(bool live, const std::string& moniker, int game)
{
    liveGenome = live;
    liveMoniker = moniker;
    if (!moniker.empty())
        liveGame = game;
}

void GenomeDocument::BecomePlainFile()
{
    liveGenome = false;
    liveMoniker.clear();
}

bool GenomeDocument::IsSaveAllowed(bool hasGenome) const
{
    return hasGenome && (!liveGenome || HasLiveMoniker());
}

SaveAction GenomeDocument::DecideSave(bool hasGenome, bool hasFile, bool inContainer) const
{
    if (!hasGenome)
        return SaveAction::Nothing;
    // The menu may show the command enabled while it is not, and accelerators fire regardless.
    if (!hasFile || !IsSaveAllowed(hasGenome))
        return SaveAction::SaveAs;
    return inContainer ? SaveAction::IntoContainer : SaveAction::ToFile;
}

SaveAsAction GenomeDocument::DecideSaveAs(bool chosenIsOwnFile) const
{
    if (chosenIsOwnFile && liveGenome && !HasLiveMoniker())
        return SaveAsAction::RefuseLiveCreature;
    if (chosenIsOwnFile && HasLiveMoniker())
        return SaveAsAction::SaveInPlace;
    return SaveAsAction::SaveAsPlainFile;
}
