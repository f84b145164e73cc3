#pragma once

#include <cstddef>

// Memory for gene objects. A genome's genes are made in one run and mostly die together, so they
// are cut one after the other from large chunks, each chunk freed when its last gene dies, in
// place of one heap block per gene: a load costs a few allocations however many genes it reads,
// and its genes lie side by side. Each thread cuts from chunks of its own; a gene may die on any
// thread. A gene costs its size and one pointer. Under the address sanitizer every gene gets its
// own heap block again, so that the sanitizer still sees every one.
namespace GeneMemory
{
// Genes are placed at this alignment, so a gene class may not need more.
inline constexpr std::size_t Alignment = alignof(void*);

void* Allocate(std::size_t size);
void Release(void* pointer, std::size_t size) noexcept;
} // namespace GeneMemory
