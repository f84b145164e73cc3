/*
 * Checks what a new gene can be: the types offered for a version number, the ID it would get, and
 * its caption text. ChooseNewGeneId answers with either an ID or a message saying why there is
 * none, and the tests read the side they expect from that variant, which throws if it holds the
 * other.
 */
#include "ui/geneeditor/NewGeneChoices.h"

#include <gtest/gtest.h>

#include "support/RecordingEditHost.h"

namespace
{
std::vector<std::string> Labels(int versionNumber)
{
    std::vector<std::string> labels;
    for (const NewGeneTypeEntry& entry : ListNewGeneTypes(versionNumber))
        labels.emplace_back(entry.label);
    return labels;
}
} // namespace

TEST(NewGeneChoices, EachGenerationOffersItsTypesInOrder)
{
    const std::vector<std::string> dna1{
        "Lobe",     "Receptor", "Emitter",    "Reaction", "Halflives", "Chemical Initial Concentrations",
        "Stimulus", "Genus",    "Appearance", "Pose",     "Gait",      "Instinct",
        "Pigment"};
    EXPECT_EQ(Labels(1), dna1);
    const std::vector<std::string> dna2{
        "Organ",    "Brain Organ", "Lobe",       "Receptor",
        "Emitter",  "Reaction",    "Halflives",  "Chemical Initial Concentrations",
        "Stimulus", "Genus",       "Appearance", "Pose",
        "Gait",     "Instinct",    "Pigment",    "Pigment Bleed"};
    EXPECT_EQ(Labels(2), dna2);
    EXPECT_EQ(Labels(3).size(), 19u);
    EXPECT_EQ(Labels(3)[3], "Tract");
    // Version 0 is treated like 3.
    EXPECT_EQ(Labels(0), Labels(3));
}

TEST(NewGeneChoices, LowestFreeIdIsTakenAndPendingIdsAreHeldBack)
{
    RecordingEditHost window;
    window.AddGenes({{1, 0, 1}, {1, 0, 2}, {1, 0, 4}, {1, 1, 3}});
    // IDs 1, 2 and 4 are taken for type 1, subtype 0; the 3 belongs to subtype 1 and does not
    // count. With 3 held back the next free one is 5, and a type with no genes starts at 1.
    EXPECT_EQ(std::get<std::uint8_t>(ChooseNewGeneId(window.genome.get(), 1, 0)), 3);
    EXPECT_EQ(std::get<std::uint8_t>(ChooseNewGeneId(window.genome.get(), 1, 0, {3})), 5);
    EXPECT_EQ(std::get<std::uint8_t>(ChooseNewGeneId(window.genome.get(), 2, 0)), 1);

    RecordingEditHost full;
    for (int id = 1; id < 256; ++id)
        full.AddGenes({{1, 0, static_cast<std::uint8_t>(id)}});
    // Zero is given out last, once 1 to 255 are taken.
    EXPECT_EQ(std::get<std::uint8_t>(ChooseNewGeneId(full.genome.get(), 1, 0)), 0);
    full.AddGenes({{1, 0, 0}});
    EXPECT_EQ(
        std::get<std::string>(ChooseNewGeneId(full.genome.get(), 1, 0)),
        "Every ID from 0 to 255 is already used by a gene of this type, so a new one can't have its own ID.");

    RecordingEditHost large;
    for (int i = 0; i < 1999; ++i)
        large.AddGenes({{2, 0, static_cast<std::uint8_t>(i % 256)}});
    // 1999 genes still leave room for one; at 2000 the limit is reported although type 1 has every
    // ID free.
    EXPECT_TRUE(std::holds_alternative<std::uint8_t>(ChooseNewGeneId(large.genome.get(), 1, 0)));
    large.AddGenes({{2, 0, 0}});
    EXPECT_EQ(std::get<std::string>(ChooseNewGeneId(large.genome.get(), 1, 0)),
              "Reached the limit of 2000 genes.");
    EXPECT_EQ(std::get<std::string>(ChooseNewGeneId(nullptr, 1, 0)),
              "No genome available for gene creation.");
}

TEST(NewGeneChoices, CaptionPadsTheIdToThreeDigits)
{
    EXPECT_EQ(FormatNewGeneCaption(7, "<no caption>", "Lobe"), "007 <no caption> - Lobe");
    EXPECT_EQ(FormatNewGeneCaption(200, "Eyes", "Pigment"), "200 Eyes - Pigment");
}
