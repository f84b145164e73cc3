#pragma once

#include <stdexcept>
#include <string>

#include "model/GeneTypes.h"
#include "ui/dialogs/GeneDialogFactory.h"
#include "ui/dialogs/StandardGeneDialog.h"

// The smallest gene dialog: the framework's header box and button row around no controls of its
// own, counting how often the managers ask it to catch up with its gene, and failing to when a
// test gives it a failure.
class TestGeneDialog final : public StandardGeneDialog
{
public:
    TestGeneDialog(DialogContext context, const GeneTypeInfo& geneType)
        : StandardGeneDialog(std::move(context), geneType)
    {
        Build();
    }

    void ReloadFromGene() override
    {
        ++reloads;
        FailWhenAsked();
        StandardGeneDialog::ReloadFromGene();
    }
    void RefreshHeader() override
    {
        ++headerRefreshes;
        FailWhenAsked();
        StandardGeneDialog::RefreshHeader();
    }

    int reloads = 0;
    int headerRefreshes = 0;
    std::string failure;

private:
    void FailWhenAsked() const
    {
        if (!failure.empty())
            throw std::runtime_error(failure);
    }
    void CreateControls(wxWindow*, wxBoxSizer*) override {}
    void LoadFromGene() override { LoadHeaderBox(GetGene()); }
};

// The test dialog stands for one gene class's dialog while it lasts.
class RegisteredTestDialog
{
public:
    explicit RegisteredTestDialog(const GeneTypeInfo& geneType) : className(geneType.className)
    {
        SetGeneDialogBuilderForTesting(className,
                                       [&geneType](DialogContext context) -> BaseGeneDialog*
                                       { return new TestGeneDialog(std::move(context), geneType); });
    }
    RegisteredTestDialog(const std::string& className, GeneDialogBuilder builder) : className(className)
    {
        SetGeneDialogBuilderForTesting(className, std::move(builder));
    }
    ~RegisteredTestDialog() { SetGeneDialogBuilderForTesting(className, {}); }
    RegisteredTestDialog(const RegisteredTestDialog&) = delete;
    RegisteredTestDialog& operator=(const RegisteredTestDialog&) = delete;

private:
    std::string className;
};
