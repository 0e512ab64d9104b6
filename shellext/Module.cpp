// The in-process server around the context-menu handler: the module's lock
// count, the class factory, the five entry points and the registration of the
// handler into the registry and into the file managers' action folders.
#include "NembraSystem.h"
#include "ShellExt.h"
#include "system/TestSetting.h"

#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <new>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#define NEMBRA_EXPORT extern "C" __attribute__((visibility("default")))

namespace nembra {
namespace {

std::atomic<int32_t> g_moduleLocks{0};
std::mutex g_factoryLock;
bool g_perUser = false;

class ClassFactory final : public IClassFactory {
public:
    HRESULT QueryInterface(const GUID &iid, void **out) override
    {
        if (!out)
            return E_POINTER;
        if (iid == IID_IUnknown || iid == IID_IClassFactory) {
            *out = static_cast<IClassFactory *>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    // The factory lives as long as the module and holds no lock on it.
    ULONG AddRef() override { return ++m_refs; }
    ULONG Release() override { return --m_refs; }
    HRESULT CreateInstance(IUnknown *outer, const GUID &iid, void **out) override
    {
        return CreateShellExt(outer, iid, out);
    }
    HRESULT LockServer(int lock) override
    {
        if (lock)
            ModuleLock();
        else
            ModuleUnlock();
        return S_OK;
    }

private:
    std::atomic<ULONG> m_refs{1};
};

ClassFactory *g_factory = nullptr;

// The cached factory goes with the module.
__attribute__((destructor)) void releaseFactory()
{
    delete g_factory;
    g_factory = nullptr;
}

const std::string kClsid = FormatGuid(CLSID_KrintoShellExt);
const std::string kLibId = FormatGuid(LIBID_NembraLib);
const std::string kIid = FormatGuid(IID_IKrintoShellExt);
constexpr const char *kHandlerName = "KrintoShellExtINTL";

#ifdef NEMBRA_CHINESE_ONLY
constexpr bool kView32 = true;
constexpr const char *kTypeLibPlatform = "linux32";
#else
constexpr bool kView32 = false;
constexpr const char *kTypeLibPlatform = "linux64";
#endif

// The class keys whose menus get the handler; their parents are never removed.
const char *const kHandlerKeys[] = {
    "Drive\\shellex\\ContextMenuHandlers\\",
    "Folder\\shellex\\ContextMenuHandlers\\",
    "Directory\\shellex\\ContextMenuHandlers\\",
    "Directory\\Background\\shellex\\ContextMenuHandlers\\",
    "*\\ShellEx\\ContextMenuHandlers\\",
};

// Registry steps run by the platform's registry tool beside the library, each
// as its own arguments: "delete KEY", "create KEY", "set KEY NAME VALUE".
HRESULT runRegistry(const std::vector<std::string> &steps)
{
    const std::string tool = FolderOf(ModulePath()) + "/fmreg";
    if (!IsTrustedProgram(tool))
        return SELFREG_E_CLASS;
    std::vector<std::string> argv{tool, "--hive", g_perUser ? "HKCU" : "HKCR"};
    if (kView32)
        argv.push_back("--view32");
    argv.insert(argv.end(), steps.begin(), steps.end());
    return RunAndWait(argv) == 0 ? S_OK : SELFREG_E_CLASS;
}

std::string classes(const std::string &key) { return g_perUser ? "Software\\Classes\\" + key : key; }

std::vector<std::string> registrationSteps(bool install)
{
    const std::string module = ModulePath();
    const std::string clsidKey = classes("CLSID\\" + kClsid);
    std::vector<std::string> s;
    // The class key is replaced whole; the "CLSID" parent stays.
    s.insert(s.end(), {"delete", clsidKey});
    for (const char *parent : kHandlerKeys)
        s.insert(s.end(), {"delete", classes(std::string(parent) + kHandlerName)});
    s.insert(s.end(), {"delete", classes("TypeLib\\" + kLibId), "delete", classes("Interface\\" + kIid)});
    if (!install)
        return s;
    s.insert(s.end(), {"set", clsidKey, "", "KrintoShellExtINTL class"});
    s.insert(s.end(), {"create", clsidKey + "\\Programmable"});
    s.insert(s.end(), {"set", clsidKey + "\\InprocServer32", "", module});
    s.insert(s.end(), {"set", clsidKey + "\\InprocServer32", "ThreadingModel", "Apartment"});
    s.insert(s.end(), {"set", clsidKey + "\\TypeLib", "", kLibId});
    s.insert(s.end(), {"set", clsidKey + "\\Version", "", "1.0"});
    for (const char *parent : kHandlerKeys)
        s.insert(s.end(), {"set", classes(std::string(parent) + kHandlerName), "", kClsid});
    // The type library and its one interface.
    const std::string lib = classes("TypeLib\\" + kLibId + "\\1.0");
    s.insert(s.end(), {"set", lib, "", "NembraLib"});
    s.insert(s.end(), {"set", lib + "\\0\\" + kTypeLibPlatform, "", module});
    s.insert(s.end(), {"set", lib + "\\FLAGS", "", "0"});
    const std::string iface = classes("Interface\\" + kIid);
    s.insert(s.end(), {"set", iface, "", "IKrintoShellExt"});
    s.insert(s.end(), {"set", iface + "\\TypeLib", "", kLibId});
    s.insert(s.end(), {"set", iface + "\\TypeLib", "Version", "1.0"});
    return s;
}

// --- File-manager actions -----------------------------------------------------

// One row per menu item the file managers show; the launcher beside the
// library asks the handler whether the item applies and runs it.
struct DesktopAction {
    const char *verb;
    const char *group;
    const char *english;
    const char *chinese;
    const char *japanese;
    const char *nemoSelection;
};
const DesktopAction kActions[] = {
    {"recover", "fennmarkRecover", "Recover deleted files", "恢复误删文件", "削除されたファイルを復元", "any"},
    {"shred", "fennmarkShred", "Shred Files", "文件粉碎", "ファイルをシュレッドする", "notnone"},
};

// Where the file managers look: the folder a test build names, else the
// user's data folder in per-user mode and the machine's local data folder
// otherwise.
std::string dataFolder()
{
    if (const char *injected = fmplat::TestSettingValueOf(fmplat::TestSetting::ShellDataDir); injected && *injected)
        return injected;
    if (!g_perUser)
        return "/usr/local/share";
    if (const char *xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return xdg;
    const char *home = std::getenv("HOME");
    return std::string(home ? home : "") + "/.local/share";
}

std::string serviceMenuPath() { return dataFolder() + "/kio/servicemenus/fennmark-nembra.desktop"; }
std::string nemoActionPath(const DesktopAction &a) { return dataFolder() + "/nemo/actions/fennmark-nembra-" + a.verb + ".nemo_action"; }

// One argument of an Exec line: quoted, with '"', '`', '$' and '\' escaped
// inside the quotes, then '\' doubled for the file's string escape and '%'
// doubled for the field codes.
std::string execArgument(const std::string &arg)
{
    std::string quoted = "\"";
    for (char c : arg) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    quoted += '"';
    std::string out;
    for (char c : quoted) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '%')
            out += "%%";
        else
            out += c;
    }
    return out;
}

bool makeFolders(const std::string &file)
{
    std::string folder = FolderOf(file);
    for (size_t pos = 1; pos <= folder.size(); ++pos) {
        if (pos == folder.size() || folder[pos] == '/') {
            const std::string part = folder.substr(0, pos);
            if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST)
                return false;
        }
    }
    return true;
}

bool writeFile(const std::string &path, const std::string &text, mode_t mode = 0644)
{
    if (!makeFolders(path))
        return false;
    const std::string temp = path + ".tmp";
    FILE *f = std::fopen(temp.c_str(), "w");
    if (!f)
        return false;
    const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    if (std::fclose(f) != 0 || !ok || ::chmod(temp.c_str(), mode) != 0 || ::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

std::string localisedNames(const char *key, const DesktopAction &a)
{
    return std::string(key) + "=" + a.english + "\n" + key + "[zh_CN]=" + a.chinese + "\n" + key + "[zh]=" +
           a.chinese + "\n" + key + "[ja]=" + a.japanese + "\n";
}

bool writeDesktopActions()
{
    const std::string launcher = execArgument(FolderOf(ModulePath()) + "/nembra-launch");
    std::string menu = "[Desktop Entry]\nType=Service\nX-KDE-ServiceTypes=KonqPopupMenu/Plugin\n"
                       "MimeType=all/all;inode/directory;\nActions=";
    for (const DesktopAction &a : kActions)
        menu += std::string(a.group) + ";";
    menu += "\n";
    for (const DesktopAction &a : kActions) {
        menu += std::string("\n[Desktop Action ") + a.group + "]\n" + localisedNames("Name", a) +
                "Icon=drive-harddisk\nExec=" + launcher + " " + a.verb + " %F\n";
        std::string nemo = "[Nemo Action]\n" + localisedNames("Name", a) + localisedNames("Comment", a) +
                           "Exec=" + launcher + " " + a.verb + " --background %P %F\n" +
                           "Icon-Name=drive-harddisk\nSelection=" + a.nemoSelection + "\nExtensions=any;\n";
        if (!writeFile(nemoActionPath(a), nemo))
            return false;
    }
    // KDE runs a service menu from a user's folder only when it is executable.
    return writeFile(serviceMenuPath(), menu, 0755);
}

void removeDesktopActions()
{
    ::unlink(serviceMenuPath().c_str());
    for (const DesktopAction &a : kActions)
        ::unlink(nemoActionPath(a).c_str());
}

} // namespace

void ModuleLock() { ++g_moduleLocks; }
void ModuleUnlock() { --g_moduleLocks; }

} // namespace nembra

using namespace nembra;

NEMBRA_EXPORT HRESULT DllCanUnloadNow() { return g_moduleLocks.load() == 0 ? S_OK : S_FALSE; }

NEMBRA_EXPORT HRESULT DllGetClassObject(const GUID *clsid, const GUID *iid, void **out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (!clsid || !iid)
        return E_INVALIDARG;
    if (*clsid != CLSID_KrintoShellExt)
        return CLASS_E_CLASSNOTAVAILABLE;
    {
        std::lock_guard<std::mutex> guard(g_factoryLock);
        if (!g_factory)
            g_factory = new (std::nothrow) ClassFactory();
        if (!g_factory)
            return E_OUTOFMEMORY;
    }
    return g_factory->QueryInterface(*iid, out);
}

NEMBRA_EXPORT HRESULT DllRegisterServer()
{
    const HRESULT hr = runRegistry(registrationSteps(true));
    if (!Succeeded(hr))
        return hr;
    return writeDesktopActions() ? S_OK : SELFREG_E_CLASS;
}

NEMBRA_EXPORT HRESULT DllUnregisterServer()
{
    removeDesktopActions();
    return runRegistry(registrationSteps(false));
}

NEMBRA_EXPORT HRESULT DllInstall(int install, const char *commandLine)
{
    if (commandLine && strcasecmp(commandLine, "user") == 0)
        g_perUser = true;
    if (!install)
        return DllUnregisterServer();
    const HRESULT hr = DllRegisterServer();
    if (!Succeeded(hr))
        DllUnregisterServer();
    return hr;
}
