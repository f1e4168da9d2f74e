#include "data/store/row_arena.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

namespace DB {
namespace {

constexpr std::size_t kChunkSize = std::size_t{1} << 16;
constexpr std::size_t kAlignment = alignof(std::max_align_t);
// A larger block would leave too much of a chunk unused.
constexpr std::size_t kLargestCarved = kChunkSize / 8;

// While a chunk is open for carving, its count holds this bias instead of the blocks carved
// from it (counted apart, without atomic work); closing swaps the bias for that count. More
// than a chunk can ever hold, so blocks given back early cannot take the count to zero.
constexpr std::size_t kOpenBias = std::size_t{1} << 40;

struct alignas(kAlignment) Chunk {
    // Blocks carved and not yet given back (the bias while open).
    std::atomic<std::size_t> live{kOpenBias};
};

constexpr std::size_t kFirstOffset = sizeof(Chunk);

// The chunk this thread carves from, and the blocks it gave back to one chunk and has not yet
// taken off that chunk's count: rows are mostly freed in the order they were carved, so a
// world is freed with one atomic step per chunk rather than per row. Blocks still to be taken
// off keep their chunk alive, so its address cannot come back as another chunk meanwhile.
struct OpenChunk {
    Chunk* chunk = nullptr;
    std::size_t used = 0;
    std::size_t carved = 0;
    Chunk* releasing = nullptr;
    std::size_t released = 0;
    ~OpenChunk() { RowArena::closeChunk(); }
};
thread_local OpenChunk openChunk;

Chunk* chunkOf(void* p) {
    auto address = reinterpret_cast<std::uintptr_t>(p);
    return reinterpret_cast<Chunk*>(address & ~(std::uintptr_t{kChunkSize} - 1));
}

void freeChunkMemory(void* memory) noexcept {
    ::operator delete (memory, std::align_val_t{kChunkSize});
}

// The chunks of a freed world wait here for the next load, so a reload writes into pages the
// process already has instead of asking the kernel for fresh ones. Bounded; the rest is freed.
constexpr std::size_t kPooledChunks = 4096;

class SpareChunks {
  public:
    void* take() {
        std::lock_guard lock(mutex_);
        if (spare_.empty()) return nullptr;
        void* memory = spare_.back();
        spare_.pop_back();
        return memory;
    }
    void give(void* memory) noexcept {
        {
            std::lock_guard lock(mutex_);
            if (spare_.size() < kPooledChunks) {
                try {
                    spare_.push_back(memory);
                    return;
                } catch (...) {
                }
            }
        }
        freeChunkMemory(memory);
    }

    void freeAll() noexcept {
        std::lock_guard lock(mutex_);
        for (void* memory : spare_)
            freeChunkMemory(memory);
        spare_.clear();
        spare_.shrink_to_fit();
    }

  private:
    std::mutex mutex_;
    std::vector<void*> spare_;
};

// Never destroyed: rows held by other statics may be freed after every destructor has run.
SpareChunks& spareChunks() {
    static SpareChunks* chunks = new SpareChunks();
    return *chunks;
}

// Takes `blocks` off the chunk's count; the last one frees the chunk.
void release(Chunk* chunk, std::size_t blocks) noexcept {
    if (chunk->live.fetch_sub(blocks, std::memory_order_acq_rel) == blocks) {
        chunk->~Chunk();
        spareChunks().give(chunk);
    }
}

std::size_t rounded(std::size_t bytes) {
    return (bytes + kAlignment - 1) & ~(kAlignment - 1);
}

// Takes the blocks given back and not yet counted off their chunk.
void releaseGivenBack() noexcept {
    if (!openChunk.releasing) return;
    Chunk* chunk = openChunk.releasing;
    std::size_t blocks = openChunk.released;
    openChunk.releasing = nullptr;
    openChunk.released = 0;
    release(chunk, blocks);
}

}  // namespace

void* RowArena::allocate(std::size_t bytes) {
    bytes = rounded(bytes);
    if (bytes > kLargestCarved) return ::operator new(bytes);
    if (!openChunk.chunk || openChunk.used + bytes > kChunkSize) {
        void* memory = spareChunks().take();
        if (!memory) memory = ::operator new (kChunkSize, std::align_val_t{kChunkSize});
        closeChunk();
        openChunk.chunk = new (memory) Chunk();
        openChunk.used = kFirstOffset;
    }
    void* p = reinterpret_cast<char*>(openChunk.chunk) + openChunk.used;
    openChunk.used += bytes;
    ++openChunk.carved;
    return p;
}

void RowArena::deallocate(void* p, std::size_t bytes) noexcept {
    if (!p) return;
    if (rounded(bytes) > kLargestCarved) {
        ::operator delete(p);
        return;
    }
    Chunk* chunk = chunkOf(p);
    if (chunk != openChunk.releasing) {
        releaseGivenBack();
        openChunk.releasing = chunk;
    }
    ++openChunk.released;
}

void RowArena::freeSpareChunks() noexcept {
    releaseGivenBack();
    spareChunks().freeAll();
}

void RowArena::closeChunk() noexcept {
    releaseGivenBack();
    if (!openChunk.chunk) return;
    Chunk* chunk = openChunk.chunk;
    std::size_t carved = openChunk.carved;
    openChunk.chunk = nullptr;
    openChunk.used = 0;
    openChunk.carved = 0;
    release(chunk, kOpenBias - carved);
}

}  // namespace DB
