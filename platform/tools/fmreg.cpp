// fmreg: the registry from the command line, for programs and libraries that
// do not link the registry layer (the file-manager extension builds without
// Qt, also as a 32-bit library). Arguments only, never a shell:
//
//   fmreg [--hive HKCR|HKCU|HKLM] [--view32] STEP...
//     delete KEY            removes the key with everything below it (no error when missing)
//     create KEY            creates the key
//     set KEY NAME VALUE    writes a text value ("" is the default value)
//     get KEY NAME          prints a text value; exit code 1 when it is missing
//
// Steps run in order and stop at the first failure (exit code 1; a write
// this user may not make says "access denied"). The hive
// files are the registry layer's: the machine's and the desktop user's
// (FM_REGISTRY_ROOT for tests).
#include "registry/Registry.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

namespace reg = fmplat::reg;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    reg::Hive hive = reg::Hive::ClassesRoot;
    reg::View view = reg::View::Default;
    int i = 0;
    for (; i < args.size(); ++i) {
        if (args[i] == "--view32") {
            view = reg::View::Reg32;
        } else if (args[i] == "--hive" && i + 1 < args.size()) {
            const QString name = args[++i].toUpper();
            if (name == "HKCR")
                hive = reg::Hive::ClassesRoot;
            else if (name == "HKCU")
                hive = reg::Hive::CurrentUser;
            else if (name == "HKLM")
                hive = reg::Hive::LocalMachine;
            else {
                std::fprintf(stderr, "fmreg: unknown hive %s\n", qPrintable(name));
                return 2;
            }
        } else {
            break;
        }
    }
    QTextStream out(stdout);
    while (i < args.size()) {
        const QString step = args[i];
        const int need = step == "delete" || step == "create" ? 1 : step == "get" ? 2 : step == "set" ? 3 : -1;
        if (need < 0 || i + need >= args.size()) {
            std::fprintf(stderr, "fmreg: bad step %s\n", qPrintable(step));
            return 2;
        }
        const QString key = args[i + 1];
        bool ok = true;
        if (step == "delete") {
            reg::DeleteTree(hive, key, view);
        } else if (step == "create") {
            ok = reg::CreateKey(hive, key, view);
        } else if (step == "set") {
            ok = reg::SetString(hive, key, args[i + 2], args[i + 3], view);
        } else {
            QString value;
            ok = reg::GetString(hive, key, args[i + 2], &value, view);
            if (ok)
                out << value << '\n';
        }
        if (!ok) {
            std::fprintf(stderr, "fmreg: %s %s failed%s\n", qPrintable(step), qPrintable(key),
                         step != "get" && reg::LastWriteDenied() ? ": access denied" : "");
            return 1;
        }
        i += need + 1;
    }
    return 0;
}
