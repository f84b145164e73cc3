#pragma once

#include <string>

class Genome;

// Stand-in until the gene details texts are built: no gene names its organ yet.

// The nearest organ gene at or before the position, as its id and caption; "[no organ]" when
// there is none.
std::string DescribeOwningOrgan(const Genome* genome, int position, bool withId, bool withCaption);
