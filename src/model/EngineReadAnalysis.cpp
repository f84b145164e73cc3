// The engine-read analysis and the Genome operations that run it.
#include "model/EngineReadAnalysis.h"

#include <algorithm>
#include <map>
#include <string_view>

#include "model/GameVersion.h"
#include "model/GeneTypes.h"
#include "model/Genome.h"
#include "model/SavedGenomeAnalysis.h"
#include "model/TargetGame.h"
#include "model/genes/FacialExpressionGene.h"

namespace
{

// Three bytes before the pairs plus the eight pair bytes; of those three only the first, the
// expression, is checked here.
constexpr std::size_t ExpressionBodySize = 11;
constexpr std::size_t PairBytesOffset = 3;
// Drive bytes above this are None or past Comfort.
constexpr std::uint8_t LastReadDrive = 14;
constexpr std::uint8_t LargestAmount = 248;

bool IsReadDrive(std::uint8_t value)
{
    return value <= LastReadDrive;
}

// Amounts past the top of the range count as the excess when two readings are compared.
int CountedAmount(std::uint8_t value)
{
    // Past 248 the count starts again at 0: 249 counts as 0 and 255 as 6.
    return value > LargestAmount ? value - (LargestAmount + 1) : value;
}

// A gene shorter than its full body runs on into the next gene, the end marker or the trailing
// bytes, as all of them stand in the image; past the image's end the bytes read as 0.
std::uint8_t ByteAt(const ByteVector& image, std::size_t offset)
{
    return offset < image.size() ? image[offset] : 0;
}

std::string ExpressionRecordText(TargetGame target, std::string_view readName)
{
    return std::string(GetTargetGameName(target)) + std::string(GetTargetGameReadVerb(target)) + " this as " +
           std::string(readName);
}

// Adds a record when the expression lies beyond the target's name list, wrapping it by the size of
// the list: with six names 9 reads as 3, while with twelve it is in range and adds nothing. The
// size is the divisor, so the list must not be empty.
void CheckExpression(std::vector<GeneticError>& records, std::uint8_t expression, TargetGame target)
{
    const auto names = GetFacialExpressionNames(static_cast<std::int32_t>(target));
    const int count = static_cast<int>(names.size());
    if (expression < count)
        return;
    const int read = expression % count;
    const std::string_view readName = names[static_cast<std::size_t>(read)];
    GeneticError record;
    record.fieldName = "Expression";
    record.storedValue = expression;
    record.readValue = read;
    record.minValue = 0;
    record.maxValue = count - 1;
    record.engineNote = ExpressionRecordText(target, readName);
    record.description = "Expression: " + std::to_string(expression) + " read as " + std::to_string(read) +
                         " (" + std::string(readName) + ") by " + std::string(GetTargetGameName(target)) +
                         " (valid: 0-" + std::to_string(count - 1) + ")";
    records.push_back(record);
}

// Creatures Adventures takes a pair's amount only when its drive is one it reads, and otherwise
// moves on by one byte, so the pairs after such a drive come from shifted offsets.
void CheckAdventuresPairs(std::vector<GeneticError>& records, const ExpressionPairBytes& b)
{
    // Both maps go from drive to amount, so what is compared is the effect of the pairs, not their
    // order; a drive named twice keeps its last amount.
    std::map<int, int> paired;
    for (std::size_t k = 0; k < 4; ++k)
    {
        if (IsReadDrive(b[2 * k]))
            paired[b[2 * k]] = CountedAmount(b[2 * k + 1]);
    }

    struct Entry
    {
        std::size_t offset;
        bool isDrive;
    };
    std::array<Entry, 4> entries{};
    std::map<int, int> adventures;
    std::size_t q = 0;
    // q is at most 6 when the fourth entry is read, so b[q + 1] stays inside the eight bytes. For
    // 255, 10, 3, 50, 4, 60, 5, 70 the entries start at 0, 1, 3 and 4: skipping the 255 makes 10 a
    // drive with amount 3, then 50 is skipped and drive 4 gets 60.
    for (Entry& entry : entries)
    {
        entry = {q, IsReadDrive(b[q])};
        if (entry.isDrive)
        {
            adventures[b[q]] = CountedAmount(b[q + 1]);
            q += 2;
        }
        else
        {
            q += 1;
        }
    }
    // Skipping has no effect when, say, only the fourth drive is None, since no pair follows it.
    if (paired == adventures)
        return;

    // The readings can only differ when some entry is not a drive.
    std::string noneSentence;
    // Entries advance by two until the first one that is no drive, so its offset is even and its
    // label comes out as "Drive n".
    for (const Entry& entry : entries)
    {
        if (!entry.isDrive)
        {
            noneSentence = GetExpressionSlotLabel(entry.offset) + " is None or past Comfort";
            break;
        }
    }
    // With the bytes of the example above, the second pair stores drive 3 and amount 50, but the
    // game takes 10 from offset 1 as the drive and 3 from offset 2 as the amount.
    for (std::size_t w = 0; w < entries.size(); ++w)
    {
        const std::size_t read = entries[w].offset;
        const std::size_t pairedOffset = 2 * w;
        if (read == pairedOffset)
            continue;
        if (b[read] != b[pairedOffset])
        {
            AddSlotReadIssue(records, b, pairedOffset, read,
                             noneSentence + ", so Creatures Adventures reads " +
                                 GetExpressionSlotLabel(read) + " as this drive",
                             LastReadDrive);
        }
        // An entry that is no drive has no amount read for it, so only its drive byte can be
        // reported.
        if (entries[w].isDrive && b[read + 1] != b[pairedOffset + 1])
        {
            AddSlotReadIssue(records, b, pairedOffset + 1, read + 1,
                             "Creatures Adventures reads " + GetExpressionSlotLabel(read + 1) +
                                 " as this amount",
                             LargestAmount);
        }
    }
}

} // namespace

