#pragma once

#include <string>

struct GeneSnippet;

// A ".snippet" file: "GSNP", the format version 1 and the metadata length (both 32-bit
// little-endian), the metadata JSON, then the genes as a DNA genome file image.

// False with the reason in the snippet's error field; the target is then as it was.
bool WriteSnippetFile(GeneSnippet& snippet, const std::string& targetPath);
// Replaces the snippet's metadata and genes by the file's; false with the reason in the error field.
bool ReadSnippetFile(GeneSnippet& snippet, const std::string& path);
// The same up to the metadata, without reading the genes.
bool ReadSnippetMetadata(GeneSnippet& snippet, const std::string& path);

// The metadata block exactly as the file holds it.
std::string BuildSnippetMetadataJson(const GeneSnippet& snippet);
std::string EscapeJsonString(const std::string& text);

// A name that any file system takes: no control or reserved characters, no leading or trailing
// spaces and full stops, blanks as underscores, at most 64 bytes without splitting a UTF-8 letter.
std::string SanitizeSnippetFileName(const std::string& name);
std::string SnippetFileNameFor(const GeneSnippet& snippet);
