/*
 * Checks the rules applied before a gene edit is accepted: whether a deletion would leave the
 * genome without a Genus gene at its top, and whether typed text is a usable gene id.
 * FindGenusDeletionRefusal returns a caption and a text when it refuses and an empty optional when
 * it allows the deletion, and ReadGeneIdText likewise returns no value for bad text.
 */
#include "view/geneeditor/GeneEditRules.h"

#include <array>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "support/RecordingWindow.h"

namespace
{
using Keys = std::vector<std::array<std::uint8_t, 3>>;
constexpr std::array<std::uint8_t, 3> Genus{2, 1, 0};
constexpr std::array<std::uint8_t, 3> Stimulus{2, 0, 0};
} // namespace

TEST(GeneEditRules, GenusGuardKeepsOneGenusFirst)
{
    // An empty caption means that the deletion is allowed.
    struct GuardCase
    {
        Keys genes;
        std::vector<std::size_t> positions;
        const char* caption;
    };
    // The first two rows also remove the top gene, yet losing the last Genus takes precedence in
    // the caption. Deleting 0 from Genus, Stimulus, Genus would put the Stimulus on top and is
    // refused; deleting 0 and 1 together brings the second Genus to the top and is allowed.
    const GuardCase cases[] = {
        {{Genus, Stimulus}, {0}, "Cannot Delete Last Genus Gene"},
        {{Genus, Stimulus, Genus}, {0, 2}, "Cannot Delete Last Genus Gene"},
        {{Genus, Stimulus, Genus}, {0}, "Cannot Delete First Genus Gene"},
        {{Genus, Stimulus, Genus}, {0, 1}, ""},
        {{Genus, Genus, Stimulus}, {0}, ""},
        {{Genus, Stimulus, Stimulus}, {1, 2}, ""},
    };
    for (const GuardCase& entry : cases)
    {
        RecordingWindow window;
        window.AddGenes(entry.genes);
        const std::optional<GenusRefusal> refusal = FindGenusDeletionRefusal(*window.genome, entry.positions);
        EXPECT_EQ(refusal ? refusal->caption : std::string(), entry.caption)
            << entry.genes.size() << " genes, " << entry.positions.size() << " deleted";
    }
    RecordingWindow oneGenus;
    oneGenus.AddGenes({Genus, Stimulus});
    EXPECT_EQ(
        FindGenusDeletionRefusal(*oneGenus.genome, {0})->text,
        "Cannot delete the last genus gene. At least one genus gene must remain to define the creature's "
        "species.");
    // With more than one Genus gene, the text gives their number instead of speaking of the last
    // one.
    RecordingWindow twoGenus;
    twoGenus.AddGenes({Genus, Genus});
    EXPECT_EQ(FindGenusDeletionRefusal(*twoGenus.genome, {0, 1})->text,
              "Cannot delete all 2 genus genes. At least one genus gene must remain to define the creature's "
              "species.");
    RecordingWindow genusFirst;
    genusFirst.AddGenes({Genus, Stimulus, Genus});
    EXPECT_EQ(
        FindGenusDeletionRefusal(*genusFirst.genome, {0})->text,
        "Cannot delete the Genus gene at the top of the genome unless another Genus gene takes its place. "
        "The engines read the genus from the first gene and write the parents' monikers into it at "
        "conception.");
}

TEST(GeneEditRules, GeneIdsAreWholeNumbersOfOneByte)
{
    struct IdCase
    {
        const char* text;
        std::optional<int> id;
    };
    // The whole text has to be a number from 0 to 255: 256 is refused rather than wrapped to 0,
    // and 12a is not read as 12.
    const IdCase cases[] = {{"0", 0},
                            {"255", 255},
                            {"17", 17},
                            {"256", std::nullopt},
                            {"-1", std::nullopt},
                            {"12a", std::nullopt},
                            {"", std::nullopt}};
    for (const IdCase& entry : cases)
        EXPECT_EQ(ReadGeneIdText(entry.text), entry.id) << entry.text;
}
