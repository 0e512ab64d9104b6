/*
 * Implements the menu handler that offers to recover or shred what was clicked and starts Veskar
 * for the chosen item. Initialize turns the clicked folder or selection into a target kind, a path
 * and a joined list; QueryContextMenu decides from these which items to insert and remembers their
 * offsets; InvokeCommand and GetCommandString match a command against those offsets. Settings,
 * language and icon are cached for the whole process under one non-recursive lock, so code that
 * holds it must not call another function that takes it. CreateShellExt is the way in from the
 * server module.
 */
#include "ShellExt.h"

#include "NembraSystem.h"
#include "system/TestSetting.h"
#include "NembraIcon.inc"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <thread>

#include <stb/stb_image.h>
#include <stb/stb_image_resize.h>

namespace nembra {
namespace {

// The only id loadPngPixels accepts; it is also part of the icon cache's key.
constexpr int kIconResource = 120;

// Process-wide values, each filled on first use under one lock.
std::mutex g_lock;
// Empty until SettingsIniPath first fills it.
std::string g_settingsPath;
// -1 until MenuLanguage has decided, then 0 for Chinese, 1 for English or 2 for Japanese.
[[maybe_unused]] int g_language = -1;
// -1 until read, then 0 or 1. A changed setting is therefore noticed only by a new process.
int g_shredSwitch = -1;
// Holds a single icon; asking for another edge length replaces it.
struct IconCache {
    int id = 0;
    int edge = 0;
    std::vector<uint32_t> pixels;
} g_icon;

struct ItemTexts {
    const char *english;
    const char *chinese;
    const char *japanese;
};
const ItemTexts kRecoverFiles{"Recover deleted files", "恢复误删文件", "削除されたファイルを復元"};
const ItemTexts kRecoverDocuments{"Recover deleted documents", "恢复误删文档", "削除されたドキュメントを復元"};
const ItemTexts kRecoverEmptied{"Recover emptied files", "恢复清空的文件", "削除済みファイルを復元"};
const ItemTexts kRecoverWeChat{"Recover WeChat files", "恢复微信文件", "WeChatファイルを復元"};
const ItemTexts kRecoverQQ{"Recover QQ files", "恢复QQ文件", "QQファイルを復元"};
const ItemTexts kShredRecycleBin{"Permanently shred files in the Recycle Bin", "彻底粉碎文件",
                                 "ゴミ箱のファイルを完全にシュレッドする"};
const ItemTexts kShredFiles{"Shred Files", "文件粉碎", "ファイルをシュレッドする"};

const char *pick(const ItemTexts &t, int language)
{
    // Every number other than 1 and 2 selects the Chinese text.
    return language == 1 ? t.english : language == 2 ? t.japanese : t.chinese;
}

bool endsWithNoCase(const std::string &s, const char *suffix)
{
    // Only s is lowered, so the suffix must be passed in lower case.
    const size_t n = std::strlen(suffix);
    if (s.size() < n)
        return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - n + i])) != suffix[i])
            return false;
    return true;
}

// The shred switch, read once per process: on only for the stored form of the
// enabling value.
bool shredSwitchOn()
{
    std::lock_guard<std::mutex> guard(g_lock);
    if (g_shredSwitch < 0)
        g_shredSwitch = ReadProfileString(SettingsIniPath(), "General", "enable_file_shred", "", 64) == "37EDSTRING";
    return g_shredSwitch == 1;
}

// The language from the locale the user runs with: Chinese and Japanese by
// their language part, everything else English.
[[maybe_unused]] int systemLanguage()
{
    // The first variable that is set and not empty decides alone: LC_ALL "de_DE.UTF-8" gives
    // English even when LANG is "ja_JP.UTF-8".
    const char *names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    for (const char *name : names) {
        const char *value = std::getenv(name);
        if (!value || !*value)
            continue;
        const std::string v = value;
        if (v.rfind("zh", 0) == 0)
            return 0;
        if (v.rfind("ja", 0) == 0)
            return 2;
        return 1;
    }
    return 1;
}

