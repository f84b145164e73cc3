#pragma once

#include <wx/string.h>

class Genome;

// The genome of a window as its file holds it, for the commands that start from the saved genome
// instead of the edited one.
class SavedGenomeSource
{
public:
    virtual ~SavedGenomeSource() = default;

    // There are unsaved edits, and a file on disk to start from instead.
    virtual bool OffersSavedGenome() const = 0;
    // The document as its file holds it now, read from the container where it lives in one.
    virtual bool ReadSavedGenome(Genome& saved, wxString& error) const = 0;
    // The captions and notes that belong to the document's file.
    virtual void LoadCaptionsInto(Genome& target) const = 0;
};
