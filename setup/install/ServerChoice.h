// setup's server group (the usage records' collector and the configuration
// service): the index remembered in "fm_user_data.ini" beside the running
// setup (the program folder when it runs as the uninstaller) when it names a
// group, else the latency race of upwell's selector (updater/engine/check).
// setup never stores the index beside itself: after a successful install the
// install flow writes it into the install folder (WriteServerIndex), so the
// installed programs start from setup's choice.
#pragma once

#include "ServerSelect.h"

#include <QList>
#include <QString>

namespace setup {

struct ServerChoice {
    int index = 0;
    upwell::check::ServerGroup group;
};

// The groups setup chooses from: upwell's (and Veskar's) own by default; a
// test build may put others in before the choice.
QList<upwell::check::ServerGroup> &SetupServerGroups();

// Chooses once; pinger as upwell's selector takes it (empty: the platform's echo).
ServerChoice ChooseRegionByPing(const QString &setupFolder, upwell::check::ServerSelector::Pinger pinger = {});

// The address with the group's host put in (upwell's SubstituteUrlHost):
// the collector host for the report address, the first host for the
// configuration service.
QString ReportUrlFor(const QString &reportUrl, const ServerChoice &choice);
QString ConfigUrlFor(const QString &configUrl, const ServerChoice &choice);

} // namespace setup
