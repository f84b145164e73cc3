#pragma once

#include "ui/pages/BasePanel.h"

class DarkModeListCtrl;
class PageHost;

// The names of the 16 SVRule variables of DNA3 brains; DNA1 and DNA2 genomes get a notice row.
class VariablesPanel final : public BasePanel
{
public:
    VariablesPanel(wxWindow* parent, PageHost* window);

    void RefreshDisplay() override;
    void OnGenomeChanged(Genome::ChangeType, std::uint64_t) override {}
    void RenameSelectedVariable();
    // True when the names were written or nothing needed writing.
    bool SaveVariableNames();
    DarkModeListCtrl* GetList() const { return list; }

private:
    const GameVersion* GetVersion() const;
    bool IsModified() const;
    void OnContextMenu();

    PageHost* window;
    DarkModeListCtrl* list;
};
