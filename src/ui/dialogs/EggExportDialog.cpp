/*
 * Asks for the options of an egg and writes the genome into one, in one of two forms. For game 3
 * the constructor builds the agent layout and saving runs ExportEggAgent; games 1 and 2 get a
 * smaller layout and ExportC1C2. The handlers in between store their results in members, such as
 * image paths, the father's genome and the game folders, which the export reads later together
 * with the controls. Each export checks its input, asks for a file, writes it and returns true
 * only on success, which is what closes the dialog.
 */
#include "ui/dialogs/EggExportDialog.h"

#include <filesystem>
#include <system_error>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/filename.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "connection/C1C2InstallationFolders.h"
#include "connection/CaosText.h"
#include "connection/DirectoryKeys.h"
#include "connection/EngineConfig.h"
#include "connection/ExportScripts.h"
#include "io/containers/BreedFiles.h"
#include "io/containers/EggAgentBuilder.h"
#include "io/containers/EggExport.h"
#include "io/containers/EggFile.h"
#include "model/GameVersion.h"
#include "model/GenomeWriter.h"
#include "ui/Prompt.h"
#include "ui/WorkArea.h"
#include "ui/controls/ChoiceControlUtils.h"
#include "utils/SteamFolders.h"
#include "view/GenomeFileRead.h"

using CreatureConnection::SanitizeFileStem;

namespace
{

// Both are in device-independent pixels and go through FromDIP before use.
constexpr int Border = 8;
constexpr int Indent = 24;

wxArrayString Strings(std::initializer_list<const char*> texts)
{
    wxArrayString strings;
    for (const char* text : texts)
        strings.Add(text);
    return strings;
}

wxFlexGridSizer* MakeForm()
{
    // Two columns, with 6 pixels between rows and 12 between columns. Only the second column,
    // which holds the controls, takes up extra width.
    auto* form = new wxFlexGridSizer(2, 6, 12);
    form->AddGrowableCol(1);
    return form;
}

void AddFormRow(wxFlexGridSizer* form, wxWindow* parent, const char* label, wxWindow* control)
{
    form->Add(new wxStaticText(parent, wxID_ANY, label), 0, wxALIGN_CENTER_VERTICAL);
    form->Add(control, 1, wxEXPAND);
}

std::string Narrow(const wxString& text)
{
    return text.utf8_string();
}

// The Steam release of Docking Station, when it is installed.
std::string FindDefaultDockingStationMachineCfg()
{
    // The first library folder that holds the file wins. The error_code overload makes an
    // unreadable folder count as one without the file instead of throwing, and an empty result
    // means that none was found.
    for (const std::filesystem::path& games : GetSteamGameFolders())
    {
        const std::filesystem::path file =
            games / "Creatures Docking Station" / "Docking Station" / "machine.cfg";
        std::error_code error;
        if (std::filesystem::exists(file, error))
            return file.string();
    }
    return {};
}

void ShowCaptioned(wxWindow* parent, const char* caption, const wxString& text, PromptIcon icon)
{
    ShowMessageBox(parent, caption, text, icon);
}

} // namespace

EggExportDialog::EggExportDialog(wxWindow* parent, Genome* genome, const wxString& baseName)
    : wxDialog(parent, wxID_ANY, "Create Egg"), genome(genome),
      gameNumber(GetVersionNumberOrLatest(genome ? genome->GetGameVersion() : nullptr)), baseName(baseName)
{
    if (gameNumber == 3)
    {
        SetTitle("Create Egg Agent");
        BuildAgentLayout();
    }
    else
    {
        BuildC1C2Layout();
    }
    // Fit needs the sizer that the layout method has just set, so it cannot move above the branch.
    Fit();
    Centre(wxBOTH);
    FitInsideWorkArea(this);
}

EggExportDialog::~EggExportDialog() = default;

