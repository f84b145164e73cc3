#pragma once

#include <string>
#include <vector>

// The notebook pages of a genome window. The values are fixed: layouts test them as bit
// positions and the window maps them to its page pointers.
enum class PanelKind : int
{
    Cover = 0,
    Genotype = 1,
    Brain = 2,
    GeneEditor = 3,
    OrganView = 4,
    Biochemistry = 5,
    Neurology = 6,
    Poses = 7,
    Variables = 8,
    Export = 9,
};

inline constexpr int PanelKindCount = 10;

// Which pages a genome of one DNA generation shows, in which order and under which titles.
class PanelLayout
{
public:
    virtual ~PanelLayout() = default;
    virtual std::vector<PanelKind> GetPanels() const = 0;
    virtual bool SupportsPanel(PanelKind kind) const = 0;
    // "Unknown" for a value outside the ten kinds.
    std::string GetPanelTitle(PanelKind kind) const;
};

// Creatures 1: no Brain, Organ View or Variables page.
class C1PanelLayout final : public PanelLayout
{
public:
    std::vector<PanelKind> GetPanels() const override;
    bool SupportsPanel(PanelKind kind) const override;
};

// Creatures 2: the Creatures 1 pages and Organ View.
class C2PanelLayout final : public PanelLayout
{
public:
    std::vector<PanelKind> GetPanels() const override;
    bool SupportsPanel(PanelKind kind) const override;
};

// The later engine: every page.
class C3PanelLayout final : public PanelLayout
{
public:
    std::vector<PanelKind> GetPanels() const override;
    bool SupportsPanel(PanelKind kind) const override;
};
