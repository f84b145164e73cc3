#pragma once

#include <memory>

#include <wx/frame.h>

class Genome;

// Stand-in until the genome comparison lands: the "Gene Compare" frame for two genomes, which
// remembers them but does not compare yet. The left genome, when given, is a copy of a window's
// genome as it stands (unsaved or untitled); without one the left file is read. The flags mark
// living creatures' genomes.
class ComparisonWindow : public wxFrame
{
public:
    ComparisonWindow(wxWindow* parent, const Genome* leftGenome, const wxString& leftPath,
                     const wxString& rightPath, bool leftIsLive, bool rightIsLive);
    ~ComparisonWindow() override;

    const Genome* GetLeftGenome() const { return leftGenome.get(); }
    const wxString& GetLeftPath() const { return leftPath; }
    const wxString& GetRightPath() const { return rightPath; }

private:
    std::unique_ptr<Genome> leftGenome;
    wxString leftPath;
    wxString rightPath;
    bool leftIsLive;
    bool rightIsLive;
};
