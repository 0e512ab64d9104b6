// What a file manager does with a context-menu extension, as a small library
// without Qt: find the library through the registry, load it, make the data
// object of a selection or the item list of a folder background, collect the
// items the handler inserts and pick one. The launcher that the file managers'
// actions run and the test hosts (64- and 32-bit) share it.
#pragma once

#include "com/Com.h"

#include <string>
#include <vector>

namespace nembra::host {

using namespace fmcom;

// {829D1366-1D31-47C6-A1BC-0354FB3DCF43}: the handler's class.
constexpr GUID kHandlerClass{0x829D1366, 0x1D31, 0x47C6, {0xA1, 0xBC, 0x03, 0x54, 0xFB, 0x3D, 0xCF, 0x43}};
constexpr const char *kHandlerName = "KrintoShellExtINTL";

// The library of handlerName registered under classKey (for example
// "Directory\\Background"): handler key -> class id -> InprocServer32 path,
// read with the registry tool fmreg. Empty with *why set when a step fails.
std::string ResolveHandlerLibrary(const std::string &fmreg, const std::string &classKey, GUID *clsid,
                                  std::string *why);

struct Server {
    void *handle = nullptr;
    DllGetClassObjectFn getClassObject = nullptr;
    DllCanUnloadNowFn canUnloadNow = nullptr;
    DllRegisterServerFn registerServer = nullptr;
    DllUnregisterServerFn unregisterServer = nullptr;
    DllInstallFn install = nullptr;
};
// dlopen with local symbols; false with *why when the file or an entry is missing.
bool LoadServer(const std::string &path, Server *server, std::string *why);

// A data object carrying one block in one format.
class BlockDataObject final : public IDataObject {
public:
    BlockDataObject(uint32_t format, std::vector<uint8_t> block) : m_format(format), m_block(std::move(block)) {}
    HRESULT QueryInterface(const GUID &iid, void **out) override;
    ULONG AddRef() override { return ++m_refs; }
    ULONG Release() override;
    HRESULT GetData(const FORMATETC *format, STGMEDIUM *medium) override;

private:
    ~BlockDataObject() = default;
    uint32_t m_format;
    std::vector<uint8_t> m_block;
    ULONG m_refs = 1;
};

std::vector<uint8_t> DropList(const std::vector<std::string> &paths);
// Item lists: a file-system folder, and the recycle bin's root item.
std::vector<uint8_t> FolderIdList(const std::string &path);
std::vector<uint8_t> RecycleBinIdList();
// A "Shell IDList Array" block: the desktop as parent and the given items.
std::vector<uint8_t> IdListArray(const std::vector<std::vector<uint8_t>> &items);

// A menu that keeps what was inserted.
class RecordingMenu final : public IMenuSink {
public:
    struct Item {
        uint32_t position;
        uint32_t commandId;
        std::string text;
        int iconEdge = 0;
        std::vector<uint32_t> pixels;
    };
    explicit RecordingMenu(int edge = 16) : m_edge(edge) {}
    bool InsertItem(uint32_t position, uint32_t commandId, const char *text, const MenuBitmap *bitmap) override;
    int SmallIconEdge() const override { return m_edge; }
    std::vector<Item> items;

private:
    int m_edge;
};

// What a menu is opened on.
struct Target {
    std::vector<uint8_t> folder; // item list of a background menu (empty otherwise)
    IDataObject *data = nullptr; // owned reference, or null for a background
    std::string classKey;        // where the handler is registered for it
};
Target FilesTarget(const std::vector<std::string> &paths);
Target BackgroundTarget(const std::string &folder);
Target RecycleBinTarget(bool background);
void ReleaseTarget(Target *target);

// Creates the handler of clsid, initialises it with the target and asks it
// for its items (first command id 1). *menuOut holds a reference when the
// handler was created; *initHr and the result tell how far it got.
HRESULT OpenMenu(const Server &server, const GUID &clsid, const Target &target, IMenuSink *sink, uint32_t flags,
                 IContextMenu **menuOut, HRESULT *initHr);
constexpr uint32_t kFirstCommandId = 1;
// The canonical verb of the item at offset ("recover", "shred"), or empty.
std::string VerbOf(IContextMenu *menu, uint32_t offset);

std::string Hex(HRESULT hr);

} // namespace nembra::host
