#pragma once

#include <array>
#include <cstddef>

#include <QtGlobal>

// A fixed list indexed from First to Last, as the program's lists are documented
// (AsanaNames 1..19, UsersRow 0..17, PlaylistFiles 1..19). Indexing outside the range is a
// programming error that stops the program in every build, naming the index; callers that take
// an index from outside check contains() first.
template <typename T, int First, int Last> class IndexedArray {
public:
    static constexpr int kFirst = First;
    static constexpr int kLast = Last;
    static constexpr int kSize = Last - First + 1;

    static constexpr bool contains(int i) { return i >= First && i <= Last; }

    T& operator[](int i)
    {
        check(i);
        return items_[static_cast<std::size_t>(i - First)];
    }
    const T& operator[](int i) const
    {
        check(i);
        return items_[static_cast<std::size_t>(i - First)];
    }
    void fill(const T& value) { items_.fill(value); }
    bool operator==(const IndexedArray&) const = default;

private:
    static void check(int i)
    {
        if (!contains(i)) {
            qFatal("Index %d is outside the list %d..%d", i, First, Last);
        }
    }

    std::array<T, kSize> items_{};
};

template <typename T, int Last> using OneBased = IndexedArray<T, 1, Last>;

template <typename T, int Last> using ZeroBased = IndexedArray<T, 0, Last>;
