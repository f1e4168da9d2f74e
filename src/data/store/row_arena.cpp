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

struct alignas(kAlignment) Chunk {
    // Blocks carved and not yet given back, plus one while the chunk is open for carving.
    std::atomic<std::size_t> live{1};
};

constexpr std::size_t kFirstOffset = sizeof(Chunk);

struct OpenChunk {
    Chunk* chunk = nullptr;
    std::size_t used = 0;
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

void release(Chunk* chunk) noexcept {
    if (chunk->live.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        chunk->~Chunk();
        spareChunks().give(chunk);
    }
}

std::size_t rounded(std::size_t bytes) {
    return (bytes + kAlignment - 1) & ~(kAlignment - 1);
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
    openChunk.chunk->live.fetch_add(1, std::memory_order_relaxed);
    return p;
}

void RowArena::deallocate(void* p, std::size_t bytes) noexcept {
    if (!p) return;
    if (rounded(bytes) > kLargestCarved) {
        ::operator delete(p);
        return;
    }
    release(chunkOf(p));
}

void RowArena::freeSpareChunks() noexcept {
    spareChunks().freeAll();
}

void RowArena::closeChunk() noexcept {
    if (!openChunk.chunk) return;
    Chunk* chunk = openChunk.chunk;
    openChunk.chunk = nullptr;
    openChunk.used = 0;
    release(chunk);
}

}  // namespace DB
