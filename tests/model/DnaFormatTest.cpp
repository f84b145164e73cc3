/*
 * Checks how raw DNA bytes are recognised: the four-letter markers that start a gene or end the
 * file, the search for the next marker, and the generation told from the first bytes.
 */
#include <string>

#include <gtest/gtest.h>

#include "model/DnaFormat.h"
#include "model/GameVersionRegistry.h"
#include "utils/Bytes.h"

namespace
{

ByteVector Bytes(const std::string& text)
{
    return ByteVector(text.begin(), text.end());
}

} // namespace

TEST(DnaFormat, marker_test_is_gen_then_d_or_e)
{
    // Every fourth byte whose value AND 0xFE is 0x64 is a marker: 'd' (0x64) and 'e' (0x65).
    for (int last = 0; last <= 255; ++last)
    {
        const ByteVector bytes{'g', 'e', 'n', static_cast<std::uint8_t>(last)};
        EXPECT_EQ(DnaFormat::IsMarkerAt(bytes, 0), last == 'd' || last == 'e') << last;
    }
    // A marker needs all four bytes, so "gen" fails, and a position past the end answers false
    // instead of reading there.
    const struct
    {
        const char* text;
        std::size_t position;
        bool marker;
    } rows[] = {
        {"gene", 0, true},  {"gend", 0, true},   {"Gene", 0, false}, {"gen", 0, false},
        {"xgene", 1, true}, {"xgene", 2, false}, {"gens", 0, false}, {"gene", 5, false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(DnaFormat::IsMarkerAt(Bytes(row.text), row.position), row.marker)
            << row.text << row.position;
    EXPECT_TRUE(DnaFormat::IsGeneMarkerAt(Bytes("gene"), 0));
    EXPECT_FALSE(DnaFormat::IsGeneMarkerAt(Bytes("gend"), 0));
    EXPECT_TRUE(DnaFormat::IsEndMarkerAt(Bytes("gend"), 0));
}

TEST(DnaFormat, marker_search_moves_byte_by_byte)
{
    // "genx" at 1 and "geng" at 7 are near misses. The latter shares its last letter with the
    // "gend" at 10, so a search that jumped four bytes after a failed match would miss it.
    const ByteVector bytes = Bytes("ggenxgegengendgene");
    EXPECT_EQ(DnaFormat::FindNextMarker(bytes, 0), 10u);
    // The start position is itself tested, so going on to the next marker means starting one byte
    // further.
    EXPECT_EQ(DnaFormat::FindNextMarker(bytes, 10), 10u);
    EXPECT_EQ(DnaFormat::FindNextMarker(bytes, 11), 14u);
    EXPECT_EQ(DnaFormat::FindNextMarker(bytes, 15), DnaFormat::NoMarker);
    EXPECT_EQ(DnaFormat::FindNextMarker(Bytes("gen"), 0), DnaFormat::NoMarker);
    EXPECT_EQ(DnaFormat::FindNextMarker({}, 0), DnaFormat::NoMarker);
}

TEST(DnaFormat, generation_comes_from_the_first_four_bytes)
{
    const auto& versions = GameVersionRegistry::Instance();
    // C1 has no header of its own: its data starts directly with a gene marker.
    EXPECT_EQ(DnaFormat::DetectGameVersion(Bytes("gene....")), versions.GetC1());
    EXPECT_EQ(DnaFormat::DetectGameVersion(Bytes("dna2gend")), versions.GetC2());
    EXPECT_EQ(DnaFormat::DetectGameVersion(Bytes("dna3gend")), versions.GetC3());
    // The match is exact in case and number, and data shorter than four bytes gives null too.
    for (const char* other : {"gend", "DNA3", "dna4", "dn", ""})
        EXPECT_EQ(DnaFormat::DetectGameVersion(Bytes(other)), nullptr) << other;
}
