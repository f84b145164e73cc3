#pragma once

#include <string>

#include "io/GenomeReader.h"

// GenomeReader::ReadByteInRange with the field label built only when the byte is out of range:
// rules read their labels per byte, dozens per gene, and nearly every byte is in range.
template <typename MakeLabel>
int ReadByteInRangeLabelledOnError(GenomeReader& reader, int minimum, int maximum, MakeLabel makeLabel)
{
    const ByteVector& data = reader.GetData();
    const std::size_t position = reader.GetReadPosition();
    if (position >= data.size())
        return reader.ReadByte();
    const int value = data[position];
    if (value >= minimum && value <= maximum)
        return reader.ReadByte();
    return reader.ReadByteInRange(minimum, maximum, makeLabel());
}
