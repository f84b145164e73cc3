#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>

#include "app/Preferences.h"
#include "io/GeneLibrary.h"
#include "model/GeneSnippet.h"
#include "model/genes/ReceptorGene.h"
#include "support/MainWindowFixture.h"
#include "ui/SettingsView.h"

// A genome window over an empty gene library, whose snippets the tests save, and the library
// window's settings as they are at first.
class LibraryWindowFixture : public MainWindowFixture
{
protected:
    LibraryWindowFixture()
    {
        EmptyLibrary();
        app.GetPreferences()->pasteNonDuplicateAction = 2;
        app.GetPreferences()->WriteLibraryWindowSettings(GeneLibraryWindowSettings());
    }
    // The settings are saved when the application ends and read by the next test's.
    ~LibraryWindowFixture() override
    {
        EmptyLibrary();
        app.GetPreferences()->pasteNonDuplicateAction = 0;
    }

    static void EmptyLibrary()
    {
        std::error_code ignored;
        std::filesystem::remove_all(GeneLibrary::Instance().GetLibraryDirectory(), ignored);
        GeneLibrary::Instance().Scan();
    }

    static std::vector<std::unique_ptr<Gene>> Receptors(const std::vector<int>& ids)
    {
        std::vector<std::unique_ptr<Gene>> genes;
        for (int id : ids)
        {
            auto gene = std::make_unique<ReceptorGene>();
            gene->SetId(static_cast<std::uint8_t>(id));
            genes.push_back(std::move(gene));
        }
        return genes;
    }

    // A snippet of receptors with the ids, saved in the library; its path.
    static std::string Save(const std::string& name, const std::string& version,
                            std::vector<std::string> tags, std::vector<int> ids = {1},
                            const std::string& description = "")
    {
        GeneSnippet snippet;
        snippet.name = name;
        snippet.gameVersion = version;
        snippet.tags = std::move(tags);
        snippet.description = description;
        std::vector<std::unique_ptr<Gene>> genes = Receptors(ids);
        snippet.SetGenes(genes);
        std::string path;
        EXPECT_TRUE(GeneLibrary::Instance().SaveSnippet(snippet, path))
            << GeneLibrary::Instance().GetLastError();
        return path;
    }
};
