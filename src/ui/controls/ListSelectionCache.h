#pragma once

#include <utility>
#include <vector>

class wxListCtrl;

// The selected rows of a list control, read without asking the control about every row: the
// toolkit's generic list answers a row's state by searching its whole selection, so a scan of a
// long list with many rows selected costs rows times selected rows. The rows noted here follow the
// selection events and the selections the owner makes. A change the control makes without an
// event, such as a range selected with Shift, comes from the user's clicks and keys: the owner
// says so through NoteSilentChange, and the next read checks each noted row against the control.
// Every read compares the selected count; a mismatch costs one scan, never a wrong answer.
class ListSelectionCache
{
public:
    // In ascending order.
    std::vector<long> GetSelectedRows(const wxListCtrl& list);

    void NoteSelected(long row);
    void NoteDeselected(long row);
    // After the owner cleared the list's selection.
    void NoteCleared()
    {
        rows.clear();
        checked = true;
    }
    // After the owner made these rows, ascending, the list's whole selection.
    void NoteSelection(std::vector<long> ascendingRows)
    {
        rows = std::move(ascendingRows);
        checked = true;
    }
    // After the owner selected every one of the list's rows.
    void NoteAllSelected(long rowCount);
    // The list may have changed its selection without an event.
    void NoteSilentChange() { checked = false; }

private:
    // Every noted row still selected.
    bool AllSelected(const wxListCtrl& list) const;
    void ScanList(const wxListCtrl& list);

    // Ascending, each once.
    std::vector<long> rows;
    // The rows are the list's, unless it changed them without an event since.
    bool checked = false;
};
