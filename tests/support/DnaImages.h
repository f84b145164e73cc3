#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <string>

#include "utils/Bytes.h"

// Builds DNA images byte by byte for reader and writer tests.
class DnaImage
{
public:
    DnaImage& Text(const std::string& text)
    {
        bytes.insert(bytes.end(), text.begin(), text.end());
        return *this;
    }
    DnaImage& Bytes(std::initializer_list<int> values)
    {
        for (int value : values)
            bytes.push_back(static_cast<std::uint8_t>(value));
        return *this;
    }
    // A gene marker and header: type, subtype, id, generation, switch-on, flags, then the
    // mutability degree and variant where the generation has them.
    DnaImage& Gene(int generationOfFile, int type, int subtype, int id = 0, int variant = 0)
    {
        Text("gene").Bytes({type, subtype, id, 0, 0, 7});
        if (generationOfFile >= 2)
            Bytes({128});
        if (generationOfFile >= 3)
            Bytes({variant});
        return *this;
    }
    ByteVector Build() const { return bytes; }

private:
    ByteVector bytes;
};

// Sets every run of bytes that spells text to zero bytes, as a stored ID of zero bytes; gives the
// number of runs.
inline std::size_t ZeroEveryRunOf(ByteVector& bytes, const std::string& text)
{
    std::size_t runs = 0;
    for (auto at = std::search(bytes.begin(), bytes.end(), text.begin(), text.end()); at != bytes.end();
         at = std::search(at, bytes.end(), text.begin(), text.end()))
    {
        std::fill_n(at, text.size(), 0);
        ++runs;
    }
    return runs;
}
