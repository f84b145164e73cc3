/*
 * Reads a leading decimal number by hand, ignoring whatever follows it.
 */
#include "connection/LeadingInteger.h"

#include <climits>

namespace CreatureConnection
{

int ReadLeadingInteger(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    {
        value = value * 10 + (text[i] - '0');
        // Checking after each digit keeps value far from overflowing. "-2147483648" also stops
        // here, and INT_MIN is its exact value.
        if (value > INT_MAX)
            return negative ? INT_MIN : INT_MAX;
    }
    return static_cast<int>(negative ? -value : value);
}

} // namespace CreatureConnection
