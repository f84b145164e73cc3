/*
 * Decides which notebook pages each game generation shows and under which titles. GetPanels gives
 * the pages in display order, while SupportsPanel answers for a single kind. In the first two
 * layouts the answer comes from a bit mask kept apart from the list, so a page added to one must
 * be added to the other; the third derives both from the range of values.
 */
#include "view/pages/PanelLayout.h"

#include <array>

namespace
{

// One bit per page kind that the generation shows.
constexpr unsigned C1PageMask = 747;
// 763 is 747 + 16, so it adds just bit 4, OrganView.
constexpr unsigned C2PageMask = 763;

// The range test comes before the shift because shifting by a negative or too large count is
// undefined.
bool MaskHolds(unsigned mask, PanelKind kind)
{
    const int value = static_cast<int>(kind);
    return value >= 0 && value < PanelKindCount && ((mask >> value) & 1u) != 0;
}

} // namespace

std::string PanelLayout::GetPanelTitle(PanelKind kind) const
{
    // Indexed by the enum's value, so the order must follow PanelKind.
    static const std::array<const char*, PanelKindCount> Titles = {
        "Cover",        "Genotype",  "Brain", "Gene Editor", "Organ View",
        "Biochemistry", "Neurology", "Poses", "Variables",   "Export",
    };
    const int value = static_cast<int>(kind);
    return value >= 0 && value < PanelKindCount ? Titles[static_cast<std::size_t>(value)] : "Unknown";
}

std::vector<PanelKind> C1PanelLayout::GetPanels() const
{
    return {PanelKind::Cover,     PanelKind::Genotype, PanelKind::GeneEditor, PanelKind::Biochemistry,
            PanelKind::Neurology, PanelKind::Poses,    PanelKind::Export};
}

bool C1PanelLayout::SupportsPanel(PanelKind kind) const
{
    return MaskHolds(C1PageMask, kind);
}

std::vector<PanelKind> C2PanelLayout::GetPanels() const
{
    return {PanelKind::Cover,        PanelKind::Genotype,  PanelKind::GeneEditor, PanelKind::OrganView,
            PanelKind::Biochemistry, PanelKind::Neurology, PanelKind::Poses,      PanelKind::Export};
}

bool C2PanelLayout::SupportsPanel(PanelKind kind) const
{
    return MaskHolds(C2PageMask, kind);
}

std::vector<PanelKind> C3PanelLayout::GetPanels() const
{
    std::vector<PanelKind> kinds;
    for (int value = 0; value < PanelKindCount; ++value)
        kinds.push_back(static_cast<PanelKind>(value));
    return kinds;
}

bool C3PanelLayout::SupportsPanel(PanelKind kind) const
{
    const int value = static_cast<int>(kind);
    return value >= 0 && value < PanelKindCount;
}
