/*
 * Finds the genome files of the two parents a child's leading genus gene records and tells which
 * of the child's genes occur unchanged in them. FindRecordedParentFiles turns the recorded
 * monikers into paths and reads no genome; MatchParentGenes takes the genomes already loaded. It
 * indexes each parent by serialized gene, then looks every child gene up in both indexes. The
 * remaining functions turn the rows and counts into text and map between pixels and the bands of a
 * strip. The functions keep no state between calls.
 */
#include "view/crossover/ParentMatching.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <system_error>

#include "model/Gene.h"
#include "model/Genome.h"
#include "model/GenomeWriter.h"
#include "model/genes/GenusGene.h"
#include "utils/AsciiText.h"
#include "utils/TextEncoding.h"
#include "view/crossover/CrossoverSide.h"

namespace fs = std::filesystem;

namespace
{
// The longest file name the file systems take, in bytes.
constexpr std::size_t MaximumFileNameBytes = 255;
// Offset into the serialized gene, counted from 0, that GeneMatchKey clears.
constexpr std::size_t GenerationByte = 7;

// Type and subtype are tested before the cast, and the cast still gives null when the object is of
// another class, so callers have to test the result.
const GenusGene* LeadingGenus(const Genome& genome)
{
    if (genome.GetGeneCount() == 0)
        return nullptr;
    const Gene* first = genome.GetGene(0);
    if (first->GetType() != 2 || first->GetSubtype() != 1)
        return nullptr;
    return dynamic_cast<const GenusGene*>(first);
}

// Gene 0 is read without a count check, so position has to be a valid index; both callers pass one
// from a loop over the gene count. A genus gene further on is no header and is matched like other
// genes.
bool IsParentageHeader(const Genome& genome, std::size_t position)
{
    if (position != 0)
        return false;
    const Gene* gene = genome.GetGene(0);
    return gene->GetType() == 2 && gene->GetSubtype() == 1;
}

bool SameFile(const std::string& a, const std::string& b)
{
    std::error_code error;
    // This recognises one file behind two spellings or a link, but needs the files to exist.
    // Otherwise the normalized absolute paths decide, so "a/../b.gen" and "b.gen" still count as
    // the same.
    if (fs::equivalent(a, b, error))
        return true;
    const fs::path left = fs::absolute(a, error).lexically_normal();
    const fs::path right = fs::absolute(b, error).lexically_normal();
    return left == right;
}

bool IsRegularFile(const std::string& path)
{
    std::error_code error;
    return fs::is_regular_file(path, error);
}

// The candidates are tried in the order they are added: the child's folder, the Genetics folder,
// then the open windows. The first regular file wins, so a copy beside the child hides one in the
// Genetics folder.
std::string FindParent(const std::string& moniker, const ParentSearch& search)
{
    if (!IsUsableMoniker(moniker))
        return std::string();
    const std::string fileName = moniker + ".gen";
    std::vector<std::string> candidates;
    if (!search.childPath.empty())
        candidates.push_back((fs::path(search.childPath).parent_path() / fileName).string());
    if (!search.geneticsFolder.empty())
        candidates.push_back((fs::path(search.geneticsFolder) / fileName).string());
    // Open files are compared by name without regard to ASCII case, so "MUM.GEN" serves the
    // moniker "mum" and is returned in its own spelling.
    for (const std::string& open : search.openWindowPaths)
    {
        const fs::path path(open);
        if (ToLowerAscii(path.extension().string()) == ".gen" &&
            ToLowerAscii(path.stem().string()) == ToLowerAscii(moniker))
            candidates.push_back(open);
    }
    for (const std::string& candidate : candidates)
    {
        // A child may bear the name of its recorded parent. Skipping only this candidate lets a
        // file of the same name in another folder still be found.
        if (!search.childPath.empty() && SameFile(candidate, search.childPath))
            continue;
        if (IsRegularFile(candidate))
            return candidate;
    }
    return std::string();
}

using ParentIndex = std::map<ByteVector, std::vector<std::uint64_t>>;

// Positions are added in ascending order, and identical genes share one key, which is how a match
// becomes ambiguous. Both parents are serialized for the child's version, or equal genes could
// give different keys.
ParentIndex IndexParent(const Genome& parent, const GameVersion* version)
{
    ParentIndex index;
    for (std::size_t j = 0; j < parent.GetGeneCount(); ++j)
        if (!IsParentageHeader(parent, j))
            index[GeneMatchKey(*parent.GetGene(j), version)].push_back(j);
    return index;
}

// The reference points into the index or to the static empty list, so it must not outlive the
// index.
const std::vector<std::uint64_t>& Lookup(const ParentIndex& index, const ByteVector& key)
{
    static const std::vector<std::uint64_t> none;
    const auto found = index.find(key);
    return found == index.end() ? none : found->second;
}
} // namespace

