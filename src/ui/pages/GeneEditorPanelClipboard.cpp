#include "ui/pages/GeneEditorPanel.h"

void GeneEditorPanel::CutSelectedGenes() {}
void GeneEditorPanel::CopySelectedGenes() {}
void GeneEditorPanel::CopySelectedGenesAsText() {}
void GeneEditorPanel::PasteGenes() {}
void GeneEditorPanel::OnPaste(wxCommandEvent&) {}
void GeneEditorPanel::ShowPasteConflictDialog() {}
void GeneEditorPanel::PasteAndReplaceMatching() {}
void GeneEditorPanel::PasteAndReplaceSelected() {}
void GeneEditorPanel::PasteAtEnd() {}
void GeneEditorPanel::PasteAfterSelection() {}
