/*
 * Replaces the global operator new and delete with malloc and free, and while counting is on keeps
 * the sum of live block sizes and its highest value in shared atomics. The operators below all go
 * through allocate and release, so both directions measure a block alike.
 */
#include "allocation_counter.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace bench_support {
namespace {

std::atomic<bool> counting{false};
std::atomic<long long> held{0};
std::atomic<long long> highest{0};

void* allocate(std::size_t size) {
    // malloc(0) may return null, which the next line would take for a failure.
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    if (counting.load(std::memory_order_relaxed)) {
        long long now = held.fetch_add(static_cast<long long>(malloc_usable_size(p)),
                                       std::memory_order_relaxed) +
                        static_cast<long long>(malloc_usable_size(p));
        long long top = highest.load(std::memory_order_relaxed);
        // A failed exchange reloads top, so the loop ends once now is stored or another thread has
        // stored as much.
        while (now > top && !highest.compare_exchange_weak(top, now, std::memory_order_relaxed)) {
        }
    }
    return p;
}

void release(void* p) {
    if (!p) return;
    // The size must be read before free. Blocks from before start() are subtracted too, so held
    // can go below zero.
    if (counting.load(std::memory_order_relaxed))
        held.fetch_sub(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed);
    std::free(p);
}

}  // namespace

void AllocationCounter::start() {
    held = 0;
    highest = 0;
    counting = true;
}

void AllocationCounter::stop() {
    counting = false;
}

long long AllocationCounter::current() {
    return held.load();
}

long long AllocationCounter::peak() {
    return highest.load();
}

}  // namespace bench_support

void* operator new(std::size_t size) {
    return bench_support::allocate(size);
}
void* operator new[](std::size_t size) {
    return bench_support::allocate(size);
}
void operator delete(void* p) noexcept {
    bench_support::release(p);
}
void operator delete[](void* p) noexcept {
    bench_support::release(p);
}
void operator delete(void* p, std::size_t) noexcept {
    bench_support::release(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    bench_support::release(p);
}
