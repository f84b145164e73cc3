/*
 * Reads, cleans, stores and writes a pose: a number and a string whose length and permitted
 * characters depend on the genome version. Reading from DNA first tries to take the whole string
 * in one go and falls back to a loop that repairs and reports single characters. The body image
 * path takes characters unchecked, and IsValid judges them afterwards. The lookup tables are built
 * once on first use and shared by all pose genes; they derive from the same character sets that
 * the repair and the error texts use.
 */
#include "model/genes/PoseGene.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>

#include "model/GeneByteReader.h"
#include "model/GeneByteWriter.h"
#include "model/GeneticErrorList.h"

namespace
{

constexpr int FirstCharacter = 32;
constexpr int LastCharacter = 90;
// Positions from here on take any character of 32..90.
constexpr std::size_t CheckedPositions = 15;
// The length of a DNA3 pose string, the longest a generation has.
constexpr std::size_t LongestPose = 16;

// Brings a character into 32..90 by its remainder modulo 59: 97 gives 32 + 38 = 70, and 135 gives
// 32 + 17 = 49, the digit "1". The input must not be negative, as its remainder could then fall
// below the range.
int FoldCharacter(int c)
{
    if (c < FirstCharacter || c > LastCharacter)
        return FirstCharacter + c % (LastCharacter - FirstCharacter + 1);
    return c;
}

// The characters the engines take at a checked position: before DNA3 one set for all, from
// DNA3 on one for the first position, one for the second and one for the rest.
constexpr std::string_view AllowedSets[] = {"?!X0123456789", "?!X0123", "?X012345", "X0123"};

std::size_t AllowedSetIndex(int versionNumber, std::size_t position)
{
    if (versionNumber < 3)
        return 0;
    // From DNA3 on, position 0 uses set 1, position 1 uses set 2 and all later ones set 3.
    return position < 2 ? 1 + position : 3;
}

std::string_view AllowedAt(int versionNumber, std::size_t position)
{
    return AllowedSets[AllowedSetIndex(versionNumber, position)];
}

bool IsAllowedAt(int versionNumber, std::size_t position, int c)
{
    // The sets spread out into one flag per byte value, so a check is an index instead of a
    // search. The mask below keeps that index within 0..255.
    static const auto tables = []
    {
        std::array<std::array<bool, 256>, std::size(AllowedSets)> sets{};
        for (std::size_t set = 0; set < sets.size(); ++set)
        {
            for (char allowed : AllowedSets[set])
                sets[set][static_cast<unsigned char>(allowed)] = true;
        }
        return sets;
    }();
    return tables[AllowedSetIndex(versionNumber, position)][static_cast<std::size_t>(c & 0xFF)];
}

// Per position, whether the engines take each stored character there as it stands: nearly every
// character of a genome is, so a pose string is checked with one look per character.
using KeptCharacters = std::array<std::array<bool, 256>, LongestPose>;

// Characters outside 32..90 stay false at every position, since folding would change them. The
// last position is unchecked and takes the full range.
const KeptCharacters& KeptAsStored(int versionNumber)
{
    static const auto tables = []
    {
        // Before DNA3 and from DNA3 on.
        std::array<KeptCharacters, 2> kept{};
        for (std::size_t set = 0; set < kept.size(); ++set)
        {
            for (std::size_t p = 0; p < LongestPose; ++p)
            {
                for (int b = FirstCharacter; b <= LastCharacter; ++b)
                    kept[set][p][static_cast<std::size_t>(b)] =
                        p >= CheckedPositions || IsAllowedAt(set == 0 ? 2 : 3, p, b);
            }
        }
        return kept;
    }();
    return tables[versionNumber < 3 ? 0 : 1];
}

int MaxPoseNumber(int versionNumber)
{
    // Version 1 stops at 99; the others use the full byte.
    return versionNumber == 1 ? 99 : 255;
}

} // namespace

std::size_t PoseGene::GetPoseLength(int versionNumber)
{
    return versionNumber < 3 ? 15 : 16;
}

// The length is left alone. For version 3, "!!5" becomes "!XX": the first position allows "!", the
// second does not, and the third does not allow "5".
std::string PoseGene::GetAllowedCharacters(int versionNumber, const std::string& text)
{
    std::string cleaned = text;
    for (std::size_t p = 0; p < cleaned.size(); ++p)
    {
        // Fold before the set is consulted, since a folded character may turn out to be allowed.
        // The unsigned cast keeps the remainder from going negative.
        char c = static_cast<char>(FoldCharacter(static_cast<unsigned char>(cleaned[p])));
        if (p < CheckedPositions && AllowedAt(versionNumber, p).find(c) == std::string_view::npos)
            c = 'X';
        cleaned[p] = c;
    }
    return cleaned;
}

// Written out because the unique_ptr cannot be copied: the copy gets a string of its own.
PoseGene::PoseText::PoseText(const PoseText& other)
    : characters(other.characters), length(other.length),
      longText(other.longText ? std::make_unique<std::string>(*other.longText) : nullptr)
{
}

void PoseGene::PoseText::Assign(std::string_view text)
{
    // The inline characters and length go stale here, which does no harm while View prefers
    // longText.
    if (text.size() > HeldLength)
    {
        if (longText)
            longText->assign(text);
        else
            longText = std::make_unique<std::string>(text);
        return;
    }
    std::copy(text.begin(), text.end(), characters.begin());
    length = static_cast<std::uint8_t>(text.size());
    // Dropping the long string makes View return to the inline characters. It comes after the copy
    // because the text may itself be a view into that string.
    longText.reset();
}

