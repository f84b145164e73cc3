#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <wx/string.h>

#include "model/TargetGame.h"
#include "utils/Bytes.h"

class Genome;
class GenomeReader;
class MainWindow;

// The files taken out of a container for one load. They go when the last holder lets go, so a
// completion that never runs (its window was destroyed first) still removes them.
struct LoadTemporaries
{
    LoadTemporaries(std::string genomeFile, std::string captionFile);
    ~LoadTemporaries();
    LoadTemporaries(const LoadTemporaries&) = delete;
    LoadTemporaries& operator=(const LoadTemporaries&) = delete;

    std::string genomeFile;
    std::string captionFile;
};

// What a load worker is handed.
struct GenomeLoadRequest
{
    MainWindow* window = nullptr;
    wxString loadPath;    // the file the reader opens
    wxString displayPath; // the path the document is known by
    bool fromRecovery = false;
    wxString temporaryGenomeFile; // deleted when the load is over; empty for none
    wxString temporaryCaptionFile;
    bool isLiveGenome = false;
    std::optional<TargetGame> keepTargetGame;
    std::shared_ptr<LoadTemporaries> temporaries;
};

// What the completion of a load carries back to the GUI thread. Queued calls are copied, so
// the genome travels in a shared holder; a genome nobody takes dies with the last copy.
struct GenomeLoadResult
{
    MainWindow* window = nullptr;
    wxString loadPath;
    wxString displayPath;
    bool fromRecovery = false;
    bool succeeded = false;
    std::shared_ptr<std::unique_ptr<Genome>> genomeHolder;
    wxString errorText;
    int geneticErrorCount = 0;
    std::vector<std::string> readerNotes;
    std::size_t genesLoaded = 0;
    wxString temporaryGenomeFile;
    wxString temporaryCaptionFile;
    std::shared_ptr<LoadTemporaries> temporaries;
};

// What an exception in the worker carries back; no message for an exception of unknown kind.
struct GenomeLoadFailure
{
    MainWindow* window = nullptr;
    std::optional<wxString> message;
    wxString temporaryGenomeFile;
    wxString temporaryCaptionFile;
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
wxString FormatLoadErrorText(const GenomeLoadResult& result);

// A reader's or container's 8-bit text: UTF-8 when it is valid UTF-8, else the games' code page.
wxString FromEightBitText(const std::string& text);

// File kinds, by the path's extension in any case.
bool HasEndingIgnoringCase(const wxString& path, const char* ending);
bool IsMultiGenomeContainer(const wxString& path);
bool IsOpenableGenomeFile(const wxString& path);
