#pragma once

#include <memory>
#include <string>

class Gene;
class Genome;
class MainWindow;
struct GeneTypeInfo;

// A new gene of the type whose values that new genes draw at random (an organ's first biotick) are
// pinned, so that the value a check writes is never one a gene of the batch happens to hold.
std::unique_ptr<Gene> MakeGeneWithoutDrawnValues(const GeneTypeInfo& type);

// Opens a selective batch dialog on genes 1 and 2 of the window's genome once for each field of
// the class that the batch shows a box for, ticks the box, gives the first control that the box
// enabled a new value, presses OK and expects exactly that field to have changed in both genes;
// then undoes the edit.
void CheckEveryTickedFieldWritesItself(MainWindow& window, Genome& genome, const std::string& className);

// Opens the dialog of gene 1 once for each field that a selective batch shows a box for, gives the
// controls that the box enables a new value in the same places of the single gene's dialog,
// presses OK and expects exactly that field of gene 1 to have changed and gene 2 to be untouched;
// then undoes the edit.
void CheckEveryFieldControlOfASingleGeneWritesItself(MainWindow& window, Genome& genome,
                                                     const std::string& className);
