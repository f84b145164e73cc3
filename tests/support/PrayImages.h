#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <zlib.h>

#include "io/containers/PrayFile.h"

#include "utils/Bytes.h"

inline void PutU32(ByteVector& bytes, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

// Builds PRAY files byte by byte for container tests, independently of the writer under test.
class PrayImage
{
public:
    PrayImage() { Raw("PRAY"); }

    // A block whose header says exactly what is given; the name field holds the name and then
    // NUL bytes, unless a full 128-byte field is given.
    PrayImage& Block(const std::string& type, const std::string& nameField, const ByteVector& data,
                     std::uint32_t flags, std::uint32_t unpackedSize)
    {
        Raw(type);
        std::string field = nameField;
        field.resize(128, '\0');
        Raw(field);
        U32(static_cast<std::uint32_t>(data.size()));
        U32(unpackedSize);
        U32(flags);
        bytes.insert(bytes.end(), data.begin(), data.end());
        return *this;
    }
    PrayImage& Plain(const std::string& type, const std::string& name, const ByteVector& data,
                     std::uint32_t flags = 0)
    {
        return Block(type, name, data, flags, static_cast<std::uint32_t>(data.size()));
    }
    PrayImage& Packed(const std::string& type, const std::string& name, const ByteVector& data,
                      std::uint32_t flags = 1)
    {
        return Block(type, name, Compress(data), flags, static_cast<std::uint32_t>(data.size()));
    }
    PrayImage& Raw(const std::string& text)
    {
        bytes.insert(bytes.end(), text.begin(), text.end());
        return *this;
    }
    PrayImage& U32(std::uint32_t value)
    {
        PutU32(bytes, value);
        return *this;
    }
    ByteVector Build() const { return bytes; }

    static ByteVector Compress(const ByteVector& data)
    {
        uLongf length = compressBound(static_cast<uLong>(data.size()));
        ByteVector packed(length);
        compress(packed.data(), &length, data.data(), static_cast<uLong>(data.size()));
        packed.resize(length);
        return packed;
    }

private:
    ByteVector bytes;
};

inline ByteVector BytesOf(const std::string& text)
{
    return ByteVector(text.begin(), text.end());
}

// Every block of the file, failing the test when it cannot be read.
inline std::vector<PrayChunk> ReadPrayBlocks(const std::string& path)
{
    std::string error;
    std::vector<PrayChunk> chunks;
    EXPECT_TRUE(ReadPrayChunks(error, path, chunks)) << error;
    return chunks;
}

// A block's data, inflated when it is stored compressed.
inline ByteVector UnpackedData(const PrayChunk& chunk)
{
    if (!chunk.IsCompressed())
        return chunk.storedData;
    std::string error;
    ByteVector data;
    EXPECT_TRUE(InflatePrayChunk(error, chunk.storedData, chunk.unpackedSize, data)) << error;
    return data;
}
