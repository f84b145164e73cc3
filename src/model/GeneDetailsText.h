#pragma once

#include <cstdint>
#include <string>

class Genome;

// What the organ that owns a gene tells about it. An organ owns the genes that follow it: the
// owner of the gene at a position is the nearest organ gene at or before it. A carried organ
// gene (flag bit 32) owns genes only in DNA1 and DNA2 genomes; later engines pass over it.

// The owner's clock rate as a fraction of 255 (its DNA byte); the generation's default rate
// without an owner, and -1.0 (not known) when a DNA1/DNA2 owner is carried.
double GetOwningOrganClockRate(const Genome* genome, std::int32_t position);

// The owner's id in three digits and its caption ("007 Heart"), "007 Organ" without a caption;
// "[no organ]" when no organ gene owns the position.
std::string DescribeOwningOrgan(const Genome* genome, std::int32_t position, bool withId, bool withCaption);
