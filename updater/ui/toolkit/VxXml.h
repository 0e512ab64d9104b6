// The toolkit's XML texts go through the shared checked parse (XmlText.h):
// well-formed UTF-8 first, then TinyXML on a NUL-ended copy.
#pragma once

#include "XmlText.h"

namespace vx {

using fmxml::IsWellFormedUtf8;
using fmxml::ParseXmlText;

} // namespace vx
