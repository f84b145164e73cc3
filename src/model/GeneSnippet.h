#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/Gene.h"
#include "model/SVRuleNotesManager.h"

struct ClipboardGeneData;

// A gene's caption and annotation as a snippet keeps them.
struct SnippetCaption
{
    std::string caption;
    std::string annotation;

    bool operator==(const SnippetCaption&) const = default;
};

// What describes a snippet's genes, without the genes: what the library keeps of every file.
struct SnippetMetadata
{
    std::string name;
    std::string description;
    // In the order given; neither sorted nor made unique.
    std::vector<std::string> tags;
    // "%Y-%m-%dT%H:%M:%SZ" in UTC.
    std::string created;
    std::string author;
    std::uint64_t geneCount = 0;
    // The short name of the genes' generation ("C1", "C2", "C3") or any name the registry knows.
    std::string gameVersion;
    // Entry i belongs to gene i; the list may be shorter than the genes.
    std::vector<SnippetCaption> captions;
    // List i holds the rule notes of gene i. Only the rule index and the notes are kept: the key's
    // type, subtype and id read back as 0.
    std::vector<std::vector<RuleNoteRecord>> ruleNotes;
};

// Genes saved together with what describes them, as they travel through the gene library.
struct GeneSnippet : SnippetMetadata
{
    // Empty, created now.
    GeneSnippet();

    // Takes the genes over (the given list is left empty) and counts them.
    void SetGenes(std::vector<std::unique_ptr<Gene>>& newGenes);
    // Copies the metadata JSON's members into the metadata fields; false with the error set when
    // the text is not a metadata object. Defined beside the JSON reader.
    bool ParseMetadata(const std::string& text);
    // Appends copies of the genes, with their captions and rule notes, when they may join the
    // collection: the generation the genes name is the collection's (the first snippet decides it)
    // and supports every gene. False with the reason, and nothing appended, otherwise. Defined
    // beside the gene clipboard.
    bool AppendToClipboardData(ClipboardGeneData& data, std::string& reason) const;

    // In snippet order; an entry may be empty.
    std::vector<std::unique_ptr<Gene>> genes;
    // Why the last write, read or parse failed; empty after a success.
    std::string error;
};

// The system clock in UTC, whole seconds, as "%Y-%m-%dT%H:%M:%SZ".
std::string CurrentUtcTimestamp();
