#pragma once

#include "framework/save/nrbf/NodePool.h"

#include <new>
#include <utility>

namespace Korvi::Save::Nrbf {

// Heap cell with value semantics: copying a Box copies what it holds. Lets the
// recursive save value hold its containers without sharing between copies.
// Cells come from the node pool: a save holds hundreds of them.
template <class T>
class Box {
public:
    Box() : p_(Make()) {}
    explicit Box(T value) : p_(Make(std::move(value))) {}
    Box(const Box& other) : p_(Make(*other.p_)) {}
    Box(Box&& other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
    Box& operator=(const Box& other)
    {
        if (this != &other) {
            T* copy = Make(*other.p_);
            Destroy(p_);
            p_ = copy;
        }
        return *this;
    }
    Box& operator=(Box&& other) noexcept
    {
        if (this != &other) {
            Destroy(p_);
            p_ = std::exchange(other.p_, nullptr);
        }
        return *this;
    }
    ~Box() { Destroy(p_); }

    T& operator*() { return *p_; }
    const T& operator*() const { return *p_; }
    T* operator->() { return p_; }
    const T* operator->() const { return p_; }
    T* get() { return p_; }
    const T* get() const { return p_; }

private:
    template <class... A>
    static T* Make(A&&... args)
    {
        void* cell = NodePool::Allocate(sizeof(T));
        try {
            if constexpr (sizeof...(A) == 0) {
                // Default-initialised: every member has its own initialiser, and
                // zeroing the cell first costs more than building the value.
                return ::new (cell) T;
            } else {
                return ::new (cell) T(std::forward<A>(args)...);
            }
        } catch (...) {
            NodePool::Free(cell, sizeof(T));
            throw;
        }
    }
    static void Destroy(T* p) noexcept
    {
        if (p) {
            p->~T();
            NodePool::Free(p, sizeof(T));
        }
    }

    T* p_;
};

} // namespace Korvi::Save::Nrbf
