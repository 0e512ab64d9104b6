// Types and text helpers shared by the whole skin toolkit: the Windows-style
// value types of the drawing and window layers, result codes, and the number
// and colour readers that layouts, skins and styles share.
#pragma once

#include "Gdi.h"
#include "GdiPlus.h"
#include "Text.h"
#include "WinUi.h"

#include <QString>

#include <cstdint>
#include <string>

namespace vx {

using namespace fmgdi;
using fmwin::HWND;
using fmwin::LPARAM;
using fmwin::LRESULT;
using fmwin::WPARAM;

using HRESULT = std::int32_t;
constexpr HRESULT S_OK = 0;
constexpr HRESULT E_FAIL = HRESULT(0x80004005u);

using WString = std::u16string;

// UTF-8 to wide text and back.
WString Utf8ToWide(const std::string &text);
std::string WideToUtf8(const WString &text);
inline QString ToQString(const WString &text) { return QString::fromStdU16String(text); }
inline WString FromQString(const QString &text) { return text.toStdU16String(); }

// StrToInt: optional blanks, an optional sign and the leading decimal digits;
// anything else gives 0.
int StrToInt(const char *text);
inline int StrToInt(const std::string &text) { return StrToInt(text.c_str()); }
// The same on wide text.
int StrToIntW(const char16_t *text);

// Up to maxLength characters (-1: unbounded) of hexadecimal digits; any other
// character makes the whole result 0.
std::uint32_t ParseHex(const char *text, int maxLength);
// Six hexadecimal digits RRGGBB to a colour value R | G << 8 | B << 16; a pair
// with a character that is not a hexadecimal digit gives 0 for that component,
// a short text leaves the missing components 0.
COLORREF ParseColor(const char *text);

// The whole text as a decimal number for the style and skin readers (StrToInt).
inline int DecimalValue(const char *value) { return value ? StrToInt(value) : 0; }

} // namespace vx
