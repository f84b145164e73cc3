/*
 * Resolves the display names of common gene header fields through the gene field registry and
 * finishes them as dialog labels.
 */
#include "ui/dialogs/HeaderFieldLabels.h"

#include <stdexcept>

#include "registry/GeneFieldRegistry.h"
#include "ui/Prompt.h"

wxString HeaderFieldLabel(const std::string& key)
{
    // One class is enough for the lookup, because the key is a header field and not a field of the
    // class's own body.
    const std::string className = "BrainLobeGene";
    GeneFieldRegistry& registry = GeneFieldRegistry::Instance();
    registry.Initialize();
    if (const GeneFieldDefinition* field = registry.FindField(className, key))
        return wxString::FromUTF8(field->displayName);
    const wxString text =
        wxString::Format("Brannock could not display '%s' because its field definition is missing for '%s'.",
                         wxString::FromUTF8(key), wxString::FromUTF8(className));
    // The message comes before the throw, so the user sees the reason even if a caller swallows
    // the exception.
    ShowMessageBox(nullptr, "Gene Field Unavailable", text, PromptIcon::Error);
    throw std::runtime_error(text.utf8_string());
}

wxString LabelWithColon(const wxString& label)
{
    // "ID" becomes "ID:", while "ID:" and an empty label come back unchanged.
    return label.empty() || label.EndsWith(":") ? label : label + ":";
}
