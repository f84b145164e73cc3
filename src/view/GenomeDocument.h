#pragma once

#include <string>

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

// The document a genome window shows, apart from the window: whether its genome belongs to a
// creature or egg of a running game, and the rules that follow for saving it.
class GenomeDocument
{
public:
    explicit GenomeDocument(bool liveGenome) : liveGenome(liveGenome) {}

    bool IsLiveGenome() const { return liveGenome; }
    // The genome is a waiting egg's, named by the moniker, of the game with that number.
    bool HasLiveMoniker() const { return !liveMoniker.empty(); }
    const std::string& GetLiveMoniker() const { return liveMoniker; }
    int GetLiveGame() const { return liveGame; }

    void SetLiveMoniker(const std::string& moniker, int game);
    // The binding of a genome just loaded; the game stays as it was without a moniker.
    void BindLoaded(bool live, const std::string& moniker, int game);
    // A new genome, or one saved to a file of its own: it is no longer the game's.
    void BecomePlainFile();

    // A living creature's genome file is never written over; a waiting egg's may be.
    bool IsSaveAllowed(bool hasGenome) const;
    SaveAction DecideSave(bool hasGenome, bool hasFile, bool inContainer) const;
    SaveAsAction DecideSaveAs(bool chosenIsOwnFile) const;

private:
    bool liveGenome;
    std::string liveMoniker;
    int liveGame = 3;
};
