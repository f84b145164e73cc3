/*
 * Saves a rule's notes only when they changed, and joins its line comments into one text for
 * display.
 */
#include "view/dialogs/RuleNotes.h"

#include <algorithm>

#include "model/Gene.h"

RuleNotesStoring StoreChangedRuleNotes(SVRuleNotesManager& store, const Gene& gene, unsigned ruleIndex,
                                       const SVNoteStruct& notes)
{
    const int rule = static_cast<int>(ruleIndex);
    // A negative result means no record. Blank notes are skipped only in that case; blanking an
    // existing record is a change and goes on to SetNote.
    if (store.FindRecord(gene.GetType(), gene.GetSubtype(), gene.GetId(), rule) >= 0)
    {
        if (store.GetNote(gene.GetType(), gene.GetSubtype(), gene.GetId(), rule) == notes)
            return RuleNotesStoring::Unchanged;
    }
    else if (notes == SVNoteStruct{})
        return RuleNotesStoring::Unchanged;
    return store.SetNote(gene.GetType(), gene.GetSubtype(), gene.GetId(), rule, notes)
               ? RuleNotesStoring::Stored
               : RuleNotesStoring::StoreFull;
}

std::string FormatRuleComments(const SVNoteStruct& notes)
{
    std::string text;
    for (const std::string& line : notes.lineNotes)
        text += line + "\n";
    // Searches from the back, so blank lines before the last comment stay and keep the later ones
    // beside their instructions. If all is white space, base() is the beginning and the text
    // becomes empty.
    const auto end = std::find_if(text.rbegin(), text.rend(),
                                  [](unsigned char c) { return !(c == ' ' || (c >= '\t' && c <= '\r')); });
    text.erase(end.base(), text.end());
    return text;
}
