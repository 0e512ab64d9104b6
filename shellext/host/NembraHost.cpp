/*
 * Drives a context-menu handler through its COM-style interfaces, from registry lookup to the
 * finished menu. ResolveHandlerLibrary yields the path and class id, LoadServer turns the path
 * into entry points, and OpenMenu needs both, along with a Target built by one of the three target
 * functions. A Target describes its subject either as a raw item list or as a reference-counted
 * data object. ReleaseTarget drops the target's own reference, while the menu handed out by
 * OpenMenu is a separate reference for the caller to release.
 */
#include "NembraHost.h"

#include "NembraSystem.h"

#include <cstdio>
#include <cstring>
#include <dlfcn.h>

namespace nembra::host {
namespace {

// *ok reflects only the tool's exit status. Output is returned even on failure, so callers test
// *ok before using the text.
std::string registryString(const std::string &fmreg, const std::string &key, const std::string &name, bool *ok)
{
    std::string output;
    *ok = RunAndWait({fmreg, "--hive", "HKCR", "get", key, name}, &output) == 0;
    // The tool's line ending must go, as the result becomes part of the next key or a file path.
    while (!output.empty() && output.back() == '\n')
        output.pop_back();
    return output;
}

void appendItem(std::vector<uint8_t> *list, const std::vector<uint8_t> &data)
{
    // The size prefix counts its own two bytes and is stored low byte first: 6 data bytes give 8,
    // written as 08 00.
    const uint16_t cb = static_cast<uint16_t>(data.size() + 2);
    list->push_back(static_cast<uint8_t>(cb));
    list->push_back(static_cast<uint8_t>(cb >> 8));
    list->insert(list->end(), data.begin(), data.end());
}

// A zero size where the next item would start ends the list.
void endList(std::vector<uint8_t> *list) { list->insert(list->end(), {0, 0}); }

} // namespace

std::string ResolveHandlerLibrary(const std::string &fmreg, const std::string &classKey, GUID *clsid,
                                  std::string *why)
{
    bool ok = false;
    const std::string handlerKey = classKey + "\\shellex\\ContextMenuHandlers\\" + kHandlerName;
    const std::string id = registryString(fmreg, handlerKey, "", &ok);
    if (!ok || !ParseGuid(id.c_str(), clsid)) {
        *why = "no handler registered under " + handlerKey;
        return {};
    }
    // The class id goes into the key exactly as the registry gave it. By now *clsid is already
    // filled, even if this second lookup fails.
    const std::string path = registryString(fmreg, "CLSID\\" + id + "\\InprocServer32", "", &ok);
    if (!ok || path.empty()) {
        *why = "no InprocServer32 for " + id;
        return {};
    }
    return path;
}

bool LoadServer(const std::string &path, Server *server, std::string *why)
{
    // RTLD_NOW makes an unresolved function fail here, with a reason to report, instead of at its
    // first call.
    server->handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!server->handle) {
        // dlerror clears its message when read, so it is called once and the result kept.
        const char *error = ::dlerror();
        *why = error ? error : "cannot load " + path;
        return false;
    }
    server->getClassObject = reinterpret_cast<DllGetClassObjectFn>(::dlsym(server->handle, "DllGetClassObject"));
    server->canUnloadNow = reinterpret_cast<DllCanUnloadNowFn>(::dlsym(server->handle, "DllCanUnloadNow"));
    server->registerServer = reinterpret_cast<DllRegisterServerFn>(::dlsym(server->handle, "DllRegisterServer"));
    server->unregisterServer = reinterpret_cast<DllUnregisterServerFn>(::dlsym(server->handle, "DllUnregisterServer"));
    server->install = reinterpret_cast<DllInstallFn>(::dlsym(server->handle, "DllInstall"));
    // All five entries are required, though OpenMenu itself calls only getClassObject.
    if (!server->getClassObject || !server->canUnloadNow || !server->registerServer || !server->unregisterServer ||
        !server->install) {
        *why = "an entry point is missing in " + path;
        return false;
    }
    return true;
}