std::string GetExpressionSlotLabel(std::uint64_t pairOffset)
{
    return std::string(pairOffset % 2 == 0 ? "Drive " : "Amount ") + std::to_string(pairOffset / 2 + 1);
}

void AddSlotReadIssue(std::vector<GeneticError>& records, const ExpressionPairBytes& pairBytes,
                      std::size_t pairedOffset, std::size_t readOffset, const std::string& message,
                      std::int32_t largestValue)
{
    GeneticError record;
    record.fieldName = GetExpressionSlotLabel(pairedOffset);
    record.storedValue = pairBytes.at(pairedOffset);
    record.readValue = pairBytes.at(readOffset);
    record.minValue = 0;
    record.maxValue = largestValue;
    record.engineNote = message;
    record.description = record.fieldName + ": " + std::to_string(record.storedValue) + " read as " +
                         std::to_string(record.readValue) + " (" + message + ")";
    records.push_back(record);
}

// Gives up without adding anything when a gene has no source bytes, since the image needs the
// bytes of every gene in order.
void Genome::AddEngineReadIssues(GeneticErrorList& errors) const
{
    std::vector<ByteVector> geneBytes;
    geneBytes.reserve(genes.size());
    for (const auto& gene : genes)
    {
        if (!gene->GetSourceBytes())
            return;
        const auto& stored = gene->GetSourceBytes()->GetStoredBytes();
        geneBytes.emplace_back(stored.begin(), stored.end());
    }
    DescribeEngineReads(geneBytes, trailingBytes, errors);
}

// geneBytes[p] must belong to genes[p]; a differing count, or a version other than 3, adds
// nothing. The genes are joined into one image, followed by "gend" and the trailing bytes, and
// starts holds where each begins: lengths of 20 and 30 give 0 and 20, with the end marker at 50.
void Genome::DescribeEngineReads(const std::vector<ByteVector>& geneBytes, const ByteVector& trailing,
                                 GeneticErrorList& errors) const
{
    if (!gameVersion || gameVersion->GetVersionNumber() != 3 || geneBytes.size() != genes.size())
        return;

    ByteVector image;
    std::vector<std::size_t> starts;
    starts.reserve(geneBytes.size());
    for (const ByteVector& bytes : geneBytes)
    {
        starts.push_back(image.size());
        image.insert(image.end(), bytes.begin(), bytes.end());
    }
    image.insert(image.end(), {'g', 'e', 'n', 'd'});
    image.insert(image.end(), trailing.begin(), trailing.end());

    const TargetGame target = GetTargetGame();
    const std::size_t headerSize = static_cast<std::size_t>(gameVersion->GetGeneHeaderSize());
    for (std::size_t p = 0; p < genes.size(); ++p)
    {
        const Gene& gene = *genes[p];
        if (!dynamic_cast<const FacialExpressionGene*>(&gene))
            continue;
        std::array<std::uint8_t, ExpressionBodySize> body{};
        for (std::size_t i = 0; i < body.size(); ++i)
            body[i] = ByteAt(image, starts[p] + headerSize + i);

        std::vector<GeneticError> records;
        CheckExpression(records, body[0], target);
        if (target == TargetGame::CreaturesAdventures)
        {
            ExpressionPairBytes pairBytes{};
            std::copy(body.begin() + PairBytesOffset, body.end(), pairBytes.begin());
            CheckAdventuresPairs(records, pairBytes);
        }
        for (GeneticError& record : records)
        {
            record.isEngineReadIssue = true;
            errors.Add(p, std::string(GetGeneCategoryName(gene.GetType())), gene.GetShortTypeName(), record);
        }
    }
}

// The body names the free function with a leading ::, as the plain name would find this member
// instead.
void Genome::AnalyseSavedGenome(GeneticErrorList& errors) const
{
    ::AnalyseSavedGenome(*this, errors);
}
