/*
 * Keeps its own clone of the left genome, or null when none is given.
 */
#include "ui/ComparisonWindow.h"

#include "model/Genome.h"

ComparisonWindow::ComparisonWindow(wxWindow* parent, const Genome* leftGenome, const wxString& leftPath,
                                   const wxString& rightPath, bool leftIsLive, bool rightIsLive)
    : wxFrame(parent, wxID_ANY, "Gene Compare"), leftGenome(leftGenome ? leftGenome->Clone() : nullptr),
      leftPath(leftPath), rightPath(rightPath), leftIsLive(leftIsLive), rightIsLive(rightIsLive)
{
}

// Defined here, where Genome is complete, as unique_ptr needs to delete it.
ComparisonWindow::~ComparisonWindow() = default;
