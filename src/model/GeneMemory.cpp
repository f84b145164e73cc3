/*
 * Cuts gene blocks from reference-counted chunks, with one current chunk per thread. Allocate
 * advances the thread's cutter and counts the block in its chunk; Release finds the chunk through
 * the pointer stored before the gene, and whoever drops the last count frees the chunk.
 */
#include "model/GeneMemory.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace
{

#if defined(__SANITIZE_ADDRESS__)
constexpr bool UseChunks = false;
#else
constexpr bool UseChunks = true;
#endif

// Every block starts with the chunk it was cut from, and blocks keep the genes at the alignment
// gene classes have.
constexpr std::size_t BlockHeader = sizeof(void*);
static_assert(BlockHeader % GeneMemory::Alignment == 0);
constexpr std::size_t FirstChunkSize = 16 * 1024;
constexpr std::size_t LargestChunkSize = 512 * 1024;
// Anything larger gets a heap block of its own.
constexpr std::size_t LargestCut = 4096;

struct alignas(GeneMemory::Alignment) Chunk
{
    // Blocks not yet released, plus one while the chunk is still being cut from.
    std::atomic<std::size_t> live{1};
};

void Unhold(Chunk* chunk) noexcept
{
    // Acquire-release makes writes by other releasing threads visible before the chunk is freed.
    if (chunk->live.fetch_sub(1, std::memory_order_acq_rel) == 1)
    {
        chunk->~Chunk();
        std::free(chunk);
    }
}

struct Cutter
{
    Chunk* chunk = nullptr;
    char* next = nullptr;
    char* end = nullptr;
    std::size_t nextChunkSize = FirstChunkSize;

    ~Cutter()
    {
        // At thread exit only the cutter's own count goes; genes still alive keep the chunk.
        if (chunk)
            Unhold(chunk);
    }

    void StartChunk(std::size_t need)
    {
        const std::size_t size = std::max(nextChunkSize, need + sizeof(Chunk));
        void* memory = std::malloc(size);
        if (!memory)
            throw std::bad_alloc();
        if (chunk)
            Unhold(chunk);
        chunk = new (memory) Chunk;
        next = static_cast<char*>(memory) + sizeof(Chunk);
        end = static_cast<char*>(memory) + size;
        nextChunkSize = std::min(nextChunkSize * 2, LargestChunkSize);
    }
};

thread_local Cutter cutter;

constexpr std::size_t BlockSize(std::size_t size)
{
    // With 8-byte pointers, size 20 rounds up to 24 and takes 32 with the header.
    return BlockHeader + (size + GeneMemory::Alignment - 1) / GeneMemory::Alignment * GeneMemory::Alignment;
}

} // namespace

namespace GeneMemory
{

void* Allocate(std::size_t size)
{
    const std::size_t need = BlockSize(size);
    if (!UseChunks || need > LargestCut)
        return ::operator new(size);
    // A fresh cutter has null pointers, a difference of 0, so its first request starts a chunk.
    if (static_cast<std::size_t>(cutter.end - cutter.next) < need)
        cutter.StartChunk(need);
    char* block = cutter.next;
    cutter.next += need;
    // Relaxed is enough because the cutter's own count keeps the chunk alive.
    cutter.chunk->live.fetch_add(1, std::memory_order_relaxed);
    *reinterpret_cast<Chunk**>(block) = cutter.chunk;
    return block + BlockHeader;
}

void Release(void* pointer, std::size_t size) noexcept
{
    if (!pointer)
        return;
    // The size must match the one given to Allocate, since it tells a cut block from a heap block.
    if (!UseChunks || BlockSize(size) > LargestCut)
    {
        ::operator delete(pointer);
        return;
    }
    Unhold(*reinterpret_cast<Chunk**>(static_cast<char*>(pointer) - BlockHeader));
}

} // namespace GeneMemory
