#pragma once

#include <array>

#include "model/genes/GaitGene.h"
#include "ui/dialogs/CreatureGeneDialog.h"

// The editor of a gait gene: its gait number and the eight poses of its walking animation.
class GaitDialog final : public CreatureGeneDialog
{
public:
    static constexpr int GaitChoiceId = 1000;
    // Pose n has id FirstPoseChoiceId + n - 1.
    static constexpr int FirstPoseChoiceId = 1001;

    explicit GaitDialog(DialogContext context);

    wxControl* GetGaitChoice() const { return gait.control; }
    wxControl* GetPoseChoice(int number) const { return poses[static_cast<std::size_t>(number - 1)].control; }

private:
    void CreateControls(wxWindow* parent, wxBoxSizer* mainSizer) override;
    void LoadFromGene() override;
    void SaveFields(Gene* gene) override;

    ByteChoice gait;
    std::array<ByteChoice, GaitGene::PoseCount> poses;
};
