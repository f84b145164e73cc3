/*
 * Puts the open genome into the connected game by writing it to a file in the game's genetics
 * folder and running a script that refers to that file by name, and removes creatures by script
 * alone. The laying and creating handlers check genome and connection, have a builder collect the
 * page's choices, place the file and return the script text, then run that text and settle what
 * happens to the file. An empty script means the builder gave up. The path of the placed file is
 * kept in placedGenomePath between those steps, so cleanup must come after the script has run.
 */
#include <ctime>
#include <filesystem>
#include <system_error>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/filename.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "connection/ExportScripts.h"
#include "connection/GameScriptPatches.h"
#include "connection/LiveGameScripts.h"
#include "model/GameVersion.h"
#include "model/GenomeWriter.h"
#include "ui/PageHost.h"
#include "ui/Prompt.h"
#include "ui/controls/ChoiceControlUtils.h"
#include "ui/dialogs/EggExportDialog.h"
#include "ui/pages/ExportPanel.h"
#include "utils/Fnv1a.h"

using namespace CreatureConnection;

namespace
{

// Gives the open document's file name without folder or extension, so "eggs/alba.v2.gen" yields
// "alba.v2". The result is empty when the page has no host or the document has no path yet, and
// callers must accept that.
std::string FileStemOfWindowGenome(const wxWindow* page)
{
    PageHost* host = ContainingPageHost(page);
    const wxString path = host ? host->GetDocument().GetFilePath() : wxString();
    if (path.empty())
        return {};
    return wxFileName(path).GetName().utf8_string();
}

} // namespace

// Returns 0 when there is no connection manager. The builders compare the result with 1 and 2, so
// 0 takes the same branches as a later-engine game.
int ExportPanel::ConnectedGame() const
{
    ConnectionManager* manager = ConnectionManager::Instance();
    return manager ? manager->GetConnectedGame(gameType) : 0;
}

std::string ExportPanel::MakeLaterEngineGenomeFileName(int connectedGame) const
{
    const std::string stem = FileStemOfWindowGenome(this);
    const GenomePlacementFolders folders = FindGenomePlacementFolders(connectedGame);
    // The namespace qualifier is required: unqualified, the name would find this member function,
    // which takes a single int. An empty stem is passed through without sanitizing. The lambda
    // holds folders by reference, which is sound because folders outlives the call.
    return CreatureConnection::MakeLaterEngineGenomeFileName(
        stem.empty() ? stem : SanitizeFileStem(stem),
        [&folders](const std::string& name) { return IsGenomeFileNameInUse(folders.searchFolders, name); },
        static_cast<std::int64_t>(std::time(nullptr)));
}

// Returns false without writing when the page is not connected. The path is recorded after a
// successful write, which is what lets DeletePlacedGenomeFile find the file later.
bool ExportPanel::PlaceGenomeInGeneticsFolder(const std::string& fileName, const ByteVector& dna)
{
    if (!connected)
        return false;
    const std::optional<std::string> path =
        PlaceGenomeFile(FindGenomePlacementFolders(ConnectedGame()).writeFolder, fileName, dna);
    if (!path)
        return false;
    placedGenomePath = *path;
    return true;
}

// The error_code overloads keep a locked or vanished file from throwing out of an event handler.
// The path is cleared even if removal fails, so a later call does not try again, and a call with
// nothing placed does nothing.
void ExportPanel::DeletePlacedGenomeFile()
{
    std::error_code error;
    if (!placedGenomePath.empty() && std::filesystem::is_regular_file(placedGenomePath, error))
        std::filesystem::remove(placedGenomePath, error);
    placedGenomePath.clear();
}

// Empty DNA counts as failure, so a returned value holds at least one byte. The error box has been
// shown by the time nullopt comes back, and callers just stop.
std::optional<ByteVector> ExportPanel::SerializeForExport()
{
    const Genome* genome = GetGenome();
    if (!genome)
    {
        ShowError("No genome loaded");
        return std::nullopt;
    }
    std::string error;
    ByteVector dna = SerializeGenomeDNA(*genome, &error);
    if (dna.empty())
    {
        ShowError("Failed to get genome data: " + wxString::FromUTF8(error));
        return std::nullopt;
    }
    return dna;
}

