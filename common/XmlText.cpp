#include "XmlText.h"

#include <tinyxml.h>

#include <string>

namespace fmxml {

bool IsWellFormedUtf8(const char *data, std::size_t length)
{
    const auto *p = reinterpret_cast<const unsigned char *>(data);
    std::size_t i = 0;
    while (i < length && p[i] != 0) {
        const unsigned char lead = p[i];
        std::size_t follow = 0;
        if (lead < 0x80)
            follow = 0;
        else if (lead >= 0xC2 && lead <= 0xDF)
            follow = 1;
        else if (lead >= 0xE0 && lead <= 0xEF)
            follow = 2;
        else if (lead >= 0xF0 && lead <= 0xF4)
            follow = 3;
        else
            return false;
        if (follow > length - i - 1)
            return false; // cut short by the end of the text
        for (std::size_t k = 1; k <= follow; ++k)
            if ((p[i + k] & 0xC0) != 0x80)
                return false;
        i += follow + 1;
    }
    return true;
}

bool ParseXmlText(TiXmlDocument *doc, const char *data, std::size_t length)
{
    if (!data)
        length = 0;
    if (!IsWellFormedUtf8(data, length)) {
        // Refused: the document is left empty and in error.
        doc->Clear();
        doc->Parse("", nullptr, TIXML_ENCODING_UTF8);
        return false;
    }
    // A copy of the text's own, with NUL bytes after it whatever the caller's
    // buffer holds beyond its length.
    std::string text(data ? data : "", length);
    text.append(4, '\0');
    doc->Parse(text.c_str(), nullptr, TIXML_ENCODING_UTF8);
    return !doc->Error();
}

} // namespace fmxml