HRESULT BlockDataObject::QueryInterface(const GUID &iid, void **out)
{
    if (!out)
        return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IDataObject) {
        *out = static_cast<IDataObject *>(this);
        AddRef();
        return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
}

ULONG BlockDataObject::Release()
{
    // The count is kept in a local because m_refs no longer exists after the delete.
    const ULONG left = --m_refs;
    if (left == 0)
        delete this;
    return left;
}

HRESULT BlockDataObject::GetData(const FORMATETC *format, STGMEDIUM *medium)
{
    if (!format || !medium)
        return E_INVALIDARG;
    // tymed is a bit mask, so a request naming several media is served as long as memory is among
    // them.
    if (format->format != m_format || !(format->tymed & TYMED_HGLOBAL))
        return DV_E_FORMATETC;
    // malloc(0) may return null, which would look like running out of memory, so an empty block
    // still asks for one byte. The receiver gets a copy that outlives this object.
    void *copy = std::malloc(m_block.size() ? m_block.size() : 1);
    if (!copy)
        return E_OUTOFMEMORY;
    std::memcpy(copy, m_block.data(), m_block.size());
    *medium = STGMEDIUM{TYMED_HGLOBAL, copy, m_block.size(), nullptr};
    return S_OK;
}

// Each path ends in a zero byte and one more zero closes the list: "/a" and "/b" become the
// header, then /a 0 /b 0 0.
std::vector<uint8_t> DropList(const std::vector<std::string> &paths)
{
    DROPFILES header{sizeof(DROPFILES), 0, 0, 0, 0};
    std::vector<uint8_t> block(sizeof header);
    std::memcpy(block.data(), &header, sizeof header);
    for (const std::string &p : paths) {
        block.insert(block.end(), p.begin(), p.end());
        block.push_back(0);
    }
    block.push_back(0);
    return block;
}

// For "/srv" the item holds a type byte, four characters and a zero, so its size field is 8 and
// the whole list takes 10 bytes.
std::vector<uint8_t> FolderIdList(const std::string &path)
{
    std::vector<uint8_t> data{kFileSystemItem};
    data.insert(data.end(), path.begin(), path.end());
    data.push_back(0);
    std::vector<uint8_t> list;
    appendItem(&list, data);
    endList(&list);
    return list;
}

std::vector<uint8_t> RecycleBinIdList()
{
    std::vector<uint8_t> data{kRootItem, 0x50};
    uint8_t id[16];
    GuidBytes(CLSID_RecycleBin, id);
    data.insert(data.end(), id, id + 16);
    std::vector<uint8_t> list;
    appendItem(&list, data);
    endList(&list);
    return list;
}

// Layout: the count, count + 1 offsets from the block's start, then the lists. With one item the
// table takes 12 bytes, so the desktop sits at 12 and the item at 14.
std::vector<uint8_t> IdListArray(const std::vector<std::vector<uint8_t>> &items)
{
    const uint32_t count = static_cast<uint32_t>(items.size());
    std::vector<uint8_t> block(4 + (count + 1) * 4);
    std::memcpy(block.data(), &count, 4);
    const std::vector<uint8_t> desktop{0, 0}; // the parent: the desktop, an empty list
    uint32_t offset = static_cast<uint32_t>(block.size());
    std::memcpy(block.data() + 4, &offset, 4);
    block.insert(block.end(), desktop.begin(), desktop.end());
    for (uint32_t i = 0; i < count; ++i) {
        // The offset is taken before the append, when the block's size is where this item will
        // start. data() is fetched anew each time because the insert may move the buffer.
        offset = static_cast<uint32_t>(block.size());
        std::memcpy(block.data() + 4 + (i + 1) * 4, &offset, 4);
        block.insert(block.end(), items[i].begin(), items[i].end());
    }
    return block;
}

