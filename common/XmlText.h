// Every XML text the programs read with TinyXML (the updater's layouts,
// skins, styles and string tables; setup's UI data) is parsed through here.
// TinyXML steps over a UTF-8 sequence by the length its lead byte announces,
// without looking at the bytes it skips, so a text that ends inside a
// sequence (a damaged file, "<a>" and a lead byte) would be read past its
// end. A text is therefore checked to be well-formed UTF-8 all through,
// within its length, before it is parsed, and is parsed from a copy of its
// own that ends in NUL bytes.
#pragma once

#include <QByteArray>

#include <cstddef>

class TiXmlDocument;

namespace fmxml {

// True when length bytes from data are well-formed UTF-8 (no stray or
// missing continuation byte, no sequence cut short by the end, no lead byte
// outside C2..F4). A NUL byte ends the text there, as it ends it for TinyXML.
bool IsWellFormedUtf8(const char *data, std::size_t length);

// Parses the text into doc; false, with doc holding an error, when the text is
// not well-formed UTF-8 or not well-formed XML.
bool ParseXmlText(TiXmlDocument *doc, const char *data, std::size_t length);
inline bool ParseXmlText(TiXmlDocument *doc, const QByteArray &text)
{
    return ParseXmlText(doc, text.constData(), std::size_t(text.size()));
}

} // namespace fmxml
