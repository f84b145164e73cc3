#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The later engine's shared block: a header of little-endian fields followed by the data area
// that carries a request and then its reply.
namespace CreatureConnection::SharedBlock
{

inline constexpr std::size_t MagicOffset = 0;
inline constexpr std::size_t ProcessIdOffset = 4;
inline constexpr std::size_t ResultCodeOffset = 8;
inline constexpr std::size_t DataLengthOffset = 12;
inline constexpr std::size_t BufferSizeOffset = 16;
inline constexpr std::size_t DataOffset = 24;
inline constexpr char Magic[4] = {'c', '2', 'e', '@'};

inline std::uint32_t ReadU32(const std::uint8_t* block, std::size_t offset)
{
    const std::uint8_t* p = block + offset;
    return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) |
           (std::uint32_t{p[3]} << 24);
}

inline void WriteU32(std::uint8_t* block, std::size_t offset, std::uint32_t value)
{
    std::uint8_t* p = block + offset;
    p[0] = static_cast<std::uint8_t>(value);
    p[1] = static_cast<std::uint8_t>(value >> 8);
    p[2] = static_cast<std::uint8_t>(value >> 16);
    p[3] = static_cast<std::uint8_t>(value >> 24);
}

inline bool HasMagic(const std::uint8_t* block)
{
    return block[0] == Magic[0] && block[1] == Magic[1] && block[2] == Magic[2] && block[3] == Magic[3];
}

// Put in front of every object's name. The program leaves it empty and uses the engine's own
// names; a test run sets a prefix of its own process, so that its fake engines meet neither a game
// nor another test run in the system-wide namespace.
inline std::string& ObjectNamePrefix()
{
    static std::string prefix;
    return prefix;
}

// The POSIX name of a game's object ("Docking Station_mutex"): a slash, then the name.
inline std::string ObjectName(const std::string& objectName)
{
    return "/" + ObjectNamePrefix() + objectName;
}
inline std::string MutexName(const std::string& game)
{
    return ObjectName(game + "_mutex");
}
inline std::string RequestEventName(const std::string& game)
{
    return ObjectName(game + "_request");
}
inline std::string ResultEventName(const std::string& game)
{
    return ObjectName(game + "_result");
}
inline std::string MappingName(const std::string& game)
{
    return ObjectName(game + "_mem");
}

} // namespace CreatureConnection::SharedBlock
