/*
 * Moves chemical names between a catalogue's array and the program's list, converting between the
 * system ANSI code page and UTF-8 on the way. Reading fills the caller's result in place, and its
 * names are set only when the outcome is Read.
 */
#include "io/ChemicalCatalogue.h"

#include <algorithm>

#include "io/NameFiles.h"
#include "io/containers/Catalogue.h"
#include "model/VersionNameData.h"
#include "utils/TextEncoding.h"

namespace
{
const char* const ArrayName = "chemical_names";
} // namespace

CatalogueImportResult ReadChemicalCatalogue(const std::string& path, ChemicalCatalogueNames& result)
{
    Catalogue catalogue;
    if (!catalogue.LoadFile(path, result.error))
        return CatalogueImportResult::Unreadable;
    const CatalogueEntry* array = nullptr;
    // The loop runs to the end, so the last entry of that name counts.
    for (const CatalogueEntry& entry : catalogue.GetEntries())
        if (entry.name == ArrayName)
            array = &entry;
    if (!array || !array->isArray)
        return CatalogueImportResult::NoArray;

    // The defaults go in first, so a short array leaves them standing: three strings replace names
    // 0 to 2, and 3 onwards stay. Of 300 strings only the first 256 are taken.
    result.names = MakeNumberNames(ChemicalNameCount);
    result.names[0] = "<nothing>";
    result.importedCount = static_cast<int>(std::min<std::size_t>(array->strings.size(), ChemicalNameCount));
    const int codePage = GetSystemAnsiCodePage();
    for (int i = 0; i < result.importedCount; ++i)
    {
        result.names[static_cast<std::size_t>(i)] = CapNameText(
            ConvertCodePageToUtf8Replacing(array->strings[static_cast<std::size_t>(i)], codePage));
    }
    return CatalogueImportResult::Read;
}

// The list is neither padded nor cut here, so the caller supplies all 256 names.
bool WriteChemicalCatalogue(const std::string& templateText, const std::vector<std::string>& names,
                            std::string& result, std::string& error)
{
    const int codePage = GetSystemAnsiCodePage();
    std::vector<std::string> strings;
    strings.reserve(names.size());
    for (const std::string& name : names)
        strings.push_back(ConvertUtf8ToCodePage(name, codePage));
    return ReplaceCatalogueArray(templateText, ArrayName, strings, result, error);
}