// Decodes the embedded PNG and scales it to edge x edge (only the width is
// compared) into premultiplied ARGB32 rows.
bool loadPngPixels(int id, int edge, std::vector<uint32_t> *out)
{
    if (id != kIconResource)
        return false;
    int w = 0, h = 0, channels = 0;
    // The final 4 forces four channels per pixel, whatever the PNG stores, so the index arithmetic
    // below holds.
    unsigned char *rgba = stbi_load_from_memory(kNembraIconPng, static_cast<int>(sizeof kNembraIconPng), &w, &h,
                                                &channels, 4);
    if (!rgba)
        return false;
    std::vector<unsigned char> scaled;
    const unsigned char *src = rgba;
    if (w != edge) {
        scaled.resize(static_cast<size_t>(edge) * edge * 4);
        // Strides of 0 mean tightly packed rows. Naming channel 3 as alpha makes the filter weight
        // colours by opacity, which keeps the colour of transparent pixels from bleeding into the
        // edges.
        if (!stbir_resize_uint8_generic(rgba, w, h, 0, scaled.data(), edge, edge, 0, 4, 3, 0, STBIR_EDGE_CLAMP,
                                        STBIR_FILTER_CATMULLROM, STBIR_COLORSPACE_LINEAR, nullptr)) {
            stbi_image_free(rgba);
            return false;
        }
        src = scaled.data();
    } else if (h != edge) {
        // Without scaling the source must already be square: the loop below reads edge x edge
        // pixels and would run past a shorter image.
        stbi_image_free(rgba);
        return false;
    }
    out->resize(static_cast<size_t>(edge) * edge);
    for (size_t i = 0; i < out->size(); ++i) {
        const unsigned a = src[i * 4 + 3];
        // Each colour is scaled by its alpha and rounded down: 200 at alpha 128 becomes 200 * 128
        // / 255 = 100.
        const unsigned r = src[i * 4] * a / 255, g = src[i * 4 + 1] * a / 255, b = src[i * 4 + 2] * a / 255;
        (*out)[i] = (a << 24) | (r << 16) | (g << 8) | b;
    }
    stbi_image_free(rgba);
    return true;
}

// The menu icon for this edge: from the cache, else decoded on a short worker
// thread that this thread waits for.
bool loadMenuBitmap(int id, int edge, std::vector<uint32_t> *out)
{
    // The lock stays held while the worker decodes, so loadPngPixels must never take g_lock; this
    // thread would wait for it forever.
    std::lock_guard<std::mutex> guard(g_lock);
    if (g_icon.id == id && g_icon.edge == edge && !g_icon.pixels.empty()) {
        *out = g_icon.pixels;
        return true;
    }
    // The old entry is dropped before decoding, so a failed attempt leaves an empty cache and the
    // next call tries again.
    g_icon = IconCache();
    bool ok = false;
    try {
        // The worker writes to ok and out by reference, so it must be joined before either is read
        // or this frame ends.
        std::thread worker([&] { ok = loadPngPixels(id, edge, out); });
        worker.join();
    } catch (...) {
        return false;
    }
    if (ok) {
        g_icon.id = id;
        g_icon.edge = edge;
        g_icon.pixels = *out;
    }
    return ok;
}

std::string pkexecProgram()
{
    const char *injected = fmplat::TestSettingValueOf(fmplat::TestSetting::Pkexec);
    return injected && *injected ? injected : "/usr/bin/pkexec";
}

// Starts Veskar of the library's folder elevated with one argument; false when
// Veskar is not there. Whether the start itself works is not looked at.
bool startVeskar(const std::string &argument)
{
    // Veskar is looked for beside the library, not beside the file manager that loaded it.
    const std::string veskar = FolderOf(ModulePath()) + "/Veskar";
    if (!IsRegularFile(veskar))
        return false;
    // The argument is passed as one vector element without a shell, so blanks and quotes in a path
    // need no escaping.
    StartDetached({pkexecProgram(), veskar, argument});
    return true;
}

// A selection whose list Veskar could not split back: '|' joins the paths, and
// a quote or a line break has no place in its list.
bool splittable(const std::string &name) { return name.find_first_of("|\"\n") == std::string::npos; }

