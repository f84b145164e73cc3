/*
 * Turns a gene type name into an RGB value through a returned closure that keeps the raw settings
 * pointer, so the settings must outlive it.
 */
#include "ui/controls/CrossoverGeneColours.h"

#include "ui/SettingsView.h"
#include "ui/ThemeColors.h"

GeneColourLookup CrossoverGeneColours(const SettingsView* settings)
{
    return [settings](const std::string& typeName)
    {
        wxColour colour = settings ? settings->GetGeneColor(typeName) : wxColour();
        if (!colour.IsOk())
            colour = wxColour(200, 200, 200);
        colour = AdaptColorToTheme(colour);
        return RgbColour{colour.Red(), colour.Green(), colour.Blue()};
    };
}
