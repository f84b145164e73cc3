/*
 * Holds the logic behind editing the numbered names of chemicals and poses, and behind listing and
 * saving variable names, for one game version. A NameSlotList is a light view: names, descriptions
 * and modified marks live in the shared VersionNameDataStore, so lists of the same version see
 * each other's edits. A slot counts as empty when its name is its own number, and counting,
 * finding a free slot and deleting all rest on that. Edits go to the store, and Save then prepares
 * the user's folder and writes the file.
 */
#include "view/pages/NameSlots.h"

#include "io/NameFiles.h"
#include "model/GameVersion.h"
#include "model/VersionNameData.h"
#include "utils/DataDirectoryManager.h"
#include "utils/Folders.h"
#include "view/geneeditor/TextCase.h"

namespace
{
NameListTexts ChemicalTexts()
{
    // Each pattern holds a single %d or %s, the form that FillNumber and FillText replace.
    NameListTexts texts;
    texts.singular = "chemical";
    texts.plural = "chemicals";
    texts.noneSelected = "No chemical selected";
    texts.alreadyDeleted = "Chemical %d is already deleted";
    texts.emptyRename = "Chemical %d is empty and cannot be renamed";
    texts.emptyDescribe = "Chemical %d is empty and the caption cannot be edited";
    texts.renameCaption = "Rename Chemical";
    texts.renameMessage = "Rename Chemical '%s'";
    texts.describeCaption = "Edit Chemical Caption";
    texts.describeMessage = "Edit Caption '%s'";
    texts.describeShowsName = false;
    texts.noEmptySlot = "No empty chemical slots available";
    texts.nameCaption = "Name Chemical";
    texts.nameMessage = "Enter a name for chemical %d";
    texts.nameInitial = "<un-named chemical>";
    texts.newDescCaption = "Caption for new Chemical";
    texts.newDescMessage = "Enter a caption for chemical %d";
    texts.newDescInitial = "<no-caption>";
    texts.filterKey = "chemical_ref:";
    texts.fileName = "chemicals.txt";
    texts.saveFailed = "Failed to save chemicals.txt file";
    texts.saveSucceeded = "Chemical names saved successfully.";
    texts.searchHint = "Search chemical names and descriptions...";
    texts.boxLabel = "Chemical List";
    texts.nameColumn = "Chemical Name";
    texts.descriptionColumn = "Chemical Description";
    texts.newHereItem = "&New Chemical Here";
    texts.newItem = "&New Chemical";
    texts.findItem = "&Find All Genes Using This Chemical";
    return texts;
}

NameListTexts PoseTexts()
{
    NameListTexts texts;
    texts.singular = "pose";
    texts.plural = "poses";
    texts.noneSelected = "No pose selected";
    texts.alreadyDeleted = "Pose %d is already deleted";
    texts.emptyRename = "Pose %d is empty and cannot be renamed";
    texts.emptyDescribe = "Pose %d is empty and the description cannot be edited";
    texts.renameCaption = "Rename Pose";
    texts.renameMessage = "Rename Pose '%s'";
    texts.describeCaption = "Edit Pose Description";
    texts.describeMessage = "Describe Pose '%s'";
    texts.describeShowsName = true;
    texts.noEmptySlot = "No empty pose slots available";
    texts.nameCaption = "Name Pose";
    texts.nameMessage = "Enter a name for pose %d";
    texts.nameInitial = "<un-named pose>";
    texts.newDescCaption = "Description for new Pose";
    texts.newDescMessage = "Enter a description for pose %d";
    texts.filterKey = "pose_ref:";
    texts.fileName = "PoseName.txt";
    texts.saveFailed = "Failed to save PoseName.txt file";
    texts.saveSucceeded = "Pose names saved successfully.";
    texts.searchHint = "Search pose names and descriptions...";
    texts.boxLabel = "Pose List";
    texts.nameColumn = "Pose Name";
    texts.descriptionColumn = "Pose Description";
    texts.newHereItem = "&New Pose Here";
    texts.newItem = "&New Pose";
    texts.findItem = "&Find All Genes Using This Pose";
    return texts;
}

bool Contains(const std::string& text, const std::string& foldedFilter)
{
    // Only text is folded here; the filter must arrive already folded, or its capitals would match
    // nothing.
    return FoldToLowerCase(text).find(foldedFilter) != std::string::npos;
}
} // namespace

const NameListTexts& GetNameListTexts(NameListKind kind)
{
    static const NameListTexts chemicals = ChemicalTexts();
    static const NameListTexts poses = PoseTexts();
    return kind == NameListKind::Chemicals ? chemicals : poses;
}

