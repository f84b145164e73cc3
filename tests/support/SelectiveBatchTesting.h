#pragma once

#include <string>

class Genome;
class MainWindow;

// Opens a selective batch dialog on genes 1 and 2 of the window's genome once for each field of
// the class that the batch shows a box for, ticks the box, gives the first control that the box
// enabled a new value, presses OK and expects exactly that field to have changed in both genes;
// then undoes the edit.
void CheckEveryTickedFieldWritesItself(MainWindow& window, Genome& genome, const std::string& className);