// True when a "Shell IDList Array" block holds the recycle bin's root item.
bool idListArrayHoldsRecycleBin(const uint8_t *block, size_t size)
{
    if (size < 4)
        return false;
    uint32_t count = 0;
    std::memcpy(&count, block, 4);
    // The header is the count followed by count + 1 offsets: one item needs 4 + 2 * 4 = 12 bytes.
    // The 64-bit sum cannot wrap for a huge count.
    if (4 + (static_cast<uint64_t>(count) + 1) * 4 > size)
        return false;
    const uint8_t pattern[7] = {0x40, 0xF0, 0x5F, 0x64, 0x81, 0x50, 0x1B};
    // Offset 0 belongs to the parent folder, so the selected items start at 1.
    for (uint32_t i = 1; i <= count; ++i) {
        uint32_t offset = 0;
        std::memcpy(&offset, block + 4 + i * 4, 4);
        size_t pos = offset;
        while (pos + 2 <= size) {
            const uint16_t cb = ItemSize(block + pos);
            // A size below 2 ends the list. Stopping there also guarantees progress, since pos
            // grows by cb in each round.
            if (cb < 2 || pos + cb > size)
                break;
            const size_t dataSize = std::min<size_t>(cb - 2u, 260);
            const uint8_t *data = block + pos + 2;
            // The seven compared bytes lie at data[2] to data[8], hence the need for at least nine
            // bytes.
            if (dataSize > 8 && data[0] == kRootItem && std::memcmp(data + 2, pattern, 7) == 0)
                return true;
            pos += cb;
        }
    }
    return false;
}

// A reference-counted handler for one menu. The private destructor leaves deletion to Release, and
// each living object holds one module lock. Initialize must run before QueryContextMenu, and that
// before InvokeCommand, because each uses the fields the previous one set.
class ShellExt final : public IShellExtInit, public IContextMenu, public IDispatch {
public:
    ShellExt() { ModuleLock(); }

