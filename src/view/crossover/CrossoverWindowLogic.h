#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/crossover/CrossoverAnalysis.h"
#include "view/crossover/CrossoverTexts.h"

// Where a side of the crossover window comes from. Kind 0: no source (for this genome: the owner
// main window's own genome); 1: a file, with the genome inside a container named; 2: an open main
// window, told by its number.
struct GenomeSource
{
    std::int32_t kind = 0;
    std::string path;
    std::string containerName;
    bool openFlag = false;
    std::int32_t windowNumber = 0;
};

// The open flag takes no part: it only travels with the source.
bool IsSameSource(const GenomeSource& a, const GenomeSource& b);

// An open main window as the partner chooser sees it.
struct PartnerWindowEntry
{
    std::int32_t number = 0;
    std::string genomeName;
    bool hasGenome = false;
    bool isOwner = false;
};

struct PartnerChoices
{
    std::vector<std::string> texts;
    std::vector<GenomeSource> sources;
    std::int32_t selected = 0;
};

PartnerChoices BuildPartnerChoices(const GenomeSource& partner, const std::string& partnerTitle,
                                   const std::vector<PartnerWindowEntry>& windows);

// Why no check can run, or an empty message when it can.
struct CrossoverRunDecision
{
    bool checkPossible = false;
    std::string message;
};

CrossoverRunDecision DecideCrossoverRun(bool hasGenome, bool sideBuilt, const std::string& buildError,
                                        std::int32_t partnerKind, int thisVersion, int partnerVersion);

Crossover::SimulationOptions CrossoverSimulationOptions(bool checkPossible, bool randomEvents,
                                                        bool ostrandEdition, int version);

struct CrossoverControlStates
{
    bool breedEnabled = false;
    bool reloadEnabled = false;
    bool randomEventsEnabled = false;
    bool randomEventsChecked = false;
    bool ostrandShown = false;
};

CrossoverControlStates DecideCrossoverControls(bool hasAnalysis, std::int32_t partnerKind,
                                               std::int32_t thisKind, bool checkPossible, int version,
                                               bool randomEvents);

// "This genome" without an owner or file; the file name with " (<genome>)" for a container.
std::string CrossoverGenomeTitle(bool hasOwner, const std::string& ownerGenomeName,
                                 const GenomeSource& thisSource);
std::string CrossoverFrameTitle(const std::string& genomeTitle);
// The name of a path without its folder.
std::string FileNameOfPath(const std::string& path);

// The rows of the gene order effects list: the out-of-order matches, ordered by the clicked
// column (-1 for none) and then worst first.
std::vector<std::int32_t> OrderGeneOrderRows(const Crossover::Analysis& analysis,
                                             const Crossover::OffspringStatistics& statistics,
                                             const SideLabels& labels, std::int32_t sortColumn,
                                             bool ascending);
// Whether a first click on a gene order column sorts it ascending.
bool GeneOrderColumnStartsAscending(std::int32_t column);
// The two name columns share what the other columns leave of the list's width, each at least
// the minimum.
struct NameColumnWidths
{
    int first = 0;
    int second = 0;
};
NameColumnWidths FitNameColumns(int clientWidth, int otherColumns, int margin, int minimum);
// "#a, #b, #c and 2 more", or "-" when the side has no gene with the key.
std::string FormatKeyPositions(const Crossover::Analysis& analysis, int side, std::size_t key);

enum class GenomeContainerKind
{
    Plain,
    Agents,
    Egg
};

// By the extension, whatever its letter case.
GenomeContainerKind ContainerKindOfPath(const std::string& path);

// Which genome of a container to take: the remembered one, the only one, or ask the user.
struct ContainerChoice
{
    enum class Action
    {
        Take,
        Ask,
        Fail
    } action = Action::Fail;
    std::string name;
    std::string error;
};

ContainerChoice ChooseContainerGenome(const std::vector<std::string>& choices, const std::string& remembered,
                                      const std::string& displayName);

// A pending rerun after edits: every change restarts one one-shot timer, so a burst of edits
// runs the check once, a fixed delay after its last change.
class CrossoverRerun
{
public:
    static constexpr int DelayMilliseconds = 350;

    struct Timer
    {
        virtual ~Timer() = default;
        virtual void StartOnce(int milliseconds) = 0;
        virtual void Stop() = 0;
    };

    explicit CrossoverRerun(Timer& timer) : timer(timer) {}

    void GenomeChanged();
    // Called at the start of every run.
    void RunStarted();
    bool IsStale() const { return stale; }

private:
    Timer& timer;
    bool stale = false;
};
