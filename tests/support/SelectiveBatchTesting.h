#pragma once

#include <string>

class Genome;
class MainWindow;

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
