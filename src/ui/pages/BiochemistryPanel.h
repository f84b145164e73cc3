#pragma once

#include "ui/pages/NameListPanel.h"

// The chemical names page, which also moves the names to and from the later engine's catalogue.
class BiochemistryPanel final : public NameListPanel
{
public:
    BiochemistryPanel(wxWindow* parent, PageHost* window);

    bool SaveChemicalNames() { return SaveNames(); }
    void ImportFromCatalogue();
    void ExportAsCatalogue();
    // Only the later engine reads catalogues.
    bool CatalogueCommandsEnabled() const;
};