std::optional<std::string> ExportPanel::CheckedParent(bool shortMoniker, bool upperCase)
{
    // A virgin birth gives an empty string, which is a valid answer and differs from nullopt, the
    // sign that checking failed. Whatever is still typed in the parent field is ignored.
    if (virginBirthBox->GetValue())
        return std::string();
    std::string parent = parentMonikerField->GetValue().utf8_string();
    if (!shortMoniker)
        return parent;
    // Conversion comes before the check, so the check judges the text that will go into the script
    // and not what was typed.
    if (upperCase)
        parent = ShortParentMoniker(parent);
    if (!IsShortMoniker(parent))
    {
        ShowError(InvalidParentMonikerMessage);
        return std::nullopt;
    }
    return parent;
}

// Returns the script text, or an empty string after an error box. Serializing and checking the
// parent come first, so bad input stops the work before a file is written or a world script is
// changed.
std::string ExportPanel::BuildLayEggScript(bool villageGame)
{
    const std::optional<ByteVector> dna = SerializeForExport();
    if (!dna)
        return {};
    const int game = ConnectedGame();
    // Game 1 has the typed parent converted and then checked, game 2 has it checked exactly as
    // typed, and for other games it passes through unchecked.
    const std::optional<std::string> parent = CheckedParent(game == 1 || game == 2, game == 1);
    if (!parent)
        return {};
    ExportScriptInputs inputs;
    inputs.virgin = virginBirthBox->GetValue();
    inputs.parent = *parent;
    // Clamping turns a negative selection, meaning nothing chosen, into 0, so the script builders
    // never receive a negative number here.
    inputs.sex = std::max(0, ChoiceControlUtils::GetSelection(sexChoice));
    inputs.variant = std::max(0, ChoiceControlUtils::GetSelection(variantChoice));
    inputs.graphic = std::max(0, ChoiceControlUtils::GetSelection(eggGraphicChoice));
    inputs.genus = FirstGenus();
    inputs.layAsNornEgg = layAsNornEggBox->GetValue();

    std::string fileName;
    if (game == 1 || game == 2)
    {
        // The search for a free name starts from a seed taken from the DNA and looks in the folder
        // the file will be written to, so the name found is free where it matters.
        const std::optional<std::string> name =
            FindFreeShortGenomeName(LayEggNameSeed(*dna), FindGenomePlacementFolders(game).writeFolder);
        if (!name)
        {
            ShowError(ShortGenomeNamesExhaustedMessage);
            return {};
        }
        fileName = *name + ".gen";
    }
    else
    {
        fileName = MakeLaterEngineGenomeFileName(game);
    }
    if (!PlaceGenomeInGeneticsFolder(fileName, *dna))
    {
        ShowError("Failed to save genome to genetics directory");
        return {};
    }
    // Drops the four characters of the extension, so "abcd.gen" becomes "abcd". The script must
    // name the genome exactly as the file was placed, so a file name with an extension of another
    // length would break the match.
    inputs.moniker = fileName.substr(0, fileName.size() - 4);
    if (game == 2)
        return BuildC2EggScript(inputs);
    if (game == 1)
        return BuildC1EggScript(inputs);
    if (!villageGame)
    {
        // Variant 0 needs no change to the world's scripts, so the user is not asked. The patching
        // reports nothing back, and the egg script is built even if the user declines.
        if (inputs.variant != 0)
            PatchEggHatchingScripts();
        return BuildLaterEngineEggScript(inputs);
    }
    // With sex and variant both 0 the short circuit skips PatchCotScripts, so no dialog appears
    // and cotPatched is false. A declined or failed patch also gives false, and the egg is still
    // laid.
    const bool cotPatched = (inputs.sex != 0 || inputs.variant != 0) && PatchCotScripts();
    // The graphic is passed one lower than its position in the list: position 3 goes out as 2, and
    // position 0 wraps to 4294967295, the largest 32-bit value.
    return BuildEggPlacementScript({inputs.moniker, inputs.virgin ? std::string() : inputs.parent},
                                   static_cast<std::uint32_t>(inputs.graphic - 1), cotPatched, inputs.sex,
                                   inputs.variant);
}