void EggExportDialog::BuildC1C2Layout()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(this, wxID_ANY,
                                wxString("Build a ") + (gameNumber == 1 ? "Creatures 1" : "Creatures 2") +
                                    " Hatchery egg (.egg) containing this genome."),
               0, wxALL, FromDIP(Border));
    wxFlexGridSizer* form = MakeForm();
    // The order matters: ExportC1C2 stores the selected index as the egg's sex, so Random is 0,
    // Male 1 and Female 2.
    sexChoice =
        ChoiceControlUtils::CreateChoiceControl(this, wxID_ANY, Strings({"Random", "Male", "Female"}), 0);
    AddFormRow(form, this, "Sex:", sexChoice);
    // The control's range keeps the value within 0 to 16, so the later cast to a byte loses
    // nothing.
    hatcheryImageSpin =
        new wxSpinCtrl(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 0, 16, 0);
    form->Add(new wxStaticText(this, wxID_ANY, "Hatchery image (0-16):"), 0, wxALIGN_CENTER_VERTICAL);
    form->Add(hatcheryImageSpin, 0);
    descriptionBox = new wxTextCtrl(this, wxID_ANY);
    descriptionBox->SetToolTip("Optional text stored in the egg.");
    AddFormRow(form, this, "Description:", descriptionBox);
    sizer->Add(form, 1, wxEXPAND | wxALL, FromDIP(Border));
    sizer->Add(new wxStaticLine(this), 0, wxEXPAND | wxLEFT | wxRIGHT, FromDIP(Border));
    wxStdDialogButtonSizer* buttons = CreateStdDialogButtonSizer(wxOK | wxCANCEL);
    // Only the label changes. The button keeps the id wxID_OK, which is why OnSave is bound to
    // that id.
    buttons->GetAffirmativeButton()->SetLabel("Save...");
    buttons->GetAffirmativeButton()->SetDefault();
    sizer->Add(buttons, 0, wxEXPAND | wxALL, FromDIP(Border));
    SetSizer(sizer);
    Bind(wxEVT_BUTTON, &EggExportDialog::OnSave, this, wxID_OK);
}

