/*
 * Supplies the size and face choices of a note toolbar, picks its label colour and decides whether
 * an annotation can be stored. The parser accepts more sizes than the list offers, such as 13.
 */
#include "view/notes/NoteEditorRules.h"

#include <algorithm>
#include <charconv>

#include "io/RichText.h"
#include "model/GeneAnnotationManager.h"
#include "undo/commands/GeneNotesSnapshot.h"

const std::vector<std::string>& NoteFontSizeTexts()
{
    static const std::vector<std::string> sizes = {"8",  "9",  "10", "11", "12", "14", "16", "18",
                                                   "20", "24", "28", "32", "36", "48", "72"};
    return sizes;
}

std::optional<int> ParseNoteFontSize(const std::string& text)
{
    int size = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    // Parsing stops at the first character that is not part of the number, so the end must be the
    // text's end: "12pt" and "12.5" are refused.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || size < 6 || size > 72)
        return std::nullopt;
    return size;
}

std::vector<std::string> OrderNoteFaceNames(std::vector<std::string> faces)
{
    const std::string preferred(DefaultNoteFace);
    faces.erase(std::remove(faces.begin(), faces.end(), preferred), faces.end());
    faces.insert(faces.begin(), preferred);
    return faces;
}

bool TakesBlackLabel(int red, int green, int blue)
{
    // Pure green gives about 150 and takes black; pure red gives about 76 and takes white.
    return 0.299 * red + 0.587 * green + 0.114 * blue > 128;
}

bool CanStoreAnnotation(const GeneAnnotationManager& annotations, GeneKey key, const std::string& annotation)
{
    if (annotation.empty() || !annotations.IsFull())
        return true;
    // A full store can still change a record it already holds, as that needs no new room.
    return annotations.FindRecord(key.type, key.subtype, key.id) >= 0;
}
