#pragma once

#include <set>
#include <string>
#include <vector>

// The rules of the tag widgets, worked out without the toolkit. Tags are UTF-8.

// Blanks, tabs and line breaks off both ends, then A to Z lowered; nothing else changes.
std::string NormalizeTag(const std::string& text);
// Without the trailing ASCII white space; leading white space stays.
std::string TrimTrailingSpace(const std::string& text);

// Appends the text's normal form unless it is empty or already there; true when it went in.
bool AddTag(std::vector<std::string>& tags, const std::string& text);
// Removes the first tag equal to the text's normal form; true when one went.
bool RemoveTag(std::vector<std::string>& tags, const std::string& text);

// The suggestions, in order, that begin with the query and are not tags yet; none for an empty
// query. The query is already lowered and without trailing white space.
std::vector<std::string> MatchingSuggestions(const std::set<std::string>& suggestions,
                                             const std::vector<std::string>& tags, const std::string& query);
// The popup height for that many items: the list grows by a row at a time up to the cap.
int SuggestionPopupHeight(int itemCount, int charHeight, int padding, int frame, int cap);

// The selected row after Up or Down in the suggestion list (-1: none).
int SuggestionAfterKey(int selected, int itemCount, bool down);

// How many rows chips of these widths need in the width available; each chip takes its width
// plus the gap.
int ChipRowCount(const std::vector<int>& chipWidths, int gap, int available);

// "All (3)" and "eyes (2)".
std::string AllButtonLabel(std::size_t total);
std::string TagButtonLabel(const std::string& tag, std::size_t count);
