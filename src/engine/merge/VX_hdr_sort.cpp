// Small sorts for the per-pixel ranking of the detail-removal merges: int keys
// ascending in place, with one or four parallel arrays (exposure index and
// per-exposure samples) moved exactly as the keys. At most a few dozen values:
// no allocation, no failure.
#include "VX_hdr_detail.h"

#include <utility>

namespace
{

// The arrays that move with the keys.
struct One {
    int* keys;
    int* p;
    void swap(int a, int b) const
    {
        std::swap(keys[a], keys[b]);
        std::swap(p[a], p[b]);
    }
};
struct Four {
    int* keys;
    int *a, *b, *c, *d;
    void swap(int x, int y) const
    {
        std::swap(keys[x], keys[y]);
        std::swap(a[x], a[y]);
        std::swap(b[x], b[y]);
        std::swap(c[x], c[y]);
        std::swap(d[x], d[y]);
    }
};

// Stable: a key moves left only past strictly greater keys.
template <class M> void insertion(const M& m, int start, int end)
{
    for (int p = start + 1; p < end; ++p)
        for (int q = p; q > start && m.keys[q - 1] > m.keys[q]; --q)
            m.swap(q - 1, q);
}

// Two cursors run in from both ends around a pivot value taken from the range,
// swapping misplaced pairs; afterwards [.., j] holds keys <= pivot, [i, ..] keys >= pivot.
template <class M> void twoCursors(const M& m, int pivot, int& i, int& j)
{
    for (;;) {
        while (m.keys[i] < pivot)
            ++i;
        while (m.keys[j] > pivot)
            --j;
        if (j < i)
            return;
        m.swap(i, j);
        ++i;
        --j;
        if (j < i)
            return;
    }
}

// Middle key as pivot down to 16 elements, then the insertion sort.
template <class M> void quickInsertion(const M& m, int first, int last)
{
    if (first >= last)
        return;
    while (last - first > 15) {
        int i = first, j = last;
        twoCursors(m, m.keys[(first + last) / 2], i, j);
        if (first < j)
            quickInsertion(m, first, j);
        if (i >= last)
            return;
        first = i;
    }
    insertion(m, first, last + 1);
}

// First key as pivot; returns its final position.
template <class M> int partitionFirst(const M& m, int first, int last)
{
    const int pivot = m.keys[first];
    int l = first + 1, r = last;
    for (;;) {
        while (l <= last && m.keys[l] <= pivot)
            ++l;
        while (m.keys[r] > pivot)
            --r;
        if (l >= r)
            break;
        m.swap(l, r);
    }
    m.swap(first, r);
    return r;
}

template <class M> void quick(const M& m, int lo, int hi)
{
    while (lo < hi) {
        const int p = partitionFirst(m, lo, hi);
        quick(m, lo, p - 1);
        lo = p + 1;
    }
}

} // namespace

void VX_insertionSort(int* keys, int* par, int start, int end) { insertion(One{keys, par}, start, end); }

void VX_quickSortInsertion(int* keys, int* par, int first, int last) { quickInsertion(One{keys, par}, first, last); }

void VX_insertionSortRGB(int* keys, int* a, int* b, int* c, int* d, int start, int end)
{
    insertion(Four{keys, a, b, c, d}, start, end);
}

void VX_quickSortInsertionRGB(int* keys, int* a, int* b, int* c, int* d, int first, int last)
{
    quickInsertion(Four{keys, a, b, c, d}, first, last);
}

int VX_partition(int* keys, int* par, int first, int last) { return partitionFirst(One{keys, par}, first, last); }

void VX_quickSort(int* keys, int* par, int lo, int hi) { quick(One{keys, par}, lo, hi); }

int VX_partitionRGB(int* keys, int* a, int* b, int* c, int* d, int first, int last)
{
    return partitionFirst(Four{keys, a, b, c, d}, first, last);
}

void VX_quickSortRGB(int* keys, int* a, int* b, int* c, int* d, int lo, int hi)
{
    quick(Four{keys, a, b, c, d}, lo, hi);
}

void VX_quickSortSingle(int* keys, int* par, int n)
{
    while (n > 1) {
        int i = 0, j = n - 1;
        twoCursors(One{keys, par}, keys[n / 2], i, j);
        if (j > 0)
            VX_quickSortSingle(keys, par, j + 1);
        keys += i;
        par += i;
        n -= i;
    }
}

void VX_quickSortSingle2(int* keys, int* par, int lo, int hi)
{
    const One m{keys, par};
    while (lo < hi) {
        const int pivot = keys[lo];
        int i = lo + 1, j = hi;
        for (;;) {
            while (i <= hi && keys[i] < pivot)
                ++i;
            while (keys[j] > pivot)
                --j;
            if (i >= j)
                break;
            m.swap(i, j);
            ++i;
            --j;
        }
        m.swap(lo, j);
        VX_quickSortSingle2(keys, par, lo, j - 1);
        lo = j + 1;
    }
}

int VX_selection_partitions(int* keys, int* par, int lo, int hi)
{
    const One m{keys, par};
    const int pivot = keys[hi];
    int i = lo - 1;
    for (int a = lo; a < hi; ++a)
        if (keys[a] <= pivot)
            m.swap(++i, a);
    m.swap(i + 1, hi);
    return i + 1;
}

int VX_selection_algorithm(int* keys, int* par, int lo, int hi, int k)
{
    // A rank outside the range would walk past its ends.
    if (lo > hi || k < 1 || k > hi - lo + 1)
        return -1;
    for (;;) {
        const int p = VX_selection_partitions(keys, par, lo, hi);
        const int rank = p - lo + 1;
        if (k == rank)
            return p;
        if (k < rank) {
            hi = p - 1;
        } else {
            k -= rank;
            lo = p + 1;
        }
    }
}
