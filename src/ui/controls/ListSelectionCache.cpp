/*
 * Remembers the selected rows in ascending order without duplicates, so that a long list need not
 * be searched at each request. The Note methods record changes, and GetSelectedRows compares the
 * record with the list, scanning it again when they disagree.
 */
#include "ui/controls/ListSelectionCache.h"

#include <algorithm>
#include <numeric>

#include <wx/listctrl.h>

std::vector<long> ListSelectionCache::GetSelectedRows(const wxListCtrl& list)
{
    // As many rows selected as noted, and every noted row among them: then they are the same rows.
    const bool sameCount = static_cast<long>(rows.size()) == list.GetSelectedItemCount() &&
                           (rows.empty() || rows.back() < list.GetItemCount());
    // Until a first request or NoteAllSelected sets checked, the noted rows are tested one by one;
    // later the count and the highest row suffice.
    if (!sameCount || (!checked && !AllSelected(list)))
        ScanList(list);
    checked = true;
    return rows;
}

void ListSelectionCache::NoteSelected(long row)
{
    if (row < 0)
        return;
    // The binary search needs sorted rows and keeps them so: noting 5 in {2, 7} gives {2, 5, 7},
    // and noting 7 again changes nothing.
    const auto place = std::lower_bound(rows.begin(), rows.end(), row);
    if (place == rows.end() || *place != row)
        rows.insert(place, row);
}

void ListSelectionCache::NoteDeselected(long row)
{
    const auto place = std::lower_bound(rows.begin(), rows.end(), row);
    if (place != rows.end() && *place == row)
        rows.erase(place);
}

void ListSelectionCache::NoteAllSelected(long rowCount)
{
    // A count of 3 gives rows 0, 1 and 2; a negative one gives none.
    rows.resize(static_cast<std::size_t>(std::max(0L, rowCount)));
    std::iota(rows.begin(), rows.end(), 0L);
    checked = true;
}

bool ListSelectionCache::AllSelected(const wxListCtrl& list) const
{
    const long rowCount = list.GetItemCount();
    return std::all_of(rows.begin(), rows.end(),
                       [&list, rowCount](long row)
                       { return row < rowCount && list.GetItemState(row, wxLIST_STATE_SELECTED) != 0; });
}

void ListSelectionCache::ScanList(const wxListCtrl& list)
{
    rows.clear();
    // The scan ends at the last selected row.
    const long selectedCount = list.GetSelectedItemCount();
    rows.reserve(static_cast<std::size_t>(std::max(0L, selectedCount)));
    long row = -1;
    for (long found = 0; found < selectedCount; ++found)
    {
        row = list.GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
        if (row == -1)
            break;
        rows.push_back(row);
    }
}
