#include "ui/pages/GeneEditorPanel.h"

void GeneEditorPanel::MoveSelectedGenes(std::int32_t, MoveMode, bool) {}

bool GeneEditorPanel::CanDeleteGenusGenes(const std::vector<std::size_t>&)
{
    return true;
}

void GeneEditorPanel::BatchEditSelectedGenes(const std::vector<std::size_t>&, bool) {}
void GeneEditorPanel::OnNewGeneButton(wxCommandEvent&) {}
void GeneEditorPanel::OnRenameGene(wxCommandEvent&) {}
void GeneEditorPanel::OnMoveUpSlow(wxCommandEvent&) {}
void GeneEditorPanel::OnMoveDownSlow(wxCommandEvent&) {}
void GeneEditorPanel::OnMoveUpFast(wxCommandEvent&) {}
void GeneEditorPanel::OnMoveDownFast(wxCommandEvent&) {}
void GeneEditorPanel::OnMoveCommand(wxCommandEvent&) {}
void GeneEditorPanel::OnMoveToPosition(wxCommandEvent&) {}
void GeneEditorPanel::OnMoveToOrgan(wxCommandEvent&) {}
void GeneEditorPanel::OnNewGeneAfter(wxCommandEvent&) {}
void GeneEditorPanel::OnBatchEditAllFields(wxCommandEvent&) {}
void GeneEditorPanel::OnBatchEditSelectedFields(wxCommandEvent&) {}
void GeneEditorPanel::OnEditHeaders(wxCommandEvent&) {}
void GeneEditorPanel::OnMutateSelectedGenes(wxCommandEvent&) {}
