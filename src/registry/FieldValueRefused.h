#pragma once

#include <stdexcept>

// A value a field does not take: a text that names nothing the field knows, or a number the
// gene's DNA cannot hold in its generation. Raised by parsers and setters before they touch the
// gene, so the gene keeps the value it had; the message says what the field takes and is shown
// to the user as it stands.
class FieldValueRefused : public std::invalid_argument
{
public:
    using std::invalid_argument::invalid_argument;
};
