/*
 * Computes pixel widths for the gene list's columns from the client width and the measured
 * content. One function lays out all columns from minimum and preferred widths, the other adjusts
 * existing widths and lets "Type" absorb the remainder. In both, a width of 0 means a hidden
 * column and must stay 0.
 */
#include "view/geneeditor/GeneColumnFitting.h"

#include <algorithm>
#include <cstddef>
#include <numeric>

#include "model/GameVersion.h"

GeneColumnWidths DistributeGeneColumnWidths(int clientWidth, const GeneColumnWidths& contentWidths,
                                            const GameVersion* version,
                                            const std::function<int(int)>& toPixels)
{
    // Without a version both optional columns are shown.
    const bool variant = !version || version->HasVariant();
    const bool degree = !version || version->HasMutationWeighting();
    GeneColumnWidths minimum{40, 45, 40, variant ? 50 : 0, 70, 30, 45, degree ? 30 : 0, 250, 0};
    GeneColumnWidths preferred{55, 55, 55, variant ? 60 : 0, 80, 40, 55, degree ? 40 : 0, 320, 280};
    for (int& width : minimum)
        width = toPixels(width);
    for (int& width : preferred)
        width = toPixels(width);

    // Content widths are used as given, without toPixels, and replace the 0 placeholder as the
    // minimum of "Type".
    minimum[GeneListColumn::Type] = contentWidths[GeneListColumn::Type];
    preferred[GeneListColumn::Type] =
        std::max(preferred[GeneListColumn::Type], contentWidths[GeneListColumn::Type]);
    for (std::size_t column = 0; column < GeneListColumn::Description; ++column)
    {
        // Skipping zero widths keeps the content width from bringing a hidden column back.
        if (preferred[column] <= 0)
            continue;
        minimum[column] = std::max(minimum[column], contentWidths[column]);
        preferred[column] = std::max(preferred[column], contentWidths[column]);
    }

    const auto isStretch = [](std::size_t column) { return column >= GeneListColumn::Description; };
    int total = 0;
    int fixed = 0;
    int stretchMinimum = 0;
    for (std::size_t column = 0; column < GeneListColumn::Count; ++column)
    {
        // The total is the width at which all columns get their preferred size. The other two sums
        // give the smaller width at which only the stretch columns must shrink.
        total += preferred[column];
        (isStretch(column) ? stretchMinimum : fixed) +=
            isStretch(column) ? minimum[column] : preferred[column];
    }
    constexpr int StretchCount = 2;

    GeneColumnWidths widths{};
    for (std::size_t column = 0; column < GeneListColumn::Count; ++column)
    {
        // Take fixed columns of 440, preferred stretch widths of 320 and 280, and minimums of 250
        // and 200. A client width of 1100 exceeds 1040 by 60, giving 350 and 310. At 950, 60
        // remain above 890, giving 280 and 230. Below 890 every column drops to its minimum,
        // whether or not the sum fits.
        if (clientWidth >= total)
            widths[column] =
                preferred[column] + (isStretch(column) ? (clientWidth - total) / StretchCount : 0);
        else if (clientWidth >= fixed + stretchMinimum)
            widths[column] = isStretch(column)
                                 ? minimum[column] + (clientWidth - fixed - stretchMinimum) / StretchCount
                                 : preferred[column];
        else
            widths[column] = minimum[column];
    }
    return widths;
}

GeneColumnWidths FitGeneColumns(GeneColumnWidths widths, const GeneColumnWidths& contentWidths,
                                int clientWidth)
{
    for (std::size_t column = 0; column <= GeneListColumn::Degree; ++column)
        if (widths[column] > 0 && widths[column] < contentWidths[column])
            widths[column] = contentWidths[column];
    const int others = std::accumulate(widths.begin(), widths.begin() + GeneListColumn::Type, 0);
    // With 760 taken by the others and a client width of 1000, "Type" gets 240. If its content
    // needs 300 it gets that, and the columns exceed the client width by 60.
    widths[GeneListColumn::Type] = std::max(clientWidth - others, contentWidths[GeneListColumn::Type]);
    return widths;
}
