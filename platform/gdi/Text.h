// Fonts and text of the drawing layer: LOGFONT to QFont, metrics, TextOutW,
// GetTextExtentPoint32W, DrawTextW and DrawShadowText. Needs a
// QGuiApplication (fonts come through fontconfig).
#pragma once

#include "Gdi.h"

namespace fmgdi {

// Negative heights are character heights in pixels (the font's pixel size),
// positive ones cell heights (ascent + descent); 0 takes 12 pixels.
QFont fontFromLogFont(const LOGFONTW &lf);
HFONT CreateFontIndirectW(const LOGFONTW *lf);
HFONT CreateFontW(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                  DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision,
                  DWORD quality, DWORD pitchAndFamily, LPCWSTR face);

BOOL GetTextMetricsW(HDC dc, TEXTMETRICW *tm);
BOOL GetTextExtentPoint32W(HDC dc, LPCWSTR text, int count, SIZE *size);
BOOL TextOutW(HDC dc, int x, int y, LPCWSTR text, int count);
// count -1: up to the terminating zero. Answers the text height (with
// DT_VCENTER or DT_BOTTOM on one line: from the rectangle's top to the text's
// bottom); 0 on failure. With DT_TABSTOP, bits 8-15 are the tab length in
// characters and the flags that share those bits are not read.
int DrawTextW(HDC dc, LPCWSTR text, int count, RECT *rect, UINT format);
// Text over its shadow moved by (dx, dy); answers 0 on failure.
int DrawShadowText(HDC dc, LPCWSTR text, UINT count, const RECT *rect, DWORD format, COLORREF textColor,
                   COLORREF shadow, int dx, int dy);

QString fromWide(LPCWSTR text, int count);

} // namespace fmgdi
