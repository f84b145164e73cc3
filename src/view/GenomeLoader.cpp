/*
 * Reads a genome on a worker thread and hands the outcome to the GUI thread as a posted call.
 * Begin claims the single load slot and resets the pending record, Start launches the worker, and
 * the slot stays taken until End is called. A genome inside an .agents or .egg file is listed,
 * chosen and written to a temporary file first, and the worker then reads that file like any
 * other. Both steps work from one in-memory image of the container, so they see the same bytes.
 * The worker touches only its own copy of the request, never the pending record.
 */
#include "view/GenomeLoader.h"

#include <exception>
#include <fstream>
#include <mutex>
#include <system_error>

#include "connection/InstallationClassification.h"
#include "io/GenomeFile.h"
#include "model/GameVersion.h"
#include "model/Genome.h"
#include "model/GenomeReader.h"
#include "utils/StoredText.h"
#include "view/ContainerGenomeSource.h"
#include "view/FilePaths.h"

namespace
{

// Set by tests on the GUI thread while workers may be reading it.
std::mutex installedReaderMutex;
// Empty unless a test has installed a reader, in which case it replaces LoadGenomeFile. Touch it
// only with installedReaderMutex held.
GenomeFileReader installedReader;

// A test's reader gives no digest of the file.
bool ReadGenomeFile(GenomeReader& reader, const std::string& path, Genome& genome, std::string* fileDigest)
{
    GenomeFileReader installed;
    {
        // The lock covers just the copy. The read itself runs without it, so a slow or blocking
        // reader does not hold up SetGenomeFileReaderForTesting, and the copy stays valid if the
        // installed one is replaced meanwhile.
        const std::lock_guard<std::mutex> lock(installedReaderMutex);
        installed = installedReader;
    }
    if (installed)
        return installed(reader, path, genome);
    return LoadGenomeFile(reader, path, genome, fileDigest);
}

TargetGame ClassifyGameInstallation(const std::string& genomePath, bool useRunningEngine)
{
    // Only 1 and 2 have a target of their own; any other number, 0 included, ends as
    // Creatures3DockingStation.
    switch (CreatureConnection::ClassifyGameInstallation(genomePath, useRunningEngine))
    {
    case 1:
        return TargetGame::CreaturesVillagePlayground;
    case 2:
        return TargetGame::CreaturesAdventures;
    default:
        return TargetGame::Creatures3DockingStation;
    }
}

bool IsEggPath(const std::string& path)
{
    return EndsWithIgnoringCase(path, ".egg");
}

// The genome's bytes in a private folder of our own, so nobody else can put a file or a link
// where the genome goes. Empty when it could not be written.
std::string ExtractToTemporaryFile(const ByteVector& bytes, const std::string& prefix)
{
    const std::string folder = MakePrivateExtractionFolder(prefix);
    if (folder.empty())
        return {};
    const std::string path = folder + "/genome.gen";
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // Checked after close because buffered bytes may reach the disk only then, so a full disk can
    // show up this late. A stream that never opened has its fail bit set as well and takes the
    // same way out.
    if (!out.fail())
        return path;
    RemoveLoadTemporaries(path);
    return {};
}

} // namespace

LoadTemporaries::LoadTemporaries(std::string genomeFile) : genomeFile(std::move(genomeFile)) {}

// Runs on whichever thread drops the last shared_ptr, which can be the worker or the GUI thread.
LoadTemporaries::~LoadTemporaries()
{
    RemoveLoadTemporaries(genomeFile);
}

void SetGenomeFileReaderForTesting(GenomeFileReader reader)
{
    const std::lock_guard<std::mutex> lock(installedReaderMutex);
    installedReader = std::move(reader);
}

