// Guessing the encoding of a text sample that declares none (the first bytes
// of a found text file): from the first 256 bytes, in the order UTF-8, GBK,
// UTF-16LE, UTF-16BE.
#pragma once

#include <QByteArray>

enum TextEncoding {
    kEncodingUnknown = 0, // no rule fits: read as UTF-8
    kEncodingAscii = 1,
    kEncodingGbk = 2,
    kEncodingUtf8 = 3,
    kEncodingUtf16Le = 4,
    kEncodingUtf16Be = 5,
};

int DetectTextEncoding(const QByteArray &sample);
// The codec name a text preview decodes a sample of that result with.
QByteArray TextEncodingCodecName(int code);

#include <QString>
// A text sample decoded with the codec its first 256 bytes suggest (UTF-8 otherwise).
QString DecodeTextSample(const QByteArray &sample);
