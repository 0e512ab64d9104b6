// A file manager's side of the context-menu extension for tests, without Qt
// so it also builds as a 32-bit program for the 32-bit library. One menu per
// run (the library's language and shred switch are per process):
//
//   nembra_test_host (--lib PATH | --registry FMREG) [--edge N] [--flags N]
//                    [--invoke-all] [--invoke-offset N] [--invoke-string]
//                    (--files PATH... | --background DIR | --trash | --trash-background | --nothing)
//
// Prints "load", "init", "query" with results, one "item OFFSET VERB EDGE TEXT"
// per inserted item and one "invoke OFFSET RESULT" per command run.
#include "NembraHost.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

using namespace nembra::host;

int main(int argc, char **argv)
{
    std::string lib, fmreg;
    int edge = 16;
    uint32_t flags = CMF_NORMAL;
    bool invokeAll = false, invokeString = false;
    int invokeOffset = -1;
    Target target;
    bool haveTarget = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--lib")
            lib = next();
        else if (a == "--registry")
            fmreg = next();
        else if (a == "--edge")
            edge = std::atoi(next().c_str());
        else if (a == "--flags")
            flags = static_cast<uint32_t>(std::atoi(next().c_str()));
        else if (a == "--invoke-all")
            invokeAll = true;
        else if (a == "--invoke-string")
            invokeString = true;
        else if (a == "--invoke-offset")
            invokeOffset = std::atoi(next().c_str());
        else if (a == "--background") {
            target = BackgroundTarget(next());
            haveTarget = true;
        } else if (a == "--trash" || a == "--trash-background") {
            target = RecycleBinTarget(a == "--trash-background");
            haveTarget = true;
        } else if (a == "--nothing") {
            target = FilesTarget({});
            haveTarget = true;
        } else if (a == "--files") {
            target = FilesTarget(std::vector<std::string>(argv + i + 1, argv + argc));
            haveTarget = true;
            break;
        }
    }
    if (!haveTarget) {
        std::fprintf(stderr, "no target\n");
        return 2;
    }
    GUID clsid = kHandlerClass;
    std::string why;
    if (!fmreg.empty())
        lib = ResolveHandlerLibrary(fmreg, target.classKey, &clsid, &why);
    Server server;
    if (lib.empty() || !LoadServer(lib, &server, &why)) {
        std::printf("load %s\n", why.c_str());
        return 1;
    }
    std::printf("load ok %s\n", lib.c_str());
    RecordingMenu menu(edge);
    IContextMenu *handler = nullptr;
    HRESULT initHr = E_UNEXPECTED;
    const HRESULT hr = OpenMenu(server, clsid, target, &menu, flags, &handler, &initHr);
    std::printf("init %s\n", Hex(initHr).c_str());
    if (Succeeded(initHr))
        std::printf("query %s\n", Hex(hr).c_str());
    for (const RecordingMenu::Item &item : menu.items) {
        const uint32_t offset = item.commandId - kFirstCommandId;
        std::printf("item %u %s %d %s\n", offset, VerbOf(handler, offset).c_str(), item.iconEdge, item.text.c_str());
    }
    auto invoke = [&](const char *verb, int offset) {
        CMINVOKECOMMANDINFO info{sizeof(CMINVOKECOMMANDINFO), 0, nullptr, verb, nullptr, nullptr, 1};
        std::printf("invoke %d %s\n", offset, Hex(handler->InvokeCommand(&info)).c_str());
    };
    if (handler) {
        if (invokeAll)
            for (const RecordingMenu::Item &item : menu.items)
                invoke(MakeIntVerb(static_cast<uint16_t>(item.commandId - kFirstCommandId)),
                       static_cast<int>(item.commandId - kFirstCommandId));
        if (invokeOffset >= 0)
            invoke(MakeIntVerb(static_cast<uint16_t>(invokeOffset)), invokeOffset);
        if (invokeString)
            invoke("recover", -1);
        handler->Release();
    }
    std::printf("unload %s\n", Hex(server.canUnloadNow()).c_str());
    ReleaseTarget(&target);
    std::fflush(stdout);
    return 0;
}
