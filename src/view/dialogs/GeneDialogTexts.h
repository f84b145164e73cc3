#pragma once

#include <cstddef>
#include <string>
#include <vector>

class Gene;

// The texts of the gene dialog framework, worked out from plain values. All texts are UTF-8.

// What a dialog title is made of.
struct DialogTitleParts
{
    static constexpr std::size_t NoPosition = static_cast<std::size_t>(-1);

    // 0 or less, or no main window: no "[n] " part.
    int windowNumber = 0;
    bool isNewGene = false;
    // Above 0 makes the title a batch title.
    std::size_t batchGeneCount = 0;
    std::size_t genePosition = NoPosition;
    std::string geneName;
    std::string geneTypeLabel;
};

// "[1] (#5) 0003 Brain Lobe (Brain: Lobe)", "[1] NEW - 0004 Pose (Creature: Pose)",
// "[1] Batch Edit 3 Genes - Biochemistry: Receptor"; the type word only stands in for an
// otherwise empty title ("NEW - Appearance").
std::string FormatDialogTitle(const DialogTitleParts& parts, const std::string& typeWord);

// The banner of a batch dialog: "Batch Editing 3 Genes".
std::string FormatBatchBannerTitle(std::size_t geneCount);
// "Editing genes: 5, 1, 10" from positions counted from 0, in the given order; at most twenty
// numbers, then ", ... (n more)".
std::string FormatBatchGeneList(const std::vector<std::size_t>& positions);

// The question before a batch edit closes open editors; count is at least 1.
std::string FormatOpenEditorsQuestion(std::size_t openEditors);

// The window title of a gene type's help window: "Brain Lobe Help (C3)".
std::string FormatGeneHelpTitle(const std::string& typeName, const std::string& versionShortName);

// The message of a field definition that is missing.
std::string FormatMissingFieldMessage(const std::string& fieldKey, const std::string& geneClassName);

// "The Genus editor is not available yet." for a gene type whose dialog has not landed.
std::string FormatEditorNotAvailable(const Gene& gene);

// "Gene Field Unavailable".
extern const char* const MissingFieldCaption;
