// Fuzz entry of the toolkit's XML loaders: the input, followed by the NUL a
// byte array puts after its bytes, lies right before an unreadable page and
// goes through the XML check and parse, the style pool and the string table.
#include "GuardedText.h"
#include "VxStyle.h"
#include "VxXml.h"

#include <tinyxml.h>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    bytes.append('\0');
    const toolkittest::GuardedText text(bytes);
    if (!text.data())
        return 0;
    const QByteArray raw = text.raw(size);
    TiXmlDocument doc;
    vx::ParseXmlText(&doc, raw);
    vx::VxStylePool::Instance().AddStylesFromText(raw);
    vx::VxString::Instance().AddTableFromText(raw);
    return 0;
}
