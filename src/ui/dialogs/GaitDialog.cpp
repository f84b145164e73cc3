/*
 * Shows a gait gene's number and poses as choice controls and carries the chosen values back into
 * a gene. The constructor starts the build, CreateControls fills the choice members, LoadFromGene
 * sets them from the gene, and SaveFields writes them to the gene it is handed. Field keys tie the
 * steps together: the key a control is registered under is the one SaveFields asks about, so the
 * two must stay equal.
 */
#include "ui/dialogs/GaitDialog.h"

#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "model/Genome.h"
#include "ui/dialogs/GeneHelpWindow.h"
#include "view/dialogs/CreatureGeneChoices.h"

namespace
{

// Pose numbers start at 1, so 3 gives "pose3". Tooltips, batch controls and saving all take their
// keys from here.
std::string PoseKey(int number)
{
    return "pose" + std::to_string(number);
}

} // namespace

GaitDialog::GaitDialog(DialogContext context)
    : CreatureGeneDialog(std::move(context), GetGeneTypeInfo<GaitGene>(), "Edit %zu Gait Genes")
{
    // Called in this constructor's body, not left to the base constructor, because virtual calls
    // reach this class's overrides only from here on.
    BuildDialog();
}

void GaitDialog::CreateControls(wxWindow* parent, wxBoxSizer* mainSizer)
{
    AddFieldSelectionPanel(parent, mainSizer);
    const Gene* gene = GetGene();
    const Genome* genome = GetGenome();
    const int border = FromDIP(5);

    auto* box = new wxStaticBoxSizer(wxVERTICAL, parent, "Gait");
    gait = ByteChoice(box->GetStaticBox(), GaitChoiceId, IndexEntries(MakeGaitNumberNames(GetGeneration())));
    gait.control->SetMinSize(wxSize(FromDIP(140), -1));
    GeneValueTooltips::SetFromField({gait.control}, gene, "gait_number");
    AddBatchControl("gait_number", gait.control);
    box->Add(gait.control, 0, wxALL, border);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto* texts = new wxBoxSizer(wxVERTICAL);
    texts->Add(new wxStaticText(
                   box->GetStaticBox(), wxID_ANY,
                   "Up to eight\nposes\nconstituting the\nanimation to use\nwhen walking\nduring this gait"),
               0, wxALL, border);
    texts->AddStretchSpacer(1);
    texts->Add(new wxStaticText(box->GetStaticBox(), wxID_ANY,
                                "Gaits are\nswitched on by\nreceptors in\ncreature :\nsensori-motor loci"),
               0, wxALL, border);
    row->Add(texts, 0, wxEXPAND);

    auto* column = new wxBoxSizer(wxVERTICAL);
    // Built once and shared by every pose choice; without a genome the names are asked for with a
    // null game version.
    const ChoiceEntries poseEntries =
        IndexEntries(MakeGaitPoseNames(genome ? genome->GetGameVersion() : nullptr));
    for (int number = 1; number <= GaitGene::PoseCount; ++number)
    {
        // Numbers are 1-based and the array 0-based: pose 3 lives in poses[2] and has id 1001 + 3
        // - 1 = 1003.
        ByteChoice& pose = poses[static_cast<std::size_t>(number - 1)];
        pose = ByteChoice(box->GetStaticBox(), FirstPoseChoiceId + number - 1, poseEntries);
        GeneValueTooltips::SetFromField({pose.control}, gene, PoseKey(number));
        AddBatchControl(PoseKey(number), pose.control);
        column->Add(pose.control, 0, wxEXPAND | wxALL, FromDIP(2));
    }
    row->Add(column, 1, wxEXPAND);
    box->Add(row, 1, wxEXPAND | wxALL, border);
    mainSizer->Add(box, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(10));
    mainSizer->SetMinSize(wxSize(FromDIP(525), -1));
}

void GaitDialog::LoadFromGene()
{
    const auto* gene = static_cast<const GaitGene*>(GetGene());
    if (!gene)
        return;
    // The header box is filled only when a single gene is edited.
    if (!context.IsBatch())
        LoadHeaderBox(gene);
    gait.Load(gene->GetGaitNumber());
    for (int number = 1; number <= GaitGene::PoseCount; ++number)
        poses[static_cast<std::size_t>(number - 1)].Load(gene->GetPose(number));
}

void GaitDialog::SaveFields(Gene* gene)
{
    auto* gaitGene = static_cast<GaitGene*>(gene);
    // Two conditions guard each write: the field must be one to write, and the choice must yield a
    // value. Otherwise the gene keeps what it had.
    if (IsFieldWritten("gait_number"))
        if (const auto value = gait.Saved())
            gaitGene->SetGaitNumber(*value);
    for (int number = 1; number <= GaitGene::PoseCount; ++number)
    {
        if (!IsFieldWritten(PoseKey(number)))
            continue;
        if (const auto value = poses[static_cast<std::size_t>(number - 1)].Saved())
            gaitGene->SetPose(number, *value);
    }
}
