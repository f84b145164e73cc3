#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// SHA-256 (FIPS 180-4). Digests are written as 64 lower-case hexadecimal characters.
class Sha256
{
public:
    Sha256();
    void Update(const std::uint8_t* bytes, std::size_t length);
    std::array<std::uint8_t, 32> Finish();

private:
    void ProcessBlock(const std::uint8_t* block);

    std::array<std::uint32_t, 8> state;
    std::array<std::uint8_t, 64> buffer{};
    std::size_t buffered = 0;
    std::uint64_t totalLength = 0;
};

std::string Sha256Hex(const std::uint8_t* bytes, std::size_t length);
// Empty when the file cannot be opened or a read fails part-way.
std::string Sha256HexOfFile(const std::string& path);
// The same for a file already open for reading; reads it from its current position to the end.
std::string Sha256HexOfDescriptor(int descriptor);
