/*
 * Tells how many subtypes a gene type has in each generation, by a table indexed with the type.
 */
#include "model/GameVersion.h"

#include <array>

namespace
{

template <std::size_t N> int CountFor(const std::array<int, N>& counts, std::uint8_t geneType)
{
    return geneType < N ? counts[geneType] : 0;
}

} // namespace

int C1GameVersion::GetSubtypeCount(std::uint8_t geneType) const
{
    // Type 1 gives 5; type 3 is past the end and gives 0.
    return CountFor(std::array{1, 5, 7}, geneType);
}

int C2GameVersion::GetSubtypeCount(std::uint8_t geneType) const
{
    return CountFor(std::array{2, 5, 8, 1}, geneType);
}

int C3GameVersion::GetSubtypeCount(std::uint8_t geneType) const
{
    return CountFor(std::array{3, 6, 9, 1}, geneType);
}
