// nembra-launch: what the file managers' actions run.
//
//   nembra-launch recover|shred [--background FOLDER] [PATH...]
//
// The selection (or, without one, the folder whose background was clicked)
// goes to the context-menu handler registered for it, exactly as a file
// manager with in-process extensions would drive it: the handler decides
// whether the item applies and starts Veskar itself. Exit code 0 when the item
// ran, 3 when the handler does not offer it for this selection, 2 on errors.
#include "NembraHost.h"
#include "NembraSystem.h"

#include <cstdio>
#include <cstring>

using namespace nembra::host;

namespace {

bool isTrash(const std::string &arg) { return arg.rfind("trash:", 0) == 0; }

int fail(const std::string &why)
{
    std::fprintf(stderr, "nembra-launch: %s\n", why.c_str());
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2 || (std::strcmp(argv[1], "recover") != 0 && std::strcmp(argv[1], "shred") != 0))
        return fail("usage: nembra-launch recover|shred [--background FOLDER] [PATH...]");
    const std::string verb = argv[1];
    std::string background;
    std::vector<std::string> paths;
    bool trash = false;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--background" && i + 1 < argc) {
            background = argv[++i];
            continue;
        }
        if (arg.empty())
            continue;
        if (isTrash(arg))
            trash = true;
        else
            paths.push_back(arg);
    }
    Target target;
    if (trash)
        target = RecycleBinTarget(paths.empty() && isTrash(background));
    else if (!paths.empty())
        target = FilesTarget(paths);
    else if (isTrash(background))
        target = RecycleBinTarget(true);
    else if (!background.empty())
        target = BackgroundTarget(background);
    else
        return fail("nothing selected");

    const std::string fmreg = nembra::FolderOf(nembra::ProgramPath()) + "/fmreg";
    GUID clsid{};
    std::string why;
    const std::string library = ResolveHandlerLibrary(fmreg, target.classKey, &clsid, &why);
    Server server;
    if (library.empty() || !LoadServer(library, &server, &why)) {
        ReleaseTarget(&target);
        return fail(why);
    }
    RecordingMenu menu(16);
    IContextMenu *handler = nullptr;
    HRESULT initHr = E_UNEXPECTED;
    const HRESULT hr = OpenMenu(server, clsid, target, &menu, CMF_NORMAL, &handler, &initHr);
    int result = 3;
    if (Succeeded(hr)) {
        for (const RecordingMenu::Item &item : menu.items) {
            const uint32_t offset = item.commandId - kFirstCommandId;
            if (VerbOf(handler, offset) != verb)
                continue;
            CMINVOKECOMMANDINFO info{sizeof(CMINVOKECOMMANDINFO), 0, nullptr, MakeIntVerb(static_cast<uint16_t>(offset)),
                                     nullptr, nullptr, 1};
            result = Succeeded(handler->InvokeCommand(&info)) ? 0 : 2;
            break;
        }
    }
    if (handler)
        handler->Release();
    ReleaseTarget(&target);
    return result;
}
