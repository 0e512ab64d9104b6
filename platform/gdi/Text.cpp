/*
 * Creates fonts from Windows descriptions, measures text and draws it with QPainter. A LOGFONTW
 * becomes a QFont once, at creation, and the calls that take a context then use its current font.
 * DrawTextW strips prefixes, expands tabs, breaks and shortens lines, and then either measures or
 * draws. TextOutW and DrawTextW both paint through drawLine, which reads the colours and
 * background mode from the context's state. Widths come from text::Measure and heights from ascent
 * plus descent, so measuring and drawing agree.
 */
#include "Text.h"
#include "GdiPrivate.h"
#include "TextLayout.h"

#include <QFontMetrics>

#include <algorithm>
#include <climits>
#include <cmath>

namespace fmgdi {

namespace {

// Maps the Windows scale to the nearest named weight, in bands of 100 around each name: 350 to 449
// is Normal, 650 to 749 Bold. Zero means "don't care" in Windows and gives Normal too.
QFont::Weight qtWeight(LONG w)
{
    if (w <= 0)
        return QFont::Normal;
    if (w < 150) return QFont::Thin;
    if (w < 250) return QFont::ExtraLight;
    if (w < 350) return QFont::Light;
    if (w < 450) return QFont::Normal;
    if (w < 550) return QFont::Medium;
    if (w < 650) return QFont::DemiBold;
    if (w < 750) return QFont::Bold;
    if (w < 850) return QFont::ExtraBold;
    return QFont::Black;
}

// Leading is left out, as in the Windows cell height; callers that want it add it themselves.
int cellHeight(const QFontMetrics &fm) { return fm.ascent() + fm.descent(); }

struct Prefixed {
    QString text;
    int underline = -1; // index of the character the '&' marks
};

// "&x" marks x; "&&" is a literal '&'.
Prefixed stripPrefix(const QString &s)
{
    // The mark is an index into the stripped text: "E&xit" gives "Exit" and 1. With several marks
    // the last one wins, and a lone '&' at the very end stays as text.
    Prefixed out;
    for (int i = 0; i < s.size(); ++i) {
        if (s.at(i) == QLatin1Char('&') && i + 1 < s.size()) {
            ++i;
            if (s.at(i) != QLatin1Char('&'))
                out.underline = out.text.size();
        }
        out.text += s.at(i);
    }
    return out;
}

QString expandTabs(const QString &s, int tabChars)
{
    QString out;
    for (QChar c : s) {
        if (c == QLatin1Char('\t')) {
            // The column is counted from the last newline written so far; with none, lastIndexOf
            // returns -1 and the whole length counts. With stops every 8, a tab after "abc" adds 5
            // spaces, and one at column 8 adds a full 8. tabChars must not be 0.
            const int n = tabChars - (out.size() - out.lastIndexOf(QLatin1Char('\n')) - 1) % tabChars;
            out += QString(n, QLatin1Char(' '));
        } else {
            out += c;
        }
    }
    return out;
}

// When several ellipsis flags are set, path goes before word and word before end.
text::Ellipsis ellipsisOf(UINT f)
{
    if (f & DT_PATH_ELLIPSIS) return text::Ellipsis::Path;
    if (f & DT_WORD_ELLIPSIS) return text::Ellipsis::Word;
    if (f & DT_END_ELLIPSIS) return text::Ellipsis::End;
    return text::Ellipsis::None;
}

void drawLine(HDC dc, const QFont &font, int x, int y, const QString &s, int lineHeight, int width, const QRect *clip,
              int underline)
{
    // The painter lives for one line, so the clip set below ends with it. On a surface QPainter
    // can't draw on, the line is skipped.
    detail::DcPainter p(dc);
    if (!p.active())
        return;
    if (clip)
        p->setClipRect(*clip, Qt::IntersectClip);
    // The fill has to come before the text, or it would cover it.
    if (dc->state.bkMode == OPAQUE)
        p->fillRect(QRect(x, y, width, lineHeight), toQColor(dc->state.bkColor));
    p->setFont(font);
    p->setPen(toQColor(dc->state.textColor));
    const QFontMetrics fm(font);
    // drawText takes the baseline, while y is the top of the line, hence the added ascent.
    p->drawText(QPointF(x, y + fm.ascent()), s);
    if (underline >= 0 && underline < s.size()) {
        const text::Measure m(font, true);
        // The marked character spans the difference between the text widths up to it and including
        // it. Position and thickness are at least one pixel, so the line stays visible in small
        // fonts.
        const qreal x0 = x + m.width(s.left(underline));
        const qreal x1 = x + m.width(s.left(underline + 1));
        const int uy = y + fm.ascent() + std::max(1, fm.underlinePos());
        p->fillRect(QRectF(x0, uy, x1 - x0, std::max(1, fm.lineWidth())), toQColor(dc->state.textColor));
    }
}

} // namespace

QString fromWide(LPCWSTR text, int count)
{
    if (!text)
        return {};
    // A negative count means that the text ends with a zero. Otherwise exactly count units are
    // read, and the caller must make sure that they exist.
    if (count < 0) {
        count = 0;
        while (text[count])
            ++count;
    }
    return QString::fromUtf16(text, count);
}

QFont fontFromLogFont(const LOGFONTW &lf)
{
    // The search is bounded by the array because a full name may have no terminator.
    const QString face = fromWide(lf.lfFaceName, int(std::find(lf.lfFaceName, lf.lfFaceName + LF_FACESIZE, u'\0') - lf.lfFaceName));
    QFont f(face.isEmpty() ? QStringLiteral("Sans") : face);
    f.setStyleStrategy(lf.lfQuality == NONANTIALIASED_QUALITY ? QFont::NoAntialias : QFont::PreferAntialias);
    f.setWeight(qtWeight(lf.lfWeight));
    f.setItalic(lf.lfItalic != 0);
    f.setUnderline(lf.lfUnderline != 0);
    f.setStrikeOut(lf.lfStrikeOut != 0);
    // A height of 0 gets a default of 12 pixels, written as a negative character height to take
    // the direct path below.
    const int h = lf.lfHeight == 0 ? -12 : lf.lfHeight;
    if (h < 0) {
        f.setPixelSize(-h);
        return f;
    }
    // A cell height: the pixel size whose ascent + descent comes closest,
    // the smaller one on a tie (sizes are whole pixels, as the system's are).
    int best = 1, bestMiss = INT_MAX;
    for (int px = h; px >= 1; --px) {
        // Say h is 16 and sizes 14, 13 and 12 have cells of 17, 15 and 14. Both 14 and 13 miss by
        // 1, and <= lets the smaller 13 win.
        f.setPixelSize(px);
        const int miss = std::abs(cellHeight(QFontMetrics(f)) - h);
        if (miss <= bestMiss) {
            best = px;
            bestMiss = miss;
        }
        // Once the cell is shorter than h by more than the best miss, smaller sizes only move
        // further away. In the example, 14 < 16 - 1 ends the search.
        if (cellHeight(QFontMetrics(f)) < h - bestMiss)
            break;
    }
    f.setPixelSize(best);
    return f;
}

HFONT CreateFontIndirectW(const LOGFONTW *lf)
{
    if (!lf)
        return nullptr;
    // The description is stored beside the finished QFont, since GetTextMetricsW reports weight
    // and style from it.
    return new GdiFont(*lf, fontFromLogFont(*lf));
}

HFONT CreateFontW(int height, int width, int escapement, int orientation, int weight, DWORD italic, DWORD underline,
                  DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision, DWORD quality,
                  DWORD pitchAndFamily, LPCWSTR face)
{
    LOGFONTW lf;
    lf.lfHeight = height;
    lf.lfWidth = width;
    lf.lfEscapement = escapement;
    lf.lfOrientation = orientation;
    lf.lfWeight = weight;
    lf.lfItalic = BYTE(italic);
    lf.lfUnderline = BYTE(underline);
    lf.lfStrikeOut = BYTE(strikeOut);
    lf.lfCharSet = BYTE(charSet);
    lf.lfOutPrecision = BYTE(outPrecision);
    lf.lfClipPrecision = BYTE(clipPrecision);
    lf.lfQuality = BYTE(quality);
    lf.lfPitchAndFamily = BYTE(pitchAndFamily);
    // Stops after 31 characters; the zero-filled array then still ends in a terminator. A null
    // face leaves the name empty, which selects the fallback family.
    for (int i = 0; face && face[i] && i < LF_FACESIZE - 1; ++i)
        lf.lfFaceName[i] = face[i];
    return CreateFontIndirectW(&lf);
}

BOOL GetTextMetricsW(HDC dc, TEXTMETRICW *tm)
{
    const HFONT font = detail::currentFont(dc);
    if (!dc || !tm || !font)
        return 0;
    const QFontMetrics fm(font->font);
    tm->tmAscent = fm.ascent();
    tm->tmDescent = fm.descent();
    tm->tmHeight = cellHeight(fm);
    // The part of the cell beyond the font's pixel size: a cell of 15 at size 13 gives 2. It is
    // held at 0 for fonts whose cell is smaller than their size.
    tm->tmInternalLeading = std::max(0, tm->tmHeight - font->font.pixelSize());
    tm->tmExternalLeading = std::max(0, fm.leading());
    tm->tmAveCharWidth = fm.averageCharWidth();
    tm->tmMaxCharWidth = fm.maxWidth();
    tm->tmWeight = font->logFont.lfWeight ? font->logFont.lfWeight : FW_NORMAL;
    tm->tmItalic = font->logFont.lfItalic;
    tm->tmUnderlined = font->logFont.lfUnderline;
    tm->tmStruckOut = font->logFont.lfStrikeOut;
    return 1;
}

BOOL GetTextExtentPoint32W(HDC dc, LPCWSTR str, int count, SIZE *size)
{
    const HFONT font = detail::currentFont(dc);
    if (!dc || !str || count < 0 || !size || !font)
        return 0;
    const text::Measure m(font->font, true);
    // The fraction is cut off: a width of 41.9 is reported as 41. TextOutW cuts its width in the
    // same way, so both give the same number.
    size->cx = LONG(m.width(fromWide(str, count)));
    size->cy = cellHeight(QFontMetrics(font->font));
    return 1;
}

BOOL TextOutW(HDC dc, int x, int y, LPCWSTR str, int count)
{
    const HFONT font = detail::currentFont(dc);
    if (!dc || !str || count < 0 || !font)
        return 0;
    const QString s = fromWide(str, count);
    const QFontMetrics fm(font->font);
    const int w = int(text::Measure(font->font, true).width(s));
    const UINT a = dc->state.textAlign;
    // The centre value 6 includes the right bit 2, so it is compared in full and tested first.
    // With x = 100 and a width of 41, centring starts at 80 and right alignment at 59.
    if ((a & TA_CENTER) == TA_CENTER)
        x -= w / 2;
    else if (a & TA_RIGHT)
        x -= w;
    // The same applies vertically: 24 includes the bottom bit 8. drawLine wants the top of the
    // cell, so y is moved up by the ascent or by the whole cell.
    if ((a & TA_BASELINE) == TA_BASELINE)
        y -= fm.ascent();
    else if (a & TA_BOTTOM)
        y -= cellHeight(fm);
    drawLine(dc, font->font, x, y, s, cellHeight(fm), w, nullptr, -1);
    return 1;
}

// Returns the distance from the top of the rectangle to the bottom of the text, or 0 on bad
// arguments. With DT_CALCRECT nothing is drawn, the rectangle is resized and the text height
// returned.
int DrawTextW(HDC dc, LPCWSTR str, int count, RECT *rect, UINT format)
{
    const HFONT font = detail::currentFont(dc);
    if (!dc || !str || !rect || !font)
        return 0;
    int tabChars = 8;
    if (format & DT_TABSTOP) {
        // With DT_TABSTOP the second byte holds the tab width, so a 4 there means four columns.
        // Those bits otherwise carry flags such as DT_NOCLIP and DT_CALCRECT; they are cleared to
        // keep the number from being read as flags. The minimum of 1 protects the modulo in
        // expandTabs.
        tabChars = std::max(1, int((format >> 8) & 0xFF));
        format &= ~0xFF00u;
    }
    QString s = fromWide(str, count);
    Prefixed pre{s, -1};
    if (!(format & DT_NOPREFIX))
        pre = stripPrefix(s);
    // The '&' signs are gone by now; this flag merely drops the underline.
    if (format & DT_HIDEPREFIX)
        pre.underline = -1;
    s = (format & DT_EXPANDTABS) ? expandTabs(pre.text, tabChars) : pre.text;
    if (format & DT_SINGLELINE)
        s.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));

    const QFontMetrics fm(font->font);
    const int lineHeight = cellHeight(fm) + ((format & DT_EXTERNALLEADING) ? std::max(0, fm.leading()) : 0);
    const int width = rect->right - rect->left;
    const text::Measure m(font->font, true);
    text::BreakOptions opt;
    opt.width = width;
    opt.wrap = (format & DT_WORDBREAK) && !(format & DT_SINGLELINE);
    opt.breakLongWords = opt.wrap && (format & DT_EDITCONTROL);
    std::vector<text::Line> lines = text::breakLines(s, m, opt);
    // Empty text still counts as one line, so it measures one line high.
    if (lines.empty())
        lines.push_back({});

    // An edit-control layout shows no partly visible last line; what does not
    // fit joins the last visible line and goes into its ellipsis.
    const text::Ellipsis mode = ellipsisOf(format);
    if (opt.wrap && (format & DT_EDITCONTROL) && !(format & DT_CALCRECT)) {
        const size_t visible = size_t(std::max(1, (rect->bottom - rect->top) / std::max(1, lineHeight)));
        if (lines.size() > visible) {
            if (mode != text::Ellipsis::None) {
                QString rest;
                for (size_t i = visible - 1; i < lines.size(); ++i)
                    rest += (i == visible - 1 ? QString() : QStringLiteral(" ")) + lines[i].text;
                lines[visible - 1] = {rest, m.width(rest)};
            }
            lines.resize(visible);
        }
    }
    if (mode != text::Ellipsis::None) {
        for (text::Line &l : lines) {
            if (l.width > width) {
                l.text = text::elide(l.text, m, width, mode);
                // The width is measured again because alignment and DT_CALCRECT below use it.
                l.width = m.width(l.text);
            }
        }
    }

    const int total = int(lines.size()) * lineHeight;
    int top = rect->top;
    const bool oneLine = format & DT_SINGLELINE;
    // Vertical alignment applies to DT_SINGLELINE text alone. A line of 16 in a height of 40
    // starts 12 below the top, and the function then returns 28.
    if (oneLine && (format & DT_VCENTER))
        top = rect->top + (rect->bottom - rect->top - lineHeight) / 2;
    else if (oneLine && (format & DT_BOTTOM))
        top = rect->bottom - lineHeight;

    if (format & DT_CALCRECT) {
        qreal widest = 0;
        for (const text::Line &l : lines)
            widest = std::max(widest, l.width);
        // Ellipses already fit the width; otherwise the rectangle takes the widest line.
        if (mode == text::Ellipsis::None || widest < width)
            rect->right = rect->left + int(widest);
        // Top and left stay fixed, and the height ignores vertical alignment.
        rect->bottom = rect->top + total;
        return total;
    }

    const QRect clipRect = toQRect(*rect);
    const bool clip = !(format & DT_NOCLIP);
    int offset = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const text::Line &l = lines[i];
        const int w = int(l.width);
        int x = rect->left;
        if (format & DT_CENTER)
            x = rect->left + (width - w) / 2;
        else if (format & DT_RIGHT)
            x = rect->right - w;
        int underline = -1;
        // The index was taken before tabs became spaces and would point at the wrong character
        // afterwards, so DT_EXPANDTABS draws no underline.
        if (pre.underline >= offset && pre.underline < offset + l.text.size() && !(format & DT_EXPANDTABS))
            underline = pre.underline - offset;
        if (!(format & DT_PREFIXONLY))
            drawLine(dc, font->font, x, top + int(i) * lineHeight, l.text, lineHeight, w, clip ? &clipRect : nullptr,
                     underline);
        offset += l.text.size();
        if (offset < s.size() && s.at(offset).isSpace())
            ++offset;
    }
    return (top - rect->top) + total;
}

int DrawShadowText(HDC dc, LPCWSTR str, UINT count, const RECT *rect, DWORD format, COLORREF textColor,
                   COLORREF shadow, int dx, int dy)
{
    if (!dc || !str || !rect)
        return 0;
    const COLORREF oldText = GetTextColor(dc);
    // Transparent mode keeps the second pass from filling over the shadow drawn by the first.
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    RECT moved{rect->left + dx, rect->top + dy, rect->right + dx, rect->bottom + dy};
    SetTextColor(dc, shadow);
    // A count of 0xFFFFFFFF turns into -1 here, which DrawTextW reads as zero-terminated text. The
    // shadow goes first so that the text lies on top.
    DrawTextW(dc, str, int(count), &moved, format & ~DT_CALCRECT);
    SetTextColor(dc, textColor);
    RECT r = *rect;
    // Works on a copy, as the caller's rectangle is const. The returned height is that of the text
    // without the shadow's offset.
    const int result = DrawTextW(dc, str, int(count), &r, format);
    // The context gets its old colour and mode back, so later drawing is not affected.
    SetTextColor(dc, oldText);
    SetBkMode(dc, oldMode);
    return result;
}

} // namespace fmgdi
