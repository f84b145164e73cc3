#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "utils/Bytes.h"
#include "view/crossover/CrossoverColours.h"

class Gene;
class GameVersion;
class Genome;

// Where each gene of a child genome could have come from, found by comparing it with the genome
// files of the parents its leading genus gene records.

enum ParentMatchKind : int
{
    MatchFromMother = 0,
    MatchFromFather = 1,
    MatchFromBoth = 2,
    MatchNoExact = 3,
    MatchParentageHeader = 4
};

inline constexpr std::array<const char*, 5> MatchKindLabels{"Mother", "Father", "Both", "No exact match",
                                                            "Parentage header"};
inline constexpr std::array<RgbColour, 5> MatchKindColours{RgbColour{62, 116, 188}, RgbColour{177, 85, 37},
                                                           RgbColour{92, 143, 80}, RgbColour{127, 127, 127},
                                                           RgbColour{184, 167, 113}};

// Where the parent files are looked for, besides the child's own folder.
struct ParentSearch
{
    // The child's file; empty for an untitled genome.
    std::string childPath;
    // The Genetics folder of the child's game; may be empty.
    std::string geneticsFolder;
    // The genome files of the open main windows, in the application's order.
    std::vector<std::string> openWindowPaths;
};

// Whether a recorded moniker can name a file: not empty, "." or "..", no control byte, no '/',
// '\' or ':', valid UTF-8 and short enough for a file name with ".gen".
bool IsUsableMoniker(const std::string& moniker);
// Mother first, father second; an empty path for a parent not found. The child's own file is
// never taken for a parent.
std::array<std::string, 2> FindRecordedParentFiles(const Genome* child, const ParentSearch& search);

// The gene's DNA for the child's version with the duplication generation byte zeroed.
ByteVector GeneMatchKey(const Gene& gene, const GameVersion* version);

struct ParentMatchRow
{
    ParentMatchKind kind = MatchNoExact;
    std::vector<std::uint64_t> motherPositions;
    std::vector<std::uint64_t> fatherPositions;
};

struct ParentMatches
{
    std::vector<ParentMatchRow> rows;
    std::array<std::uint64_t, 5> counts{};
};

ParentMatches MatchParentGenes(const Genome& child, const Genome& mother, const Genome& father);

// "#3, #7 (ambiguous)", "--" for none.
std::string FormatParentPositions(const std::vector<std::uint64_t>& positions);
std::string FormatParentMatchSummary(const std::array<std::uint64_t, 5>& counts);
std::string FormatParentLoadFailure(const std::string& path, const std::string& readerError);

// The band of a strip of n bands under x, clamped to the last; n when there is none.
std::size_t ParentBandAt(int x, int width, std::size_t bands);
// Where band i of n starts across the width; band i ends where band i + 1 starts.
int ParentBandStart(std::size_t band, int width, std::size_t bands);
// What a parent of another game is told apart by: both games named.
std::string DescribeParentVersionMismatch(int parentVersion, int childVersion);
