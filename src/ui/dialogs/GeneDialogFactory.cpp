/*
 * Maps a gene to the dialog class that edits it and builds that dialog. The gene's type and
 * subtype lead to a type info, whose class name is looked up in a table of overrides and then in
 * the built-in table. The builder found there gets the context moved into it, and standard
 * exceptions it throws end here as a null result. Opening an existing gene takes the same path,
 * with a context made from the gene, its parent window and its position.
 */
#include "ui/dialogs/GeneDialogFactory.h"

#include <exception>
#include <map>

#include "model/Gene.h"
#include "model/GeneTypes.h"
#include "ui/Prompt.h"
#include "ui/dialogs/AppearanceDialog.h"
#include "ui/dialogs/BaseGeneDialog.h"
#include "ui/dialogs/BrainLobeDialog.h"
#include "ui/dialogs/BrainOrganDialog.h"
#include "ui/dialogs/BrainTractDialog.h"
#include "ui/dialogs/FacialExpressionDialog.h"
#include "ui/dialogs/GaitDialog.h"
#include "ui/dialogs/GeneFieldBinding.h"
#include "ui/dialogs/GenusDialog.h"
#include "ui/dialogs/InstinctDialog.h"
#include "ui/dialogs/OrganDialog.h"
#include "ui/dialogs/PigmentBleedDialog.h"
#include "ui/dialogs/PigmentDialog.h"
#include "ui/dialogs/PoseDialog.h"
#include "ui/dialogs/StimulusDialog.h"
#include "ui/dialogs/biochemistry/EmitterDialog.h"
#include "ui/dialogs/biochemistry/HalfLivesDialog.h"
#include "ui/dialogs/biochemistry/InitialConcentrationDialog.h"
#include "ui/dialogs/biochemistry/NeuroEmitterDialog.h"
#include "ui/dialogs/biochemistry/ReactionDialog.h"
#include "ui/dialogs/biochemistry/ReceptorDialog.h"

namespace
{

// Each gene dialog adds its class's row here as it lands.
std::map<std::string, GeneDialogBuilder, std::less<>>& Builders()
{
    // The keys must match GeneTypeInfo::className exactly; a class whose name is not found here or
    // among the overrides has no dialog. Being a local static, the table is filled on the first
    // call.
    static std::map<std::string, GeneDialogBuilder, std::less<>> builders{
        {"BrainLobeGene",
         [](DialogContext c) -> BaseGeneDialog* { return new BrainLobeDialog(std::move(c)); }},
        {"GaitGene", [](DialogContext c) -> BaseGeneDialog* { return new GaitDialog(std::move(c)); }},
        {"AppearanceGene",
         [](DialogContext c) -> BaseGeneDialog* { return new AppearanceDialog(std::move(c)); }},
        {"FacialExpressionGene",
         [](DialogContext c) -> BaseGeneDialog* { return new FacialExpressionDialog(std::move(c)); }},
        {"GenusGene", [](DialogContext c) -> BaseGeneDialog* { return new GenusDialog(std::move(c)); }},
        {"PigmentGene", [](DialogContext c) -> BaseGeneDialog* { return new PigmentDialog(std::move(c)); }},
        {"OrganGene", [](DialogContext c) -> BaseGeneDialog* { return new OrganDialog(std::move(c)); }},
        {"PigmentBleedGene",
         [](DialogContext c) -> BaseGeneDialog* { return new PigmentBleedDialog(std::move(c)); }},
        {"ReactionGene", [](DialogContext c) -> BaseGeneDialog* { return new ReactionDialog(std::move(c)); }},
        {"HalfLivesGene",
         [](DialogContext c) -> BaseGeneDialog* { return new HalfLivesDialog(std::move(c)); }},
        {"InitialConcentrationGene",
         [](DialogContext c) -> BaseGeneDialog* { return new InitialConcentrationDialog(std::move(c)); }},
        {"NeuroEmitterGene",
         [](DialogContext c) -> BaseGeneDialog* { return new NeuroEmitterDialog(std::move(c)); }},
        {"PoseGene", [](DialogContext c) -> BaseGeneDialog* { return new PoseDialog(std::move(c)); }},
        {"InstinctGene", [](DialogContext c) -> BaseGeneDialog* { return new InstinctDialog(std::move(c)); }},
        {"StimulusGene", [](DialogContext c) -> BaseGeneDialog* { return new StimulusDialog(std::move(c)); }},
        {"ReceptorGene", [](DialogContext c) -> BaseGeneDialog* { return new ReceptorDialog(std::move(c)); }},
        {"EmitterGene", [](DialogContext c) -> BaseGeneDialog* { return new EmitterDialog(std::move(c)); }},
        {"BrainTractGene",
         [](DialogContext c) -> BaseGeneDialog* { return new BrainTractDialog(std::move(c)); }},
        {"BrainOrganGene",
         [](DialogContext c) -> BaseGeneDialog* { return new BrainOrganDialog(std::move(c)); }},
    };
    return builders;
}

// Overrides live in a table of their own, so the built-in rows are never overwritten and come back
// into force once an override is erased.
std::map<std::string, GeneDialogBuilder, std::less<>>& TestingBuilders()
{
    static std::map<std::string, GeneDialogBuilder, std::less<>> builders;
    return builders;
}

} // namespace

