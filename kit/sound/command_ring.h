// Lock-free queue between exactly one producer thread and one consumer thread.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>

namespace kit::sound {

// The producer owns `tail`, the consumer owns `head`; each publishes its index with release
// and reads the other's with acquire, so an item is fully written before the consumer sees it
// and fully read before the producer reuses its place. Neither side ever waits: push reports
// a full ring, front reports an empty one.
template <typename T, std::size_t Capacity> struct SpscRing {
    static_assert((Capacity & (Capacity - 1)) == 0, "capacity must be a power of two");
    static constexpr std::size_t Mask = Capacity - 1;

    std::array<T, Capacity> items{};
    alignas(64) std::atomic<std::size_t> head{0}; // next item to take
    alignas(64) std::atomic<std::size_t> tail{0}; // next free place

    // Producer: false when the ring is full (the item is not queued).
    bool push(const T& item) {
        const std::size_t end = tail.load(std::memory_order_relaxed);
        if (end - head.load(std::memory_order_acquire) == Capacity) return false;
        items[end & Mask] = item;
        tail.store(end + 1, std::memory_order_release);
        return true;
    }

    // Producer: queues as many of the `count` items as fit; returns how many.
    std::size_t pushSome(const T* source, std::size_t count) {
        const std::size_t end = tail.load(std::memory_order_relaxed);
        const std::size_t room = Capacity - (end - head.load(std::memory_order_acquire));
        const std::size_t taken = count < room ? count : room;
        for (std::size_t i = 0; i < taken; ++i) items[(end + i) & Mask] = source[i];
        tail.store(end + taken, std::memory_order_release);
        return taken;
    }

    // Producer: how many items push could queue now (more may free up meanwhile).
    std::size_t room() const {
        return Capacity -
               (tail.load(std::memory_order_relaxed) - head.load(std::memory_order_acquire));
    }

    // Consumer: the oldest item, or nullptr when the ring is empty. Valid until pop().
    const T* front() {
        const std::size_t start = head.load(std::memory_order_relaxed);
        if (start == tail.load(std::memory_order_acquire)) return nullptr;
        return &items[start & Mask];
    }

    // Consumer: drops the item front() gave.
    void pop() { head.store(head.load(std::memory_order_relaxed) + 1, std::memory_order_release); }

    // Consumer: takes up to `count` items; returns how many.
    std::size_t popSome(T* target, std::size_t count) {
        const std::size_t start = head.load(std::memory_order_relaxed);
        const std::size_t available = tail.load(std::memory_order_acquire) - start;
        const std::size_t taken = count < available ? count : available;
        for (std::size_t i = 0; i < taken; ++i) target[i] = items[(start + i) & Mask];
        head.store(start + taken, std::memory_order_release);
        return taken;
    }

    // Consumer: drops everything queued so far.
    void discard() { head.store(tail.load(std::memory_order_acquire), std::memory_order_release); }
};

} // namespace kit::sound
