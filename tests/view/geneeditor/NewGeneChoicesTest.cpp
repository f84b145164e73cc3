/*
 * Checks the steps that lead to a new gene: offering the types of a generation, choosing an ID,
 * wording the caption, and filling header and body. A type entry supplies the numbers for
 * CreateGene, WriteNewGeneHeader then sets the header from the defaults, and PrepareNewGeneBody
 * sets body values that depend on the game version. ChooseNewGeneId returns either an ID or a text
 * saying why there is none, so the tests ask for the alternative they expect.
 */
#include "view/geneeditor/NewGeneChoices.h"

#include <gtest/gtest.h>

#include "model/GeneFactory.h"
#include "model/genes/BrainLobeGene.h"
#include "model/genes/InstinctGene.h"
#include "model/genes/StimulusGene.h"
#include "support/GameVersions.h"
#include "support/RecordingWindow.h"
#include "view/preferences/GeneHeaderDefaults.h"

namespace
{
std::vector<std::string> Labels(int versionNumber)
{
    // The labels are copied into strings of their own, since the list of entries is a temporary
    // that is gone after the loop.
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
    // Generation 2 puts two organ entries in front and Pigment Bleed at the end; the 13 types
    // between them keep their order.
    const std::vector<std::string> dna2{
        "Organ",    "Brain Organ", "Lobe",       "Receptor",
        "Emitter",  "Reaction",    "Halflives",  "Chemical Initial Concentrations",
        "Stimulus", "Genus",       "Appearance", "Pose",
        "Gait",     "Instinct",    "Pigment",    "Pigment Bleed"};
    EXPECT_EQ(Labels(2), dna2);
    // Tract, Neuroemitter and Facial Expression are slotted in between the others, so an index
    // does not carry over between generations: index 3 is Receptor in generation 2 but Tract here.
    const std::vector<std::string> dna3{"Organ",        "Brain Organ",
                                        "Lobe",         "Tract",
                                        "Receptor",     "Emitter",
                                        "Neuroemitter", "Reaction",
                                        "Halflives",    "Chemical Initial Concentrations",
                                        "Stimulus",     "Genus",
                                        "Appearance",   "Facial Expression",
                                        "Pose",         "Gait",
                                        "Instinct",     "Pigment",
                                        "Pigment Bleed"};
    EXPECT_EQ(Labels(3), dna3);
    // Version number 0 gets the same list as generation 3.
    EXPECT_EQ(Labels(0), Labels(3));
}

TEST(NewGeneChoices, LowestFreeIdIsTakenAndPendingIdsAreHeldBack)
{
    RecordingWindow window;
    // The triples hold type, subtype and ID. IDs 1, 2 and 4 are taken for type 1, subtype 0, while
    // the 3 belongs to subtype 1 and does not block it there.
    window.AddGenes({{1, 0, 1}, {1, 0, 2}, {1, 0, 4}, {1, 1, 3}});
    EXPECT_EQ(std::get<std::uint8_t>(ChooseNewGeneId(window.genome.get(), 1, 0)), 3);
    // With 3 held back the search moves on past the used 4 to 5.
    EXPECT_EQ(std::get<std::uint8_t>(ChooseNewGeneId(window.genome.get(), 1, 0, {3})), 5);
    // A type without genes starts at ID 1, not 0.
    EXPECT_EQ(std::get<std::uint8_t>(ChooseNewGeneId(window.genome.get(), 2, 0)), 1);

    RecordingWindow full;
    // The counter is an int because a one-byte counter would wrap from 255 to 0 and the loop would
    // not end.
    for (int id = 1; id < 256; ++id)
        full.AddGenes({{1, 0, static_cast<std::uint8_t>(id)}});
    // ID 0 is the last resort, given out once 1 to 255 are taken. When it is used as well, a text
    // comes back instead of an ID.
    EXPECT_EQ(std::get<std::uint8_t>(ChooseNewGeneId(full.genome.get(), 1, 0)), 0);
    full.AddGenes({{1, 0, 0}});
    EXPECT_EQ(
        std::get<std::string>(ChooseNewGeneId(full.genome.get(), 1, 0)),
        "Every ID from 0 to 255 is already used by a gene of this type, so a new one can't have its own ID.");

    RecordingWindow large;
    // The limit counts genes, not IDs, so these may repeat. They have another type than the one
    // asked for below, which keeps its IDs free.
    for (int i = 0; i < 1999; ++i)
        large.AddGenes({{2, 0, static_cast<std::uint8_t>(i % 256)}});
    EXPECT_TRUE(std::holds_alternative<std::uint8_t>(ChooseNewGeneId(large.genome.get(), 1, 0)));
    // With 1999 genes one more is still allowed. This one makes 2000, and the request is refused
    // although type 1 has every ID free.
    large.AddGenes({{2, 0, 0}});
    EXPECT_EQ(std::get<std::string>(ChooseNewGeneId(large.genome.get(), 1, 0)),
              "Reached the limit of 2000 genes.");
    EXPECT_EQ(std::get<std::string>(ChooseNewGeneId(nullptr, 1, 0)),
              "No genome available for gene creation.");
}

TEST(NewGeneChoices, CaptionPadsTheIdToThreeDigits)
{
    // Captions pad to three digits, whereas FormatGeneDisplayName pads to four. A three-digit ID
    // stays as it is.
    EXPECT_EQ(FormatNewGeneCaption(7, "<no caption>", "Lobe"), "007 <no caption> - Lobe");
    EXPECT_EQ(FormatNewGeneCaption(200, "Eyes", "Pigment"), "200 Eyes - Pigment");
}

TEST(NewGeneChoices, HeaderComesFromTheTypesOwnDefaultOnlyWhileItIsInUse)
{
    const std::vector<NewGeneTypeEntry> types = ListNewGeneTypes(3);
    // Returns a pointer into types, so that list must stay alive and unchanged while the entries
    // are in use.
    const auto entryOf = [&](std::string_view label)
    {
        for (const NewGeneTypeEntry& entry : types)
            if (entry.label == label)
                return &entry;
        // The cast gives both return statements the same type, which a lambda without a stated
        // return type needs.
        return static_cast<const NewGeneTypeEntry*>(nullptr);
    };
    GeneHeaderDefaults general;
    general.switchOn = 2;
    general.mutabilityWeighting = 90;
    GeneHeaderDefaults carried = general;
    carried.doNotExpress = true;
    carried.variant = 11;
    carried.sex = 2;
    // A type's own default counts while useCustom is set. That holds for customGenus but not for
    // unusedPigment, whose switchOn of 6 must lose to the general 2.
    GeneHeaderDefaults customGenus;
    customGenus.useCustom = true;
    customGenus.removable = false;
    GeneHeaderDefaults unusedPigment;
    unusedPigment.switchOn = 6;

    struct HeaderCase
    {
        const char* label;
        int generation;
        const GeneHeaderDefaults* defaults;
        int flags;
        int variant;
        int switchOn;
    };
    // Genus gets no flags from the general default but does from its own. The carried variant 11
    // ends up as 0 in generations 1 and 2 and as 2 in generation 3, and flag 32 appears from
    // generation 2 on.
    const HeaderCase cases[] = {
        {"Lobe", 3, &general, 1 | 2 | 4, 0, 2},
        {"Genus", 3, &general, 0, 0, 2},
        {"Genus", 3, &customGenus, 1 | 2, 0, 0},
        {"Receptor", 1, &carried, 1 | 2 | 4 | 16, 0, 2},
        {"Receptor", 2, &carried, 1 | 2 | 4 | 16 | 32, 0, 2},
        {"Receptor", 3, &carried, 1 | 2 | 4 | 16 | 32, 2, 2},
        {"Pigment", 3, &unusedPigment, 1 | 2 | 4, 0, 2},
    };
    for (const HeaderCase& entry : cases)
    {
        const NewGeneTypeEntry* type = entryOf(entry.label);
        ASSERT_NE(type, nullptr) << entry.label;
        std::map<std::string, GeneHeaderDefaults> byType;
        // The two type-bound defaults go into the map under their label, with the general one as
        // fallback. Other defaults take the place of the fallback itself, and the map stays empty.
        const GeneHeaderDefaults* fallback = &general;
        if (entry.defaults == &customGenus)
            byType["Genus"] = customGenus;
        else if (entry.defaults == &unusedPigment)
            byType["Pigment"] = unusedPigment;
        else
            fallback = entry.defaults;
        std::unique_ptr<Gene> gene = CreateGene(type->type, type->subtype);
        WriteNewGeneHeader(*gene, type, 7, entry.generation, *fallback, byType);
        SCOPED_TRACE(std::string(entry.label) + " in DNA" + std::to_string(entry.generation));
        EXPECT_EQ(gene->GetType(), type->type);
        EXPECT_EQ(gene->GetSubtype(), type->subtype);
        EXPECT_EQ(gene->GetId(), 7);
        EXPECT_EQ(gene->GetFlags(), entry.flags);
        EXPECT_EQ(gene->GetVariant(), entry.variant);
        EXPECT_EQ(gene->GetSwitchOn(), entry.switchOn);
        // This is the generation field in the gene's header, not the DNA generation passed in
        // above, and it stays 0 for a new gene.
        EXPECT_EQ(gene->GetGeneration(), 0);
    }
}

TEST(NewGeneChoices, EarlyGenerationsGetBodiesOfTheirOwn)
{
    auto instinct = CreateGene(2, 5);
    PrepareNewGeneBody(*instinct, C2());
    // The cast to a reference throws if the factory made another class, so a wrong class fails the
    // test too. The same instinct starts with 0 for C2 and 255 for C3.
    EXPECT_EQ(dynamic_cast<InstinctGene&>(*instinct).GetReinforcementDrive(), 0);
    auto laterInstinct = CreateGene(2, 5);
    PrepareNewGeneBody(*laterInstinct, C3());
    EXPECT_EQ(dynamic_cast<InstinctGene&>(*laterInstinct).GetReinforcementDrive(), 255);

    auto stimulus = CreateGene(2, 0);
    PrepareNewGeneBody(*stimulus, C1());
    for (std::size_t chemical = 0; chemical < 4; ++chemical)
        EXPECT_EQ(dynamic_cast<StimulusGene&>(*stimulus).GetChemical(chemical), 0);

    auto lobe = CreateGene(0, 0);
    // A null game version is accepted, and the lobe still gets its tissue value.
    PrepareNewGeneBody(*lobe, nullptr);
    EXPECT_EQ(dynamic_cast<BrainLobeGene&>(*lobe).tissue, 255);
}
