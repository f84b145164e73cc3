#pragma once

#include <string>

// Stand-in until the DNA1/DNA2 state-variable rules are built: every rule is empty.
class C1C2SVRule
{
public:
    // "(empty)" for an empty rule.
    std::string ToString() const { return "(empty)"; }
};
