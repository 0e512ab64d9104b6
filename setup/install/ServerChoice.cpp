/*
 * Picks one server group for the run and puts its hosts into the report and configuration
 * addresses. A remembered index wins; the race runs only when none can be loaded.
 */
#include "ServerChoice.h"

#include <QDir>

namespace setup {

using upwell::check::ServerSelector;

QList<upwell::check::ServerGroup> &SetupServerGroups()
{
    static QList<upwell::check::ServerGroup> groups = upwell::check::DefaultServerGroups();
    return groups;
}

ServerChoice ChooseRegionByPing(const QString &setupFolder, ServerSelector::Pinger pinger)
{
    // One copy serves both selectors and the lookup below, so the index always refers to the same
    // list.
    const QList<upwell::check::ServerGroup> groups = SetupServerGroups();
    ServerSelector remembered(QDir(setupFolder).filePath(QStringLiteral("fm_user_data.ini")), groups, pinger);
    ServerChoice choice;
    if (remembered.loadSaved()) {
        choice.index = remembered.selectedIndex();
    } else {
        // A selector without a settings file races and stores nothing.
        ServerSelector race(QString(), groups, pinger);
        race.select();
        choice.index = race.selectedIndex();
    }
    // value() gives a default-constructed group when the index is outside the list, where
    // operator[] would not be allowed.
    choice.group = groups.value(choice.index);
    return choice;
}

QString ReportUrlFor(const QString &reportUrl, const ServerChoice &choice)
{
    return upwell::check::SubstituteUrlHost(reportUrl, choice.group.collectorHost);
}

QString ConfigUrlFor(const QString &configUrl, const ServerChoice &choice)
{
    return upwell::check::SubstituteUrlHost(configUrl, choice.group.probeHost);
}

} // namespace setup
