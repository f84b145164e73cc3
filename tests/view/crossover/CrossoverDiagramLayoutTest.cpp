#include <gtest/gtest.h>

#include "view/crossover/CrossoverDiagramLayout.h"

namespace
{
int Same(int dip)
{
    return dip;
}
int Double(int dip)
{
    return 2 * dip;
}
} // namespace

TEST(CrossoverDiagramLayout, stacks_strips_from_both_edges)
{
    const DiagramLayout l = ComputeDiagramLayout(600, 300, 100, Same);
    EXPECT_EQ(l.left, 100);
    EXPECT_EQ(l.right, 588);
    EXPECT_EQ(l.thisStripTop, 8);
    EXPECT_EQ(l.thisRiskTop, 30);
    EXPECT_EQ(l.curveTop, 36);
    EXPECT_EQ(l.offspringStripTop, 268);
    EXPECT_EQ(l.partnerStripTop, 230);
    EXPECT_EQ(l.partnerRiskTop, 222);
    EXPECT_EQ(l.curveBottom, 222);

    // Too low: the curve area keeps 48 and the rest runs past the bottom.
    const DiagramLayout low = ComputeDiagramLayout(600, 60, 100, Same);
    EXPECT_EQ(low.curveBottom - low.curveTop, 48);
    EXPECT_EQ(low.partnerStripTop, 36 + 48 + 8);
    EXPECT_EQ(low.offspringStripTop, low.partnerStripTop + 20 + 18);
    // Narrower than its labels: one pixel of genes.
    EXPECT_EQ(ComputeDiagramLayout(50, 300, 100, Same).right, 101);
    EXPECT_EQ(ComputeDiagramLayout(600, 600, 100, Double).thisStripTop, 16);
}
