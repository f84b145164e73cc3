#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/SVRuleNotesManager.h"

class Gene;
class Genome;

// One rule's notes as the rule-notes store keeps them.
using ClipboardRuleNote = RuleNoteRecord;

// Genes on their way between genomes, windows and running copies: the genes with their texts by
// clipboard index, and a copy of the genome they came from for the paste's dependency check.
struct ClipboardGeneData
{
    ClipboardGeneData();
    ~ClipboardGeneData();
    ClipboardGeneData(ClipboardGeneData&&) noexcept;
    ClipboardGeneData& operator=(ClipboardGeneData&&) noexcept;

    void Clear();
    // Refills this record with clones of the genes at the positions (in list order; positions
    // outside the genome or without a gene are skipped) and a copy of the whole genome.
    void CaptureSelection(const std::vector<std::uint64_t>& positions, const Genome* genome, bool cut);

    std::vector<std::unique_ptr<Gene>> genes;
    std::map<std::uint64_t, std::string> captions;
    std::map<std::uint64_t, std::string> annotations;
    std::map<std::uint64_t, std::vector<ClipboardRuleNote>> ruleNotes;
    std::unique_ptr<Genome> sourceGenome;
    bool isCut = false;
};

inline constexpr std::string_view GeneClipboardMagic = "VQCLIP:1.1\n";
// Clipboard text and drops come from other programs: a larger payload is refused unread.
inline constexpr std::size_t GeneClipboardTextLimit = 16 * 1024 * 1024;

std::string FormatGeneClipboardText(const ClipboardGeneData& data);

// Empties out and rebuilds it from the text; true when at least one gene was rebuilt. A text that
// lacks the magic line is refused with no problem text; one that has it but is malformed (too
// large, a number that does not read or is out of bounds, a DNA version that would change after
// genes were read) is refused with a problem text saying why. A gene block that does not read, or
// whose image holds the header of another gene type, is dropped on its own.
bool ParseGeneClipboardText(const std::string& text, ClipboardGeneData& out, std::string* problem = nullptr);

// Whether the text starts with the magic line and its line feed.
bool HasGeneClipboardMagic(std::string_view text);
