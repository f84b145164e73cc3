/*
 * Builds the texts of the snippet library and makes the small decisions behind its window: which
 * buttons and menu items are enabled, where exported files go and where the window opens. Results
 * follow from the arguments alone, except that the export destinations also ask a caller's
 * function whether a file exists. Nothing here opens a dialog, writes a file or keeps state, so
 * the caller shows the texts and carries out the actions.
 */
#include "view/library/LibraryTexts.h"

#include <cstdio>

#include "io/SnippetFile.h"
#include "model/GameTables.h"
#include "model/GeneSnippet.h"

// Any tab other than 0 and 1, a negative one included, counts as "c3".
std::string VersionCodeForTab(int tab)
{
    if (tab == 0)
        return "c1";
    if (tab == 1)
        return "c2";
    return "c3";
}

// Collects the words that start with '#', without the sign. "#norn egg #norn" gives the single tag
// "norn", since a set drops repeats, and a lone '#' is ignored. Only spaces separate words; a tab
// stays part of its word.
std::set<std::string> SearchTextTags(const std::string& text)
{
    std::set<std::string> tags;
    std::size_t start = 0;
    // Start may equal the size, where substr still returns an empty word; the last word then moves
    // start past the size and ends the loop.
    while (start <= text.size())
    {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string word = text.substr(start, end - start);
        if (word.size() > 1 && word[0] == '#')
            tags.insert(word.substr(1));
        start = end + 1;
    }
    return tags;
}

// The reverse of SearchTextTags for tags that are not empty and hold no space. The tags come out
// in the set's sorted order, not as typed.
std::string TagSearchText(const std::set<std::string>& tags)
{
    std::string text;
    for (const std::string& tag : tags)
    {
        if (!text.empty())
            text += ' ';
        text += '#' + tag;
    }
    return text;
}

// A type outside the name table is shown by its number, and a subtype without a name adds nothing.
std::string GeneKindText(int type, int subtype)
{
    std::string text = type >= 0 && static_cast<std::size_t>(type) < GeneTypeNames.size()
                           ? std::string(GeneTypeNames[static_cast<std::size_t>(type)])
                           : "Type " + std::to_string(type);
    const std::string_view subtypeName = GetGeneSubtypeName(type, subtype);
    if (!subtypeName.empty())
        text += " - " + std::string(subtypeName);
    return text;
}

// ID 0 is not shown. For ID 12 with the caption "Eyes" and an annotation, the kind is followed by
// " (ID: 12) - Eyes [notes]". The annotation's text is not shown, just that there is one.
std::string SnippetGeneItemText(int type, int subtype, int id, const SnippetCaption* caption)
{
    std::string text = GeneKindText(type, subtype);
    if (id != 0)
        text += " (ID: " + std::to_string(id) + ")";
    if (caption)
    {
        if (!caption->caption.empty())
            text += " - " + caption->caption;
        if (!caption->annotation.empty())
            text += " [notes]";
    }
    return text;
}

