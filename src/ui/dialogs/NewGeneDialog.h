#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <wx/ctrlsub.h>
#include <wx/dialog.h>

#include "view/geneeditor/NewGeneChoices.h"

class Gene;
class Genome;
class wxControl;

// The modeless "New Gene" dialog: the user picks one of the types the genome's generation has,
// and each creation makes a gene of it with the lowest free ID, the preferred header default and
// a caption, and hands it to the creator's callback. "Create" stays open for further genes.
class NewGeneDialog final : public wxDialog
{
public:
    static constexpr std::size_t AtEnd = static_cast<std::size_t>(-1);
    static constexpr int CreateId = 6001;
    static constexpr int CreateAndCloseId = 6002;
    static constexpr int TypeChoiceId = 6003;
    // Called after each creation with the new gene, which the dialog keeps until taken.
    using Callback = std::function<void(Gene*, NewGeneDialog*)>;

    NewGeneDialog(wxWindow* parent, Genome* genome, Callback callback);
    NewGeneDialog(wxWindow* parent, Genome* genome, Callback callback, std::size_t insertPosition);
    ~NewGeneDialog() override;

    void BuildGeneTypeList();
    // Creates one gene of the chosen type; every refusal is said over the dialog, which stays open.
    void CreateGene(bool closeAfterCreation);

    // The last created gene, which the dialog no longer owns; null once taken.
    std::unique_ptr<Gene> TakeCreatedGene();
    const std::string& GetCaption() const { return caption; }
    bool GetCloseAfterCreation() const { return closeAfterCreation; }
    std::size_t GetInsertPosition() const { return insertPosition; }
    const std::vector<NewGeneTypeEntry>& GetGeneTypes() const { return geneTypes; }
    // The type list, a choice or a read-only combo box as the preferences ask.
    wxItemContainerImmutable* GetTypeChoice() const
    {
        return dynamic_cast<wxItemContainerImmutable*>(typeChoice);
    }

private:
    void CreateControls();
    void OnCreate(wxCommandEvent& event);
    void OnCreateAndClose(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void ShowError(const wxString& text);

    wxControl* typeChoice = nullptr;
    Genome* genome;
    bool closeAfterCreation = false;
    Callback callback;
    std::size_t insertPosition;
    std::unique_ptr<Gene> createdGene;
    std::string caption;
    std::vector<NewGeneTypeEntry> geneTypes;
    // Type, subtype and ID of every gene this dialog made: a gene waiting in its creator's hands
    // is not in the genome yet, and no later gene of the dialog may get its ID.
    std::set<std::tuple<std::uint8_t, std::uint8_t, std::uint8_t>> handedOutIds;
};