// Creates the controls row by row, then finds the game's folders, sets the controls to match what
// was found, and binds the handlers last. The order of the sizer's Add calls is the order on
// screen.
void EggExportDialog::BuildAgentLayout()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    const int border = FromDIP(Border);
    const int indent = FromDIP(Indent);
    wxFlexGridSizer* form = MakeForm();
    eggNameBox = new wxTextCtrl(this, wxID_ANY, baseName.empty() ? wxString("My Egg") : baseName);
    eggNameBox->SetToolTip("Shown in the egg-layer info bar.");
    AddFormRow(form, this, "Egg name:", eggNameBox);
    // The suggestion is already reduced to a usable file stem; what the user types instead is put
    // through the same function on export.
    geneticsNameBox = new wxTextCtrl(
        this, wxID_ANY,
        baseName.empty() ? wxString("brannock_egg") : wxString::FromUTF8(SanitizeFileStem(Narrow(baseName))));
    geneticsNameBox->SetToolTip(
        "Enter the genome filename without .gen. The game installs it in its Genetics folder.");
    AddFormRow(form, this, "Genetics file name:", geneticsNameBox);
    animationBox = new wxTextCtrl(this, wxID_ANY, "0");
    animationBox->SetToolTip(
        "ANIM string for the egg-layer icon. For example, \"8\" displays frame 8. Breed head "
        "sprites often use 8, and custom face images usually use 0.");
    AddFormRow(form, this, "Egg animation frame:", animationBox);
    sizer->Add(form, 0, wxEXPAND | wxALL, border);

    auto* iconRow = new wxBoxSizer(wxHORIZONTAL);
    // The index is what IconOption returns and what the rest of the class compares with: 0 for the
    // breed's head, 1 for custom images, 2 for blank. Reordering the entries would change the
    // meaning of those tests.
    iconChoice = ChoiceControlUtils::CreateChoiceControl(
        this, wxID_ANY, Strings({"Breed head sprite (default)", "Custom images", "Blank"}), 0);
    iconRow->Add(new wxStaticText(this, wxID_ANY, "Egg-layer icon:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT,
                 border);
    iconRow->Add(iconChoice, 1);
    sizer->Add(iconRow, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, border);
    iconHelp = new wxStaticText(this, wxID_ANY, "");
    sizer->Add(iconHelp, 0, wxEXPAND | wxLEFT | wxRIGHT, indent + border);

    // Adds one indented row with a read-only path and its button. The box and the button come in
    // as references to pointers, so each call fills its own pair of members.
    const auto imageRow = [&](const char* label, wxTextCtrl*& box, wxButton*& button)
    {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->AddSpacer(indent);
        box = new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, wxTE_READONLY);
        button = new wxButton(this, wxID_ANY, "Choose...");
        row->Add(new wxStaticText(this, wxID_ANY, label), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, border);
        row->Add(box, 1, wxRIGHT, border);
        row->Add(button, 0);
        sizer->Add(row, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, border);
    };
    imageRow("Male image:", maleImageBox, maleImageButton);
    imageRow("Female image:", femaleImageBox, femaleImageButton);
    femaleImageBox->SetToolTip("Optional. If left empty, the male image is used for both sexes.");

    captionsBox = new wxCheckBox(this, wxID_ANY, "Include gene captions (.gno)");
    // Ticked from the start when the genome already has gene notes to include.
    captionsBox->SetValue(genome && !genome->GetCaptionFile().GetGeneNotes().empty());
    sizer->Add(captionsBox, 0, wxLEFT | wxRIGHT | wxTOP, border);
    selfContainedBox = new wxCheckBox(this, wxID_ANY, "Include images and body data (self-contained breed)");
    selfContainedBox->SetToolTip(
        "Bundle this breed's sprites and attachments so the egg works on systems that don't "
        "have the breed installed.");
    sizer->Add(selfContainedBox, 0, wxLEFT | wxRIGHT | wxTOP, border);
    breedStatus = new wxStaticText(this, wxID_ANY, "");
    sizer->Add(breedStatus, 0, wxEXPAND | wxLEFT | wxRIGHT, indent + border);
    crossoverBox = new wxCheckBox(this, wxID_ANY, "Cross with another genome (Docking Station only)");
    crossoverBox->SetToolTip(
        "Docking Station crosses the two parent genomes each time it lays an egg. Creatures 3 "
        "uses only the mother's genome.");
    sizer->Add(crossoverBox, 0, wxLEFT | wxRIGHT | wxTOP, border);
    auto* fatherRow = new wxBoxSizer(wxHORIZONTAL);
    fatherBox = new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, wxTE_READONLY);
    fatherButton = new wxButton(this, wxID_ANY, "Choose...");
    // The crossover box starts unticked, so the father's controls start disabled;
    // OnCrossoverToggled enables them.
    fatherBox->Disable();
    fatherButton->Disable();
    fatherRow->AddSpacer(indent);
    fatherRow->Add(new wxStaticText(this, wxID_ANY, "Father:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, border);
    fatherRow->Add(fatherBox, 1, wxRIGHT, border);
    fatherRow->Add(fatherButton, 0);
    sizer->Add(fatherRow, 0, wxEXPAND | wxALL, border);
    sizer->Add(new wxStaticLine(this), 0, wxEXPAND | wxLEFT | wxRIGHT, border);
    wxStdDialogButtonSizer* buttons = CreateStdDialogButtonSizer(wxOK | wxCANCEL);
    buttons->GetAffirmativeButton()->SetLabel("Save...");
    buttons->GetAffirmativeButton()->SetDefault();
    sizer->Add(buttons, 0, wxEXPAND | wxALL, border);
    SetSizer(sizer);

    // The configuration file that the connection reports comes first, and the Steam installation
    // is tried when it reports none. Both folder lists are read through this path, and
    // ExportEggAgent uses it again for the suggested save folder.
    machineCfgPath = CreatureConnection::GetMachineCfgPath("");
    if (machineCfgPath.empty())
        machineCfgPath = FindDefaultDockingStationMachineCfg();
    imageFolders = CreatureConnection::ListGameDirectories("Images Directory", "", machineCfgPath);
    bodyDataFolders = CreatureConnection::ListGameDirectories("Body Data Directory", "", machineCfgPath);

    UpdateIconHelpText();
    // The icon choice starts at 0, and the image controls are of use with option 1 alone.
    for (wxWindow* control :
         std::initializer_list<wxWindow*>{maleImageBox, maleImageButton, femaleImageBox, femaleImageButton})
        control->Disable();
    // With neither folder list there is nothing to bundle from. The disabled box stays unticked,
    // so the export sees includeBreedFiles as false.
    if (imageFolders.empty() && bodyDataFolders.empty())
    {
        breedStatus->SetLabel("Game install not found - cannot bundle images.");
        selfContainedBox->Disable();
    }
    else
    {
        // These searches serve only the message and the state of the box; the export receives the
        // folders, not the files found here. One kind is enough to keep the box enabled: 12 sprite
        // files and no body data still count as found.
        const std::size_t sprites =
            genome ? FindBreedFiles(*genome, imageFolders, SpriteFileExtensions()).size() : 0;
        const std::size_t bodyData = genome ? FindBreedFiles(*genome, bodyDataFolders, {"att"}).size() : 0;
        if (sprites || bodyData)
            breedStatus->SetLabel(wxString::Format(
                "Breed files found (%zu sprite files, %zu body data files).", sprites, bodyData));
        else
        {
            breedStatus->SetLabel("No matching breed art found (breed may not be installed).");
            selfContainedBox->Disable();
        }
    }

    // Both events are bound so that the handler runs whether the control reports its selection as
    // a wxChoice or as a combo box.
    iconChoice->Bind(wxEVT_CHOICE, &EggExportDialog::OnIconChoice, this);
    iconChoice->Bind(wxEVT_COMBOBOX, &EggExportDialog::OnIconChoice, this);
    maleImageButton->Bind(wxEVT_BUTTON, &EggExportDialog::OnChooseMaleImage, this);
    femaleImageButton->Bind(wxEVT_BUTTON, &EggExportDialog::OnChooseFemaleImage, this);
    crossoverBox->Bind(wxEVT_CHECKBOX, &EggExportDialog::OnCrossoverToggled, this);
    fatherButton->Bind(wxEVT_BUTTON, &EggExportDialog::OnChooseFather, this);
    Bind(wxEVT_BUTTON, &EggExportDialog::OnSave, this, wxID_OK);
}

int EggExportDialog::IconOption() const
{
    // Callers test for 1 and 2 and treat every other value, including the -1 of an empty
    // selection, as the breed's head sprite.
    return ChoiceControlUtils::GetSelection(iconChoice);
}

void EggExportDialog::UpdateIconHelpText()
{
    const int option = IconOption();
    if (option == 1)
        iconHelp->SetLabel("Choose the image(s) shown in the egg layer.");
    else if (option == 2)
        iconHelp->SetLabel("The egg shows a blank icon in the egg layer.");
    else
    {
        // The head files are worked out from the genome each time the text is set; without a
        // genome a default BreedInfo supplies the names.
        const BreedInfo breed = genome ? DetermineGenomeBreed(*genome) : BreedInfo();
        iconHelp->SetLabel(wxString::Format("Uses the breed's head sprite: %s (male) / %s (female).",
                                            wxString::FromUTF8(breed.maleHeadFile),
                                            wxString::FromUTF8(breed.femaleHeadFile)));
    }
}

void EggExportDialog::OnIconChoice(wxCommandEvent&)
{
    // Switching to another option disables the image controls but keeps the chosen paths, so they
    // are still there when the user returns to custom images.
    const bool custom = IconOption() == 1;
    for (wxWindow* control :
         std::initializer_list<wxWindow*>{maleImageBox, maleImageButton, femaleImageBox, femaleImageButton})
        control->Enable(custom);
    UpdateIconHelpText();
}

// Shared by the male and female buttons: path refers to the member that the export reads, and box
// shows the same text.
void EggExportDialog::ChooseEggImage(wxString& path, wxTextCtrl* box)
{
    FileChoice choice;
    choice.parent = this;
    choice.message = "Choose Egg Image";
    choice.wildcard = "Sprite images (*.c16;*.s16;*.s32;*.bmp)|*.c16;*.s16;*.s32;*.bmp|All files (*.*)|*.*";
    const wxString chosen = GetPrompt().ChooseFile(choice);
    // Cancelling leaves the earlier choice in place.
    if (chosen.empty())
        return;
    path = chosen;
    box->ChangeValue(chosen);
}

void EggExportDialog::OnChooseMaleImage(wxCommandEvent&)
{
    ChooseEggImage(maleImagePath, maleImageBox);
}

void EggExportDialog::OnChooseFemaleImage(wxCommandEvent&)
{
    ChooseEggImage(femaleImagePath, femaleImageBox);
}

void EggExportDialog::OnCrossoverToggled(wxCommandEvent&)
{
    // Unticking keeps a father that was already chosen. The export looks at the box first and
    // ignores him while it is unticked.
    fatherBox->Enable(crossoverBox->GetValue());
    fatherButton->Enable(crossoverBox->GetValue());
}

// Reads the chosen file twice, once as raw bytes for the header test and for the egg, and once
// parsed into a genome. The members change only after both have succeeded, so a refused file
// leaves the earlier father complete.
void EggExportDialog::OnChooseFather(wxCommandEvent&)
{
    FileChoice choice;
    choice.parent = this;
    choice.message = "Choose Father Genome";
    choice.wildcard = "Genome files (*.gen)|*.gen";
    const wxString chosen = GetPrompt().ChooseFile(choice);
    if (chosen.empty())
        return;
    const std::string path = Narrow(chosen);
    StoredGenomeFile stored = ReadStoredGenomeFile(path);
    const ByteVector& bytes = stored.genomeBytes;
    // The size test also guards the next step, which copies the first four bytes.
    if (!stored.read || bytes.size() < 4)
        return ShowCaptioned(this, "Crossover", "Could not read the selected genome file.",
                             PromptIcon::Error);
    if (std::string(bytes.begin(), bytes.begin() + 4) != "dna3")
        return ShowCaptioned(
            this, "Crossover",
            "The father must be a Creatures 3 / Docking Station genome (a .gen file with a \"dna3\" "
            "header).",
            PromptIcon::Error);
    GenomeFileRead father = ReadGenomeFromFile(path, std::nullopt);
    if (!father.genome)
        return ShowCaptioned(this, "Crossover",
                             "Failed to parse the father genome:\n" + wxString::FromUTF8(father.problem),
                             PromptIcon::Error);
    // Genome, raw bytes, caption bytes and name must come from the same file, so they are replaced
    // together. After the move of genomeBytes the reference bytes above must not be read again.
    fatherGenome = std::move(father.genome);
    fatherBytes = std::move(stored.genomeBytes);
    fatherCaptionBytes = std::move(stored.captionBytes);
    const std::string stem = SanitizeFileStem(std::filesystem::path(path).filename().string());
    // When nothing usable remains of the file name, a fixed name keeps the father's genetics name
    // from being empty.
    fatherGeneticsName = stem.empty() ? wxString("father") : wxString::FromUTF8(stem);
    fatherBox->ChangeValue(chosen);
}

void EggExportDialog::OnSave(wxCommandEvent&)
{
    // Both exports return false after a refusal, a cancelled file choice or a failed write. The
    // dialog then stays open with its entries, so the user can correct them and save again.
    if (gameNumber == 1 || gameNumber == 2 ? ExportC1C2() : ExportEggAgent())
        FinishDialog(*this, wxID_OK);
}

bool EggExportDialog::ExportC1C2()
{
    std::string error;
    // An empty result is the sign of failure. Serializing comes before the file choice, so nobody
    // picks a name for an egg that cannot be made.
    const ByteVector dna = genome ? SerializeGenomeDNA(*genome, &error) : ByteVector();
    if (dna.empty())
    {
        ShowCaptioned(this, "Create Egg", "Failed to serialize the genome: " + wxString::FromUTF8(error),
                      PromptIcon::Error);
        return false;
    }
    FileChoice choice;
    choice.parent = this;
    choice.message = "Save Egg";
    choice.fileName =
        (baseName.empty() ? wxString("egg") : wxString::FromUTF8(SanitizeFileStem(Narrow(baseName)))) +
        ".egg";
    choice.wildcard = "Egg files (*.egg)|*.egg";
    choice.save = true;
    const wxString chosen = GetPrompt().ChooseFile(choice);
    if (chosen.empty())
        return false;
    const std::string path = Narrow(chosen);
    // The moniker is chosen after the path because the path is one of its inputs, next to the
    // genome's bytes and the game's egg and genetics folders. An empty result ends the export
    // before anything is written.
    const std::string moniker = ChooseEggMoniker(
        dna, path, CreatureConnection::GetC1C2RegistryDirectory(gameNumber, "Eggs Directory"),
        CreatureConnection::GetC1C2RegistryDirectory(gameNumber, "Genetics Directory"));
    if (moniker.empty())
    {
        ShowCaptioned(this, "Create Egg", "Every egg moniker is already in use.", PromptIcon::Error);
        return false;
    }
    EggFileContents contents;
    // With nothing selected the index is -1, which max turns into 0, Random; cast directly to a
    // byte it would become 255.
    contents.sex = static_cast<std::uint8_t>(std::max(0, ChoiceControlUtils::GetSelection(sexChoice)));
    contents.hatcheryImage = static_cast<std::uint8_t>(hatcheryImageSpin->GetValue());
    contents.motherMoniker = moniker;
    contents.description = Narrow(descriptionBox->GetValue());
    // The bytes serialized at the start, the same ones the moniker was chosen for.
    contents.motherGenome = dna;
    if (!WriteEggFile(error, path, contents))
    {
        ShowCaptioned(this, "Create Egg", "Failed to create egg:\n" + wxString::FromUTF8(error),
                      PromptIcon::Error);
        return false;
    }
    ShowCaptioned(this, "Create Egg", "Egg created successfully:\n" + chosen, PromptIcon::Information);
    return true;
}

bool EggExportDialog::ExportEggAgent()
{
    wxString eggName = eggNameBox->GetValue();
    // Trim works in place, first on the right end and then on the left. A name of spaces alone
    // becomes empty and is refused below.
    eggName.Trim(true).Trim(false);
    wxString typedGeneticsName = geneticsNameBox->GetValue();
    typedGeneticsName.Trim(true).Trim(false);
    const std::string geneticsName =
        typedGeneticsName.empty() ? std::string() : SanitizeFileStem(Narrow(typedGeneticsName));
    // Returns false so that each check can show its warning and leave the method in one statement.
    // All of these checks come before the file choice.
    const auto refuse = [this](const char* text)
    {
        ShowCaptioned(this, "Create Egg Agent", text, PromptIcon::Warning);
        return false;
    };
    if (eggName.empty())
        return refuse("Please enter an egg name.");
    if (geneticsName.empty())
        return refuse("Please enter a genetics file name.");
    const bool cross = crossoverBox->GetValue();
    // Both the parsed genome and the raw bytes are needed, since each goes into the options on its
    // own.
    if (cross && (!fatherGenome || fatherBytes.empty()))
        return refuse("Please choose a father genome for the cross, or uncheck crossover.");
    const int icon = IconOption();
    // Only the male image is required; a female image without a male one is refused as well.
    if (icon == 1 && maleImagePath.empty())
        return refuse("Please choose a male egg image, or pick a different icon option.");

    FileChoice choice;
    choice.parent = this;
    choice.message = "Save Egg Agent";
    choice.folder =
        wxString::FromUTF8(CreatureConnection::GetGameDirectory("Resource Files Directory", machineCfgPath));
    // The file is named after the egg, not after the genetics name: an egg called Forest Norn with
    // genetics name fnorn is offered under a name made from Forest Norn.
    choice.fileName = wxString::FromUTF8(SanitizeFileStem(Narrow(eggName))) + ".agents";
    choice.wildcard = "Agent files (*.agents)|*.agents";
    choice.save = true;
    const wxString chosen = GetPrompt().ChooseFile(choice);
    if (chosen.empty())
        return false;

    EggAgentOptions options;
    // The game reads the names in the system's ANSI code page.
    const auto& gameText = CreatureConnection::GetEngineTextConversion();
    options.eggName = CreatureConnection::ToCodePageString(Narrow(eggName), gameText);
    options.geneticsFileName = CreatureConnection::ToCodePageString(geneticsName, gameText);
    wxString animation = animationBox->GetValue();
    // Trims a copy; the text in the box stays as typed.
    options.animationString = Narrow(animation.Trim(true).Trim(false));
    options.includeCaptions = captionsBox->GetValue();
    options.includeBreedFiles = selfContainedBox->GetValue();
    options.blankIcon = icon == 2;
    options.customIcon = icon == 1;
    // Paths left over from an earlier custom choice are not passed on when another icon option is
    // selected.
    if (options.customIcon)
    {
        options.maleImagePath = Narrow(maleImagePath);
        options.femaleImagePath = Narrow(femaleImagePath);
    }
    options.imageFolders = imageFolders;
    options.bodyDataFolders = bodyDataFolders;
    if (cross)
    {
        // Told apart without regard to case, as a game folder on Windows holds only one of the two.
        std::string father = Narrow(fatherGeneticsName);
        // With the genetics name norn and a father from Norn.gen the father becomes Norn_father.
        // Under one shared name the two genomes could not both be stored. Different names are left
        // alone.
        if (wxString::FromUTF8(father).IsSameAs(wxString::FromUTF8(geneticsName), false))
            father += "_father";
        options.cross = true;
        options.fatherGeneticsFileName = CreatureConnection::ToCodePageString(father, gameText);
        options.fatherGenomeBytes = fatherBytes;
        options.fatherCaptionBytes = fatherCaptionBytes;
        // A plain pointer: the dialog goes on owning the father, and the options live only as long
        // as this call.
        options.fatherGenome = fatherGenome.get();
    }
    std::string error;
    if (!BuildEggAgent(error, Narrow(chosen), *genome, options))
    {
        ShowCaptioned(this, "Create Egg Agent", "Failed to create egg agent:\n" + wxString::FromUTF8(error),
                      PromptIcon::Error);
        return false;
    }
    ShowCaptioned(this, "Create Egg Agent",
                  "Egg agent created successfully:\n" + chosen +
                      "\n\nPlace it in the game's \"My Agents\" folder to use it.",
                  PromptIcon::Information);
    return true;
}
