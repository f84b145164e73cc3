#pragma once

#include <array>
#include <string>

#include "model/genes/PoseGene.h"
#include "ui/dialogs/CreatureGeneDialog.h"
#include "view/dialogs/PoseStringRules.h"

class wxCollapsiblePane;
class wxCollapsiblePaneEvent;
class wxTextCtrl;

// The editor of a pose gene: the pose number from the generation's pose names and the pose string
// as text, or part by part in a pane whose drop-downs read and write the same characters.
class PoseDialog final : public CreatureGeneDialog
{
public:
    static constexpr int PoseNumberChoiceId = 1000;
    static constexpr int PoseStringId = 1001;
    static constexpr int PartsPaneId = 2001;
    static constexpr int DirectionChoiceId = 2002;
    // The drop-down of position p (1 to 14) has id FirstPartChoiceId + p - 1.
    static constexpr int FirstPartChoiceId = 2100;

    explicit PoseDialog(DialogContext context);

    bool TransferDataFromWindow() override { return CheckInput(); }

    wxControl* GetPoseNumberChoice() const { return poseNumber.control; }
    wxTextCtrl* GetPoseStringField() const { return poseString; }
    // Null in a selective batch.
    wxCollapsiblePane* GetPartsPane() const { return pane; }
    // Position 0 is the direction; null until the pane was first expanded.
    wxControl* GetPartChoice(std::size_t position) const { return parts[position]; }

private:
    void CreateControls(wxWindow* parent, wxBoxSizer* mainSizer) override;
    void LoadFromGene() override;
    void SaveFields(Gene* gene) override;
    bool CheckOwnInput() override;

    void OnPoseStringChanged(wxCommandEvent& event);
    void OnPartsPaneChanged(wxCollapsiblePaneEvent& event);
    void OnPartChoiceChanged(wxCommandEvent& event);
    void BuildParts();
    void Refit();
    void UpdatePartChoicesFromString();
    void UpdateStringFromPartChoices();
    std::string GetPoseText() const;

    ByteChoice poseNumber;
    wxTextCtrl* poseString = nullptr;
    wxCollapsiblePane* pane = nullptr;
    std::array<wxControl*, PoseStringRules::NamedPositions> parts{};
    // What the last load read, so that OK lets an unchanged character through.
    std::string loadedPoseString;
    // Set while the text and the drop-downs are brought into step.
    bool syncing = false;
};
