#pragma once

#include <string>
#include <vector>

// The later engine's chemical names catalogue: the 256-string array "chemical_names", one
// string per chemical number. The catalogue's strings are in the system ANSI code page, the
// program's names in UTF-8.

enum class CatalogueImportResult
{
    Read,
    Unreadable, // the file does not open or parse; the error text says why
    NoArray,
};

struct ChemicalCatalogueNames
{
    // 256 names: the catalogue's strings first, the defaults ("<nothing>", "1", ...) after them.
    std::vector<std::string> names;
    // How many came from the catalogue, at most 256.
    int importedCount = 0;
    std::string error;
};

CatalogueImportResult ReadChemicalCatalogue(const std::string& path, ChemicalCatalogueNames& result);

// The template's text with its "chemical_names" strings replaced by the 256 UTF-8 names; false
// with the writer's message when the template cannot take them.
bool WriteChemicalCatalogue(const std::string& templateText, const std::vector<std::string>& names,
                            std::string& result, std::string& error);
