#pragma once

#include <string>

// Where menus built without the toolkit get their labels from, so that bound keys show.
class MenuLabels
{
public:
    virtual ~MenuLabels() = default;

    // The label followed by a tab and the key of the command, when it has one.
    virtual std::string GetMenuLabel(const std::string& id, const std::string& label) const = 0;
};
