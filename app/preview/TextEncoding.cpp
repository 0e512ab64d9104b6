/*
 * Guesses the encoding of undeclared text by trial and decodes the text with the result.
 * DetectTextEncoding runs the rules of kCandidates in order over at most 256 bytes, and the first
 * one that meets no invalid sequence and at least one complete one wins. The order matters, since
 * the later rules are looser about bytes above 0x7F. DecodeTextSample turns the winning code into
 * a codec name and converts the whole sample.
 */
#include "TextEncoding.h"

#include <QTextCodec>

namespace {

enum class Seq { Valid, Invalid, Cut };

using Rule = Seq (*)(const unsigned char *p, int left, int *length);

// The leading one bits of the first byte give the length: 0xE4 is 11100100, so n is 3. A stray
// continuation byte such as 0x80 gives 1 and is refused.
Seq utf8Rule(const unsigned char *p, int left, int *length)
{
    int n = 0;
    for (unsigned char c = p[0]; c & 0x80; c = static_cast<unsigned char>(c << 1))
        ++n;
    if (n < 2 || n > 4)
        return Seq::Invalid;
    if (left < n)
        return Seq::Cut;
    for (int i = 1; i < n; ++i)
        if (p[i] < 0x80 || p[i] > 0xBF)
            return Seq::Invalid;
    *length = n;
    return Seq::Valid;
}

Seq gbkRule(const unsigned char *p, int left, int *length)
{
    if (p[0] < 0x81 || p[0] > 0xFE)
        return Seq::Invalid;
    if (left < 2)
        return Seq::Cut;
    const unsigned char t = p[1];
    if (!((t >= 0x40 && t <= 0x7E) || (t >= 0x80 && t <= 0xFE)))
        return Seq::Invalid;
    *length = 2;
    return Seq::Valid;
}

// Any two bytes form some 16-bit number, so the range has to tell the byte orders apart: 2D 4E is
// 0x4E2D little-endian, accepted, but 0x2D4E big-endian, refused.
bool plausibleUnit(unsigned u)
{
    return u < 0x80 || (u >= 0x3000 && u <= 0x303F) || (u >= 0x4E00 && u <= 0x9FFF) ||
           (u >= 0xFE10 && u <= 0xFE1F) || (u >= 0xFE30 && u <= 0xFE4F) || (u >= 0xFF00 && u <= 0xFFEF);
}

Seq utf16LeRule(const unsigned char *p, int left, int *length)
{
    if (left < 2)
        return Seq::Cut;
    *length = 2;
    return plausibleUnit(p[0] | (p[1] << 8)) ? Seq::Valid : Seq::Invalid;
}

Seq utf16BeRule(const unsigned char *p, int left, int *length)
{
    if (left < 2)
        return Seq::Cut;
    *length = 2;
    return plausibleUnit((p[0] << 8) | p[1]) ? Seq::Valid : Seq::Invalid;
}

struct Candidate {
    int code;
    // False for UTF-16, where a byte below 0x80 may be half of a unit and skipping it would shift
    // the pairs.
    bool skipsAscii;
    Rule rule;
};

const Candidate kCandidates[] = {
    {kEncodingUtf8, true, utf8Rule},
    {kEncodingGbk, true, gbkRule},
    {kEncodingUtf16Le, false, utf16LeRule},
    {kEncodingUtf16Be, false, utf16BeRule},
};

} // namespace

int DetectTextEncoding(const QByteArray &sample)
{
    const auto *p = reinterpret_cast<const unsigned char *>(sample.constData());
    const int size = sample.size();
    int start = 0;
    if (size > 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF)
        start = 3;
    else if (size > 2 && ((p[0] == 0xFF && p[1] == 0xFE) || (p[0] == 0xFE && p[1] == 0xFF)))
        start = 2;
    const int end = qMin(size, 256);
    bool high = false;
    for (int i = start; i < end && !high; ++i)
        high = p[i] > 0x7F;
    if (!high)
        return kEncodingAscii;
    for (const Candidate &c : kCandidates) {
        int pos = start;
        int count = 0;
        bool rejected = false;
        while (pos < end) {
            if (c.skipsAscii && p[pos] <= 0x7F) {
                ++pos;
                continue;
            }
            int length = 0;
            const Seq s = c.rule(p + pos, end - pos, &length);
            if (s == Seq::Invalid) {
                rejected = true;
                break;
            }
            // The 256-byte limit can split a character, so a cut tail ends the scan without
            // counting against the candidate.
            if (s == Seq::Cut)
                break;
            pos += length;
            if (++count >= 10)
                break;
        }
        if (!rejected && count >= 1)
            return c.code;
    }
    return kEncodingUnknown;
}

QByteArray TextEncodingCodecName(int code)
{
    switch (code) {
    case kEncodingGbk: return "GBK";
    case kEncodingUtf16Le: return "UTF-16LE";
    case kEncodingUtf16Be: return "UTF-16BE";
    default: return "UTF-8";
    }
}

QString DecodeTextSample(const QByteArray &sample)
{
    QTextCodec *codec = QTextCodec::codecForName(TextEncodingCodecName(DetectTextEncoding(sample.left(256))));
    // codecForName returns null for a codec this Qt lacks.
    if (!codec)
        codec = QTextCodec::codecForName("UTF-8");
    return codec->toUnicode(sample);
}
