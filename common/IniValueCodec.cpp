#include "IniValueCodec.h"

#include <cstdint>

namespace fmcodec {

namespace {

// One byte mask for every value of every settings file; other programs compare
// stored tokens such as "37EDSTRING" ("1") against this form.
constexpr std::uint8_t kValueMask = 0x06;
constexpr char kSuffix[] = "EDSTRING";
constexpr std::size_t kSuffixLength = sizeof kSuffix - 1;

} // namespace

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool IsEncodedIniValue(const std::string &text)
{
    return text.size() >= kSuffixLength && text.compare(text.size() - kSuffixLength, kSuffixLength, kSuffix) == 0;
}

std::string EncodeIniValue(const std::string &plain)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(plain.size() * 2 + kSuffixLength);
    for (const char c : plain) {
        const std::uint8_t b = std::uint8_t(std::uint8_t(c) ^ kValueMask);
        out += digits[b >> 4];
        out += digits[b & 0x0F];
    }
    return out + kSuffix;
}

std::string DecodeIniValue(const std::string &encoded)
{
    const std::size_t end = encoded.size() >= kSuffixLength ? encoded.size() - kSuffixLength : 0;
    std::string digits;
    for (std::size_t i = 0; i < end; ++i)
        if (HexDigitValue(encoded[i]) >= 0)
            digits += encoded[i];
    // Digits pair up from the end: an odd leading digit is a byte of its own.
    if (digits.size() % 2)
        digits.insert(digits.begin(), '0');
    std::string out;
    for (std::size_t i = 0; i < digits.size(); i += 2)
        out += char(std::uint8_t((HexDigitValue(digits[i]) << 4) | HexDigitValue(digits[i + 1])) ^ kValueMask);
    return out;
}

std::string DecodeIfEncoded(const std::string &text)
{
    return IsEncodedIniValue(text) ? DecodeIniValue(text) : text;
}

} // namespace fmcodec