std::string TrimNameText(const std::string& text)
{
    const char* blanks = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return {};
    // A character was found from the front, so the search from the end finds one too. "  ab " has
    // its first at 2 and its last at 3, giving length 2.
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// version is kept as a pointer and may be null; when set, it must outlive the list. Only a pose
// list with a version takes its size from GetPoseNameCount; the others use ChemicalNameCount.
NameSlotList::NameSlotList(NameListKind kind, const GameVersion* version)
    : kind(kind), version(version),
      slotCount(kind == NameListKind::Poses && version ? GetPoseNameCount(version) : ChemicalNameCount)
{
}

std::string NameSlotList::GetName(int number) const
{
    return kind == NameListKind::Chemicals ? GetChemicalName(number, version) : GetPoseName(number, version);
}

std::string NameSlotList::GetDescription(int number) const
{
    if (!version || number < 0)
        return {};
    VersionNameDataStore& store = VersionNameDataStore::Instance();
    const std::vector<std::string>& captions =
        kind == NameListKind::Chemicals ? store.GetChemicalCaptions(version) : store.GetPoseCaptions(version);
    // The caption list may be shorter than the slot range; a slot beyond its end has no
    // description.
    return static_cast<std::size_t>(number) < captions.size() ? captions[static_cast<std::size_t>(number)]
                                                              : std::string();
}

bool NameSlotList::IsEmpty(int number) const
{
    // Slot 12 is empty when it is called "12", so renaming a slot to its own number empties it as
    // well.
    return GetName(number) == std::to_string(number);
}

bool NameSlotList::IsEditable(int number) const
{
    // Chemical 0 cannot be edited, while pose 0 is an ordinary slot.
    const int first = kind == NameListKind::Chemicals ? 1 : 0;
    return number >= first && number < slotCount;
}

int NameSlotList::CountInUse() const
{
    int inUse = 0;
    // Chemical 0 counts as in use whatever its name, so the free count agrees with
    // FindLowestEmptySlot, which starts chemicals at 1.
    for (int number = 0; number < slotCount; ++number)
        if ((kind == NameListKind::Chemicals && number == 0) || !IsEmpty(number))
            ++inUse;
    return inUse;
}

std::string NameSlotList::GetStatusText() const
{
    return FormatSlotStatus(CountInUse(), slotCount, GetTexts().singular, GetTexts().plural);
}

std::vector<int> NameSlotList::FilterRows(const std::string& foldedFilter) const
{
    // The position in the result is the list row and the value is the slot number; SelectedSlot
    // translates back.
    std::vector<int> rows;
    for (int number = 0; number < slotCount; ++number)
        if (foldedFilter.empty() || Contains(GetName(number), foldedFilter) ||
            Contains(GetDescription(number), foldedFilter))
            rows.push_back(number);
    return rows;
}

int NameSlotList::FindLowestEmptySlot() const
{
    for (int number = kind == NameListKind::Chemicals ? 1 : 0; number < slotCount; ++number)
        if (IsEmpty(number))
            return number;
    return -1;
}

void NameSlotList::Delete(int number)
{
    // Writing the number as the name is what makes IsEmpty true again; the description is cleared
    // with it.
    Name(number, std::to_string(number), "");
}

bool NameSlotList::Rename(int number, const std::string& text)
{
    // Trimming before the test refuses a name of blanks alone; the store then stays as it was.
    const std::string name = CapNameText(TrimNameText(text));
    if (name.empty())
        return false;
    VersionNameDataStore& store = VersionNameDataStore::Instance();
    if (kind == NameListKind::Chemicals)
        store.SetChemicalName(version, number, name);
    else
        store.SetPoseName(version, number, name);
    return true;
}

void NameSlotList::SetDescription(int number, const std::string& text)
{
    // Unlike a name, a description is not trimmed and may be empty, which is how Delete clears it.
    VersionNameDataStore& store = VersionNameDataStore::Instance();
    if (kind == NameListKind::Chemicals)
        store.SetChemicalCaption(version, number, CapNameText(text));
    else
        store.SetPoseCaption(version, number, CapNameText(text));
}

bool NameSlotList::Name(int number, const std::string& name, const std::string& description)
{
    // The name goes first: if it is refused, the description is left alone too.
    if (!Rename(number, name))
        return false;
    SetDescription(number, description);
    return true;
}

bool NameSlotList::IsModified() const
{
    if (!version)
        return false;
    const VersionNameData& record = VersionNameDataStore::Instance().GetVersionData(version);
    return kind == NameListKind::Chemicals ? record.chemicalsModified : record.posesModified;
}

std::string NameSlotList::GetFilterQuery(int number) const
{
    return GetTexts().filterKey + std::to_string(number);
}

void NameSlotList::ReloadIfClean() const
{
    if (!version)
        return;
    VersionNameData& record = VersionNameDataStore::Instance().GetVersionData(version);
    // Chemicals, poses and variables share one record and one loaded flag, so unsaved edits in one
    // of them hold back the reload for all three.
    if (!record.chemicalsModified && !record.posesModified && !record.variablesModified)
        record.loaded = false;
}

bool NameSlotList::Save(std::string* failure) const
{
    // This also creates the folder, which must exist before the file is written. A null version
    // ends up in the C3 folder.
    const std::string path = PrepareUserNameFile(NameDataFolderName(version), GetTexts().fileName);
    if (path.empty())
    {
        if (failure)
            *failure = "The user's data folder could not be created.";
        return false;
    }
    return kind == NameListKind::Chemicals ? SaveChemicalNames(path, version, failure)
                                           : SavePoseNames(path, version, failure);
}

std::string FormatSlotStatus(int inUse, int slotCount, const std::string& singular, const std::string& plural)
{
    // With 256 slots and 1 in use the text is "1 chemical in use, 255 slots free". Zero takes the
    // plural.
    const int free = slotCount - inUse;
    return std::to_string(inUse) + " " + (inUse == 1 ? singular : plural) + " in use, " +
           std::to_string(free) + (free == 1 ? " slot free" : " slots free");
}

std::string NameDataFolderName(const GameVersion* version)
{
    // A missing version is treated as 3, and numbers other than 1 and 2 go to "C3".
    const int number = version ? version->GetVersionNumber() : 3;
    return number == 1 ? "C1" : number == 2 ? "C2" : "C3";
}

std::string PrepareUserNameFile(const std::string& folderName, const std::string& fileName)
{
    const std::string& userFolder = DataDirectoryManager::Instance().GetUserDataFolder();
    if (userFolder.empty())
        return {};
    // Only the folder is created, not the file. An empty result means that there is no user folder
    // or that the new one could not be made, and both callers here test for it before writing.
    const std::string folder = userFolder + "/data/" + folderName;
    if (!CreatePrivateFolders(folder))
        return {};
    return folder + "/" + fileName;
}

std::string FillNumber(const std::string& pattern, int number)
{
    return FillText(pattern, std::to_string(number));
}

std::string FillText(const std::string& pattern, const std::string& text)
{
    // Only the first placeholder is replaced, %d being looked for before %s: "Rename Pose '%s'"
    // with "Sit" gives "Rename Pose 'Sit'". The inserted text is not searched again, so a name
    // holding "%s" appears as it is.
    std::size_t at = pattern.find("%d");
    if (at == std::string::npos)
        at = pattern.find("%s");
    if (at == std::string::npos)
        return pattern;
    return pattern.substr(0, at) + text + pattern.substr(at + 2);
}

int SelectedSlot(const std::vector<int>& rows, long selectedRow)
{
    // The sign is tested first, as a negative row cast to size_t would become a huge number. With
    // rows {3, 7, 9}, row 1 gives slot 7, while row -1 or 3 gives -1.
    if (selectedRow < 0 || static_cast<std::size_t>(selectedRow) >= rows.size())
        return -1;
    return rows[static_cast<std::size_t>(selectedRow)];
}

bool VariablesAvailable(const GameVersion* version)
{
    return !version || version->GetVersionNumber() >= 3;
}

std::vector<VariableRow> BuildVariableRows(const GameVersion* version)
{
    // One explanatory row takes the place of the names, so row numbers are variable indices only
    // when VariablesAvailable is true.
    if (!VariablesAvailable(version))
        return {{"Not Available", "SVRule variables are not supported in C1/C2"}};
    std::vector<VariableRow> rows;
    for (int index = 0; index < VariableNameCount; ++index)
        rows.push_back({GetDefaultVariableName(index), GetVariableName(index, version)});
    return rows;
}

bool SaveVariableNamesFile(const GameVersion* version, std::string& path, std::string* failure)
{
    // Nothing to save counts as success and leaves path untouched.
    if (!version || !VersionNameDataStore::Instance().GetVersionData(version).variablesModified)
        return true;
    // path is set before the folder is prepared, so the caller has the intended location even when
    // false is returned.
    path = DataDirectoryManager::Instance().GetUserDataFolder() + "/data/C3/VariableName.txt";
    const std::string prepared = PrepareUserNameFile("C3", "VariableName.txt");
    if (prepared.empty())
        return false;
    return SaveVariableNames(prepared, version, failure);
}
