#include "ui/pages/StandInPages.h"

#include <filesystem>

#include <wx/sizer.h>
#include <wx/stattext.h>

#include "io/NameFiles.h"
#include "io/NeuronNamesFile.h"
#include "model/GameVersion.h"
#include "model/GameVersionRegistry.h"
#include "model/NeuronNamesRegistry.h"
#include "model/VersionNameData.h"
#include "ui/Prompt.h"
#include "utils/DataDirectoryManager.h"

namespace
{

// The user's copy of a name file of the generation, which wins over the shipped one.
std::string UserNameFilePath(const GameVersion* version, const std::string& fileName)
{
    const int number = version ? version->GetVersionNumber() : 3;
    const std::string folder = number == 1 ? "C1" : number == 2 ? "C2" : "C3";
    return BuildDataFilePath(folder + "/" + fileName, DataDirectoryManager::Instance().GetUserDataFolder());
}

bool SaveWithReport(bool (*save)(const std::string&, const GameVersion*, std::string*),
                    const GameVersion* version, const std::string& path, const wxString& caption,
                    const wxString& text)
{
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    std::string failure;
    if (save(path, version, &failure))
        return true;
    PromptMessage message;
    message.caption = caption;
    message.text = failure.empty() ? text : text + "\n\n" + wxString::FromUTF8(failure);
    message.icon = PromptIcon::Error;
    GetPrompt().ShowMessage(message);
    return false;
}

const GameVersion* VersionOf(const Genome* genome)
{
    return genome ? genome->GetGameVersion() : nullptr;
}

} // namespace

bool BiochemistryPanel::SaveChemicalNames()
{
    const GameVersion* version = VersionOf(GetGenome());
    return SaveWithReport(&::SaveChemicalNames, version, UserNameFilePath(version, "chemicals.txt"),
                          "Save Error", "Failed to save chemicals.txt file");
}

bool PosesPanel::SavePoseNames()
{
    const GameVersion* version = VersionOf(GetGenome());
    return SaveWithReport(&::SavePoseNames, version, UserNameFilePath(version, "PoseName.txt"), "Save Error",
                          "Failed to save PoseName.txt file");
}

bool VariablesPanel::SaveVariableNames()
{
    const GameVersion* version = GameVersionRegistry::Instance().GetC3();
    const std::string path = UserNameFilePath(version, "VariableName.txt");
    return SaveWithReport(&::SaveVariableNames, version, path, "Error",
                          "Error saving variable names to:\n" + wxString::FromUTF8(path));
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
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
        if (SaveNeuronNamesFile(registry, version, path))
        {
            registry.ClearModified(version);
            continue;
        }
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
