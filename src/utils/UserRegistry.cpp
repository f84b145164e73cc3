/*
 * Keeps a registry in a sorted map from key path to values, with paths and names lower-cased on
 * every way in, so lookups ignore ASCII case. Subkeys are not linked to their parents: they are
 * found by walking the paths that start with the parent's. Each value remembers its type, and the
 * readers decide which types they convert and which they report as absent.
 */
#include "utils/UserRegistry.h"

#include <charconv>

#include "utils/AsciiText.h"

namespace
{

bool IsBelow(const std::string& candidate, const std::string& key)
{
    // The size test keeps the index below in range and asks for at least one character after the
    // backslash: "software\x" is below "software", "software2" and "software\" are not.
    return candidate.size() > key.size() + 1 && candidate.compare(0, key.size(), key) == 0 &&
           candidate[key.size()] == '\\';
}

} // namespace

void InMemoryUserRegistry::SetText(const std::string& key, const std::string& name, const std::string& value)
{
    keys[ToLowerAscii(key)][ToLowerAscii(name)] = value;
}

void InMemoryUserRegistry::AddKey(const std::string& key)
{
    // The subscript alone creates the key; one already there keeps its values.
    keys[ToLowerAscii(key)];
}

void InMemoryUserRegistry::SetNumber(const std::string& key, const std::string& name, std::int64_t value)
{
    keys[ToLowerAscii(key)][ToLowerAscii(name)] = value;
}

void InMemoryUserRegistry::SetBytes(const std::string& key, const std::string& name, const std::string& bytes)
{
    // Wrapped in Bytes, since a bare string would be stored as text and ReadText would return it.
    keys[ToLowerAscii(key)][ToLowerAscii(name)] = Bytes{bytes};
}

bool InMemoryUserRegistry::HasKey(const std::string& key) const
{
    // A parent need not be listed itself: once "a\b" is set, "a" exists too.
    return keys.contains(ToLowerAscii(key)) || HasSubkeys(key);
}

bool InMemoryUserRegistry::HasValues(const std::string& key) const
{
    const auto it = keys.find(ToLowerAscii(key));
    return it != keys.end() && !it->second.empty();
}

bool InMemoryUserRegistry::HasSubkeys(const std::string& key) const
{
    const std::string lower = ToLowerAscii(key);
    // Siblings can sort between a key and its subkeys, as "software2" comes before "software\x",
    // so the walk passes over them and stops only where the common start ends.
    for (auto it = keys.upper_bound(lower); it != keys.end() && it->first.starts_with(lower); ++it)
    {
        if (IsBelow(it->first, lower))
            return true;
    }
    return false;
}

const InMemoryUserRegistry::Value* InMemoryUserRegistry::Find(const std::string& key,
                                                              const std::string& name) const
{
    const auto keyIt = keys.find(ToLowerAscii(key));
    if (keyIt == keys.end())
        return nullptr;
    const auto valueIt = keyIt->second.find(ToLowerAscii(name));
    // Points into the map, so it holds only until the value or its key is removed.
    return valueIt == keyIt->second.end() ? nullptr : &valueIt->second;
}

std::optional<std::string> InMemoryUserRegistry::ReadText(const std::string& key,
                                                          const std::string& name) const
{
    const Value* value = Find(key, name);
    if (!value)
        return {};
    if (const auto* number = std::get_if<std::int64_t>(value))
        return std::to_string(*number);
    if (const auto* text = std::get_if<std::string>(value))
        return *text;
    return {};
}

std::optional<std::string> InMemoryUserRegistry::ReadAnyValue(const std::string& key,
                                                              const std::string& name) const
{
    const Value* value = Find(key, name);
    // Only binary data is answered here; a missing value falls through to ReadText, which finds
    // nothing either.
    if (const auto* bytes = value ? std::get_if<Bytes>(value) : nullptr)
        return bytes->data;
    return ReadText(key, name);
}

std::optional<std::int64_t> InMemoryUserRegistry::ReadNumber(const std::string& key,
                                                             const std::string& name) const
{
    const Value* value = Find(key, name);
    if (!value)
        return {};
    if (const auto* number = std::get_if<std::int64_t>(value))
        return *number;
    const auto* stored = std::get_if<std::string>(value);
    if (!stored)
        return {};
    const std::string& text = *stored;
    std::int64_t number = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be one decimal number in range: "12" gives 12, while "12a", " 12" and an
    // empty text give nothing.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size())
        return {};
    return number;
}

bool InMemoryUserRegistry::DeleteKey(const std::string& key)
{
    const std::string lower = ToLowerAscii(key);
    // May remove nothing where only subkeys are listed; the loop then sets the result.
    bool deleted = keys.erase(lower) > 0;
    for (auto it = keys.upper_bound(lower); it != keys.end() && it->first.starts_with(lower);)
    {
        if (IsBelow(it->first, lower))
        {
            // erase returns the next entry, as the erased iterator can no longer be advanced.
            it = keys.erase(it);
            deleted = true;
        }
        else
            ++it;
    }
    return deleted;
}
