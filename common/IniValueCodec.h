// The value codec of the shared settings file "fm_user_data.ini", on the UTF-8
// bytes of a text: each byte is combined with a one-byte mask and written as
// two hexadecimal digits, followed by "EDSTRING". Neither direction fails and
// an empty text stays empty. Veskar, the updater and setup all read and write
// the same file, so they all go through this one codec.
#pragma once

#include <string>

namespace fmcodec {

bool IsEncodedIniValue(const std::string &text);
// The hexadecimal form of the masked bytes followed by "EDSTRING".
std::string EncodeIniValue(const std::string &plain);
// The plain text of an encoded value (characters that are no hexadecimal
// digits are skipped); the caller checks IsEncodedIniValue first.
std::string DecodeIniValue(const std::string &encoded);
// Decodes a text that ends with "EDSTRING", returns any other unchanged (the
// reading side of the updater and setup).
std::string DecodeIfEncoded(const std::string &text);
// The value of one hexadecimal digit (either case), -1 for any other character.
int HexDigitValue(char c);

} // namespace fmcodec
