// Plain Windows-style value types and constants of the drawing layer used by
// the updater and the installer. Values are the Windows ones, because layouts,
// skins and styles store them as numbers (text formats, ROP codes, colours).
#pragma once

#include <cstdint>

namespace fmgdi {

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned int;
using LONG = std::int32_t;
using BOOL = int;
using WCHAR = char16_t;
using LPCWSTR = const char16_t *;
using COLORREF = std::uint32_t; // 0x00BBGGRR
using COLOR16 = std::uint16_t;

// Each channel is cut to its low byte so that it can't spill into its neighbour: 256 becomes 0.
// RGB(1, 2, 3) is 0x00030201.
constexpr COLORREF RGB(int r, int g, int b)
{
    return COLORREF(r & 0xFF) | (COLORREF(g & 0xFF) << 8) | (COLORREF(b & 0xFF) << 16);
}
constexpr int GetRValue(COLORREF c) { return int(c & 0xFF); }
constexpr int GetGValue(COLORREF c) { return int((c >> 8) & 0xFF); }
constexpr int GetBValue(COLORREF c) { return int((c >> 16) & 0xFF); }
// Its top byte is set, which RGB() never does, so it can't clash with a colour built there.
constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

struct POINT { LONG x = 0; LONG y = 0; };
struct SIZE { LONG cx = 0; LONG cy = 0; };
// right and bottom lie just past the last pixel, so the size is a plain difference: left 10 and
// right 30 span 20 pixels. Swapped edges give a negative size.
struct RECT {
    LONG left = 0, top = 0, right = 0, bottom = 0;
    LONG width() const { return right - left; }
    LONG height() const { return bottom - top; }
};

// The defaults describe an opaque copy: constant alpha 255 and no per-pixel alpha. Windows expects
// premultiplied colours in the source when AlphaFormat is AC_SRC_ALPHA.
struct BLENDFUNCTION {
    BYTE BlendOp = 0;
    BYTE BlendFlags = 0;
    BYTE SourceConstantAlpha = 255;
    BYTE AlphaFormat = 0;
};
constexpr BYTE AC_SRC_OVER = 0x00;
constexpr BYTE AC_SRC_ALPHA = 0x01;

// Channels have 16 bits, so an 8-bit value goes into the high byte: 0x80 becomes 0x8000.
struct TRIVERTEX {
    LONG x = 0, y = 0;
    COLOR16 Red = 0, Green = 0, Blue = 0, Alpha = 0;
};
// The members are indexes into an array of TRIVERTEX, not coordinates.
struct GRADIENT_RECT { UINT UpperLeft = 0, LowerRight = 0; };
struct GRADIENT_TRIANGLE { UINT Vertex1 = 0, Vertex2 = 0, Vertex3 = 0; };
// In H mode the colour changes from left to right, in V mode from top to bottom.
constexpr UINT GRADIENT_FILL_RECT_H = 0;
constexpr UINT GRADIENT_FILL_RECT_V = 1;
constexpr UINT GRADIENT_FILL_TRIANGLE = 2;

// Raster operations (ternary ROP codes).
constexpr DWORD SRCCOPY = 0x00CC0020;
// The third byte is the truth table of the operation, found by applying it to pattern 0xF0, source
// 0xCC and destination 0xAA. Here 0xCC | 0xAA = 0xEE; for SRCAND 0xCC & 0xAA = 0x88.
constexpr DWORD SRCPAINT = 0x00EE0086;
constexpr DWORD SRCAND = 0x008800C6;
constexpr DWORD SRCINVERT = 0x00660046;
constexpr DWORD SRCERASE = 0x00440328;
constexpr DWORD NOTSRCCOPY = 0x00330008;
constexpr DWORD NOTSRCERASE = 0x001100A6;
constexpr DWORD MERGECOPY = 0x00C000CA;
constexpr DWORD MERGEPAINT = 0x00BB0226;
constexpr DWORD PATCOPY = 0x00F00021;
constexpr DWORD PATPAINT = 0x00FB0A09;
constexpr DWORD PATINVERT = 0x005A0049;
constexpr DWORD DSTINVERT = 0x00550009;
constexpr DWORD BLACKNESS = 0x00000042;
constexpr DWORD WHITENESS = 0x00FF0062;

// Background modes, stretch modes, text alignment.
constexpr int TRANSPARENT = 1;
// Makes text output fill the box behind each line with the background colour first; TRANSPARENT
// leaves the surface as it is.
constexpr int OPAQUE = 2;
constexpr int BLACKONWHITE = 1;
constexpr int COLORONCOLOR = 3;
constexpr int HALFTONE = 4;
// TA_CENTER contains the bit of TA_RIGHT, and TA_BASELINE that of TA_BOTTOM. Compare the full
// mask, and test the larger value first.
constexpr UINT TA_LEFT = 0, TA_RIGHT = 2, TA_CENTER = 6;
constexpr UINT TA_TOP = 0, TA_BOTTOM = 8, TA_BASELINE = 24;

// Regions.
constexpr int RGN_ERROR = 0; // Windows calls it ERROR
constexpr int NULLREGION = 1;
constexpr int SIMPLEREGION = 2;
constexpr int COMPLEXREGION = 3;
// RGN_DIFF depends on the order of its operands: it keeps what is in the first region and not in
// the second.
constexpr int RGN_AND = 1, RGN_OR = 2, RGN_XOR = 3, RGN_DIFF = 4, RGN_COPY = 5;
// ALTERNATE is the even-odd fill rule, WINDING the non-zero one. They differ where outlines
// overlap.
constexpr int ALTERNATE = 1, WINDING = 2;

// Pens and stock objects.
constexpr int PS_SOLID = 0, PS_DASH = 1, PS_DOT = 2, PS_NULL = 5;
constexpr int WHITE_BRUSH = 0, LTGRAY_BRUSH = 1, GRAY_BRUSH = 2, DKGRAY_BRUSH = 3, BLACK_BRUSH = 4,
              NULL_BRUSH = 5, WHITE_PEN = 6, BLACK_PEN = 7, NULL_PEN = 8, SYSTEM_FONT = 13,
              DEFAULT_GUI_FONT = 17;

// Fonts.
constexpr int LF_FACESIZE = 32;
struct LOGFONTW {
    // The sign picks the meaning: negative is the character height in pixels, positive the cell
    // height (ascent plus descent), 0 a default size.
    LONG lfHeight = 0;
    LONG lfWidth = 0;
    LONG lfEscapement = 0;
    LONG lfOrientation = 0;
    LONG lfWeight = 0;
    BYTE lfItalic = 0;
    BYTE lfUnderline = 0;
    BYTE lfStrikeOut = 0;
    BYTE lfCharSet = 0;
    BYTE lfOutPrecision = 0;
    BYTE lfClipPrecision = 0;
    BYTE lfQuality = 0;
    BYTE lfPitchAndFamily = 0;
    // Room for 31 characters and the terminator.
    WCHAR lfFaceName[LF_FACESIZE] = {};
};
constexpr LONG FW_NORMAL = 400;
constexpr LONG FW_BOLD = 700;
constexpr BYTE DEFAULT_QUALITY = 0, NONANTIALIASED_QUALITY = 3, ANTIALIASED_QUALITY = 4,
               CLEARTYPE_QUALITY = 5;

struct TEXTMETRICW {
    LONG tmHeight = 0, tmAscent = 0, tmDescent = 0, tmInternalLeading = 0, tmExternalLeading = 0;
    LONG tmAveCharWidth = 0, tmMaxCharWidth = 0, tmWeight = 0;
    BYTE tmItalic = 0, tmUnderlined = 0, tmStruckOut = 0;
};

// bmWidthBytes is the distance between rows in bytes. bmBits is a bare pointer, and the struct
// does not free it.
struct BITMAP {
    LONG bmWidth = 0, bmHeight = 0, bmWidthBytes = 0;
    WORD bmPlanes = 1, bmBitsPixel = 0;
    void *bmBits = nullptr;
};

// DrawText formats.
constexpr UINT DT_TOP = 0x0, DT_LEFT = 0x0, DT_CENTER = 0x1, DT_RIGHT = 0x2, DT_VCENTER = 0x4,
               DT_BOTTOM = 0x8, DT_WORDBREAK = 0x10, DT_SINGLELINE = 0x20, DT_EXPANDTABS = 0x40,
               DT_TABSTOP = 0x80, DT_NOCLIP = 0x100, DT_EXTERNALLEADING = 0x200, DT_CALCRECT = 0x400,
               DT_NOPREFIX = 0x800, DT_INTERNAL = 0x1000, DT_EDITCONTROL = 0x2000,
               DT_PATH_ELLIPSIS = 0x4000, DT_END_ELLIPSIS = 0x8000, DT_MODIFYSTRING = 0x10000,
               DT_RTLREADING = 0x20000, DT_WORD_ELLIPSIS = 0x40000, DT_NOFULLWIDTHCHARBREAK = 0x80000,
               DT_HIDEPREFIX = 0x100000, DT_PREFIXONLY = 0x200000;

} // namespace fmgdi