bool RecordingMenu::InsertItem(uint32_t position, uint32_t commandId, const char *text, const MenuBitmap *bitmap)
{
    // Item.position keeps the position the handler asked for. Only the place in the vector is
    // clamped below: with three items, position 9 lands at index 3 but still records 9.
    Item item{position, commandId, text ? text : "", 0, {}};
    if (bitmap && bitmap->pixels) {
        item.iconEdge = bitmap->edge;
        item.pixels.assign(bitmap->pixels, bitmap->pixels + static_cast<size_t>(bitmap->edge) * bitmap->edge);
    }
    if (position > items.size())
        position = static_cast<uint32_t>(items.size());
    items.insert(items.begin() + position, std::move(item));
    return true;
}

Target FilesTarget(const std::vector<std::string> &paths)
{
    Target t;
    t.data = new BlockDataObject(CF_HDROP, DropList(paths));
    // Only a single folder selects "Directory"; several folders, or a mix with files, use "*".
    t.classKey = paths.size() == 1 && IsDirectory(paths[0]) ? "Directory" : "*";
    return t;
}

Target BackgroundTarget(const std::string &folder)
{
    Target t;
    t.folder = FolderIdList(folder);
    t.classKey = "Directory\\Background";
    return t;
}

// The same item list serves both cases: as the folder for a background click, or wrapped in a data
// object when the bin itself is selected.
Target RecycleBinTarget(bool background)
{
    Target t;
    if (background)
        t.folder = RecycleBinIdList();
    else
        t.data = new BlockDataObject(RegisterClipboardFormat("Shell IDList Array"), IdListArray({RecycleBinIdList()}));
    t.classKey = background ? "Directory\\Background" : "Folder";
    return t;
}

void ReleaseTarget(Target *target)
{
    if (target->data)
        target->data->Release();
    // Cleared so that a second call does not release the object again.
    target->data = nullptr;
}

// Once the handler's menu interface is obtained, *menuOut is set even if Initialize fails, so the
// caller must release it on that error too. An *initHr still at E_UNEXPECTED means Initialize was
// never reached.
HRESULT OpenMenu(const Server &server, const GUID &clsid, const Target &target, IMenuSink *sink, uint32_t flags,
                 IContextMenu **menuOut, HRESULT *initHr)
{
    *menuOut = nullptr;
    *initHr = E_UNEXPECTED;
    IClassFactory *factory = nullptr;
    HRESULT hr = server.getClassObject(&clsid, &IID_IClassFactory, reinterpret_cast<void **>(&factory));
    if (!Succeeded(hr))
        return hr;
    IShellExtInit *init = nullptr;
    hr = factory->CreateInstance(nullptr, IID_IShellExtInit, reinterpret_cast<void **>(&init));
    factory->Release();
    if (!Succeeded(hr))
        return hr;
    IContextMenu *menu = nullptr;
    hr = init->QueryInterface(IID_IContextMenu, reinterpret_cast<void **>(&menu));
    if (Succeeded(hr))
        *initHr = init->Initialize(target.folder.empty() ? nullptr
                                                         : reinterpret_cast<const ITEMIDLIST *>(target.folder.data()),
                                   target.data, nullptr);
    // The menu interface holds its own reference, so the handler survives this; if the query
    // failed, this gives up the only reference held here.
    init->Release();
    if (!Succeeded(hr))
        return hr;
    *menuOut = menu;
    if (!Succeeded(*initHr))
        return *initHr;
    return menu->QueryContextMenu(sink, 0, kFirstCommandId, 0x7FFF, flags);
}

// offset counts from the first command id, not from zero: the item with command id 1 has offset 0.
std::string VerbOf(IContextMenu *menu, uint32_t offset)
{
    char verb[32] = {};
    if (!Succeeded(menu->GetCommandString(offset, GCS_VERBA, nullptr, verb, sizeof verb)))
        return {};
    return verb;
}

std::string Hex(HRESULT hr)
{
    char text[16];
    // The unsigned cast matches %X, and failure codes keep all eight digits: E_NOINTERFACE prints
    // as 80004002.
    std::snprintf(text, sizeof text, "%08X", static_cast<uint32_t>(hr));
    return text;
}

} // namespace nembra::host
