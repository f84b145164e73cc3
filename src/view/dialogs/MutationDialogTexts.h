#pragma once

#include <cstddef>
#include <string>

struct MutationContext;
struct MutationParameters;

// What the Mutate Genome dialog and the mutation preview show, worked out without the toolkit.

// How the dialog's chance and degree rows run for a generation (1, 2 or 3).
struct MutationSliderSetup
{
    int maximum = 1000;
    // Shown as a percentage of the maximum; else as the plain value.
    bool percent = true;
    // Where chance and degree start, 0 to 1.
    float start = 0.5f;
};
MutationSliderSetup MutationSlidersFor(int gameNumber);

// "Very Mild" to "Very Severe"; each bound belongs to the word above it.
std::string MutationSeverityWord(float degree);

// The estimated impact of one run: the context is the one the dialog estimates from (null when it
// has none); fromSavedFile says the saved-genome option is on.
std::string MutationEstimateText(const MutationContext* context, const MutationParameters& parameters,
                                 bool fromSavedFile);

// Two decimals below 10, none from there on.
std::string ExpectedChangesSentence(std::size_t mutableCount, double estimate);

// The "Selected genes" choice with the size of the gene list's selection.
std::string SelectedGenesChoiceLabel(std::size_t selectedCount);

// The preview's results text.
std::string MutationPreviewSummary(int totalMutations, int genesAffected, std::size_t selectedCount);

std::string ChanceHelpText(int gameNumber);
std::string DegreeHelpText(int gameNumber);
extern const char* const Creatures1MutationExplanation;