// Changes the letters a to z and no other byte, so UTF-8 text stays intact and the locale has no
// say: "c3" becomes "C3".
std::string UpperAscii(std::string text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

std::string GeneDetailsLabel(const std::string& gameVersion)
{
    if (gameVersion.empty())
        return "Gene Details (saved values):";
    return "Gene Details (saved " + UpperAscii(gameVersion) + " values):";
}

std::string SnippetTagsText(const std::vector<std::string>& tags)
{
    if (tags.empty())
        return "(none)";
    std::string text;
    for (const std::string& tag : tags)
        text += (text.empty() ? "" : ", ") + tag;
    return text;
}

LibraryButtonStates ButtonStatesFor(std::size_t selectedCount)
{
    const bool any = selectedCount > 0;
    // The values fill the struct by position, so their order must follow its fields. The third
    // needs exactly one selected snippet, the others at least one.
    return {any, any, selectedCount == 1, any, any, any};
}

// Compare and Edit work on a single snippet, the other commands on any number above zero. The
// separators carry false because they can't be chosen.
std::vector<LibraryMenuItem> LibraryContextMenu(std::size_t selectedCount)
{
    using namespace LibraryMenuId;
    const bool any = selectedCount > 0;
    const bool one = selectedCount == 1;
    return {
        {Insert, "Insert...", any},
        {Copy, "Copy", any},
        {Separator, "", false},
        {Compare, "Compare Open Genome...", one},
        {Separator, "", false},
        {Edit, "Edit...", one},
        {Export, "Export...", any},
        {Separator, "", false},
        {Delete,
         selectedCount < 2 ? std::string("Delete") : "Delete " + std::to_string(selectedCount) + " Snippets",
         any},
    };
}

// An empty library gets the introduction even while a search is typed, and a search of nothing but
// blanks doesn't count as one.
std::string EmptyListText(const std::string& searchText, bool libraryHasSnippets)
{
    if (libraryHasSnippets && searchText.find_first_not_of(" \t\r\n") != std::string::npos)
        return "No snippets match the search";
    return "Your library is empty.\n\nSelect genes in the main window and choose\n'Add to Library' to get "
           "started.";
}

std::string DeleteQuestion(const std::vector<std::string>& names)
{
    // The name is read only when there is exactly one, so an empty list is never asked for its
    // front.
    if (names.size() == 1)
        return "Delete '" + names.front() + "'?\n\nThis cannot be undone.";
    return "Delete " + std::to_string(names.size()) + " selected snippets?\n\nThis cannot be undone.";
}

std::string ImportSummary(int imported)
{
    return "Imported " + std::to_string(imported) + (imported == 1 ? " snippet." : " snippets.");
}

// No value means that nothing failed and there is nothing to report; successes alone give no
// message.
std::optional<std::string> DeleteResults(int deleted, int failed)
{
    if (failed == 0)
        return std::nullopt;
    return "Deleted " + std::to_string(deleted) + " snippet(s), " + std::to_string(failed) +
           " failed to delete.";
}

std::string FolderExportSummary(int exported, int failed)
{
    if (failed > 0)
        return "Exported " + std::to_string(exported) + " snippet(s), " + std::to_string(failed) + " failed.";
    return "Successfully exported " + std::to_string(exported) + " snippet(s).";
}

std::string SnippetNotFoundText(const std::string& name)
{
    return "The snippet '" + name +
           "' no longer exists on disk.\n\nIt may have been deleted or moved by another application.";
}

// Picks one path per name, in the order of the names, so the results can be paired with the
// snippets by index. No file is created here.
std::vector<std::string> FolderExportDestinations(const std::string& folder,
                                                  const std::vector<std::string>& names,
                                                  const std::function<bool(const std::string&)>& fileExists)
{
    std::vector<std::string> destinations;
    std::set<std::string> taken;
    for (const std::string& name : names)
    {
        const std::string stem = folder + "/" + SanitizeSnippetFileName(name);
        std::string candidate = stem + ".snippet";
        // Names alike after sanitizing would otherwise get one path, and the file check can't
        // notice because none is written yet; hence the taken set. With an empty folder, two
        // snippets whose names become "Egg" get Egg.snippet and Egg_1.snippet. The loop relies on
        // fileExists returning false at some point.
        for (int k = 1; taken.count(candidate) != 0 || fileExists(candidate); ++k)
            candidate = stem + "_" + std::to_string(k) + ".snippet";
        taken.insert(candidate);
        destinations.push_back(candidate);
    }
    return destinations;
}

std::string DependencyQuestion(const std::vector<NeededGene>& genes)
{
    std::string lines;
    for (const NeededGene& gene : genes)
    {
        // The line break goes before each entry but the first, so the list has no blank line at
        // its end.
        if (!lines.empty())
            lines += "\n";
        lines += "  - ";
        lines += gene.type >= 0 && static_cast<std::size_t>(gene.type) < GeneTypeNames.size()
                     ? std::string(GeneTypeNames[static_cast<std::size_t>(gene.type)])
                     : "Type " + std::to_string(gene.type);
        if (gene.id != 0)
            lines += " (ID: " + std::to_string(gene.id) + ")";
    }
    return "The selected genes have dependencies not included in your selection:\n\n" + lines +
           "\n\nWould you like to include these dependencies in the snippet?";
}

LibraryWindowPlacement PlaceLibraryWindow(const SavedLibraryWindow& saved, const DisplayArea& display,
                                          int pageCount)
{
    LibraryWindowPlacement placement;
    // A saved width below 600 or height below 400 is replaced by the default, not raised to the
    // minimum: 599 gives 900. Each is judged by itself.
    placement.width = saved.width > 599 ? saved.width : 900;
    placement.height = saved.height > 399 ? saved.height : 600;
    // The saved position is kept only while the top left corner lies well inside the display. With
    // left 0 and width 1920 the largest accepted x is 1868, which leaves 52 units in view.
    // Otherwise, and for negative coordinates, position is left as it was constructed.
    if (saved.x >= 0 && saved.y >= 0 && saved.x < display.left + display.width - 51 &&
        saved.y < display.top + display.height - 51)
        placement.position = std::make_pair(saved.x, saved.y);
    // A tab saved when there were more pages could point past the last one, so it is then ignored.
    if (saved.versionTab >= 0 && saved.versionTab < pageCount)
        placement.versionTab = saved.versionTab;
    return placement;
}

std::string SnippetChoiceText(const std::string& name, const std::string& gameVersion)
{
    if (gameVersion.empty())
        return name;
    return name + " (" + UpperAscii(gameVersion) + ")";
}