void RunGenomeLoad(const GenomeLoadRequest& request, const std::function<void(GenomeLoadResult)>& loaded,
                   const std::function<void(GenomeLoadFailure)>& failed)
{
    const LoadStart& start = request.start;
    // Takes its own share of the temporaries up front, so that the extracted file outlives the
    // worker on the failure path too, until the receiver lets go of it.
    GenomeLoadFailure failure{std::nullopt, start.temporaries};
    try
    {
        auto holder = std::make_shared<std::unique_ptr<Genome>>(std::make_unique<Genome>());
        Genome& genome = **holder;
        GenomeReader reader;
        GenomeLoadResult result;
        result.loadPath = start.loadPath;
        result.displayPath = start.displayPath;
        result.fromRecovery = start.fromRecovery;
        result.temporaries = start.temporaries;
        // Only the file the document is known by is watched; a recovery set or a genome taken
        // out of a container is read from another.
        const bool readsWatchedFile = !start.fromRecovery && start.loadPath == start.displayPath;
        result.succeeded =
            ReadGenomeFile(reader, start.loadPath, genome, readsWatchedFile ? &result.fileDigest : nullptr);
        // The error text, counts and notes are collected whether or not the read succeeded,
        // because FormatLoadErrorText builds the failure message from them.
        result.errorText = DecodeStoredText(reader.GetError());
        result.geneticErrorCount = reader.GetGeneticErrorCount();
        result.readerNotes = reader.GetWarnings();
        GeneticErrorList errors = reader.GetGeneticErrors();
        result.genesLoaded = genome.GetGeneCount();
        const GameVersion* version = genome.GetGameVersion();
        // Only a genome that read and has version number 3 gets a target game here. A kept target,
        // as set for a revert, wins over the one guessed from the place of the displayed path; for
        // an extracted genome that is the container's place, not the temporary folder's.
        if (result.succeeded && version && version->GetVersionNumber() == 3)
        {
            const TargetGame target = request.keepTargetGame
                                          ? *request.keepTargetGame
                                          : ClassifyGameInstallation(start.displayPath, request.isLiveGenome);
            genome.SetTargetGame(target);
            genome.AddEngineReadIssues(errors);
        }
        // Stored after the engine's read issues were handled, so the genome's list can include
        // them. geneticErrorCount stays the reader's own count from before that step.
        genome.SetGeneticErrors(std::move(errors));
        result.genomeHolder = std::move(holder);
        loaded(std::move(result));
        return;
    }
    catch (const std::exception& error)
    {
        failure.message = "Exception loading genome: " + DecodeStoredText(error.what());
    }
    catch (...)
    {
        failure.message.reset();
    }
    failed(std::move(failure));
}

std::string FormatLoadErrorText(const GenomeLoadResult& result)
{
    return "Failed to load genome file:\n" + result.displayPath + "\n\nError: " + result.errorText +
           "\nGenetic errors: " + std::to_string(result.geneticErrorCount) +
           "\nGenes loaded: " + std::to_string(result.genesLoaded);
}

GenomeLoader::GenomeLoader(GuiThreadPost post) : post(std::move(post)) {}

// Destroying a std::thread that is still joinable terminates the process, and the worker uses this
// object to post its outcome.
GenomeLoader::~GenomeLoader()
{
    Join();
}

bool GenomeLoader::Begin(const std::string& path, bool isLiveGenome)
{
    const std::optional<TargetGame> keepTargetGame = targetGameToKeep;
    targetGameToKeep.reset();
    // exchange tests and sets the flag in one step. When it was already true, the pending record
    // belongs to the running load and must be left as it is.
    if (loadInProgress.exchange(true))
        return false;
    pending = PendingLoad();
    pending.isLiveGenome = isLiveGenome;
    pending.keepTargetGame = keepTargetGame;
    // These containers are opened directly by the reader, so nothing is extracted, but the path is
    // remembered because a later save has to go back into the container. For .agents and .egg
    // files the listing or the choice fills it in.
    if (EndsWithIgnoringCase(path, ".creature") || EndsWithIgnoringCase(path, ".exp") ||
        EndsWithIgnoringCase(path, ".exp2"))
        pending.containerPath = path;
    return true;
}

