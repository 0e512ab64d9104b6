// A small component ABI of our own for the file-manager extension: GUIDs,
// HRESULT codes, a reference-counted base interface, class factories and the
// few shell interfaces a context-menu handler needs (initialisation with a
// selection, the menu itself, the data object that carries the selection and
// a sink that receives menu items). Header only and free of Qt, so both the
// 64-bit and the 32-bit build of the extension and their hosts share it.
//
// Every interface is a C++ class of pure virtual functions: one vtable, the
// base interface's three slots first, as a component ABI needs to be callable
// across libraries built apart.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace fmcom {

using HRESULT = int32_t;
using ULONG = uint32_t;

constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001u);
constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);
constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003u);
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
constexpr HRESULT E_UNEXPECTED = static_cast<HRESULT>(0x8000FFFFu);
constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);
constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);
constexpr HRESULT CLASS_E_NOAGGREGATION = static_cast<HRESULT>(0x80040110u);
constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = static_cast<HRESULT>(0x80040111u);
constexpr HRESULT SELFREG_E_CLASS = static_cast<HRESULT>(0x80040201u);
constexpr HRESULT DV_E_FORMATETC = static_cast<HRESULT>(0x80040064u);

constexpr bool Succeeded(HRESULT hr) { return hr >= 0; }
// A success value whose code part carries a count (menu items inserted).
constexpr HRESULT MakeSuccess(uint32_t code) { return static_cast<HRESULT>(code & 0xFFFFu); }
constexpr uint32_t CodePart(HRESULT hr) { return static_cast<uint32_t>(hr) & 0xFFFFu; }

struct GUID {
    uint32_t data1;
    uint16_t data2;
    uint16_t data3;
    uint8_t data4[8];
};
inline bool operator==(const GUID &a, const GUID &b) { return std::memcmp(&a, &b, sizeof(GUID)) == 0; }
inline bool operator!=(const GUID &a, const GUID &b) { return !(a == b); }

// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", letter case ignored.
inline bool ParseGuid(const char *text, GUID *out)
{
    if (!text || std::strlen(text) != 38 || text[0] != '{' || text[37] != '}')
        return false;
    unsigned v[11];
    char tail = 0;
    if (std::sscanf(text, "{%8x-%4x-%4x-%2x%2x-%2x%2x%2x%2x%2x%2x}%c", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5],
                    &v[6], &v[7], &v[8], &v[9], &v[10], &tail) != 11)
        return false;
    for (int i : {9, 14, 19, 24})
        if (text[i] != '-')
            return false;
    out->data1 = v[0];
    out->data2 = static_cast<uint16_t>(v[1]);
    out->data3 = static_cast<uint16_t>(v[2]);
    for (int i = 0; i < 8; ++i)
        out->data4[i] = static_cast<uint8_t>(v[3 + i]);
    return true;
}
inline std::string FormatGuid(const GUID &g)
{
    char text[39];
    std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", g.data1, g.data2, g.data3,
                  g.data4[0], g.data4[1], g.data4[2], g.data4[3], g.data4[4], g.data4[5], g.data4[6], g.data4[7]);
    return text;
}
// The 16 bytes as a GUID is stored: the first three fields little-endian.
inline void GuidBytes(const GUID &g, uint8_t out[16])
{
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<uint8_t>(g.data1 >> (8 * i));
    out[4] = static_cast<uint8_t>(g.data2);
    out[5] = static_cast<uint8_t>(g.data2 >> 8);
    out[6] = static_cast<uint8_t>(g.data3);
    out[7] = static_cast<uint8_t>(g.data3 >> 8);
    std::memcpy(out + 8, g.data4, 8);
}

