#pragma once

#include <string>

#include <wx/string.h>

// A reader's or container's 8-bit text: UTF-8 when it is valid UTF-8, else the games' code page.
wxString FromEightBitText(const std::string& text);

// File kinds, by the path's extension in any case.
bool HasEndingIgnoringCase(const wxString& path, const char* ending);
bool IsMultiGenomeContainer(const wxString& path);
bool IsOpenableGenomeFile(const wxString& path);