    // IUnknown, reached through any of the three bases.
    HRESULT QueryInterface(const GUID &iid, void **out) override
    {
        if (!out)
            return E_POINTER;
        // Each base has its own subobject, so the cast must match the requested interface.
        // IUnknown is answered with the same base each time, because COM compares that pointer to
        // tell objects apart.
        if (iid == IID_IUnknown || iid == IID_IShellExtInit)
            *out = static_cast<IShellExtInit *>(this);
        else if (iid == IID_IContextMenu)
            *out = static_cast<IContextMenu *>(this);
        else if (iid == IID_IDispatch || iid == IID_IKrintoShellExt)
            *out = static_cast<IDispatch *>(this);
        else {
            *out = nullptr;
            return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return ++m_refs; }
    ULONG Release() override
    {
        // The count is kept in a local because no member may be read after the delete.
        const ULONG left = --m_refs;
        if (left == 0)
            delete this;
        return left;
    }

    // IDispatch: the dual interface declares no methods.
    HRESULT GetTypeInfoCount(uint32_t *count) override
    {
        if (!count)
            return E_POINTER;
        *count = 0;
        return S_OK;
    }
    HRESULT GetTypeInfo(uint32_t, uint32_t, void **info) override
    {
        if (info)
            *info = nullptr;
        return E_NOTIMPL;
    }
    HRESULT GetIDsOfNames(const GUID &, const char **, uint32_t, uint32_t, int32_t *) override { return E_NOTIMPL; }
    HRESULT Invoke(int32_t, const GUID &, uint32_t, uint16_t, void *, void *, void *, uint32_t *) override
    {
        return E_NOTIMPL;
    }

    HRESULT Initialize(const ITEMIDLIST *folder, IDataObject *data, void *) override;
    HRESULT QueryContextMenu(IMenuSink *menu, uint32_t index, uint32_t firstId, uint32_t lastId,
                             uint32_t flags) override;
    HRESULT InvokeCommand(const CMINVOKECOMMANDINFO *info) override;
    HRESULT GetCommandString(uintptr_t command, uint32_t type, uint32_t *, char *name, uint32_t capacity) override;

private:
    ~ShellExt() { ModuleUnlock(); }
    HRESULT initializeBackground(const ITEMIDLIST *folder);
    void launchScan() const;

    // Starts at 1: the creator owns the first reference and has to release it.
    std::atomic<ULONG> m_refs{1};
    // The first selected name, or the folder whose background was clicked; empty for the recycle
    // bin.
    std::string m_path;
    TargetKind m_kind = KindFile;
    // All selected names joined by '|'; stays empty for a folder background and for the recycle
    // bin.
    std::string m_selectionList;
    bool m_selectionSplittable = true;
    uint32_t m_nameCount = 0;
    // Offset of the item from the menu's first command id, or -1 while it is not inserted; the
    // same holds for m_shredOffset.
    int32_t m_recoverOffset = -1;
    int32_t m_shredOffset = -1;
    std::vector<uint32_t> m_bitmap; // kept for the menu's life, freed with the handler
};

HRESULT ShellExt::initializeBackground(const ITEMIDLIST *folder)
{
    m_kind = KindFile;
    if (!folder)
        return E_INVALIDARG;
    // The last item of the folder's list describes it: the recycle bin's root
    // item, or a file-system folder with its path.
    const uint8_t *p = reinterpret_cast<const uint8_t *>(folder);
    const uint8_t *last = nullptr;
    // The walk is capped at 64 items, so a list without an end mark cannot keep it running.
    for (int guard = 0; guard < 64 && ItemSize(p) >= 2; ++guard) {
        last = p;
        p += ItemSize(p);
    }
    if (!last)
        return E_INVALIDARG;
    const uint16_t cb = ItemSize(last);
    const uint8_t *data = last + 2;
    // 20 bytes are two for the size, two before the GUID and 16 for the GUID itself.
    if (cb >= 2 + 18 && data[0] == kRootItem) {
        uint8_t bin[16];
        GuidBytes(CLSID_RecycleBin, bin);
        if (std::memcmp(data + 2, bin, 16) == 0) {
            m_kind = KindRecycleBin;
            return S_OK;
        }
        return E_INVALIDARG;
    }
    if (cb > 3 && data[0] == kFileSystemItem) {
        const char *text = reinterpret_cast<const char *>(data + 1);
        // cb counts the two size bytes and the type byte too, so an item of 10 bytes holds at most
        // 7 of text. strnlen stops at an earlier null but never reads past the item.
        const std::string path(text, strnlen(text, cb - 3u));
        m_kind = KindBackground;
        if (path.empty() || !IsDirectory(path))
            return E_INVALIDARG;
        m_path = path;
        return S_OK;
    }
    return E_INVALIDARG;
}

HRESULT ShellExt::Initialize(const ITEMIDLIST *folder, IDataObject *data, void *)
{
    // Nothing of an earlier selection may remain, since the names below are appended.
    m_path.clear();
    m_selectionList.clear();
    m_selectionSplittable = true;
    m_nameCount = 0;
    if (!data)
        return initializeBackground(folder);

    FORMATETC format{CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    STGMEDIUM medium{};
    if (!Succeeded(data->GetData(&format, &medium))) {
        // The recycle bin's root has no file path to put into a file list, so it is recognised by
        // its item id instead.
        FORMATETC ids{RegisterClipboardFormat("Shell IDList Array"), nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
        STGMEDIUM block{};
        if (!Succeeded(data->GetData(&ids, &block)))
            return E_INVALIDARG;
        const bool bin = idListArrayHoldsRecycleBin(static_cast<const uint8_t *>(block.global), block.size);
        // The block belongs to the medium, so it is released only after the scan.
        ReleaseStgMedium(&block);
        if (!bin)
            return E_INVALIDARG;
        m_kind = KindRecycleBin;
        return S_OK;
    }
    // Index 0xFFFFFFFF asks for the number of names; a null buffer, as used in the loop, asks for
    // a name's length.
    const uint32_t count = DragQueryFile(medium.global, medium.size, 0xFFFFFFFFu, nullptr, 0);
    bool any = false;
    for (uint32_t i = 0; i < count; ++i) {
        // Names are read whole: a cut name would name another file.
        const uint32_t length = DragQueryFile(medium.global, medium.size, i, nullptr, 0);
        if (length == 0)
            continue;
        // One extra character takes the terminating null, which the resize below removes again.
        std::string name(length + 1, '\0');
        if (DragQueryFile(medium.global, medium.size, i, name.data(), length + 1) != length)
            continue;
        name.resize(length);
        if (!any)
            m_path = name;
        else
            m_selectionList += '|';
        // "/a" and "/b" give m_path "/a", the list "/a|/b" and a count of 2. Skipped names leave
        // no separator behind.
        m_selectionList += name;
        m_selectionSplittable = m_selectionSplittable && splittable(name);
        ++m_nameCount;
        any = true;
    }
    ReleaseStgMedium(&medium);
    if (!any)
        return E_INVALIDARG;
    // Only the first name is classified; the recover item is not offered for several names, so the
    // others do not matter to it.
    m_kind = ClassifyTarget(m_path);
    return S_OK;
}

HRESULT ShellExt::QueryContextMenu(IMenuSink *menu, uint32_t index, uint32_t firstId, uint32_t, uint32_t flags)
{
    if (flags & CMF_DEFAULTONLY)
        return MakeSuccess(0);
    if (!menu)
        return E_INVALIDARG;
    // Counted by names, not by '|' in the list: a single folder named "a|b" is
    // still one target.
    const bool recover = m_kind != KindFile && m_nameCount <= 1;
    // The recycle bin has no list, so its kind admits it instead. The switch comes last, so the
    // settings are read only when all other conditions hold.
    const bool shred = m_kind != KindBackground && (!m_selectionList.empty() || m_kind == KindRecycleBin) &&
                       m_selectionSplittable && shredSwitchOn();
    if (!recover && !shred)
        return MakeSuccess(0);

    const int edge = std::clamp(menu->SmallIconEdge(), 16, 48);
    MenuBitmap bitmap{edge, nullptr};
    if (loadMenuBitmap(kIconResource, edge, &m_bitmap))
        bitmap.pixels = m_bitmap.data();
    // Cleared before inserting, so an item the menu refuses keeps -1 and matches no command.
    m_recoverOffset = -1;
    m_shredOffset = -1;
    const int language = MenuLanguage();
    const MenuBitmap *icon = bitmap.pixels ? &bitmap : nullptr;
    uint32_t n = 0;
    if (recover && menu->InsertItem(index, firstId, RecoverItemText(m_kind, language), icon)) {
        m_recoverOffset = 0;
        n = 1;
    }
    // The shred item moves up when recover is absent: with both the offsets are 0 and 1, with
    // shred alone it gets 0.
    if (shred && menu->InsertItem(index + n, firstId + n, ShredItemText(m_kind == KindRecycleBin, language), icon)) {
        m_shredOffset = static_cast<int32_t>(n);
        ++n;
    }
    return MakeSuccess(n);
}

void ShellExt::launchScan() const
{
    std::string argument;
    // The special places are passed as keywords, the folder kinds as their path. A plain file has
    // no scan and starts nothing.
    switch (m_kind) {
    case KindRecycleBin:
        argument = "-scan:$recyclebin";
        break;
    case KindWeChat:
        argument = "-scan:$wechat";
        break;
    case KindQQ:
        argument = "-scan:$qq";
        break;
    case KindFolder:
    case KindBackground:
    case KindDocuments:
    case KindDriveRoot:
        argument = "-scan:" + m_path;
        break;
    default:
        return;
    }
    startVeskar(argument);
}

HRESULT ShellExt::InvokeCommand(const CMINVOKECOMMANDINFO *info)
{
    if (!info || !IsIntVerb(info->verb))
        return E_INVALIDARG;
    // The verb is a number carried in a pointer. Masking to 16 bits gives 0 to 65535, so it can
    // never equal the -1 of an item that was not inserted.
    const int32_t offset = static_cast<int32_t>(reinterpret_cast<uintptr_t>(info->verb) & 0xFFFF);
    if (offset == m_recoverOffset) {
        launchScan();
        return S_OK;
    }
    if (offset == m_shredOffset) {
        // Both strings are empty only when no path is known; the recycle bin is then named by its
        // keyword.
        const std::string list = m_selectionList.empty() ? m_path : m_selectionList;
        std::string argument;
        if (!list.empty())
            argument = "-shred:" + list;
        else if (m_kind == KindRecycleBin)
            argument = "-shred:$recyclebin";
        else
            return E_INVALIDARG;
        return startVeskar(argument) ? S_OK : E_INVALIDARG;
    }
    return E_INVALIDARG;
}

HRESULT ShellExt::GetCommandString(uintptr_t command, uint32_t type, uint32_t *, char *name, uint32_t capacity)
{
    // No help text; the canonical verb lets a file manager's fixed action find
    // the item it stands for.
    if (type != GCS_VERBA || !name || capacity == 0)
        return S_OK;
    const int32_t offset = static_cast<int32_t>(command);
    const char *verb = offset == m_recoverOffset ? "recover" : offset == m_shredOffset ? "shred" : nullptr;
    if (!verb)
        return E_INVALIDARG;
    // A verb too long for the buffer is cut, and the result still ends in a null.
    std::snprintf(name, capacity, "%s", verb);
    return S_OK;
}

} // namespace

TargetKind ClassifyTarget(const std::string &path)
{
    // Anything that is not a directory is judged by the end of its name alone, in any letter case.
    if (!IsDirectory(path)) {
        if (endsWithNoCase(path, "wechat.exe"))
            return KindWeChat;
        if (endsWithNoCase(path, "qq.exe"))
            return KindQQ;
        return KindFile;
    }
    const std::string documents = DocumentsFolderPath();
    // Tested before the mount check, so a documents folder on its own mount is still
    // KindDocuments.
    if (!documents.empty() && SamePath(path, documents))
        return KindDocuments;
    if (IsMountRoot(path))
        return KindDriveRoot;
    return KindFolder;
}

std::string SettingsIniPath()
{
    // Called with g_lock held by the readers of the settings.
    if (g_settingsPath.empty())
        g_settingsPath = FolderOf(ModulePath()) + "/fm_user_data.ini";
    return g_settingsPath;
}

int MenuLanguage()
{
#ifdef NEMBRA_CHINESE_ONLY
    return 0; // the 32-bit build always speaks Chinese
#else
    // Takes g_lock itself, so a caller must not hold it. SettingsIniPath does not lock, which is
    // why it can be called from here.
    std::lock_guard<std::mutex> guard(g_lock);
    if (g_language >= 0)
        return g_language;
    const std::string id = ReadProfileString(SettingsIniPath(), "General", "LanguageID", "", 64);
    if (id == "36EDSTRING")
        g_language = 0;
    else if (id == "37EDSTRING")
        g_language = 1;
    else if (id == "34EDSTRING")
        g_language = 2;
    else
        g_language = systemLanguage();
    return g_language;
#endif
}

const char *RecoverItemText(int kind, int language)
{
    switch (kind) {
    case KindFolder:
    case KindBackground:
    case KindDriveRoot:
        return pick(kRecoverFiles, language);
    case KindDocuments:
        return pick(kRecoverDocuments, language);
    case KindRecycleBin:
        return pick(kRecoverEmptied, language);
    case KindWeChat:
        return pick(kRecoverWeChat, language);
    case KindQQ:
        return pick(kRecoverQQ, language);
    // KindFile ends here; QueryContextMenu never asks for its text, as it offers no recovery for
    // that kind.
    default:
        return "";
    }
}

const char *ShredItemText(bool recycleBin, int language)
{
    return pick(recycleBin ? kShredRecycleBin : kShredFiles, language);
}

HRESULT CreateShellExt(IUnknown *, const GUID &iid, void **out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    ShellExt *handler = new (std::nothrow) ShellExt();
    if (!handler)
        return E_OUTOFMEMORY;
    // On success the caller's reference is the second one, and Release gives up the creator's. On
    // an unknown interface that Release deletes the handler and *out stays null.
    const HRESULT hr = handler->QueryInterface(iid, out);
    handler->Release();
    return hr;
}

} // namespace nembra
