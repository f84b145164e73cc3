#include "ui/GenomeLoading.h"

#include <exception>
#include <mutex>

#include <wx/filename.h>

#include "connection/InstallationClassification.h"
#include "io/GenomeFile.h"
#include "model/GameVersion.h"
#include "model/Genome.h"
#include "model/GenomeReader.h"
#include "view/ContainerGenomeSource.h"
#include "utils/TextEncoding.h"

namespace
{

// Set by tests on the GUI thread while workers may be reading it.
std::mutex installedReaderMutex;
GenomeFileReader installedReader;

bool ReadGenomeFile(GenomeReader& reader, const std::string& path, Genome& genome)
{
    GenomeFileReader installed;
    {
        const std::lock_guard<std::mutex> lock(installedReaderMutex);
        installed = installedReader;
    }
    if (installed)
        return installed(reader, path, genome);
    return LoadGenomeFile(reader, path, genome);
}

wxString LowerExtension(const wxString& path)
{
    return wxFileName(path).GetExt().Lower();
}

TargetGame ClassifyGameInstallation(const std::string& genomePath, bool useRunningEngine)
{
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

} // namespace

wxString FromEightBitText(const std::string& text)
{
    if (IsValidUtf8(text))
        return wxString::FromUTF8(text);
    const std::optional<std::string> converted = ConvertCodePageToUtf8(text, GetSystemAnsiCodePage());
    return wxString::FromUTF8(converted ? *converted : Latin1ToUtf8(text));
}

LoadTemporaries::LoadTemporaries(std::string genomeFile, std::string captionFile)
    : genomeFile(std::move(genomeFile)), captionFile(std::move(captionFile))
{
}

LoadTemporaries::~LoadTemporaries()
{
    RemoveLoadTemporaries(genomeFile, captionFile);
}

void SetGenomeFileReaderForTesting(GenomeFileReader reader)
{
    const std::lock_guard<std::mutex> lock(installedReaderMutex);
    installedReader = std::move(reader);
}

void RunGenomeLoad(const GenomeLoadRequest& request, const std::function<void(GenomeLoadResult)>& loaded,
                   const std::function<void(GenomeLoadFailure)>& failed)
{
    GenomeLoadFailure failure{request.window, std::nullopt, request.temporaryGenomeFile,
                              request.temporaryCaptionFile, request.temporaries};
    try
    {
        auto holder = std::make_shared<std::unique_ptr<Genome>>(std::make_unique<Genome>());
        Genome& genome = **holder;
        GenomeReader reader;
        GenomeLoadResult result;
        result.window = request.window;
        result.loadPath = request.loadPath;
        result.displayPath = request.displayPath;
        result.fromRecovery = request.fromRecovery;
        result.temporaryGenomeFile = request.temporaryGenomeFile;
        result.temporaryCaptionFile = request.temporaryCaptionFile;
        result.temporaries = request.temporaries;
        result.succeeded = ReadGenomeFile(reader, std::string(request.loadPath.utf8_str()), genome);
        result.errorText = FromEightBitText(reader.GetError());
        result.geneticErrorCount = reader.GetGeneticErrorCount();
        result.readerNotes = reader.GetWarnings();
        GeneticErrorList errors = reader.GetGeneticErrors();
        result.genesLoaded = genome.GetGeneCount();
        const GameVersion* version = genome.GetGameVersion();
        if (result.succeeded && version && version->GetVersionNumber() == 3)
        {
            const TargetGame target =
                request.keepTargetGame ? *request.keepTargetGame
                                       : ClassifyGameInstallation(std::string(request.displayPath.utf8_str()),
                                                                  request.isLiveGenome);
            genome.SetTargetGame(target);
            genome.AddEngineReadIssues(errors);
        }
        genome.SetGeneticErrors(std::move(errors));
        result.genomeHolder = std::move(holder);
        loaded(std::move(result));
        return;
    }
    catch (const std::exception& error)
    {
        failure.message = "Exception loading genome: " + FromEightBitText(error.what());
    }
    catch (...)
    {
        failure.message.reset();
    }
    failed(std::move(failure));
}

wxString FormatLoadErrorText(const GenomeLoadResult& result)
{
    return wxString::Format(
        "Failed to load genome file:\n%s\n\nError: %s\nGenetic errors: %d\nGenes loaded: %zu",
        result.displayPath, result.errorText, result.geneticErrorCount, result.genesLoaded);
}

bool HasEndingIgnoringCase(const wxString& path, const char* ending)
{
    return path.Lower().EndsWith(ending);
}

bool IsMultiGenomeContainer(const wxString& path)
{
    const wxString extension = LowerExtension(path);
    return extension == "agents" || extension == "egg";
}

bool IsOpenableGenomeFile(const wxString& path)
{
    static const char* const Extensions[] = {"gen", "creature", "agents", "exp", "exp2", "egg"};
    const wxString extension = LowerExtension(path);
    for (const char* accepted : Extensions)
    {
        if (extension == accepted)
            return true;
    }
    return false;
}