GeneDialogBuilder FindGeneDialogBuilder(const GeneTypeInfo& geneType)
{
    // The order decides who wins. With an override for "GaitGene" the first table answers; once it
    // is removed, the search falls through to the row that builds GaitDialog.
    for (const auto* table : {&TestingBuilders(), &Builders()})
    {
        const auto it = table->find(geneType.className);
        // An entry holding an empty function counts as no entry, so the search goes on to the next
        // table.
        if (it != table->end() && it->second)
            return it->second;
    }
    return {};
}

bool HasGeneDialog(const Gene* gene)
{
    const GeneTypeInfo* info = gene ? FindGeneTypeInfo(gene->GetType(), gene->GetSubtype()) : nullptr;
    // Tells only that a builder exists. Building can still fail, so a caller must handle a null
    // dialog even after true.
    return info && FindGeneDialogBuilder(*info);
}

void SetGeneDialogBuilderForTesting(const std::string& className, GeneDialogBuilder builder)
{
    // An empty builder erases the entry instead of storing it; erasing a name that has no override
    // does nothing.
    if (builder)
        TestingBuilders()[className] = std::move(builder);
    else
        TestingBuilders().erase(className);
}

BaseGeneDialog* CreateDialogForGeneType(DialogContext context)
{
    // The gene is resolved before the context is moved away below. A null gene, an unknown type
    // and a class without a builder all end in the same silent null.
    const Gene* gene = context.ResolveGene();
    const GeneTypeInfo* info = gene ? FindGeneTypeInfo(gene->GetType(), gene->GetSubtype()) : nullptr;
    const GeneDialogBuilder builder = info ? FindGeneDialogBuilder(*info) : GeneDialogBuilder();
    if (!builder)
        return nullptr;
    try
    {
        // The context is handed over here and must not be used afterwards in this function, not
        // even in the handlers.
        return builder(std::move(context));
    }
    catch (const MissingFieldDefinition&)
    {
        // The user has been told which field is missing.
    }
    catch (const std::exception& error)
    {
        // The dialog destroyed its half-built window on the way out of its constructor.
        ShowMessageBox(nullptr, "Error", wxString::FromUTF8(error.what()), PromptIcon::Error);
    }
    // Reached only after a caught exception; both handlers fall through to it.
    return nullptr;
}

BaseGeneDialog* CreateGeneDialog(wxWindow* parent, Gene* gene, std::size_t position)
{
    // Checked before a context is made: a null gene or one with an unknown type gives null at
    // once. A known type without a builder is turned away later, in CreateDialogForGeneType.
    if (!gene || !FindGeneTypeInfo(gene->GetType(), gene->GetSubtype()))
        return nullptr;
    return CreateDialogForGeneType(MakeDialogContext(parent, gene, position));
}
