#pragma once

#include <cstddef>

// Counts the bytes held through operator new while switched on (the bench binary replaces the
// global operator new and delete); off, it costs one branch per call.
namespace bench_support {

struct AllocationCounter {
    static void start();
    static void stop();
    // Bytes held now and at most since start(), both over what was held at start().
    static long long current();
    static long long peak();
};

}  // namespace bench_support
