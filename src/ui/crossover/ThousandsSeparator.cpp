/*
 * Asks wxNumberFormatter for the grouping character in use and returns it as UTF-8 text.
 */
#include "ui/crossover/ThousandsSeparator.h"

#include <wx/numformatter.h>

std::string InterfaceThousandsSeparator()
{
    wxChar separator = 0;
    if (!wxNumberFormatter::GetThousandsSeparatorIfUsed(&separator))
        return std::string();
    return wxString(separator).utf8_string();
}
