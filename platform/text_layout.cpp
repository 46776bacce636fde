/*
 * Turns DrawText input into positioned lines. Unless DT_SINGLELINE is set, the text is split at
 * line breaks and, with DT_WORDBREAK, wrapped greedily at spaces using the caller's measure
 * function. Each line then gets an x from the alignment flags and a y one lineHeight below the
 * line before. The bounds and the returned height follow from the placed lines, or, under
 * DT_CALCRECT, from the widest line and the line count.
 */
#include "platform/text_layout.h"

namespace {

// Lines of a multi-line text: "\r\n", "\n" and "\r" all break.
std::vector<std::string> SplitLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::string cur;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(cur);
            cur.clear();
            // A "\r\n" pair counts as one break, so "a\r\nb" gives two lines, not three with an
            // empty one between them.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            cur.push_back(c);
        }
    }
    // The last piece is pushed even when it is empty, so "" gives one empty line and "a\n" gives
    // "a" and "".
    lines.push_back(cur);
    return lines;
}

// Greedy wrapping at spaces; a word wider than the box stays on a line of its own.
void WrapLine(const std::string& line, int maxWidth,
              const std::function<int(std::string_view)>& measure, std::vector<std::string>& out)
{
    // A line that already fits is kept whole, so no later path ever sees it.
    if (measure(line) <= maxWidth) {
        out.push_back(line);
        return;
    }
    std::string cur;
    size_t i = 0;
    while (i < line.size()) {
        size_t sp = line.find(' ', i);
        size_t end = sp == std::string::npos ? line.size() : sp;
        std::string word = line.substr(i, end - i);
        std::string candidate = cur.empty() ? word : cur + " " + word;
        // The first word of a line is never checked against the width, so a word wider than the
        // box gets a line of its own instead of leaving an empty line before it.
        if (!cur.empty() && measure(candidate) > maxWidth) {
            out.push_back(cur);
            cur = word;
        } else {
            cur = candidate;
        }
        // Steps past the single space after the word; when the word ran to the end of the line, i
        // reaches the end and the loop stops.
        i = end == line.size() ? end : end + 1;
    }
    out.push_back(cur);
}

}  // namespace

TextLayout LayoutText(std::string_view text, const RECT& rc, UINT nFormat, int lineHeight,
                      const std::function<int(std::string_view)>& measure)
{
    TextLayout layout;
    std::vector<std::string> lines;
    if (nFormat & DT_SINGLELINE) {
        lines.emplace_back(text);
    } else {
        for (const std::string& l : SplitLines(text)) {
            if (nFormat & DT_WORDBREAK)
                WrapLine(l, rc.right - rc.left, measure, lines);
            else
                lines.push_back(l);
        }
    }

    const int n = static_cast<int>(lines.size());
    const int total = n * lineHeight;
    int top = rc.top;
    // Vertical alignment applies to single-line text only, and multi-line text always starts at
    // rc.top. For example, rc.top 0, rc.bottom 30 and lineHeight 16 with DT_VCENTER give top = (30
    // - 16) / 2 = 7.
    if (nFormat & DT_SINGLELINE) {
        if (nFormat & DT_VCENTER)
            top = rc.top + ((rc.bottom - rc.top) - lineHeight) / 2;
        else if (nFormat & DT_BOTTOM)
            top = rc.bottom - lineHeight;
    }

    int maxWidth = 0;
    for (int i = 0; i < n; ++i) {
        TextLine tl;
        tl.text = lines[static_cast<size_t>(i)];
        tl.width = measure(tl.text);
        // DT_CALCRECT ignores horizontal alignment, so every line and the bounds start at rc.left.
        if (nFormat & DT_CALCRECT) {
            tl.x = rc.left;
        } else if (nFormat & DT_CENTER) {
            tl.x = rc.left + ((rc.right - rc.left) - tl.width) / 2;
        } else if (nFormat & DT_RIGHT) {
            tl.x = rc.right - tl.width;
        } else {
            tl.x = rc.left;
        }
        tl.y = top + i * lineHeight;
        if (tl.width > maxWidth) maxWidth = tl.width;
        layout.lines.push_back(std::move(tl));
    }

    if (nFormat & DT_CALCRECT) {
        layout.bounds = RECT{rc.left, rc.top, rc.left + maxWidth, rc.top + total};
    } else {
        // The top of the union comes from the first line alone, because each later line lies
        // lower.
        RECT b{0, 0, 0, 0};
        bool first = true;
        for (const TextLine& tl : layout.lines) {
            RECT r{tl.x, tl.y, tl.x + tl.width, tl.y + lineHeight};
            if (first) {
                b = r;
                first = false;
            } else {
                if (r.left < b.left) b.left = r.left;
                if (r.right > b.right) b.right = r.right;
                if (r.bottom > b.bottom) b.bottom = r.bottom;
            }
        }
        layout.bounds = b;
    }
    // Single-line height runs from rc.top to the bottom of the line, so vertical placement counts
    // too: the centred top of 7 gives 7 + 16 = 23. Every other case gives n * lineHeight.
    layout.height = (nFormat & DT_SINGLELINE) && !(nFormat & DT_CALCRECT)
                        ? (layout.lines.empty() ? 0 : layout.lines[0].y - rc.top + lineHeight)
                        : total;
    return layout;
}
