#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/Gene.h"

// A gene's caption and annotation as a snippet keeps them.
struct SnippetCaption
{
    std::string caption;
    std::string annotation;
};

// Genes saved together with what describes them, as they travel through the gene library.
struct GeneSnippet
{
    std::string name;
    // The short name of the genes' generation ("C1", "C2", "C3") or any name the registry knows.
    std::string gameVersion;
    // Entry i belongs to gene i; the list may be shorter than the genes.
    std::vector<SnippetCaption> captions;
    // In snippet order; an entry may be empty.
    std::vector<std::unique_ptr<Gene>> genes;
};
