#pragma once

#include <string>

// The interface's thousands separator, empty when numbers are not grouped.
std::string InterfaceThousandsSeparator();
