/*
 * Builds the wording and slider settings for mutating a genome from plain numbers and a
 * MutationContext. MutationEstimateText turns a null or failed context into a message; otherwise
 * it counts the genes and hands the figures to ExpectedChangesSentence, which formats them through
 * GeneWord and FixedText. Slider setup and help texts depend on the game number alone, with 2 as
 * the special case and other numbers sharing one answer. Nothing is kept between calls.
 */
#include "view/dialogs/MutationDialogTexts.h"

#include <array>
#include <charconv>

#include "model/MutationContext.h"

namespace
{

std::string GeneWord(std::size_t count)
{
    return count == 1 ? "gene" : "genes";
}

// Fixed-point without the process locale.
std::string FixedText(double value, int precision)
{
    std::array<char, 64> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::fixed, precision);
    // A result longer than the 64 characters makes to_chars report an error, which gives an empty
    // string instead of a cut number.
    return error == std::errc() ? std::string(buffer.data(), end) : std::string();
}

} // namespace

const char* const Creatures1MutationExplanation =
    "Creatures 1 has no chance or degree of mutation. When it breeds, a mutable gene's switch-on time and "
    "each codon after its flags mutate at a chance of 21 in 32768, flipping one bit, most often the lowest.";

MutationSliderSetup MutationSlidersFor(int gameNumber)
{
    // Start times maximum gives the first position: 127 of 255 here, 500 of 1000 (50 percent)
    // below.
    if (gameNumber == 2)
        return {255, false, 127.0f / 255.0f};
    return {1000, true, 0.5f};
}

std::string MutationSeverityWord(float degree)
{
    // The tests run upward and the first match wins, so each one only needs its upper bound: 0.4f
    // fails the first two and is "Medium".
    if (degree < 0.2f)
        return "Very Mild";
    if (degree < 0.4f)
        return "Mild";
    if (degree < 0.6f)
        return "Medium";
    if (degree < 0.8f)
        return "Severe";
    return "Very Severe";
}

std::string MutationEstimateText(const MutationContext* context, const MutationParameters& parameters,
                                 bool fromSavedFile)
{
    if (!context)
        return fromSavedFile ? "The saved file didn't load" : "No genome loaded";
    // The context has to be non-null before its error is read, and a context with an error is
    // never asked for counts.
    if (!context->error.empty())
        return "Brannock could not prepare the genome for mutation.\n\n" + context->error;
    const std::string suffix = fromSavedFile ? "\n(based on the saved file)" : "";
    std::size_t mutableCount = 0;
    // This call also fills mutableCount, so it must come before the zero test. The returned total
    // counts selected genes whether they can mutate or not.
    const std::size_t selected = context->CountSelectedGenes(parameters, &mutableCount);
    if (mutableCount == 0)
        return "No genes can mutate (0 of " + std::to_string(selected) + ")." + suffix;
    return ExpectedChangesSentence(mutableCount, context->EstimateCodonChanges(parameters)) + suffix;
}

std::string ExpectedChangesSentence(std::size_t mutableCount, double estimate)
{
    // The decimals are chosen before rounding, so 9.996 still gets two and reads "10.00", while
    // 12.4 reads "12".
    return "Across " + std::to_string(mutableCount) + " mutable " + GeneWord(mutableCount) +
           ", expect about " + FixedText(estimate, estimate < 10.0 ? 2 : 0) + " codon changes.";
}

std::string SelectedGenesChoiceLabel(std::size_t selectedCount)
{
    if (selectedCount == 0)
        return "Selected genes (none selected)";
    return "Selected genes (" + std::to_string(selectedCount) + " " + GeneWord(selectedCount) + ")";
}

std::string MutationPreviewSummary(int totalMutations, int genesAffected, std::size_t selectedCount)
{
    if (totalMutations <= 0)
        return "This run produced no mutations. Try Again runs another simulation with the same settings.";
    return "Total mutations: " + std::to_string(totalMutations) +
           (totalMutations == 1 ? " codon" : " codons") +
           "\nGenes affected: " + std::to_string(genesAffected) + " of " + std::to_string(selectedCount);
}

std::string ChanceHelpText(int gameNumber)
{
    if (gameNumber == 2)
        return "The parents' chance-of-mutation locus. Higher values mean more mutations. A new creature's "
               "locus "
               "starts at 127, and NEW: GENE uses 0.";
    return "The parents' chance of mutation. Higher values mean more mutations. Vanilla Engine rounds chance "
           "and "
           "degree to the original engine's 0-255 parameters.";
}

std::string DegreeHelpText(int gameNumber)
{
    // The std::string around the choice is needed because two character pointers can't be joined
    // with +.
    return std::string(gameNumber == 2 ? "The parents' degree-of-mutation locus. "
                                       : "The parents' degree of mutation. ") +
           "Higher = more dramatic mutations (larger bit changes). Lower = subtler mutations (smaller bit "
           "changes).";
}
