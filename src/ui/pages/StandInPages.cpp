/*
 * Gives the unavailable pages the save and genome operations that the main window calls. The three
 * name pages answer a save with a notice and false, writing nothing. The neurology page does save:
 * it walks the three game versions, writes those the shared registry marks as modified, and clears
 * each mark once its file is written.
 */
#include "ui/pages/StandInPages.h"

#include <filesystem>

#include <wx/sizer.h>
#include <wx/stattext.h>

#include "io/NeuronNamesFile.h"
#include "model/GameVersion.h"
#include "model/GameVersionRegistry.h"
#include "model/NeuronNamesRegistry.h"
#include "ui/Prompt.h"
#include "utils/DataDirectoryManager.h"

namespace
{

// The user's copy of a name file of the generation, which wins over the shipped one.
std::string UserNameFilePath(const GameVersion* version, const std::string& fileName)
{
    // A null version counts as 3, and so does a number other than 1 or 2: version 2 gives
    // "C2/neuron_names.txt", null gives "C3/neuron_names.txt".
    const int number = version ? version->GetVersionNumber() : 3;
    const std::string folder = number == 1 ? "C1" : number == 2 ? "C2" : "C3";
    return BuildDataFilePath(folder + "/" + fileName, DataDirectoryManager::Instance().GetUserDataFolder());
}

// Until a name page is built nobody has edited its names: a save would only write the defaults,
// placeholders among them, into a user file that then hides the shipped names.
bool RefuseNameListSave(const wxString& caption, const wxString& pageName, const wxString& listName)
{
    ShowMessageBox(nullptr, caption,
                   "The " + pageName + " page is not available in this version, so there is no " + listName +
                       " to save.",
                   PromptIcon::Information);
    // False tells the caller that nothing was written, so it must not report a completed save.
    return false;
}

} // namespace

bool BiochemistryPanel::SaveChemicalNames()
{
    return RefuseNameListSave("Save Chemical List", "Biochemistry", "chemical list");
}

bool PosesPanel::SavePoseNames()
{
    return RefuseNameListSave("Save Pose List", "Poses", "pose list");
}

bool VariablesPanel::SaveVariableNames()
{
    return RefuseNameListSave("Save Variable List", "Variables", "variable list");
}

NeurologyPanel::NeurologyPanel(wxWindow* parent, PageHost* window)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE, "panel"),
      window(window)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(this, wxID_ANY, "The Neurology page is not available yet."), 0, wxALL,
               FromDIP(20));
    SetSizer(sizer);
}

void NeurologyPanel::SetGenome(Genome* newGenome)
{
    genome = newGenome;
    // Before the first PopulateLobes call only the pointer is stored; after it, a new genome also
    // resets the changed flag and populates again.
    if (populated)
    {
        changed = false;
        PopulateLobes();
    }
}

void NeurologyPanel::PopulateLobes()
{
    populated = true;
}

bool NeurologyPanel::SaveNeuronNames()
{
    NeuronNamesRegistry& registry = NeuronNamesRegistry::Instance();
    const GameVersionRegistry& versions = GameVersionRegistry::Instance();
    bool allSaved = true;
    for (const GameVersion* version : {versions.GetC1(), versions.GetC2(), versions.GetC3()})
    {
        if (!registry.IsModified(version))
            continue;
        const std::string path = UserNameFilePath(version, "neuron_names.txt");
        std::error_code error;
        // The error_code overload does not throw on a filesystem error, so the outcome is decided
        // by the save below.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
        if (SaveNeuronNamesFile(registry, version, path))
        {
            // Cleared only after a successful write, so a version that failed keeps its mark and
            // is tried again on the next call.
            registry.ClearModified(version);
            continue;
        }
        // One failure does not end the loop: if C1 fails, C2 and C3 are still tried, and the
        // result is false.
        allSaved = false;
        PromptMessage message;
        message.caption = "Error";
        message.text = "Failed to save neuron names to file.";
        message.icon = PromptIcon::Error;
        GetPrompt().ShowMessage(message);
    }
    if (allSaved)
        changed = false;
    return allSaved;
}
