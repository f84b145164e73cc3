/*
 * Turns 8-bit text into wxString and tells from a path's extension what kind of genome file it is.
 */
#include "ui/GenomeLoading.h"

#include <wx/filename.h>

#include "ui/ApplicationAccess.h"
#include "utils/StoredText.h"
#include "view/FilePaths.h"

namespace
{

wxString LowerExtension(const wxString& path)
{
    // GetExt() gives the extension without its dot, so "Norn.GEN" becomes "gen" and the tables
    // compared with it hold no dots.
    return wxFileName(path).GetExt().Lower();
}

} // namespace

wxString FromEightBitText(const std::string& text)
{
    return wxString::FromUTF8(DecodeStoredText(text));
}

bool HasEndingIgnoringCase(const wxString& path, const char* ending)
{
    return EndsWithIgnoringCase(PathBytes(path), ending);
}

bool IsMultiGenomeContainer(const wxString& path)
{
    return IsMultiGenomeContainerPath(PathBytes(path));
}

bool IsOpenableGenomeFile(const wxString& path)
{
    static const char* const Extensions[] = {"gen", "creature", "agents", "exp", "exp2", "egg"};
    const wxString extension = LowerExtension(path);
    for (const char* accepted : Extensions)
    {
        if (extension == accepted)
            return true;
    }
    return false;
}
