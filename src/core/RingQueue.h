#pragma once
// First-in first-out queue on one growable ring buffer. Unlike std::deque it keeps its storage when
// it drains, so a queue that fills and empties every frame stops allocating once it is big enough.
#include <cstddef>
#include <utility>
#include <vector>

namespace game {

template <class T>
class RingQueue {
  public:
    explicit RingQueue(std::size_t initialCapacity = 16) : slots_(RoundUpToPowerOfTwo(initialCapacity)) {}

    bool empty() const { return count_ == 0; }
    std::size_t size() const { return count_; }
    std::size_t capacity() const { return slots_.size(); }

    void push_back(T value) {
        if (count_ == slots_.size()) Grow();
        slots_[(head_ + count_) & (slots_.size() - 1)] = std::move(value);
        ++count_;
    }

    // Precondition: !empty().
    T pop_front() {
        T value = std::move(slots_[head_]);
        head_ = (head_ + 1) & (slots_.size() - 1);
        --count_;
        return value;
    }

    // Element i counted from the front. Precondition: i < size().
    const T& operator[](std::size_t i) const { return slots_[(head_ + i) & (slots_.size() - 1)]; }

    void clear() {
        head_ = 0;
        count_ = 0;
    }

  private:
    // A power-of-two size turns the wrap-around into a mask.
    static std::size_t RoundUpToPowerOfTwo(std::size_t n) {
        std::size_t size = 1;
        while (size < n) size *= 2;
        return size;
    }

    void Grow() {
        std::vector<T> bigger(slots_.size() * 2);
        for (std::size_t i = 0; i < count_; ++i)
            bigger[i] = std::move(slots_[(head_ + i) & (slots_.size() - 1)]);
        slots_ = std::move(bigger);
        head_ = 0;
    }

    std::vector<T> slots_;
    std::size_t head_ = 0;
    std::size_t count_ = 0;
};

}  // namespace game
