#pragma once

#include <optional>
#include <string>
#include <vector>

class GeneAnnotationManager;
struct GeneKey;

// The plain rules of the gene notes editor's toolbar and of storing what it gives back.

// The sizes the size list offers, as its texts.
const std::vector<std::string>& NoteFontSizeTexts();
// The point size a size text asks for: a whole number from 6 to 72, else none.
std::optional<int> ParseNoteFontSize(const std::string& text);
// The face list: the system's faces in their order, with the default face first (added when the
// system has none of that name).
std::vector<std::string> OrderNoteFaceNames(std::vector<std::string> faces);
// Whether a button of that colour takes a black label (else white): its brightness is over 128.
bool TakesBlackLabel(int red, int green, int blue);

// Whether the store can keep the annotation under the key: it is there already, or the store has
// room, or the annotation (with no caption) leaves nothing to store.
bool CanStoreAnnotation(const GeneAnnotationManager& annotations, GeneKey key, const std::string& annotation);
