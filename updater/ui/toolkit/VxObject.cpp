/*
 * Feeds an element's attributes through the virtual SetAttribute, so that each class in the chain
 * can claim its own names.
 */
#include "VxObject.h"

#include <tinyxml.h>

#include <cstring>

namespace vx {

bool CVxObject::IsTag(const char *name) const { return name && std::strcmp(name, GetObjectClass()) == 0; }

BOOL CVxObject::Load(const TiXmlElement *element)
{
    if (element) {
        for (const TiXmlAttribute *a = element->FirstAttribute(); a; a = a->Next())
            SetAttribute(a->Name(), a->Value(), 1);
    }
    // Runs for a null element too.
    OnAttributesLoaded();
    return 1;
}

HRESULT CVxObject::SetAttribute(const char *, const char *, BOOL) { return E_FAIL; }

} // namespace vx
