/*
 * Converts text between UTF-8 and UTF-16 through QString and reads decimal numbers, hexadecimal
 * numbers and colours from C strings. The readers keep no state and report no errors: a null
 * pointer or unusable text simply yields 0, so a caller cannot tell a bad value from a real 0.
 */
#include "VxBase.h"

#include "IniValueCodec.h"

#include <cstring>

namespace vx {

WString Utf8ToWide(const std::string &text) { return QString::fromUtf8(text.data(), int(text.size())).toStdU16String(); }

std::string WideToUtf8(const WString &text) { return QString::fromStdU16String(text).toStdString(); }

namespace {

template <typename Char> int strToInt(const Char *text)
{
    if (!text)
        return 0;
    while (*text == ' ' || *text == '\t')
        ++text;
    bool negative = false;
    if (*text == '-' || *text == '+') {
        negative = *text == '-';
        ++text;
    }
    std::int64_t value = 0;
    while (*text >= '0' && *text <= '9') {
        value = value * 10 + (*text - '0');
        if (value > 0xFFFFFFFFll)
            value = 0xFFFFFFFFll; // keep growing numbers bounded; the low bits are what StrToInt keeps
        ++text;
    }
    // Going through 32 unsigned bits wraps large values instead of saturating: "4294967295" comes
    // out as -1 and "-4294967295" as 1.
    return int(std::int32_t(std::uint32_t(negative ? -value : value)));
}

} // namespace

int StrToInt(const char *text) { return strToInt(text); }
int StrToIntW(const char16_t *text) { return strToInt(text); }

std::uint32_t ParseHex(const char *text, int maxLength)
{
    if (!text)
        return 0;
    std::uint32_t value = 0;
    for (int i = 0; (maxLength < 0 || i < maxLength) && text[i]; ++i) {
        const int d = fmcodec::HexDigitValue(text[i]);
        if (d < 0)
            return 0;
        value = (value << 4) | std::uint32_t(d);
    }
    return value;
}

COLORREF ParseColor(const char *text)
{
    if (!text)
        return 0;
    const std::size_t length = std::strlen(text);
    // "FF80" gives red 255 and green 128; blue stays 0 because position 4 is not before the end.
    auto part = [&](std::size_t at) { return at < length ? ParseHex(text + at, 2) : 0u; };
    return RGB(int(part(0)), int(part(2)), int(part(4)));
}

} // namespace vx
