#include "registry/GeneFieldRegistry.h"

// Stand-in until the built-in help texts of the gene classes are written: registers nothing.
void GeneFieldRegistry::RegisterAllFieldDocumentation() {}
