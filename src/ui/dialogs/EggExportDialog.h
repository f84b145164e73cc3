#pragma once

#include <memory>
#include <string>
#include <vector>

#include <wx/dialog.h>

#include "model/Genome.h"
#include "utils/Bytes.h"

class wxCheckBox;
class wxCommandEvent;
class wxControl;
class wxSpinCtrl;
class wxStaticText;
class wxTextCtrl;
class wxButton;

// The "Create Egg" dialog: writes the genome, with no game running, as a Hatchery egg (".egg")
// for Creatures 1 and 2 or as an egg agent (".agents") for the later engine. A failed or
// cancelled save keeps the dialog open with its inputs.
class EggExportDialog final : public wxDialog
{
public:
    // The genome stays the caller's and must outlive the dialog; the base name is a file name
    // without folder and extension, or a moniker, or empty.
    EggExportDialog(wxWindow* parent, Genome* genome, const wxString& baseName);
    ~EggExportDialog() override;

private:
    friend struct EggExportDialogTesting;

    void BuildC1C2Layout();
    void BuildAgentLayout();
    void UpdateIconHelpText();
    int IconOption() const;
    void OnSave(wxCommandEvent& event);
    void OnIconChoice(wxCommandEvent& event);
    void OnChooseMaleImage(wxCommandEvent& event);
    void OnChooseFemaleImage(wxCommandEvent& event);
    void OnCrossoverToggled(wxCommandEvent& event);
    void OnChooseFather(wxCommandEvent& event);
    void ChooseEggImage(wxString& path, wxTextCtrl* box);
    bool ExportC1C2();
    bool ExportEggAgent();

    Genome* genome;
    int gameNumber;
    wxString baseName;
    wxTextCtrl* eggNameBox = nullptr;
    wxTextCtrl* geneticsNameBox = nullptr;
    wxTextCtrl* animationBox = nullptr;
    wxCheckBox* captionsBox = nullptr;
    wxCheckBox* selfContainedBox = nullptr;
    wxControl* iconChoice = nullptr;
    wxStaticText* iconHelp = nullptr;
    wxTextCtrl* maleImageBox = nullptr;
    wxButton* maleImageButton = nullptr;
    wxTextCtrl* femaleImageBox = nullptr;
    wxButton* femaleImageButton = nullptr;
    wxString maleImagePath;
    wxString femaleImagePath;
    wxStaticText* breedStatus = nullptr;
    std::string machineCfgPath;
    std::vector<std::string> imageFolders;
    std::vector<std::string> bodyDataFolders;
    wxCheckBox* crossoverBox = nullptr;
    wxTextCtrl* fatherBox = nullptr;
    wxButton* fatherButton = nullptr;
    std::unique_ptr<Genome> fatherGenome;
    ByteVector fatherBytes;
    ByteVector fatherCaptionBytes;
    wxString fatherGeneticsName;
    wxControl* sexChoice = nullptr;
    wxSpinCtrl* hatcheryImageSpin = nullptr;
    wxTextCtrl* descriptionBox = nullptr;
};
