#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class GameVersion;
class Genome;
class MainWindow;
class wxWindow;

// Lets the toolkit run (queued calls, timers, painting) until the condition holds; false when it
// still does not after the time given.
bool RunEventsUntil(const std::function<bool()>& condition, int timeoutMs = 10000);
// The window's windows at any depth, parents before their children: framed controls are children
// of their static box.
std::vector<wxWindow*> Descendants(wxWindow* window);
// The window drawn as the screen would show it, into an image of its own (other windows on the
// display cannot cover it), saved as a PNG file in the "screenshots" folder beside the test
// program; tests keep such files as artefacts of their run. The file's path, empty when none
// was written.
std::string SaveScreenshot(wxWindow& window, const std::string& fileName);
// Until the window's load has ended.
bool WaitForLoad(MainWindow& window);
// The menu command of that id, as the window's menu sends it.
void RunCommand(MainWindow& window, int id);
// An edit through the window's history, as every edit comes: one that changes no gene but asks
// the window to refresh, so that the genome counts as modified and an autosave is scheduled.
void EditThroughHistory(MainWindow& window);

// A genome file of the generation holding that many Genus genes.
void WriteGenomeFile(const std::string& path, const GameVersion* version, std::size_t genes = 1);
void WriteGenomeFile(const std::string& path, const Genome& genome);
