/*
 * Stacks the diagram's parts from both window edges towards the middle and leaves the rest to the
 * curves.
 */
#include "view/crossover/CrossoverDiagramLayout.h"

#include <algorithm>

DiagramLayout ComputeDiagramLayout(double width, double height, double labelColumnWidth,
                                   const DipToPixels& px)
{
    DiagramLayout l;
    l.left = labelColumnWidth;
    // Keeps the width at 1 or more, however narrow the window.
    l.right = std::max(width - px(12), l.left + 1);
    l.thisStripTop = px(8);
    l.stripHeight = px(20);
    l.riskHeight = px(6);
    l.thisRiskTop = l.thisStripTop + l.stripHeight + px(2);
    l.curveTop = l.thisRiskTop + l.riskHeight;
    l.offspringStripTop = height - px(12) - px(20);
    l.partnerStripTop = l.offspringStripTop - px(18) - px(20);
    l.partnerRiskTop = l.partnerStripTop - px(2) - px(6);
    // At one pixel per unit the curves get the height less 114, so below 162 the lower parts are
    // placed from the top down instead.
    if (l.partnerRiskTop - l.curveTop < px(48))
    {
        l.partnerRiskTop = l.curveTop + px(48);
        l.partnerStripTop = l.partnerRiskTop + px(6) + px(2);
        l.offspringStripTop = l.partnerStripTop + l.stripHeight + px(18);
    }
    l.curveBottom = l.partnerRiskTop;
    return l;
}
