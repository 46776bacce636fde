// Rows of one pixel column painted so far, for painters that draw a crowded column last stroke
// first and give each stroke only the rows no later one covers.
#pragma once

#include <algorithm>
#include <vector>

namespace paintedrows {

// A stretch of rows, both ends included.
struct Span {
    int lo;
    int hi;
};
// Sorted, disjoint and not touching.
using Spans = std::vector<Span>;

// Calls free(a, b) for each stretch of rows lo..hi not in painted, top down, and adds lo..hi to
// painted.
template <typename Free>
void Paint(Spans& painted, int lo, int hi, Free&& free)
{
    // The first span that reaches row lo - 1: spans touching lo..hi merge with it.
    auto it = std::lower_bound(painted.begin(), painted.end(), lo, [](const Span& sp, int row) {
        return static_cast<long long>(sp.hi) + 1 < row;
    });
    const auto first = it;
    long long y = lo;  // the first row not yet accounted for
    int newLo = lo;
    int newHi = hi;
    for (; it != painted.end() && static_cast<long long>(it->lo) <= static_cast<long long>(hi) + 1;
         ++it) {
        if (it->lo > y) free(static_cast<int>(y), std::min(it->lo - 1, hi));
        y = std::max<long long>(y, static_cast<long long>(it->hi) + 1);
        newLo = std::min(newLo, it->lo);
        newHi = std::max(newHi, it->hi);
    }
    if (y <= hi) free(static_cast<int>(y), hi);
    if (first == it) {
        painted.insert(first, Span{newLo, newHi});
    } else {
        *first = Span{newLo, newHi};
        painted.erase(first + 1, it);
    }
}

}  // namespace paintedrows
