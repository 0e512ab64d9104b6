// The tray host on Qt: one QSystemTrayIcon per (owner, id). Clicks reach the
// tray callback as the Windows notices (left click kLButtonUp, double click
// kLButtonDblClk, context click kRButtonUp, balloon click
// kBalloonUserClick). Needs a QApplication; where the desktop has no tray
// (QSystemTrayIcon::isSystemTrayAvailable false) every add answers false.
#pragma once

#include "tray/Tray.h"

#include <QMap>
#include <QPair>

class QSystemTrayIcon;

namespace fmplat::tray {

class QtHost : public Host {
public:
    QtHost();
    ~QtHost() override;
    bool Apply(uint32_t operation, const IconRecord &record) override;
    bool Place(uint64_t window, uint32_t id, QRect *rect, Edge *edge) override;

private:
    struct Icon {
        QSystemTrayIcon *icon = nullptr;
        uint32_t callbackMessage = 0;
    };
    void set(Icon &icon, const IconRecord &record);
    QMap<QPair<uint64_t, uint32_t>, Icon> m_icons;
};

} // namespace fmplat::tray
