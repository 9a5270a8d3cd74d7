#pragma once
// Objects of one type made in blocks of their own, for stores that keep one object per table row: the rows cost no
// allocation each, and they do not sit between the short-lived allocations made while they arrive (a walk's
// requests), which would leave the heap in small holes that later allocations search through. A freed object's
// place is used again; the blocks go when the slab is cleared or destroyed, every object freed by then.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

template <class T>
class ObjectSlab {
public:
    ObjectSlab() = default;
    ObjectSlab(const ObjectSlab&) = delete;
    ObjectSlab& operator=(const ObjectSlab&) = delete;

    template <class... Args>
    T* Make(Args&&... args) {
        Slot* slot = free_;
        if (slot) {
            free_ = slot->next;
        } else {
            slot = NextUnused();
        }
        return ::new (static_cast<void*>(slot->object)) T(std::forward<Args>(args)...);
    }

    // Destroys object and keeps its place for the next Make.
    void Free(T* object) {
        object->~T();
        Slot* slot = ::new (static_cast<void*>(object)) Slot;
        slot->next = free_;
        free_ = slot;
    }

    // Every object made must have been freed.
    void Clear() {
        blocks_.clear();
        blockSize_ = 0;
        blockUsed_ = 0;
        free_ = nullptr;
    }

private:
    union Slot {
        Slot* next;
        alignas(T) std::byte object[sizeof(T)];
    };
    // A slab's first block is small (most stores hold a few objects); each next one is twice as large, up to the
    // largest.
    static constexpr size_t FirstBlock = 16;
    static constexpr size_t LargestBlock = 256;

    Slot* NextUnused() {
        if (blocks_.empty() || blockUsed_ == blockSize_) {
            blockSize_ = blocks_.empty() ? FirstBlock : std::min(blockSize_ * 2, LargestBlock);
            blocks_.emplace_back(new Slot[blockSize_]);
            blockUsed_ = 0;
        }
        return &blocks_.back()[blockUsed_++];
    }

    std::vector<std::unique_ptr<Slot[]>> blocks_;
    size_t blockSize_ = 0;
    size_t blockUsed_ = 0;
    Slot* free_ = nullptr;
};
