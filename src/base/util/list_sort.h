#pragma once

#include <compare>
#include <cstddef>
#include <iterator>
#include <type_traits>
#include <utility>

namespace core {

// The one in-place sort of lists by a comparison, so that ties come out in the order the game
// expects. The comparison is three-way: negative when its first argument comes first, 0 for a
// tie, positive when the second comes first (an int or a std::*_ordering).
//
//   2 entries: swapped only when the second must come strictly first;
//   3 entries: compare-and-swap on places (1st, 2nd), (1st, 3rd), (2nd, 3rd);
//   4 to 16: insertion sort (equal entries keep their order);
//   longer: introspective sort - quicksort with a median-of-three pivot, the small cases above
//   for parts of up to 16, heapsort once 2 * (floor(log2 n) + 1) partitioning levels are used
//   up. Equal entries may change order there.
class ListSort {
  public:
    static constexpr ptrdiff_t kInsertionThreshold = 16;

    template <class It, class Compare>
    static void sort(It first, It last, Compare compare) {
        static_assert(std::random_access_iterator<It>, "ListSort needs random access");
        ptrdiff_t length = last - first;
        if (length < 2) return;
        Sorter<It, Compare> sorter{first, compare};
        sorter.introSort(0, length - 1, 2 * (floorLog2(length) + 1));
    }

    template <class List, class Compare>
    static void sort(List& list, Compare compare) {
        sort(std::begin(list), std::end(list), compare);
    }

    static int floorLog2(ptrdiff_t n) {
        int result = -1;
        while (n >= 1) {
            ++result;
            n /= 2;
        }
        return result;
    }

  private:
    template <class R>
    static int toInt(R r) {
        return r < 0 ? -1 : (r > 0 ? 1 : 0);
    }

    template <class It, class Compare>
    struct Sorter {
        using Value = typename std::iterator_traits<It>::value_type;
        It keys;
        Compare& compare;

        int cmp(const auto& a, const auto& b) { return toInt(compare(a, b)); }

        void swapAt(ptrdiff_t i, ptrdiff_t j) {
            if (i != j) std::iter_swap(keys + i, keys + j);
        }

        void swapIfGreater(ptrdiff_t a, ptrdiff_t b) {
            if (a != b && cmp(keys[a], keys[b]) > 0) std::iter_swap(keys + a, keys + b);
        }

        void introSort(ptrdiff_t lo, ptrdiff_t hi, int depthLimit) {
            while (hi > lo) {
                ptrdiff_t size = hi - lo + 1;
                if (size <= kInsertionThreshold) {
                    if (size == 2) {
                        swapIfGreater(lo, hi);
                    } else if (size == 3) {
                        swapIfGreater(lo, hi - 1);
                        swapIfGreater(lo, hi);
                        swapIfGreater(hi - 1, hi);
                    } else {
                        insertionSort(lo, hi);
                    }
                    return;
                }
                if (depthLimit == 0) {
                    heapSort(lo, hi);
                    return;
                }
                --depthLimit;
                ptrdiff_t p = pickPivotAndPartition(lo, hi);
                introSort(p + 1, hi, depthLimit);
                hi = p - 1;
            }
        }

        ptrdiff_t pickPivotAndPartition(ptrdiff_t lo, ptrdiff_t hi) {
            ptrdiff_t middle = lo + ((hi - lo) >> 1);
            swapIfGreater(lo, middle);
            swapIfGreater(lo, hi);
            swapIfGreater(middle, hi);
            Value pivot = std::move(keys[middle]);
            keys[middle] = std::move(keys[hi - 1]);
            keys[hi - 1] = std::move(pivot);
            const auto& p = keys[hi - 1];
            ptrdiff_t left = lo, right = hi - 1;
            // The bounds only matter for an inconsistent comparison.
            while (left < right) {
                while (left < hi - 1 && cmp(keys[++left], p) < 0) {
                }
                while (right > lo && cmp(p, keys[--right]) < 0) {
                }
                if (left >= right) break;
                swapAt(left, right);
            }
            swapAt(left, hi - 1);
            return left;
        }

        void heapSort(ptrdiff_t lo, ptrdiff_t hi) {
            ptrdiff_t n = hi - lo + 1;
            for (ptrdiff_t i = n >> 1; i >= 1; --i)
                downHeap(i, n, lo);
            for (ptrdiff_t i = n; i > 1; --i) {
                swapAt(lo, lo + i - 1);
                downHeap(1, i - 1, lo);
            }
        }

        void downHeap(ptrdiff_t i, ptrdiff_t n, ptrdiff_t lo) {
            Value d = std::move(keys[lo + i - 1]);
            while (i <= n >> 1) {
                ptrdiff_t child = 2 * i;
                if (child < n && cmp(keys[lo + child - 1], keys[lo + child]) < 0) ++child;
                if (!(cmp(d, keys[lo + child - 1]) < 0)) break;
                keys[lo + i - 1] = std::move(keys[lo + child - 1]);
                i = child;
            }
            keys[lo + i - 1] = std::move(d);
        }

        void insertionSort(ptrdiff_t lo, ptrdiff_t hi) {
            for (ptrdiff_t i = lo; i < hi; ++i) {
                ptrdiff_t j = i;
                Value t = std::move(keys[i + 1]);
                while (j >= lo && cmp(t, keys[j]) < 0) {
                    keys[j + 1] = std::move(keys[j]);
                    --j;
                }
                keys[j + 1] = std::move(t);
            }
        }
    };
};

}  // namespace core
