/*
 * Stamps a new snippet with its UTC creation time and takes over gene lists, counting them as they
 * arrive.
 */
#include "model/GeneSnippet.h"

#include <chrono>
#include <ctime>

GeneSnippet::GeneSnippet()
{
    created = CurrentUtcTimestamp();
}

void GeneSnippet::SetGenes(std::vector<std::unique_ptr<Gene>>& newGenes)
{
    genes = std::move(newGenes);
    newGenes.clear();
    // Null entries are counted as well.
    geneCount = genes.size();
}

std::string CurrentUtcTimestamp()
{
    const std::time_t now = std::chrono::system_clock::to_time_t(
        std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()));
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    char text[32];
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return std::string(text, length);
}
