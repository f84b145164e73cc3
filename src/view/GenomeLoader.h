#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "io/containers/ContainerFileReader.h"
#include "model/TargetGame.h"
#include "utils/Bytes.h"

class Genome;
class GenomeReader;

// The genome file taken out of a container for one load. It goes when the last holder lets go, so
// a completion that never runs (its window was destroyed first) still removes it.
struct LoadTemporaries
{
    explicit LoadTemporaries(std::string genomeFile);
    ~LoadTemporaries();
    LoadTemporaries(const LoadTemporaries&) = delete;
    LoadTemporaries& operator=(const LoadTemporaries&) = delete;

    std::string genomeFile;
};

// Where a load reads from. Paths are UTF-8.
struct LoadStart
{
    std::string loadPath;    // the file the reader opens
    std::string displayPath; // the path the document is known by
    bool fromRecovery = false;
    std::shared_ptr<LoadTemporaries> temporaries = {}; // none unless the file was taken out of a container
};

// What a load worker is handed.
struct GenomeLoadRequest
{
    LoadStart start;
    bool isLiveGenome = false;
    std::optional<TargetGame> keepTargetGame;
};

// What the completion of a load carries back to the GUI thread. Queued calls are copied, so
// the genome travels in a shared holder; a genome nobody takes dies with the last copy.
struct GenomeLoadResult
{
    std::string loadPath;
    std::string displayPath;
    bool fromRecovery = false;
    bool succeeded = false;
    std::shared_ptr<std::unique_ptr<Genome>> genomeHolder;
    std::string errorText; // the reader's words, as UTF-8
    int geneticErrorCount = 0;
    std::vector<std::string> readerNotes;
    std::size_t genesLoaded = 0;
    std::shared_ptr<LoadTemporaries> temporaries;
    // The SHA-256 of the whole file as the worker read it; empty when it was not read whole.
    std::string fileDigest;
};

// What an exception in the worker carries back; no message for an exception of unknown kind.
struct GenomeLoadFailure
{
    std::optional<std::string> message;
    std::shared_ptr<LoadTemporaries> temporaries;
};

// The body of a load worker: reads the file into a new genome, settles a DNA3 genome's target
// game and its engine read issues, and hands exactly one of the two outcomes on. Never throws.
void RunGenomeLoad(const GenomeLoadRequest& request, const std::function<void(GenomeLoadResult)>& loaded,
                   const std::function<void(GenomeLoadFailure)>& failed);

// How the worker reads a file; tests put in readers that fail or throw. Null restores the real one.
using GenomeFileReader = std::function<bool(GenomeReader& reader, const std::string& path, Genome& genome)>;
void SetGenomeFileReaderForTesting(GenomeFileReader reader);

// "Failed to load genome file:" with the path, the reader's error and how far it got.
std::string FormatLoadErrorText(const GenomeLoadResult& result);

// What the window is told of the loads it starts; every call comes on the GUI thread.
class GenomeLoadListener
{
public:
    // A worker is about to start.
    virtual void OnGenomeLoadStarting() = 0;
    virtual void OnGenomeLoaded(GenomeLoadResult result) = 0;
    virtual void OnGenomeLoadException(GenomeLoadFailure failure) = 0;

protected:
    ~GenomeLoadListener() = default;
};

// What is kept about the genome being loaded until the load completes.
struct PendingLoad
{
    bool isLiveGenome = false;
    std::string containerPath;       // the container the genome comes from; empty for ".gen"
    std::string containerGenomeName; // the genome chosen inside an ".agents" or ".egg" file
    std::string liveMoniker;
    int liveGame = 0;
    std::string recoveryCaptionsPath;
    std::optional<TargetGame> keepTargetGame;
    // The ".agents" or ".egg" file as its listing read it: the genome, its captions and their
    // digests come from these bytes. Empty when the file could not be read whole.
    ByteVector containerImage;
};

// A step of a load that went no further, as the user is told it.
struct LoadProblem
{
    std::string caption;
    std::string text;
    bool warning = false; // a warning rather than an error
};

// The genomes a container offers to choose from, or why it offers none.
struct ContainerListing
{
    std::vector<std::string> names;
    std::optional<LoadProblem> problem;
};

// One load at a time, read on a worker whose outcome is posted to the GUI thread, with what is
// kept about the genome until it arrives.
class GenomeLoader
{
public:
    // Runs the work on the GUI thread later; called from the worker.
    using GuiThreadPost = std::function<void(std::function<void()>)>;

    explicit GenomeLoader(GuiThreadPost post);
    // Waits for a worker still reading.
    ~GenomeLoader();
    GenomeLoader(const GenomeLoader&) = delete;
    GenomeLoader& operator=(const GenomeLoader&) = delete;

    // Not owned; it hears of every load started from here.
    void SetListener(GenomeLoadListener* listener) { this->listener = listener; }
    bool IsLoading() const { return loadInProgress.load(); }
    // A load of the file begins; false while another runs. The target game kept for it is used
    // (or dropped) either way.
    bool Begin(const std::string& path, bool isLiveGenome);
    // The next load keeps the genome's target game rather than guessing it from the file's place.
    void KeepTargetGame(TargetGame target) { targetGameToKeep = target; }
    // The load is over, whatever came of it.
    void End()
    {
        ReleaseContainerImage();
        loadInProgress.store(false);
    }
    PendingLoad& Pending() { return pending; }
    const PendingLoad& Pending() const { return pending; }

    // The genomes of an ".agents" or ".egg" file, which is read whole once for the rest of the load.
    ContainerListing ListContainerGenomes(const std::string& path);
    // The genome of that name is the one to load from the container.
    void ChooseContainerGenome(const std::string& path, const std::string& genomeName);
    // The pending load's container, from the bytes its listing read when there are any.
    ContainerSource PendingContainer() const;
    // The load has taken all it needs from the container's bytes.
    void ReleaseContainerImage() { pending.containerImage = ByteVector(); }
    // Takes the chosen genome out of its container into a private file and starts reading it.
    std::optional<LoadProblem> StartContainerLoad();
    // Starts the worker and returns at once; the outcome arrives through the listener.
    void Start(const LoadStart& start);
    void Join();

private:
    GuiThreadPost post;
    GenomeLoadListener* listener = nullptr;
    std::atomic<bool> loadInProgress{false};
    std::thread loadThread;
    PendingLoad pending;
    std::optional<TargetGame> targetGameToKeep;
};
