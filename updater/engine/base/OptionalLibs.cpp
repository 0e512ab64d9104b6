/*
 * Loads two optional libraries at run time and calls into them through looked-up symbols.
 * StartCrashMonitor hands its library to a detached thread. The reporter goes through Load, which
 * gets the object and opens its channel, then ReportEventText, then Unload; g_reporterLock covers
 * all three and the pointers they share.
 */
#include "OptionalLibs.h"

#include "com/Com.h"
#include "Log.h"
#include "State.h"
#include "system/TrustedFile.h"

#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>
#include <mutex>
#include <thread>

namespace upwell {
namespace {

// The reporter object as the library hands it out: the base interface's
// three slots, then open, report, two slots upwell does not call, close.
class IRokReporter {
public:
    // The order of these declarations fixes the slots in the virtual table. It has to match the
    // library, so nothing may be moved, inserted or dropped, including the two reserved entries.
    virtual fmcom::HRESULT QueryInterface(const fmcom::GUID &iid, void **out) = 0;
    virtual fmcom::ULONG AddRef() = 0;
    virtual fmcom::ULONG Release() = 0;
    virtual int Open(const char16_t *channel, int a, int b, int c) = 0;
    virtual int Report(int kind, int bytes, const char16_t *text) = 0;
    virtual int Reserved1() = 0;
    virtual int Reserved2() = 0;
    virtual int Close() = 0;

protected:
    // Not virtual, as a virtual destructor would take up table slots of its own; protected, so
    // outside code cannot delete the object instead of calling Release.
    ~IRokReporter() = default;
};

using GetClassObject = fmcom::HRESULT (*)(const fmcom::GUID &, const fmcom::GUID &, void **);
using OpenDumpMonitor = int (*)(int, const char16_t *, int, int);

std::mutex g_reporterLock;
void *g_reporterLib = nullptr;
IRokReporter *g_reporter = nullptr;
bool g_ready = false;

} // namespace

void *LoadTrustedLibrary(const QString &path)
{
    QString resolved;
    if (!QFileInfo(path).isFile() || !fmplat::IsTrustedFile(path, &resolved))
        return nullptr;
    // Opens the resolved path that was checked, not the one passed in. RTLD_NOW makes unresolved
    // functions fail here rather than at a later call.
    return ::dlopen(QFile::encodeName(resolved).constData(), RTLD_NOW | RTLD_LOCAL);
}

int StartCrashMonitor(const QString &libraryPath)
{
    if (libraryPath.isEmpty() || !QFileInfo(libraryPath).isFile())
        return -1;
    void *lib = LoadTrustedLibrary(libraryPath);
    if (!lib) {
        LogPrintf("StartCrashMonitor untrusted or unloadable:%s", qUtf8Printable(libraryPath));
        return -1;
    }
    // The handle is not closed, so the code stays mapped for the detached thread. The caller gets
    // 0 even if the symbol turns out to be absent.
    std::thread([lib] {
        auto open = reinterpret_cast<OpenDumpMonitor>(::dlsym(lib, "TrevOpenDumpMonitorEx2"));
        if (open)
            open(1, u"00000000000000000000000000000000", 0x12000, 300);
    }).detach();
    return 0;
}

namespace KEventReporter {

int Load()
{
    std::lock_guard lk(g_reporterLock);
    if (g_ready)
        return 0;
    // After a failed Open the object is kept, so a later Load retries just the channel.
    if (!g_reporter) {
        void *lib = LoadTrustedLibrary(State().GetAppDir() + QStringLiteral("librokevent.so"));
        if (!lib)
            return -1;
        auto get = reinterpret_cast<GetClassObject>(::dlsym(lib, "DllGetClassObject"));
        fmcom::GUID clsid{}, iid{};
        fmcom::ParseGuid("{83FFE399-92E6-4200-8FA0-69A6177B2824}", &iid);
        void *object = nullptr;
        if (!get || !fmcom::Succeeded(get(clsid, iid, &object)) || !object) {
            ::dlclose(lib);
            return -1;
        }
        g_reporterLib = lib;
        g_reporter = static_cast<IRokReporter *>(object);
        g_reporter->AddRef();
    }
    if (g_reporter->Open(u"Sarnic", 1, 8, 0) != 1)
        return -2;
    g_ready = true;
    return 0;
}

int Unload()
{
    std::lock_guard lk(g_reporterLock);
    if (g_reporter) {
        g_reporter->Close();
        g_reporter->Release();
    }
    // The library stays mapped: a reporter thread of its own may still run.
    g_reporter = nullptr;
    g_reporterLib = nullptr;
    g_ready = false;
    return 0;
}

} // namespace KEventReporter

int ReportEventText(const QString &text)
{
    std::lock_guard lk(g_reporterLock);
    if (!g_reporter)
        return -1;
    // The size is in bytes and includes the two-byte terminator: three UTF-16 units give 8.
    return g_reporter->Report(2, int(text.size()) * 2 + 2, reinterpret_cast<const char16_t *>(text.utf16()));
}

} // namespace upwell
