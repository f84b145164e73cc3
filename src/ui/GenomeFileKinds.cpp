/*
 * Decodes 8-bit text for display and sorts paths by extension, passing each path through PathBytes
 * before the shared helpers see it.
 */
#include "ui/GenomeFileKinds.h"

#include "ui/ApplicationAccess.h"
#include "utils/AsciiText.h"
#include "utils/StoredText.h"
#include "view/FilePaths.h"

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
    const std::string extension = LowerCaseExtension(PathBytes(path));
    // Extensions are compared as whole strings, so "exp2" needs its own entry beside "exp".
    for (const char* accepted : Extensions)
    {
        if (extension == accepted)
            return true;
    }
    return false;
}
