#pragma once

#include <array>
#include <functional>

#include "view/geneeditor/GeneListColumns.h"

class GameVersion;

using GeneColumnWidths = std::array<int, GeneListColumn::Count>;

// Spreads the list's client width over the columns: each gets its minimum and, room permitting,
// its preferred width (never less than its content), "Description" and "Type" share what is left,
// and "Variant" and "Deg" vanish for a generation without them. toPixels converts DIP.
GeneColumnWidths DistributeGeneColumnWidths(int clientWidth, const GeneColumnWidths& contentWidths,
                                            const GameVersion* version,
                                            const std::function<int(int)>& toPixels);

// Widens columns 0 to 7 that are narrower than their content (a hidden column stays hidden) and
// gives "Type" the rest of the client width, at least its content width.
GeneColumnWidths FitGeneColumns(GeneColumnWidths widths, const GeneColumnWidths& contentWidths,
                                int clientWidth);
