/*
 * Instance builds the one library object on its first call. A folder that cannot be created only
 * gives a logged warning; the caller gets no result to test.
 */
#include "ui/GeneLibrary.h"

#include <filesystem>

#include <wx/log.h>

#include "utils/DataDirectoryManager.h"
#include "utils/Folders.h"

GeneLibrary& GeneLibrary::Instance()
{
    static GeneLibrary library;
    return library;
}

void GeneLibrary::EnsureLibraryDirectory()
{
    const std::string folder =
        (std::filesystem::path(DataDirectoryManager::Instance().GetUserDataFolder()) / "Library").string();
    if (!CreatePrivateFolders(folder))
        wxLogWarning("Failed to create Library directory: %s", wxString::FromUTF8(folder));
}

void GeneLibrary::Scan() {}
