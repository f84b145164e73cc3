#pragma once

class GeneEditorPageHost;
struct GenomeEdit;

// Brings the gene list to the selection the edit asks for once it is shown; an edit that only
// reordered genes also redraws a chromosome badge left waiting.
void ApplySelectAfter(GeneEditorPageHost& page, const GenomeEdit& edit);