std::string ExportPanel::BuildCreateCreatureScript(bool villageGame)
{
    const std::optional<ByteVector> dna = SerializeForExport();
    if (!dna)
        return {};
    // Two values steer this method: the generation picks the script form and the length of the
    // file name, while the connected game picks the folder. Keep them apart when changing either.
    const int generation = Generation();
    // Generations 1 and 2 both have the parent converted before the check, unlike egg laying,
    // where that is done for game 1 alone.
    const std::optional<std::string> parent = CheckedParent(generation < 3, true);
    if (!parent)
        return {};
    ExportScriptInputs inputs;
    inputs.virgin = virginBirthBox->GetValue();
    inputs.parent = *parent;
    inputs.sex = std::max(0, ChoiceControlUtils::GetSelection(sexChoice));
    inputs.variant = std::max(0, ChoiceControlUtils::GetSelection(variantChoice));

    const int game = ConnectedGame();
    const std::string laterEngineName = MakeLaterEngineGenomeFileName(game);
    std::string fileName = laterEngineName;
    if (generation < 3)
    {
        // Without a manager the generation stands in for the connected game. Any value other than
        // 1 or 2 leaves the folder empty, so no game folder is named for the search.
        const int folderGame = ConnectionManager::Instance() ? game : generation;
        const std::string folder = folderGame == 1 || folderGame == 2
                                       ? FindGenomePlacementFolders(folderGame).writeFolder
                                       : std::string();
        // The seed is the hash of the later-engine name, not of the DNA as in egg laying. That
        // name is built from the document's stem and the current time, which is why it is made
        // even for generations 1 and 2.
        const std::optional<std::string> name = FindFreeShortGenomeName(Fnv1a64(laterEngineName), folder);
        if (!name)
        {
            ShowError(ShortGenomeNamesExhaustedMessage);
            return {};
        }
        fileName = *name + ".gen";
    }
    inputs.moniker = fileName.substr(0, fileName.size() - 4);
    if (!PlaceGenomeInGeneticsFolder(fileName, *dna))
    {
        ShowError("Failed to save genome to genetics directory");
        return {};
    }
    // Spaces around the name are cut at both ends. The name reaches the two later-engine scripts;
    // the script for generations 1 and 2 takes none.
    wxString name = nameField->GetValue();
    name.Trim(true).Trim(false);
    if (generation < 3)
        return BuildC1C2CreatureScript(inputs, generation);
    if (villageGame)
        return BuildHatchCreatureScript({inputs.moniker, inputs.parent}, inputs.sex, inputs.variant,
                                        name.utf8_string());
    return BuildLaterEngineCreatureScript(inputs, name.utf8_string());
}

void ExportPanel::OnLayEgg(wxCommandEvent&)
{
    if (!GetGenome())
        return ShowError("No genome loaded");
    if (!connected)
        return ShowError("Creatures engine is not available");
    const bool villageGame = IsVillageFamilyGame();
    if (villageGame && FirstGenus() != 0)
    {
        // The nestery takes Norn eggs only; the disabled button says so.
        UpdateButtonStates(connected);
        return;
    }
    SetBusyText("Laying egg...");
    // Refreshes the graphic list before the builder reads its selection, so the position read
    // belongs to the list as it stands now.
    UpdateEggGraphicChoices();
    const std::string script = BuildLayEggScript(villageGame);
    if (script.empty())
    {
        // Covers a builder that placed the file and then produced no text. If it stopped before
        // placing anything, the path is empty and this does nothing.
        DeletePlacedGenomeFile();
        return SetBusyText("Failed to generate script");
    }
    const ScriptRunResult result = RunScript(script);
    // The file has to exist while the script runs, so it is deleted after the reply has arrived,
    // whether that reply is a success or a failure.
    DeletePlacedGenomeFile();
    if (!result.success)
        return SetBusyText(wxString::FromUTF8(result.text));
    SetBusyText(villageGame ? "Egg laid in the nestery basket." : "Egg laid successfully");
}

