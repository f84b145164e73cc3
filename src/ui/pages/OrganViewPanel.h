#pragma once

#include <cstdint>
#include <map>

#include <wx/treebase.h>

#include "ui/pages/BasePanel.h"

struct OrganTreeNode;
class wxButton;
class wxCommandEvent;
class wxImageList;
class wxStaticText;
class wxTreeCtrl;
class wxTreeEvent;
class wxUpdateUIEvent;

// The genome's biochemistry grouped by organ: each organ gene holds the receptors, emitters and
// reactions after it. Items are linked to genes only through the two maps, by unique ID.
class OrganViewPanel final : public BasePanel
{
public:
    explicit OrganViewPanel(wxWindow* parent);

    void RefreshDisplay() override;

    wxTreeCtrl* GetTree() const { return tree; }
    wxStaticText* GetStatusLabel() const { return statusLabel; }

private:
    void AppendNode(const wxTreeItemId& parent, const OrganTreeNode& node);
    wxString GetItemPath(const wxTreeItemId& item) const;
    wxTreeItemId FindItemByPath(const wxString& path) const;
    // The genome's gene of that unique ID; null for none and for ID 0.
    Gene* GeneWithId(std::uint64_t id) const;
    Gene* GeneOfSelection() const;
    void EditGene(Gene* gene);
    void OnEditGene(wxCommandEvent& event);
    void OnUpdateEditButton(wxUpdateUIEvent& event);
    void OnEditOrgan(wxCommandEvent& event);
    void OnFindOrganInGeneEditor(wxCommandEvent& event);
    void OnFindGeneInGeneEditor(wxCommandEvent& event);
    // Shows the context gene of that ID on the Gene Editor page and forgets the ID.
    void ShowInGeneEditor(std::uint64_t& contextId);
    void OnTreeDoubleClick(wxTreeEvent& event);
    void OnTreeItemRightClick(wxTreeEvent& event);

    wxTreeCtrl* tree = nullptr;
    wxButton* editButton = nullptr;
    wxStaticText* statusLabel = nullptr;
    wxImageList* imageList = nullptr;
    std::map<wxTreeItemId, std::uint64_t> geneItems;
    std::map<wxTreeItemId, std::uint64_t> organItems;
    std::uint64_t contextOrganId = 0;
    std::uint64_t contextGeneId = 0;
};
