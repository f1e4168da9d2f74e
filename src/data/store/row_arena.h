#pragma once

#include <cstddef>
#include <memory>
#include <new>

namespace DB {

// Where the text reader puts its rows: each row and its shared_ptr control block are carved
// one after the other from large aligned chunks. A chunk goes back to the heap in one piece
// once the last row carved from it is gone, so a replaced world is freed a chunk at a time; a
// bounded number of freed chunks is kept for the next load to carve from. A thread counts the
// rows it frees off their chunk when it moves on to another chunk, closes a chunk or gives the
// kept chunks back, so the last chunk a thread freed rows of may wait for that. Rows too large
// for a chunk come from the heap as usual.
class RowArena {
  public:
    static void* allocate(std::size_t bytes);
    static void deallocate(void* p, std::size_t bytes) noexcept;
    // Ends carving from the current chunk (the reader calls it when a text is read): the chunk
    // is freed with its last row.
    static void closeChunk() noexcept;
    // Gives the kept freed chunks back to the heap.
    static void freeSpareChunks() noexcept;
};

template <class T>
struct RowArenaAllocator {
    using value_type = T;

    RowArenaAllocator() = default;
    template <class U>
    RowArenaAllocator(const RowArenaAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) { return static_cast<T*>(RowArena::allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { RowArena::deallocate(p, n * sizeof(T)); }

    template <class U>
    bool operator==(const RowArenaAllocator<U>&) const noexcept {
        return true;
    }
};

// A new empty row carved from the arena. Every member of a row has its initializer, so the
// row is default-initialized: a value-initialized one would first be zeroed whole for nothing.
template <class Row>
std::shared_ptr<Row> makeArenaRow() {
    static_assert(alignof(Row) <= alignof(std::max_align_t), "rows need no extended alignment");
    return std::allocate_shared_for_overwrite<Row>(RowArenaAllocator<Row>());
}

}  // namespace DB