void ExportPanel::OnCreateCreature(wxCommandEvent&)
{
    if (!GetGenome())
        return ShowError("No genome loaded");
    if (!connected)
        return ShowError("Creatures engine is not available");
    SetBusyText("Creating creature...");
    const bool villageGame = IsVillageFamilyGame();
    UpdateGameSpecificControls();
    const std::string script = BuildCreateCreatureScript(villageGame);
    if (script.empty())
    {
        DeletePlacedGenomeFile();
        return SetBusyText("Failed to generate script");
    }
    const ScriptRunResult result = RunScript(script);
    const int game = ConnectedGame();
    // Clearing the path without deleting gives the file up for good: later cleanup no longer knows
    // of it and cannot remove it.
    if (ConnectionManager::Instance() && (game == 1 || game == 2))
        placedGenomePath.clear(); // the game keeps reading the genome from its file
    else
        DeletePlacedGenomeFile();
    if (!result.success)
        return SetBusyText(wxString::FromUTF8(result.text));
    // A reply containing "no bubble" still counts as a created creature; it changes the message
    // and is looked for in village games alone.
    SetBusyText(villageGame && result.text.find("no bubble") != std::string::npos
                    ? "Creature created but all selector bubbles are in use."
                    : "Creature created successfully");
}

// Needs an open genome but no connection, so it works with no game running. An unsaved genome
// hands the dialog an empty name.
void ExportPanel::OnCreateEggAgent(wxCommandEvent&)
{
    Genome* genome = GetGenome();
    if (!genome)
        return ShowMessageBox(this, "Information", "Please open a genome before creating an egg.",
                              PromptIcon::Information);
    EggExportDialog dialog(this, genome, wxString::FromUTF8(FileStemOfWindowGenome(this)));
    GetPrompt().ShowModalDialog(dialog);
}

void ExportPanel::OnRemoveCreature(wxCommandEvent&)
{
    if (!connected)
        return ShowError("Creatures engine is not available");
    std::string script = "targ norn\nkill targ";
    if (IsVillageFamilyGame())
    {
        // Reads the cot's drop script to find a genus number for the removal script. If the read
        // fails, limit stays empty and the creature is still removed by a script built without it.
        const ScriptRunResult source = RunScript("outs sorc 2 14 6 5");
        const std::optional<std::int32_t> limit =
            source.success ? FindPopulationCheckGenus(source.text) : std::optional<std::int32_t>();
        script = BuildRemoveCreatureScript(addHeadstoneBox->GetValue(), limit);
    }
    const ScriptRunResult result = RunScript(script);
    // Success with an empty reply is reported as a removal. Any text the game sends back is shown
    // instead, even when the request itself succeeded.
    SetBusyText(result.success && result.text.empty() ? wxString("Selected creature removed")
                                                      : wxString::FromUTF8(result.text));
}

// Sends, for example, "outs sorc 3 4 0 1000" and returns the source. A failed request and an empty
// script both come back as an empty string, so use RunScript directly where the two must be told
// apart.
std::string ExportPanel::ReadWorldScript(int family, int genus, int species, int event)
{
    const ScriptRunResult result =
        RunScript("outs sorc " + std::to_string(family) + " " + std::to_string(genus) + " " +
                  std::to_string(species) + " " + std::to_string(event) + "\n");
    return result.success ? result.text : std::string();
}

// Puts the header line, such as "scrp 3 4 1 9", before the body. The body must therefore come
// without a header of its own.
ScriptRunResult ExportPanel::WriteWorldScript(int family, int genus, int species, int event,
                                              const std::string& body)
{
    return RunScript("scrp " + std::to_string(family) + " " + std::to_string(genus) + " " +
                     std::to_string(species) + " " + std::to_string(event) + "\n" + body);
}

