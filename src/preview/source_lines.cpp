#include "preview/source_lines.h"

#include <algorithm>
#include <cmath>

namespace lumen {

std::pair<int, int> piece_lines(const Piece &p)
{
    return {int(p.first_line), int(std::max(p.first_line, p.last_line))};
}

PiecePlace place_of_line(const PreviewDocument &document, double line)
{
    const int n = document.piece_count();
    if (n == 0) return {};
    auto lines = [&](int i) { return piece_lines(document.piece(i).piece); };
    // Pieces without lines of their own (the spacer after a list) take the
    // lines of the piece before them, so the search stays sorted.
    auto ends_before = [&](int i) {
        while (i > 0 && lines(i).first == 0) --i;
        const auto [first, last] = lines(i);
        return first == 0 || last + 1 <= line;
    };
    int low = 0, high = n; // the first piece that does not end before the line
    while (low < high) {
        const int mid = low + (high - low) / 2;
        if (ends_before(mid)) low = mid + 1;
        else high = mid;
    }
    if (low == n) return {n - 1, 1.0};
    const auto [first, last] = lines(low);
    const double fraction = std::clamp((line - first) / double(last + 1 - first), 0.0, 1.0);
    return {low, fraction};
}

double line_of_place(const PreviewDocument &document, PiecePlace place)
{
    if (document.empty() || place.piece < 0) return 1;
    auto lines = [&](int i) { return piece_lines(document.piece(i).piece); };
    int i = std::min(place.piece, document.piece_count() - 1);
    double fraction = place.fraction;
    // A piece without lines stands for the end of the one before it.
    while (i > 0 && lines(i).first == 0) --i, fraction = 1;
    const auto [first, last] = lines(i);
    if (first == 0) return 1;
    return first + std::clamp(fraction, 0.0, 1.0) * (last + 1 - first);
}

} // namespace lumen