ContainerListing GenomeLoader::ListContainerGenomes(const std::string& path)
{
    const ContainerGenomeSource& source = GetContainerGenomeSource();
    const bool egg = IsEggPath(path);
    ContainerListing listing;
    std::string error;
    // Set before the calls below, since PendingContainer passes this path on together with the
    // image.
    pending.containerPath = path;
    // A file that cannot be read whole is left to the listing, which says why in its own words.
    if (!ReadWholeContainerFile(path, pending.containerImage, "", error))
        pending.containerImage = ByteVector();
    if (!(egg ? source.listEggGenomes : source.listAgentsGenomes)(error, PendingContainer(), listing.names))
    {
        listing.problem = LoadProblem{"Error", "Failed to read " + std::string(egg ? ".egg" : ".agents") +
                                                   " file: " + DecodeStoredText(error)};
        listing.names.clear();
    }
    else if (listing.names.empty())
    {
        listing.problem = LoadProblem{"No Genomes Found",
                                      egg ? "No genomes found in this .egg file."
                                          : "No genome files (.gen) found in this .agents file.",
                                      true};
    }
    return listing;
}

void GenomeLoader::ChooseContainerGenome(const std::string& path, const std::string& genomeName)
{
    // The image must belong to the path it is paired with. Choosing from the container just listed
    // keeps it; naming another container drops it.
    if (pending.containerPath != path)
        ReleaseContainerImage();
    pending.containerPath = path;
    pending.containerGenomeName = genomeName;
}

ContainerSource GenomeLoader::PendingContainer() const
{
    // The pointer refers to the pending record's own buffer, so the result may be used only until
    // ReleaseContainerImage, End or the next Begin.
    return {pending.containerPath, pending.containerImage.empty() ? nullptr : &pending.containerImage};
}

// Returns nothing once the load has been started, otherwise the problem to show. It does not end
// the load on a problem; the caller has to, or the next Begin is refused.
std::optional<LoadProblem> GenomeLoader::StartContainerLoad()
{
    const ContainerGenomeSource& source = GetContainerGenomeSource();
    const std::string& path = pending.containerPath;
    const bool egg = IsEggPath(path);
    std::string error;
    ByteVector bytes;
    if (!(egg ? source.readEggGenome : source.readAgentsGenome)(error, PendingContainer(),
                                                                pending.containerGenomeName, bytes))
        return LoadProblem{"Error", "Failed to extract genome from " + std::string(egg ? ".egg" : ".agents") +
                                        " file: " + DecodeStoredText(error)};
    const std::string genomeFile = ExtractToTemporaryFile(bytes, egg ? "Brannock_egg_" : "Brannock_agent_");
    if (genomeFile.empty())
        return LoadProblem{"Error", "Failed to create temporary file for genome extraction."};
    // The load path is the extracted file and the display path the container. As the two differ,
    // the worker takes no digest of the temporary file.
    Start({genomeFile, path, false, std::make_shared<LoadTemporaries>(genomeFile)});
    return std::nullopt;
}

void GenomeLoader::Start(const LoadStart& start)
{
    listener->OnGenomeLoadStarting();
    // The finished worker of an earlier load has to be joined first, because assigning to a
    // joinable std::thread terminates the process.
    Join();
    GenomeLoadRequest request;
    request.start = start;
    request.isLiveGenome = pending.isLiveGenome;
    request.keepTargetGame = pending.keepTargetGame;
    try
    {
        // The request is captured by value, as the local one is gone when Start returns. The
        // worker never calls the listener itself: it posts a closure that does so on the GUI
        // thread. The inner lambdas are mutable so that they can move their copy out.
        loadThread = std::thread(
            [this, request]
            {
                RunGenomeLoad(
                    request,
                    [this](GenomeLoadResult result)
                    { post([this, result]() mutable { listener->OnGenomeLoaded(std::move(result)); }); },
                    [this](GenomeLoadFailure failure) {
                        post([this, failure]() mutable
                             { listener->OnGenomeLoadException(std::move(failure)); });
                    });
            });
    }
    catch (const std::system_error& error)
    {
        // No worker exists when the thread could not be created, so the listener is called
        // directly and hears of the failure before Start returns.
        listener->OnGenomeLoadException(GenomeLoadFailure{
            "The genome could not be loaded: " + DecodeStoredText(error.what()), request.start.temporaries});
    }
}

void GenomeLoader::Join()
{
    if (loadThread.joinable())
        loadThread.join();
}
