/*
 * Checks how list columns get their widths: DistributeGeneColumnWidths shares out an available
 * width from measured content, and FitGeneColumns reworks widths that already exist. Both return
 * one array with a slot per column, read by GeneListColumn index or by plain number. Identity and
 * Double act as the DIP scaling, so the expected figures can be worked out by hand.
 */
#include "view/geneeditor/GeneColumnFitting.h"

#include <gtest/gtest.h>

#include <numeric>

#include "support/GameVersions.h"

namespace
{
int Identity(int dip)
{
    return dip;
}
int Double(int dip)
{
    return 2 * dip;
}

const GeneColumnWidths NarrowContent{30, 30, 30, 30, 60, 20, 40, 20, 0, 200};
} // namespace

TEST(GeneColumnFitting, StretchColumnsShareTheExtraWidth)
{
    // An available width of 0 forces the minimums, which the last checks of this test read.
    const GeneColumnWidths atPreferred = DistributeGeneColumnWidths(0, NarrowContent, C3(), Identity);
    const int preferredTotal = 55 + 55 + 55 + 60 + 80 + 40 + 55 + 40 + 320 + 280;
    const GeneColumnWidths wide =
        DistributeGeneColumnWidths(preferredTotal + 101, NarrowContent, C3(), Identity);
    // The width is 101 above the preferred 1040, and 101 / 2 gives each stretch column 50.
    EXPECT_EQ(wide[GeneListColumn::Description], 320 + 50);
    EXPECT_EQ(wide[GeneListColumn::Type], 280 + 50);
    EXPECT_EQ(wide[GeneListColumn::Id], 55);

    // Between the sums the fixed columns keep their preferred width.
    const GeneColumnWidths middle =
        DistributeGeneColumnWidths(preferredTotal - 100, NarrowContent, C3(), Identity);
    EXPECT_EQ(middle[GeneListColumn::Id], 55);
    // 940 less the 890 of fixed widths and stretch minimums leaves 50, so Description gets 250 +
    // 25.
    EXPECT_EQ(middle[GeneListColumn::Description], 250 + (preferredTotal - 100 - (440 + 250 + 200)) / 2);

    // Too narrow: minimums, and "Description" never below 250 DIP.
    EXPECT_EQ(atPreferred[GeneListColumn::Description], 250);
    EXPECT_EQ(atPreferred[GeneListColumn::Position], 40);
    // The minimum is scaled but the available width is not: 250 DIP become 500 although 10 was
    // offered.
    EXPECT_EQ(DistributeGeneColumnWidths(10, NarrowContent, C3(), Double)[GeneListColumn::Description], 500);
}

TEST(GeneColumnFitting, ColumnsTheGenerationLacksVanish)
{
    const GeneColumnWidths dna1 = DistributeGeneColumnWidths(2000, NarrowContent, C1(), Identity);
    EXPECT_EQ(dna1[GeneListColumn::Variant], 0);
    const GeneColumnWidths dna3 = DistributeGeneColumnWidths(2000, NarrowContent, C3(), Identity);
    EXPECT_EQ(dna3[GeneListColumn::Variant], 60);
    EXPECT_GT(DistributeGeneColumnWidths(2000, NarrowContent, nullptr, Identity)[GeneListColumn::Degree], 0);
}

TEST(GeneColumnFitting, FittingWidensToContentAndFillsWithType)
{
    GeneColumnWidths widths{50, 50, 50, 0, 50, 50, 50, 50, 300, 100};
    GeneColumnWidths content{60, 10, 10, 40, 10, 10, 10, 10, 0, 120};
    const GeneColumnWidths fitted = FitGeneColumns(widths, content, 1000);
    EXPECT_EQ(fitted[0], 60);
    EXPECT_EQ(fitted[1], 50);
    // A column of width 0 stays hidden even though its content would need 40.
    EXPECT_EQ(fitted[3], 0);
    EXPECT_EQ(std::accumulate(fitted.begin(), fitted.end(), 0), 1000);
    EXPECT_EQ(FitGeneColumns(widths, content, 100)[GeneListColumn::Type], 120);
}
