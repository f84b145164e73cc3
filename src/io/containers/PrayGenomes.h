#pragma once

#include <string>
#include <vector>

#include "io/containers/ContainerFileReader.h"
#include "utils/Bytes.h"

// Genomes and their caption files inside PRAY files: a ".creature" file keeps its genome as the
// data of its first "GENE" block; an ".agents" file keeps files as "FILE" blocks named by their
// file names, a genome "x.gen" with its captions "x.gno" beside it. Names are compared as whole
// byte strings, case-sensitively. Data comes back uncompressed.
//
// The readers walk the block headers and read only the block sought, from the file or from its
// bytes read whole before; the writers read every
// block, change one and rewrite the file through a temporary file, copying the others unchanged.

bool ReadCreatureGenome(std::string& errorText, const ContainerSource& source, ByteVector& genome);
// The names of the FILE blocks ending in ".gen", in file order.
bool ListAgentsFileChunks(std::string& errorText, const ContainerSource& source,
                          std::vector<std::string>& names);
bool ReadAgentsFileChunk(std::string& errorText, const ContainerSource& source, const std::string& blockName,
                         ByteVector& data);
// The name of the caption block beside a genome block ("x.gen" gives "x.gno") when the file holds
// it; empty otherwise. Only a file that cannot be opened or is no PRAY file sets the error text.
std::string FindAgentsNotesChunk(std::string& errorText, const ContainerSource& source,
                                 const std::string& genomeBlockName);

bool ReplaceCreatureGenome(std::string& errorText, const std::string& path, const ByteVector& genome);
bool ReplaceAgentsFileChunk(std::string& errorText, const std::string& path, const std::string& blockName,
                            const ByteVector& data);
// Replaces the FILE block of that name, which keeps its compression, or appends a new one,
// compressed when asked. A new name must fit the 127 bytes of a block name, or every later
// lookup would miss the cut name.
bool StoreAgentsFileChunk(std::string& errorText, const std::string& path, const std::string& blockName,
                          const ByteVector& data, bool compress);
