/*
 * Keeps entries in a vector sized once by the constructor: Put overwrites the oldest slot when the
 * ring is full, and ToArray copies the entries out.
 */
#pragma once

// A fixed-size ring that keeps the last `capacity` entries put into it.

#include <stdexcept>
#include <string>
#include <vector>

namespace ui {

template <class T>
class CircularBuffer {
  public:
    explicit CircularBuffer(int capacity) : capacity_(capacity) {
        if (capacity < 0)
            throw std::out_of_range(
                "capacity must be greater than or equal to zero.\nParameter name: capacity");
        buffer_.resize(static_cast<size_t>(capacity));
    }

    // With capacity 3, putting A, B, C, D stores D at index 0 and moves head_ to 1, so ToArray
    // gives B, C, D. Zero capacity returns early, as the modulo would divide by zero.
    void Put(T item) {
        if (capacity_ == 0) return;
        buffer_[static_cast<size_t>(tail_)] = std::move(item);
        tail_ = (tail_ + 1) % capacity_;
        if (size_ == capacity_)
            head_ = (head_ + 1) % capacity_;
        else
            ++size_;
    }

    // The entries held, oldest first.
    std::vector<T> ToArray() const {
        std::vector<T> out;
        out.reserve(static_cast<size_t>(size_));
        for (int i = 0; i < size_; ++i)
            out.push_back(buffer_[static_cast<size_t>((head_ + i) % capacity_)]);
        return out;
    }

    int capacity() const { return capacity_; }
    int size() const { return size_; }

  private:
    int capacity_ = 0;
    int size_ = 0;
    // Index of the oldest entry; equal to tail_ when the ring is empty or full, so size_ tells the
    // two apart.
    int head_ = 0;
    int tail_ = 0;
    std::vector<T> buffer_;
};

}  // namespace ui
