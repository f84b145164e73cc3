#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "view/dialogs/ChoiceRules.h"

class GameVersion;
class Genome;

// The lists of the stimulus dialog and its Ostrand Edition response flag, for the DNA generation
// of the gene's genome (1, 2 or 3; 3 without one).

// The generation's stimulus names (36, 46 or 99).
std::vector<std::string> MakeStimulusNames(int generation);
// "Unused", then "<name> (<n>)" of chemicals 1 to 255; in DNA3 chemicals 148 to 255 come first, so
// that every entry's byte is its position less one and "Unused" is 255. Every byte has an entry.
ChoiceEntries MakeStimulusChemicalEntries(const GameVersion* version, int generation);
// DNA1 and DNA2: "<none>" for 255 and the neurons of lobe 5; DNA3: the reactions, with "<none>"
// appended for 255. A stored value past the list gets an entry of its own.
ChoiceEntries MakeSensoryEntries(const Genome* genome, int generation, int value);

// Which of the three response fields the user changed since the gene was loaded.
struct StimulusResponseTouch
{
    bool significance = false;
    bool intensity = false;
    bool modulate = false;
};

// The three response values, as the dialog shows them or the gene holds them.
struct StimulusResponse
{
    int significance = 0;
    int intensity = 0;
    bool modulate = false;
};

// Whether the note "only take effect in the Ostrand Edition" shows while editing.
bool IsResponseNoteShown(bool loadedFlag, const StimulusResponseTouch& touched,
                         const StimulusResponse& shown);

// Which of the three response fields a save writes.
struct ResponseFields
{
    bool significance = true;
    bool intensity = true;
    bool modulate = true;
};
// The response flag a save stores: set when the user gave one of the three a value only that
// engine honours, cleared when the user left all three at nothing, else kept; presentFlag is the
// gene's flag before the save.
bool SavedResponseFlag(bool loadedFlag, bool presentFlag, const ResponseFields& written,
                       const StimulusResponseTouch& touched, const StimulusResponse& saved);
