// Line breaking and ellipses for the drawing layer's text calls. Widths come
// from QTextLayout; the breaking is ours, so it follows the system's rules
// (break after blanks and between CJK characters, long words kept whole or
// cut between characters, three ellipsis modes) instead of Qt's wrapping.
#pragma once

#include <QFont>
#include <QString>

#include <functional>
#include <vector>

namespace fmgdi::text {

enum class Ellipsis { None, End, Word, Path };

struct Line {
    QString text;
    qreal width = 0;
};

// Widths of a text in one font; `whole` rounds every width up to whole pixels
// (GDI), otherwise widths stay fractional (GDI+).
class Measure {
public:
    Measure(const QFont &font, bool whole) : m_font(font), m_whole(whole) {}
    qreal width(const QString &text) const;
    bool fits(const QString &text, qreal available) const { return width(text) <= available + 1e-6; }
    const QFont &font() const { return m_font; }

private:
    QFont m_font;
    bool m_whole;
};

struct BreakOptions {
    qreal width = 0;
    bool wrap = false;           // break lines at break opportunities
    bool breakLongWords = false; // a word wider than the line is cut between characters
};

// Splits at line feeds ("\r\n", "\n", "\r") and, with wrap, within paragraphs.
std::vector<Line> breakLines(const QString &text, const Measure &m, const BreakOptions &options);
// The line shortened with "..." so that it fits; unchanged when it fits.
QString elide(const QString &line, const Measure &m, qreal width, Ellipsis mode);

} // namespace fmgdi::text
