#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

// The current user's part of the Windows registry (HKEY_CURRENT_USER) as the program uses it: the
// games' installation keys and the program's older settings. Key paths are relative to that root,
// with backslashes, and compared without regard to letter case as the registry does.
class UserRegistry
{
public:
    virtual ~UserRegistry() = default;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual bool HasValues(const std::string& key) const = 0;
    virtual bool HasSubkeys(const std::string& key) const = 0;
    virtual std::optional<std::string> ReadText(const std::string& key, const std::string& name) const = 0;
    // Numbers stored as text are read as numbers too, as the toolkit's registry reader does.
    virtual std::optional<std::int64_t> ReadNumber(const std::string& key, const std::string& name) const = 0;
    // The value's data whatever its type, as a reader that asks for no type gets it: a text's
    // text, a number's decimal text, binary data's bytes.
    virtual std::optional<std::string> ReadAnyValue(const std::string& key, const std::string& name) const
    {
        return ReadText(key, name);
    }
    // Deletes the key with all its values and subkeys; false when there was none.
    virtual bool DeleteKey(const std::string& key) = 0;
};

// A registry held in memory.
class InMemoryUserRegistry final : public UserRegistry
{
public:
    void SetText(const std::string& key, const std::string& name, const std::string& value);
    void SetNumber(const std::string& key, const std::string& name, std::int64_t value);
    // Binary data, which only ReadAnyValue reads.
    void SetBytes(const std::string& key, const std::string& name, const std::string& bytes);
    // A key that holds no values yet.
    void AddKey(const std::string& key);

    bool HasKey(const std::string& key) const override;
    bool HasValues(const std::string& key) const override;
    bool HasSubkeys(const std::string& key) const override;
    std::optional<std::string> ReadText(const std::string& key, const std::string& name) const override;
    std::optional<std::int64_t> ReadNumber(const std::string& key, const std::string& name) const override;
    std::optional<std::string> ReadAnyValue(const std::string& key, const std::string& name) const override;
    bool DeleteKey(const std::string& key) override;

private:
    struct Bytes
    {
        std::string data;
    };
    using Value = std::variant<std::string, std::int64_t, Bytes>;
    const Value* Find(const std::string& key, const std::string& name) const;

    // Lower-case key path -> lower-case value name -> value. A key exists while it is listed here,
    // even without values.
    std::map<std::string, std::map<std::string, Value>> keys;
};
