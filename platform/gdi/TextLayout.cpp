/*
 * Breaks text into lines and shortens single lines with three dots, judging candidates by measured
 * width. breakLines splits at line feeds and gives each paragraph to breakParagraph; elide picks a
 * cutting strategy for a line that is too wide. Both rest on the same pair: boundaries lists the
 * permitted cuts and longestFitting searches them.
 */
#include "TextLayout.h"

#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <cmath>

namespace fmgdi::text {

namespace {

const QString kDots = QStringLiteral("...");

// The list is never empty and ends with text.size(), even for empty text, so callers may use
// front(). For Line, stops of the finder that are no break opportunity are left out.
std::vector<int> boundaries(const QString &text, QTextBoundaryFinder::BoundaryType type)
{
    std::vector<int> out;
    QTextBoundaryFinder finder(type, text);
    for (int p = finder.toNextBoundary(); p > 0; p = finder.toNextBoundary()) {
        if (type != QTextBoundaryFinder::Line || (finder.boundaryReasons() & QTextBoundaryFinder::BreakOpportunity))
            out.push_back(p);
    }
    if (out.empty() || out.back() != text.size())
        out.push_back(text.size());
    return out;
}

QString trimmedEnd(const QString &s)
{
    int n = s.size();
    while (n > 0 && s.at(n - 1).isSpace())
        --n;
    return s.left(n);
}

// The longest of the candidate cut positions whose piece fits; -1 when none.
template <typename Piece> int longestFitting(const std::vector<int> &cuts, const Measure &m, qreal width, Piece piece)
{
    // Binary search: cuts must ascend and a longer piece must not be narrower. With cuts {2, 5, 9}
    // where 5 fits and 9 does not, mid 1 sets best to 1 and lo to 2, then mid 2 fails and the
    // answer is 5.
    int lo = 0, hi = int(cuts.size()) - 1, best = -1;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        if (m.fits(piece(cuts[size_t(mid)]), width)) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return best < 0 ? -1 : cuts[size_t(best)];
}

void breakParagraph(const QString &para, const Measure &m, const BreakOptions &o, std::vector<Line> &out)
{
    if (!o.wrap || para.isEmpty()) {
        out.push_back({para, m.width(para)});
        return;
    }
    int start = 0;
    while (start < para.size()) {
        const QString rest = para.mid(start);
        const std::vector<int> opps = boundaries(rest, QTextBoundaryFinder::Line);
        // Blanks before a cut do not count for the width, yet the cut lies behind them, so they
        // vanish at the break: "ab cd" with room for "ab" cuts at 3 and goes on with "cd".
        int cut = longestFitting(opps, m, o.width, [&](int p) { return trimmedEnd(rest.left(p)); });
        if (cut < 0) {
            if (o.breakLongWords) {
                const std::vector<int> chars = boundaries(rest.left(opps.front()), QTextBoundaryFinder::Grapheme);
                cut = longestFitting(chars, m, o.width, [&](int p) { return rest.left(p); });
                if (cut < 0)
                    cut = chars.front(); // at least one character per line
            } else {
                cut = opps.front();
            }
        }
        const QString line = trimmedEnd(rest.left(cut));
        out.push_back({line, m.width(line)});
        start += cut;
    }
}

QString elideEnd(const QString &s, const Measure &m, qreal width)
{
    std::vector<int> cuts = boundaries(s, QTextBoundaryFinder::Grapheme);
    // Cut 0 stands for the dots alone, which are also the answer when even they are too wide.
    cuts.insert(cuts.begin(), 0);
    const int cut = longestFitting(cuts, m, width, [&](int p) { return s.left(p) + kDots; });
    return cut < 0 ? kDots : s.left(cut) + kDots;
}

QString elideWord(const QString &s, const Measure &m, qreal width)
{
    std::vector<int> cuts = boundaries(s, QTextBoundaryFinder::Line);
    const int cut = longestFitting(cuts, m, width, [&](int p) { return trimmedEnd(s.left(p)) + kDots; });
    return cut <= 0 ? elideEnd(s, m, width) : trimmedEnd(s.left(cut)) + kDots;
}

// Keeps the last path component and shortens what comes before it.
QString elidePath(const QString &s, const Measure &m, qreal width)
{
    const int sep = std::max(s.lastIndexOf(QLatin1Char('\\')), s.lastIndexOf(QLatin1Char('/')));
    if (sep < 0)
        return elideEnd(s, m, width);
    // The separator stays with the tail: "C:\dir\file.txt" gives head "C:\dir" and tail
    // "\file.txt", so a result may read "C:\d...\file.txt".
    const QString head = s.left(sep), tail = s.mid(sep);
    std::vector<int> cuts = boundaries(head, QTextBoundaryFinder::Grapheme);
    cuts.insert(cuts.begin(), 0);
    const int cut = longestFitting(cuts, m, width, [&](int p) { return head.left(p) + kDots + tail; });
    if (cut >= 0)
        return head.left(cut) + kDots + tail;
    return elideEnd(kDots + tail, m, width);
}

} // namespace

qreal Measure::width(const QString &text) const
{
    if (text.isEmpty())
        return 0;
    QTextLayout layout(text, m_font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    // cursorToX at the end counts trailing blanks, which GDI measures too.
    const qreal w = line.cursorToX(text.size());
    // The small slack keeps rounding noise from adding a pixel: 12.0000001 stays 12, while 12.3
    // becomes 13.
    return m_whole ? std::ceil(w - 1e-6) : w;
}

std::vector<Line> breakLines(const QString &text, const Measure &m, const BreakOptions &options)
{
    std::vector<Line> out;
    QString normalized = text;
    // The pair goes first; otherwise "\r\n" would turn into two line feeds and add an empty line.
    normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (const QString &para : normalized.split(QLatin1Char('\n')))
        breakParagraph(para, m, options, out);
    return out;
}

QString elide(const QString &line, const Measure &m, qreal width, Ellipsis mode)
{
    if (mode == Ellipsis::None || m.fits(line, width))
        return line;
    switch (mode) {
    case Ellipsis::Word: return elideWord(line, m, width);
    case Ellipsis::Path: return elidePath(line, m, width);
    default: return elideEnd(line, m, width);
    }
}

} // namespace fmgdi::text
