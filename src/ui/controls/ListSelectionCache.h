#pragma once

#include <vector>

class wxListCtrl;

// The selected rows of a list control, read without asking the control about every row: the
// toolkit's generic list answers a row's state by searching its whole selection, so a scan of a
// long list with many rows selected costs rows times selected rows. The rows noted here follow the
// selection events and the selections the owner makes, and every read checks them against the
// control first (the selected count, and each noted row still selected). A change the control
// made without an event, such as a range selected with Shift, costs one scan, never a wrong answer.
class ListSelectionCache
{
public:
    // In ascending order.
    std::vector<long> GetSelectedRows(const wxListCtrl& list);

    void NoteSelected(long row);
    void NoteDeselected(long row);
    void NoteCleared() { rows.clear(); }
    // Every one of the list's rows selected.
    void NoteAllSelected(long rowCount);

private:
    bool MatchesList(const wxListCtrl& list) const;
    void ScanList(const wxListCtrl& list);

    // Ascending, each once.
    std::vector<long> rows;
};
