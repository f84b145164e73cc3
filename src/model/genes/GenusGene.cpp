/*
 * Moves a genus and two parent monikers, mum before dad, between DNA and the internal body. A DNA
 * moniker takes 4 bytes below version 3 and 32 from there on; the internal body uses 32
 * throughout. Both reading methods finish in TakeMonikerBytes, which records bytes and text
 * together, and both writing methods call BuildMonikerField, which compares the current text with
 * that record to choose between them.
 */
#include "model/genes/GenusGene.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "model/GeneByteReader.h"
#include "model/GeneByteWriter.h"

namespace
{

// Indexed by the genus byte, so the order matters; MaxGenus follows from the number of names.
constexpr std::array<std::string_view, 4> GenusNames{"Norn", "Grendel", "Ettin", "Geat"};
constexpr int MaxGenus = static_cast<int>(GenusNames.size()) - 1;

std::size_t MonikerSizeFor(int versionNumber)
{
    return versionNumber < 3 ? 4 : GenusGene::InternalMonikerSize;
}

} // namespace

std::int32_t GenusGene::GetDnaBodySize() const
{
    return 1 + 2 * static_cast<std::int32_t>(MonikerSizeFor(GetGenomeVersionNumber(3)));
}

ByteVector GenusGene::BuildMonikerField(const std::string& text, const std::string& textAsRead,
                                        const ByteVector& bytesAsRead, std::size_t size)
{
    ByteVector field(size, 0);
    // Empty bytes mean nothing has been read yet, as with the default monikers of a new gene. The
    // comparison is by content, so a text edited and then changed back gets its original bytes
    // again.
    if (!bytesAsRead.empty() && text == textAsRead)
    {
        // The sizes may differ between generations: 4 bytes read into a field of 32 are followed
        // by 28 zeros, and 32 bytes written to a field of 4 keep their first four.
        std::copy_n(bytesAsRead.begin(), std::min(size, bytesAsRead.size()), field.begin());
        return field;
    }
    // A text that fills the field gets no terminator: "EVE_" takes all four bytes of a short
    // moniker.
    for (std::size_t i = 0; i < std::min(size, text.size()); ++i)
        field[i] = static_cast<std::uint8_t>(text[i]);
    return field;
}

void GenusGene::TakeMonikerBytes(Moniker& moniker, std::string& text, ByteVector bytes)
{
    // Bytes A, B, 0, C give the text "AB", and C survives only in bytesAsRead. Without a zero the
    // whole field is text.
    const auto zero = std::find(bytes.begin(), bytes.end(), std::uint8_t{0});
    // The text has to be taken before the move below, while bytes still owns its contents.
    moniker.textAsRead.assign(bytes.begin(), zero);
    moniker.bytesAsRead = std::move(bytes);
    text = moniker.textAsRead;
}

bool GenusGene::DeserializeFromGenome(GeneByteReader& reader)
{
    const std::size_t length = MonikerSizeFor(reader.GetVersionNumber(3));
    genus = static_cast<std::uint8_t>(reader.ReadByteInRange(0, MaxGenus, "Genus"));
    const auto readMoniker = [&reader, length](const char* label)
    {
        ByteVector bytes;
        bytes.reserve(length);
        for (std::size_t n = 1; n <= length; ++n)
            bytes.push_back(static_cast<std::uint8_t>(reader.ReadByteInRangeLabelledOnError(
                0, 255, [label, n] { return label + std::to_string(n); })));
        return bytes;
    };
    // The reader hands out bytes in order, so mum must be read before dad.
    ByteVector mumBytes = readMoniker("Mum Char ");
    ByteVector dadBytes = readMoniker("Dad Char ");
    TakeMonikerBytes(mumAsRead, mum, std::move(mumBytes));
    TakeMonikerBytes(dadAsRead, dad, std::move(dadBytes));
    return true;
}

void GenusGene::SerializeToGenome(GeneByteWriter& writer) const
{
    const std::size_t length = MonikerSizeFor(writer.GetVersionNumber(3));
    // A genus above 3 is written as 3; the gene keeps its own value.
    writer.WriteByte(std::min<std::uint8_t>(genus, MaxGenus));
    // The pairs hold pointers, so neither the texts nor the recorded bytes are copied for the
    // loop.
    for (const auto& [text, asRead] : {std::pair{&mum, &mumAsRead}, std::pair{&dad, &dadAsRead}})
    {
        for (std::uint8_t b : BuildMonikerField(*text, asRead->textAsRead, asRead->bytesAsRead, length))
            writer.WriteByte(b);
    }
}

ByteVector GenusGene::GetBodyBytes() const
{
    ByteVector body{genus};
    for (const auto& [text, asRead] : {std::pair{&mum, &mumAsRead}, std::pair{&dad, &dadAsRead}})
    {
        const ByteVector field =
            BuildMonikerField(*text, asRead->textAsRead, asRead->bytesAsRead, InternalMonikerSize);
        body.insert(body.end(), field.begin(), field.end());
    }
    return body;
}

bool GenusGene::SetBodyBytes(const ByteVector& bytes, std::size_t& position)
{
    if (position > bytes.size() || bytes.size() - position < static_cast<std::size_t>(InternalBodySize))
        return false;
    const auto start = bytes.begin() + static_cast<std::ptrdiff_t>(position);
    // Counted from position, the genus is byte 0, mum bytes 1 to 32 and dad bytes 33 to 64.
    const auto mumStart = start + 1;
    const auto dadStart = mumStart + static_cast<std::ptrdiff_t>(InternalMonikerSize);
    const auto end = dadStart + static_cast<std::ptrdiff_t>(InternalMonikerSize);
    genus = *start;
    TakeMonikerBytes(mumAsRead, mum, ByteVector(mumStart, dadStart));
    TakeMonikerBytes(dadAsRead, dad, ByteVector(dadStart, end));
    position += static_cast<std::size_t>(InternalBodySize);
    return true;
}

std::string GenusGene::GetSummary() const
{
    std::string summary = "Genus " + std::to_string(genus);
    if (genus <= MaxGenus)
        summary += " (" + std::string(GenusNames[genus]) + ")";
    // Dad is named first here, although mum comes first in both binary forms.
    if (!mum.empty() || !dad.empty())
        summary += " - Parents: " + dad + " + " + mum;
    return summary;
}

bool GenusGene::IsValid() const
{
    return genus <= MaxGenus;
}
