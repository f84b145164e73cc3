#pragma once

#include <functional>
#include <string>
#include <vector>

// How the cover page finds the two genomes of a comparison or a crossover check: from the
// selected genomes, the window's own genome and, for what is missing, file dialogs.

enum class PairTool
{
    Compare,
    Crossover,
};

struct PairToolTexts
{
    // One selected genome and no window genome: the dialog for the partner.
    const char* partnerTitle;
    // Nothing selected, a window genome: the dialog for the genome it is paired with.
    const char* withWindowTitle;
    // Nothing selected and no window genome: the two dialogs in turn.
    const char* firstTitle;
    const char* secondTitle;
    const char* sameFileMessage;
    const char* failureMessage;
};
const PairToolTexts& TextsOf(PairTool tool);

struct SelectedGenome
{
    std::string path;
    // The genome file of a creature living in a running game.
    bool live = false;

    bool operator==(const SelectedGenome&) const = default;
};

struct PairFileRequest
{
    std::string title;
    // The dialog starts in the Genetics folder of the window genome's game when no folder was
    // chosen before.
    bool startInWindowGame = false;
};

struct PairDecision
{
    enum class Action
    {
        Cancelled,
        // "Error" with the failure message.
        ShowFailure,
        // "Same File Selected" with the same-file message.
        ShowSameFile,
        // The tool runs on the window's genome and `second`.
        RunWithWindow,
        RunPair,
    };
    Action action = Action::Cancelled;
    SelectedGenome first;
    SelectedGenome second;
    std::string message;
};

// chooseFile shows one file dialog and gives the chosen path, empty when cancelled; it also
// remembers the chosen folder, so a second dialog starts where the first ended.
PairDecision DecideGenomePair(PairTool tool, const std::vector<SelectedGenome>& selected,
                              bool windowHasGenome,
                              const std::function<std::string(const PairFileRequest&)>& chooseFile);
