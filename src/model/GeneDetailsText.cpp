#include "model/GeneDetailsText.h"

std::string DescribeOwningOrgan(const Genome*, int, bool, bool)
{
    return "[no organ]";
}
