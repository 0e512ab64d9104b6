// Switches of Veskar: messages for a running instance or start-up requests.
#include "MFun.h"

#include <QCoreApplication>
#include <QDir>

#include "MMsg.h"
#include "MMsgSender.h"
#include "StartupOption.h"

StartupOption &StartupOption::instance()
{
    static StartupOption option;
    return option;
}

bool MFun::HasSwitch(const QString &name) { return HasSwitch(QCoreApplication::arguments(), name); }

bool MFun::HasSwitch(const QStringList &arguments, const QString &name)
{
    for (const QString &arg : arguments) {
        if (arg.size() != name.size() + 1 || (arg[0] != '-' && arg[0] != '/'))
            continue;
        if (arg.mid(1).compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool MFun::ParseCommandLine(bool isServer) { return ParseCommandLine(QCoreApplication::arguments(), isServer); }

namespace {
struct SwitchEntry {
    explicit SwitchEntry(const char *n) : name(n) {}
    const char *name;
    bool found = false;
    QString value;
};
} // namespace

bool MFun::ParseCommandLine(const QStringList &arguments, bool isServer)
{
    enum { Exit, ExpertMode, ShowFeedback, Scan, Shred, Crash, ExitUi, Count };
    SwitchEntry table[Count] = {SwitchEntry("exit"),  SwitchEntry("expert_mode"), SwitchEntry("show_feedback"),
                                SwitchEntry("scan"),  SwitchEntry("shred"),       SwitchEntry("crash"),
                                SwitchEntry("exit_ui")};
    for (const QString &arg : arguments) {
        if (arg.isEmpty() || (arg[0] != '-' && arg[0] != '/'))
            continue;
        const QString rest = arg.mid(1);
        if (rest.isEmpty())
            continue;
        for (SwitchEntry &entry : table) {
            if (entry.found)
                continue;
            const QString name = QString::fromLatin1(entry.name);
            if (!rest.startsWith(name, Qt::CaseInsensitive))
                continue;
            if (rest.size() == name.size()) {
                entry.found = true;
                entry.value.clear();
            } else if (rest[name.size()] == ':') {
                entry.found = true;
                entry.value = rest.mid(name.size() + 1);
            }
        }
    }

    // The updater's exit requests go to every instance of the installation
    // this process may reach (a root one of any desktop user), never to the
    // channel this process serves itself.
    if (table[ExitUi].found) {
        MMsgSender::SendMsgToEveryInstance(MMsgExitUI(), isServer);
        return true;
    }
    if (table[Exit].found) {
        MMsgSender::SendMsgToEveryInstance(MMsgExit(), isServer);
        return true;
    }
    StartupOption &option = StartupOption::instance();
    if (table[ShowFeedback].found)
        option.set(2);
    if (table[ExpertMode].found)
        option.set(1);
    if (table[Scan].found) {
        // The running instance reads the target with this platform's separators
        // (on Windows '/' becomes '\'; here the native separator is '/').
        if (!isServer && MMsgSender::SendMsg(
                                MMsgScanTarget(mmsg::kScanTarget, QDir::toNativeSeparators(table[Scan].value))))
            return true;
        option.set(4, table[Scan].value);
    }
    if (table[Shred].found) {
        if (!isServer && MMsgSender::SendMsg(MMsgScanTarget(mmsg::kShredTarget, table[Shred].value)))
            return true;
        option.set(6, table[Shred].value);
    }
    if (table[Crash].found)
        option.set(5);
    return false;
}