// Works in three passes: read both scripts and patch them in memory, ask the user, then write.
// Nothing in the world changes until both scripts are known to be patchable and the user has
// agreed. True means both scripts are in their patched form.
bool ExportPanel::PatchCotScripts()
{
    const wxString warning =
        "This world's cot scripts are not the ones Brannock can patch, so the cot will pick "
        "this egg's sex and variant.";
    // The numbers are family, genus, species and event, in the order the game's commands take
    // them. The patched text is filled in only for a script that was not already patched.
    struct CotScript
    {
        int numbers[4];
        bool (*isPatched)(const std::string&);
        PatchedScript (*patch)(const std::string&);
        bool alreadyPatched = false;
        std::string patched;
    };
    CotScript cot[] = {{{2, 14, 6, 5}, IsEggDropScriptPatched, PatchEggDropScript, false, {}},
                       {{2, 3, 11, 256}, IsCotHatchScriptPatched, PatchCotHatchScript, false, {}}};
    for (CotScript& script : cot)
    {
        // Calls RunScript and not ReadWorldScript, because a failed read must end the patching
        // here and must not look like an empty script.
        const ScriptRunResult source =
            RunScript(wxString::Format("outs sorc %d %d %d %d", script.numbers[0], script.numbers[1],
                                       script.numbers[2], script.numbers[3])
                          .utf8_string());
        if (!source.success)
        {
            ShowError(warning);
            return false;
        }
        if (script.isPatched(source.text))
        {
            script.alreadyPatched = true;
            continue;
        }
        const PatchedScript patched = script.patch(source.text);
        if (!patched.ok)
        {
            ShowError(warning);
            return false;
        }
        script.patched = patched.text;
    }
    // With both scripts already patched there is nothing to write, so the user is asked once per
    // world and not for every egg.
    if (cot[0].alreadyPatched && cot[1].alreadyPatched)
        return true;
    if (!AskYesNo(
            this, "Patch the Cot?",
            "This game hatches eggs on the nestery cot, which picks each baby's sex and variant itself. To "
            "use "
            "the Sex and Variant you chose, Brannock needs to patch two of the cot's scripts in this world:\n"
            "- scrp 2 14 6 5 (egg dropped on the cot)\n- scrp 2 3 11 256 (cot hatching)\n\nThe change is "
            "saved with the world.\n\nPatch the cot?",
            PromptIcon::Question, PromptAnswer::Yes))
        return false;
    // Writes in table order and stops at the first failure. A script found already patched has no
    // new text and must be skipped, or it would be overwritten with an empty body.
    for (const CotScript& script : cot)
    {
        if (script.alreadyPatched)
            continue;
        const int* n = script.numbers;
        const ScriptRunResult result = WriteWorldScript(n[0], n[1], n[2], n[3], script.patched);
        if (!result.success)
        {
            ShowError(wxString::Format("Failed to patch the cot script %d %d %d %d: %s", n[0], n[1], n[2],
                                       n[3], wxString::FromUTF8(result.text)));
            return false;
        }
    }
    return true;
}

// Unlike the cot patching, this treats each script on its own: one that cannot be read or written
// shows an error and the loop moves on to the next.
void ExportPanel::PatchEggHatchingScripts()
{
    // The first pass only looks, and stops at the first script that needs work, so the question
    // appears when there is something to change.
    bool needed = false;
    for (const EggHatchingScript& script : EggHatchingScripts())
    {
        if (EggHatchingScriptNeedsPatch(
                ReadWorldScript(script.family, script.genus, script.species, script.event)))
        {
            needed = true;
            break;
        }
    }
    // The test of needed comes first so that its short circuit suppresses the dialog when no
    // script needs a patch.
    if (!needed ||
        !AskYesNo(this, "Modify Egg Scripts?",
                  "Brannock needs to modify the egg hatching scripts to support variant selection.\n\n"
                  "This will modify the following scripts:\n- scrp 3 4 0 1000 (incubator hatching)\n"
                  "- scrp 3 4 1 9 (norn egg timer)\n- scrp 3 4 0 9 (grendel/ettin egg timer)\n\nThe "
                  "scripts will be modified to use a named variable for the variant instead of hardcoded "
                  "0.\n\nDo you want to proceed?",
                  PromptIcon::Question, PromptAnswer::Yes))
        return;
    for (const EggHatchingScript& script : EggHatchingScripts())
    {
        // The source is read again because the first pass kept no text and may have stopped before
        // reaching this script.
        const std::string source = ReadWorldScript(script.family, script.genus, script.species, script.event);
        if (source.empty())
        {
            ShowError(wxString::Format("Could not read %s script %d %d %d %d", script.label, script.family,
                                       script.genus, script.species, script.event));
            continue;
        }
        // No body means there is nothing to write for this script, and it is passed over without a
        // message.
        const std::optional<std::string> body = PatchEggHatchingScript(source);
        if (!body)
            continue;
        const ScriptRunResult result =
            WriteWorldScript(script.family, script.genus, script.species, script.event, *body);
        if (!result.success)
            ShowError(wxString::Format("Failed to modify %s script: %s", script.label,
                                       wxString::FromUTF8(result.text)));
    }
}