bool IsUsableMoniker(const std::string& moniker)
{
    // The 4 is the length of ".gen", which leaves at most 251 bytes for the moniker.
    if (moniker.empty() || moniker == "." || moniker == ".." || !IsValidUtf8(moniker) ||
        moniker.size() + 4 > MaximumFileNameBytes)
        return false;
    // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed and be
    // refused as control bytes.
    return std::none_of(
        moniker.begin(), moniker.end(),
        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == '/' || c == ':' || c == '\\'; });
}

std::array<std::string, 2> FindRecordedParentFiles(const Genome* child, const ParentSearch& search)
{
    std::array<std::string, 2> paths;
    if (!child || !child->GetGameVersion())
        return paths;
    const GenusGene* genus = LeadingGenus(*child);
    if (!genus || !genus->IsValid())
        return paths;
    paths[0] = FindParent(genus->GetMum(), search);
    paths[1] = FindParent(genus->GetDad(), search);
    return paths;
}

ByteVector GeneMatchKey(const Gene& gene, const GameVersion* version)
{
    ByteVector key = SerializeGeneDNA(gene, version);
    // A key of 7 bytes or fewer has no such byte and stays as it is.
    if (key.size() > GenerationByte)
        key[GenerationByte] = 0;
    return key;
}

ParentMatches MatchParentGenes(const Genome& child, const Genome& mother, const Genome& father)
{
    const GameVersion* version = child.GetGameVersion();
    const ParentIndex motherIndex = IndexParent(mother, version);
    const ParentIndex fatherIndex = IndexParent(father, version);
    ParentMatches matches;
    matches.rows.reserve(child.GetGeneCount());
    for (std::size_t j = 0; j < child.GetGeneCount(); ++j)
    {
        const ByteVector key = GeneMatchKey(*child.GetGene(j), version);
        ParentMatchRow row;
        row.motherPositions = Lookup(motherIndex, key);
        row.fatherPositions = Lookup(fatherIndex, key);
        const bool fromMother = !row.motherPositions.empty();
        const bool fromFather = !row.fatherPositions.empty();
        // The header test comes first, so the child's leading genus gene is never counted as
        // inherited. The parents' headers are not in the indexes either.
        row.kind = IsParentageHeader(child, j) ? MatchParentageHeader
                   : fromMother && fromFather  ? MatchFromBoth
                   : fromMother                ? MatchFromMother
                   : fromFather                ? MatchFromFather
                                               : MatchNoExact;
        // The enum values double as indexes into counts, so each row is counted once and the
        // counts add up to the number of rows.
        ++matches.counts[static_cast<std::size_t>(row.kind)];
        matches.rows.push_back(std::move(row));
    }
    return matches;
}

std::string FormatParentPositions(const std::vector<std::uint64_t>& positions)
{
    if (positions.empty())
        return "--";
    std::string text;
    for (const std::uint64_t position : positions)
        text += (text.empty() ? "#" : ", #") + std::to_string(position);
    return positions.size() > 1 ? text + " (ambiguous)" : text;
}

// The parentage header is left out, so the four numbers can add up to one less than the child's
// gene count.
std::string FormatParentMatchSummary(const std::array<std::uint64_t, 5>& counts)
{
    return "Mother: " + std::to_string(counts[MatchFromMother]) +
           "   Father: " + std::to_string(counts[MatchFromFather]) +
           "   Both: " + std::to_string(counts[MatchFromBoth]) +
           "   No exact match: " + std::to_string(counts[MatchNoExact]);
}

std::string FormatParentLoadFailure(const std::string& path, const std::string& readerError)
{
    return "The parent file could not be loaded as the child's genome version:\n" + path + "\n" + readerError;
}

std::size_t ParentBandAt(int x, int width, std::size_t bands)
{
    if (bands == 0 || width < 1)
        return bands;
    // With 4 bands over 200 pixels, x = 50 gives 50 * 4 / 200 = band 1, x = -5 is taken as 0, and
    // x = 250 gives 5, cut to band 3.
    const auto clampedX = static_cast<std::uint64_t>(std::max(x, 0));
    return std::min<std::size_t>(
        static_cast<std::size_t>(clampedX * bands / static_cast<std::uint64_t>(width)), bands - 1);
}

int ParentBandStart(std::size_t band, int width, std::size_t bands)
{
    if (bands == 0)
        return 0;
    // The product is formed in 64 bits so that it cannot overflow an int. Four bands over 10
    // pixels start at 0, 2, 5 and 7, and passing band 4 gives 10, the end of the last band.
    return static_cast<int>(static_cast<std::int64_t>(band) * width / static_cast<std::int64_t>(bands));
}

std::string DescribeParentVersionMismatch(int parentVersion, int childVersion)
{
    return "The file is from " + DescribeDnaVersion(parentVersion) + "; the child is from " +
           DescribeDnaVersion(childVersion) + ".";
}
