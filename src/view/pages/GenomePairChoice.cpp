/*
 * Settles which two genomes a comparison or crossover check runs on, or why it cannot run.
 * DecideGenomePair takes what is already selected, then the window's genome, and asks through
 * chooseFile only for what is still lacking. Two paths pass through CheckPair, a partner for the
 * window's genome through WithWindow, and both answer with a PairDecision. Nothing is kept between
 * calls except the constant texts.
 */
#include "view/pages/GenomePairChoice.h"

namespace
{

PairDecision Show(PairDecision::Action action, const char* message)
{
    PairDecision decision;
    decision.action = action;
    decision.message = message;
    return decision;
}

PairDecision CheckPair(const PairToolTexts& texts, const SelectedGenome& first, const SelectedGenome& second)
{
    // The empty test comes first, because two empty paths are also equal and would otherwise be
    // reported as the same file.
    if (first.path.empty() || second.path.empty())
        return Show(PairDecision::Action::ShowFailure, texts.failureMessage);
    // Exact text: the same file spelled in another case is two files on this system.
    if (first.path == second.path)
        return Show(PairDecision::Action::ShowSameFile, texts.sameFileMessage);
    PairDecision decision;
    decision.action = PairDecision::Action::RunPair;
    decision.first = first;
    decision.second = second;
    return decision;
}

PairDecision WithWindow(const PairToolTexts& texts, const SelectedGenome& partner)
{
    if (partner.path.empty())
        return Show(PairDecision::Action::ShowFailure, texts.failureMessage);
    // first stays empty: the window's genome is not passed in here, and the action alone says that
    // it is the other half.
    PairDecision decision;
    decision.action = PairDecision::Action::RunWithWindow;
    decision.second = partner;
    return decision;
}

} // namespace

const PairToolTexts& TextsOf(PairTool tool)
{
    // These are filled by position, so their order must follow the members of PairToolTexts.
    static const PairToolTexts compare = {
        "Choose second genome to compare with",
        "Choose genome to compare with",
        "Choose first genome to compare",
        "Choose second genome to compare",
        "Cannot compare a genome with itself. Please select different genomes.",
        "Failed to determine files to compare",
    };
    static const PairToolTexts crossover = {
        "Choose genome to check crossover against",
        "Choose partner genome for crossover check",
        "Choose the first genome for the crossover check",
        "Choose partner genome for crossover check",
        "Choose two different genomes for the crossover check.",
        "Failed to determine files to check",
    };
    return tool == PairTool::Compare ? compare : crossover;
}

PairDecision DecideGenomePair(PairTool tool, const std::vector<SelectedGenome>& selected,
                              bool windowHasGenome,
                              const std::function<std::string(const PairFileRequest&)>& chooseFile)
{
    const PairToolTexts& texts = TextsOf(tool);
    // With three or more selected, the first two are used and the rest are ignored; the window's
    // genome plays no part.
    if (selected.size() >= 2)
        return CheckPair(texts, selected[0], selected[1]);
    if (selected.size() == 1)
    {
        if (windowHasGenome)
            return WithWindow(texts, selected[0]);
        const std::string partner = chooseFile({texts.partnerTitle, false});
        if (partner.empty())
            return {};
        return CheckPair(texts, selected[0], {partner, false});
    }
    if (windowHasGenome)
    {
        const std::string partner = chooseFile({texts.withWindowTitle, true});
        if (partner.empty())
            return {};
        return WithWindow(texts, {partner, false});
    }
    const std::string first = chooseFile({texts.firstTitle, false});
    if (first.empty())
        return {};
    // Reached only once the first dialog gave a path, so cancelling the first does not open the
    // second. The empty result returned on cancelling carries the default Cancelled action.
    const std::string second = chooseFile({texts.secondTitle, false});
    if (second.empty())
        return {};
    return CheckPair(texts, {first, false}, {second, false});
}
