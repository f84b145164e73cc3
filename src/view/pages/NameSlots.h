#pragma once

#include <string>
#include <vector>

class GameVersion;

// The chemical and pose lists of a generation as their pages show and edit them. The names
// live in the process-wide name data store; a slot is empty when its name is its own number in
// decimal. Chemical 0 is reserved: always in use and refused by every command but the gene search.
enum class NameListKind
{
    Chemicals,
    Poses,
};

// The words and messages of one kind of list ("%d" is a number, "%s" a name).
struct NameListTexts
{
    std::string singular; // "chemical"
    std::string plural;
    std::string noneSelected;    // "No chemical selected"
    std::string alreadyDeleted;  // "Chemical %d is already deleted"
    std::string emptyRename;     // "Chemical %d is empty and cannot be renamed"
    std::string emptyDescribe;   // "Chemical %d is empty and the caption cannot be edited"
    std::string renameCaption;   // "Rename Chemical"
    std::string renameMessage;   // "Rename Chemical '%s'"
    std::string describeCaption; // "Edit Chemical Caption"
    std::string describeMessage; // "Edit Caption '%s'"
    bool describeShowsName;      // the describe message names the slot rather than its description
    std::string noEmptySlot;     // "No empty chemical slots available"
    std::string nameCaption;     // "Name Chemical"
    std::string nameMessage;     // "Enter a name for chemical %d"
    std::string nameInitial;     // "<un-named chemical>"
    std::string newDescCaption;  // "Caption for new Chemical"
    std::string newDescMessage;  // "Enter a caption for chemical %d"
    std::string newDescInitial;  // "<no-caption>"
    std::string filterKey;       // "chemical_ref:"
    std::string fileName;        // "chemicals.txt"
    std::string saveFailed;      // "Failed to save chemicals.txt file"
    std::string saveSucceeded;   // "Chemical names saved successfully."
    std::string searchHint;
    std::string boxLabel;
    std::string nameColumn;
    std::string descriptionColumn;
    std::string newHereItem; // "&New Chemical Here"
    std::string newItem;     // "&New Chemical"
    std::string findItem;    // "&Find All Genes Using This Chemical"
};

const NameListTexts& GetNameListTexts(NameListKind kind);

// Leading and trailing white space removed.
std::string TrimNameText(const std::string& text);

class NameSlotList
{
public:
    // The version may be null: then every slot shows its default and nothing is stored.
    NameSlotList(NameListKind kind, const GameVersion* version);

    const NameListTexts& GetTexts() const { return GetNameListTexts(kind); }
    // 256, or 100 poses in DNA1.
    int GetSlotCount() const { return slotCount; }
    std::string GetName(int number) const;
    std::string GetDescription(int number) const;
    bool IsEmpty(int number) const;
    // A slot the selection commands take: chemical 0 never is.
    bool IsEditable(int number) const;
    int CountInUse() const;
    std::string GetStatusText() const;
    // The numbers whose name or description contains the folded filter; all for an empty one.
    std::vector<int> FilterRows(const std::string& foldedFilter) const;
    // -1 when every slot a new name may take is in use.
    int FindLowestEmptySlot() const;

    void Delete(int number);
    // False when the trimmed name is empty: nothing is stored.
    bool Rename(int number, const std::string& text);
    void SetDescription(int number, const std::string& text);
    bool Name(int number, const std::string& name, const std::string& description);

    bool IsModified() const;
    std::string GetFilterQuery(int number) const;
    // Drops the generation's names when none of its lists has unsaved changes, so that the next
    // read takes the files again.
    void ReloadIfClean() const;
    // Writes the list into the user's data folder; on failure the reason.
    bool Save(std::string* failure = nullptr) const;

private:
    NameListKind kind;
    const GameVersion* version;
    int slotCount;
};

// "%d %s in use, %d %s free".
std::string FormatSlotStatus(int inUse, int slotCount, const std::string& singular,
                             const std::string& plural);
// "C1", "C2" or "C3" (also without a version).
std::string NameDataFolderName(const GameVersion* version);
// <user data>/data/<folder>/<fileName>, the folder created owner-only; empty when it cannot be.
std::string PrepareUserNameFile(const std::string& folderName, const std::string& fileName);
// Replaces the printf-style placeholder of a message with the text.
std::string FillNumber(const std::string& pattern, int number);
std::string FillText(const std::string& pattern, const std::string& text);

// The rows the selection commands see: a row past the list's rows is no selection.
int SelectedSlot(const std::vector<int>& rows, long selectedRow);

// The SVRule variables page: 16 rows of (fixed name, stored name), or the one notice row of
// DNA1/DNA2.
struct VariableRow
{
    std::string fixedName;
    std::string name;
};
std::vector<VariableRow> BuildVariableRows(const GameVersion* version);
bool VariablesAvailable(const GameVersion* version);
// DNA3 only, as "C3/VariableName.txt"; true when there was nothing to write.
bool SaveVariableNamesFile(const GameVersion* version, std::string& path, std::string* failure = nullptr);
