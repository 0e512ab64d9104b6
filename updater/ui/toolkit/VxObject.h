// The base of everything the toolkit reads from an XML element: a tag and the
// attribute sequence. A class's SetAttribute asks its base first and looks at
// its own names only when the base answered negative (not one of its own), so
// a name handled by a base can never be redefined by a descendant.
#pragma once

#include "VxBase.h"

class TiXmlElement;

namespace vx {

class CVxObject {
public:
    virtual ~CVxObject() = default;
    // True when name equals (byte-wise) the object's tag.
    virtual bool IsClass(const char *name) const = 0;
    virtual const char *GetObjectClass() const = 0;
    // SetAttribute(name, value, true) for every attribute in document order,
    // then OnAttributesLoaded.
    virtual BOOL Load(const TiXmlElement *element);
    virtual void OnAttributesLoaded() {}
    // Negative: not one of the class's own; 0 or 1: recognised.
    virtual HRESULT SetAttribute(const char *name, const char *value, BOOL loading);

protected:
    bool IsTag(const char *name) const;
};

// IsClass and GetObjectClass of a class with one fixed tag.
#define VX_DECLARE_CLASS(tag)                                                                                     \
    bool IsClass(const char *name) const override { return IsTag(name); }                                        \
    const char *GetObjectClass() const override { return tag; }

} // namespace vx
