#pragma once

// Stand-in until the gene field registry lands in this tree; it then becomes
// GeneFieldRegistry::Instance().Initialize().
inline void InitializeGeneFieldRegistry() {}