// The well-known interface ids of the component model.
constexpr GUID IID_IUnknown{0x00000000, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
constexpr GUID IID_IClassFactory{0x00000001, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
constexpr GUID IID_IDataObject{0x0000010E, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
constexpr GUID IID_IDispatch{0x00020400, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
constexpr GUID IID_IContextMenu{0x000214E4, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
constexpr GUID IID_IShellExtInit{0x000214E8, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
// The shell's recycle bin (the trash) as a root item.
constexpr GUID CLSID_RecycleBin{0x645FF040, 0x5081, 0x101B, {0x9F, 0x08, 0x00, 0xAA, 0x00, 0x2F, 0x95, 0x4E}};

class IUnknown {
public:
    virtual HRESULT QueryInterface(const GUID &iid, void **out) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    ~IUnknown() = default;
};

class IClassFactory : public IUnknown {
public:
    virtual HRESULT CreateInstance(IUnknown *outer, const GUID &iid, void **out) = 0;
    virtual HRESULT LockServer(int lock) = 0;

protected:
    ~IClassFactory() = default;
};

// Automation: the handler's dual interface has no methods of its own.
class IDispatch : public IUnknown {
public:
    virtual HRESULT GetTypeInfoCount(uint32_t *count) = 0;
    virtual HRESULT GetTypeInfo(uint32_t index, uint32_t locale, void **info) = 0;
    virtual HRESULT GetIDsOfNames(const GUID &iid, const char **names, uint32_t count, uint32_t locale,
                                  int32_t *ids) = 0;
    virtual HRESULT Invoke(int32_t id, const GUID &iid, uint32_t locale, uint16_t flags, void *params, void *result,
                           void *exception, uint32_t *argError) = 0;

protected:
    ~IDispatch() = default;
};

// --- Data objects -----------------------------------------------------------

constexpr uint32_t CF_HDROP = 15;          // a drop list of file names
constexpr uint32_t DVASPECT_CONTENT = 1;
constexpr uint32_t TYMED_HGLOBAL = 1;

struct FORMATETC {
    uint32_t format;
    void *target;
    uint32_t aspect;
    int32_t index;
    uint32_t tymed;
};

// A block of memory handed out by a data object; the receiver gives it back
// with ReleaseStgMedium.
struct STGMEDIUM {
    uint32_t tymed;
    void *global;   // malloc'd block, freed by ReleaseStgMedium unless release is set
    size_t size;
    IUnknown *release;
};
inline void ReleaseStgMedium(STGMEDIUM *medium)
{
    if (!medium)
        return;
    if (medium->release)
        medium->release->Release();
    else
        std::free(medium->global);
    medium->global = nullptr;
    medium->size = 0;
    medium->release = nullptr;
}

class IDataObject : public IUnknown {
public:
    virtual HRESULT GetData(const FORMATETC *format, STGMEDIUM *medium) = 0;

protected:
    ~IDataObject() = default;
};

// Registered clipboard formats: the names the shell uses get fixed numbers
// above the predefined ones; an unknown name gets 0.
inline uint32_t RegisterClipboardFormat(const char *name)
{
    if (name && std::strcmp(name, "Shell IDList Array") == 0)
        return 0xC0A1;
    return 0;
}

// The drop-list block: a header whose first field is the offset of the names,
// then the names as NUL-terminated texts (UTF-8 when wide is 0, the only form
// on this platform) ending with an empty one.
struct DROPFILES {
    uint32_t namesOffset;
    int32_t x;
    int32_t y;
    int32_t nonClient;
    int32_t wide;
};

// The number of names (index 0xFFFFFFFF), or the length of name index copied
// into buffer (without the terminator; truncated to capacity-1 when too small).
// The full length is always returned, so a caller can ask again with room.
inline uint32_t DragQueryFile(const void *block, size_t size, uint32_t index, char *buffer, uint32_t capacity)
{
    if (!block || size < sizeof(DROPFILES))
        return 0;
    DROPFILES header;
    std::memcpy(&header, block, sizeof header);
    if (header.wide != 0 || header.namesOffset < sizeof(DROPFILES) || header.namesOffset >= size)
        return 0;
    const char *p = static_cast<const char *>(block) + header.namesOffset;
    const char *end = static_cast<const char *>(block) + size;
    uint32_t i = 0;
    while (p < end && *p) {
        const char *nul = static_cast<const char *>(std::memchr(p, 0, static_cast<size_t>(end - p)));
        if (!nul)
            return index == 0xFFFFFFFFu ? i : 0;
        const uint32_t length = static_cast<uint32_t>(nul - p);
        if (i == index) {
            if (buffer && capacity) {
                const uint32_t n = length < capacity - 1 ? length : capacity - 1;
                std::memcpy(buffer, p, n);
                buffer[n] = 0;
            }
            return length;
        }
        ++i;
        p = nul + 1;
    }
    return index == 0xFFFFFFFFu ? i : 0;
}

// Item-id lists: items of {2-byte size (including itself), data}, ended by a
// zero size. A root item starts with 0x1F, a sort byte and the root's class
// id; a file-system item starts with 0x31 followed by the UTF-8 path and a NUL.
constexpr uint8_t kRootItem = 0x1F;
constexpr uint8_t kFileSystemItem = 0x31;

struct ITEMIDLIST; // opaque: a pointer to the first item's size field

inline uint16_t ItemSize(const uint8_t *item) { return static_cast<uint16_t>(item[0] | (item[1] << 8)); }

// The "Shell IDList Array" block: a count, count+1 offsets (the parent folder
// first, then one per selected item), then the lists.
struct CIDA {
    uint32_t count;
    uint32_t offsets[1];
};

// --- Shell extension interfaces ----------------------------------------------

class IShellExtInit : public IUnknown {
public:
    // folder: the folder item list of a background menu (null otherwise);
    // data: the selection (null for a background menu); classKey: unused here.
    virtual HRESULT Initialize(const ITEMIDLIST *folder, IDataObject *data, void *classKey) = 0;

protected:
    ~IShellExtInit() = default;
};

// A menu pixel block: edge x edge premultiplied ARGB32 pixels, top-down rows.
struct MenuBitmap {
    int edge;
    const uint32_t *pixels;
};

// What stands in for a menu handle: the file manager's menu builder.
class IMenuSink {
public:
    // Inserts an item at position; false when it could not. text is UTF-8 and
    // only valid during the call, bitmap may be null and lives as long as the
    // handler that inserted it.
    virtual bool InsertItem(uint32_t position, uint32_t commandId, const char *text, const MenuBitmap *bitmap) = 0;
    // The edge of a small menu icon in pixels.
    virtual int SmallIconEdge() const = 0;

protected:
    ~IMenuSink() = default;
};

constexpr uint32_t CMF_NORMAL = 0x0;
constexpr uint32_t CMF_DEFAULTONLY = 0x1;
constexpr uint32_t GCS_VERBA = 0x0;
constexpr uint32_t GCS_HELPTEXTA = 0x1;
constexpr uint32_t GCS_VALIDATEA = 0x2;

struct CMINVOKECOMMANDINFO {
    uint32_t size;
    uint32_t mask;
    void *window;
    const char *verb; // a command offset in the low word when the high part is zero
    const char *parameters;
    const char *directory;
    int show;
};
inline const char *MakeIntVerb(uint16_t offset) { return reinterpret_cast<const char *>(static_cast<uintptr_t>(offset)); }
inline bool IsIntVerb(const char *verb) { return (reinterpret_cast<uintptr_t>(verb) >> 16) == 0; }

class IContextMenu : public IUnknown {
public:
    virtual HRESULT QueryContextMenu(IMenuSink *menu, uint32_t index, uint32_t firstId, uint32_t lastId,
                                     uint32_t flags) = 0;
    virtual HRESULT InvokeCommand(const CMINVOKECOMMANDINFO *info) = 0;
    virtual HRESULT GetCommandString(uintptr_t command, uint32_t type, uint32_t *reserved, char *name,
                                     uint32_t capacity) = 0;

protected:
    ~IContextMenu() = default;
};

// The entry points of an in-process server, looked up by name.
using DllGetClassObjectFn = HRESULT (*)(const GUID *clsid, const GUID *iid, void **out);
using DllCanUnloadNowFn = HRESULT (*)();
using DllRegisterServerFn = HRESULT (*)();
using DllUnregisterServerFn = HRESULT (*)();
using DllInstallFn = HRESULT (*)(int install, const char *commandLine);

} // namespace fmcom