std::string PoseGene::FitPoseString(int versionNumber) const
{
    std::string fitted(poseText.View());
    // For version 2 a 16-character pose loses its last character; for version 3 a 15-character one
    // gains an "X".
    fitted.resize(GetPoseLength(versionNumber), 'X');
    return fitted;
}

bool PoseGene::DeserializeFromGenome(GeneByteReader& reader)
{
    const int version = reader.GetVersionNumber(3);
    poseNumber = static_cast<std::uint8_t>(reader.ReadByteInRange(0, MaxPoseNumber(version), "Pose Number"));
    const std::size_t length = GetPoseLength(version);
    std::array<char, PoseText::HeldLength> read;
    // The quick path needs the full length and every character acceptable as stored. Nothing is
    // consumed until both hold, because the loop below starts over from the first character.
    if (const std::span<const std::uint8_t> stored = reader.PeekBytes(length); stored.size() == length)
    {
        const KeptCharacters& keptAt = KeptAsStored(version);
        std::size_t kept = 0;
        while (kept < length && keptAt[kept][stored[kept]])
            ++kept;
        if (kept == length)
        {
            poseText.Assign(std::string_view(reinterpret_cast<const char*>(stored.data()), length));
            reader.SkipPeekedBytes(length);
            return true;
        }
    }
    for (std::size_t p = 0; p < length; ++p)
    {
        const int raw = reader.ReadByte();
        const int folded = FoldCharacter(raw);
        // Position 15, present from DNA3 on, has no set: a folded character is noted but not
        // reported as an error.
        if (p >= CheckedPositions)
        {
            if (folded != raw)
                reader.NoteValueNotKeptAsStored();
            read[p] = static_cast<char>(folded);
            continue;
        }
        // The fold can yield an allowed character: a stored 135 is kept as "1", yet still
        // reported, because it differs from what was stored.
        const int kept = IsAllowedAt(version, p, folded) ? folded : 'X';
        if (raw == kept)
        {
            read[p] = static_cast<char>(kept);
            continue;
        }
        reader.NoteValueNotKeptAsStored();
        // The engines turn a "!" they do not accept into "X" without complaint.
        if (!(raw == '!' && kept == 'X'))
        {
            const std::string_view allowed = AllowedAt(version, p);
            GeneticError error;
            error.fieldName = "Pose Char " + std::to_string(p + 1);
            // Positions are counted from 1 in the message.
            error.storedValue = raw;
            error.readValue = kept;
            error.minValue = FirstCharacter;
            error.maxValue = LastCharacter;
            error.rangeText = std::string(allowed);
            reader.AddGeneticError(error);
        }
        read[p] = static_cast<char>(kept);
    }
    poseText.Assign(std::string_view(read.data(), length));
    return true;
}

void PoseGene::SerializeToGenome(GeneByteWriter& writer) const
{
    const int version = writer.GetVersionNumber(3);
    const std::size_t length = GetPoseLength(version);
    // One byte for the number and up to 16 for the string.
    std::array<std::uint8_t, 17> body;
    // For version 1 a number of 200 is written as 99.
    body[0] = static_cast<std::uint8_t>(std::min<int>(poseNumber, MaxPoseNumber(version)));
    const std::string_view text = poseText.View();
    // Cuts or pads as FitPoseString does, without building a string. Characters are written as
    // held, not checked against the sets.
    for (std::size_t p = 0; p < length; ++p)
        body[1 + p] = static_cast<std::uint8_t>(p < text.size() ? text[p] : 'X');
    writer.WriteBytes(std::span(body.data(), 1 + length));
}

ByteVector PoseGene::GetBodyBytes() const
{
    ByteVector body{poseNumber};
    for (char c : FitPoseString(GetGenomeVersionNumber(3)))
        body.push_back(static_cast<std::uint8_t>(c));
    return body;
}

bool PoseGene::SetBodyBytes(const ByteVector& bytes, std::size_t& position)
{
    const std::size_t length = GetPoseLength(GetGenomeVersionNumber(3));
    // The image must hold the whole pose for this gene's generation, 17 bytes from DNA3 on;
    // otherwise neither gene nor position changes.
    if (position > bytes.size() || bytes.size() - position < length + 1)
        return false;
    const auto start = bytes.begin() + static_cast<std::ptrdiff_t>(position);
    poseNumber = *start;
    poseText.Assign(std::string_view(reinterpret_cast<const char*>(bytes.data()) + position + 1, length));
    position += length + 1;
    return true;
}

std::string PoseGene::GetSummary() const
{
    return "Pose Gene - Number: " + std::to_string(poseNumber) + ", Pose: \"" + std::string(poseText.View()) +
           "\"";
}

bool PoseGene::IsValid() const
{
    const std::string_view text = poseText.View();
    if (text.size() != GetPoseLength(GetGenomeVersionNumber(3)))
        return false;
    // The per-position sets are not consulted, so a "5" at the third position passes for DNA3 too.
    return std::all_of(text.begin(), text.end(),
                       [](char c)
                       {
                           const int value = static_cast<unsigned char>(c);
                           return value >= FirstCharacter && value <= LastCharacter;
                       });
}

std::int32_t PoseGene::GetBodySize() const
{
    return 1 + static_cast<std::int32_t>(GetPoseLength(GetGenomeVersionNumber(3)));
}
