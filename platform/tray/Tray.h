// The notification-area ("tray") icon of the Windows-style programs:
// Shell_NotifyIcon's add, modify and delete of an icon record, the callback
// message sent to the owner on clicks, and where the icon sits on screen.
//
// A tray host shows the icons: the Qt one (TrayQt.h, a QSystemTrayIcon per
// icon, registered by programs that have a QApplication) or, in a test build
// with FM_TRAY_RECORD set to a file, a recorder that appends one line per call.
// Without either, the calls answer false and nothing else happens: a
// desktop without a tray never stops the programs.
#pragma once

#include <QByteArray>
#include <QRect>
#include <QString>
#include <cstdint>
#include <functional>

namespace fmplat::tray {

enum : uint32_t { kAdd = 0, kModify = 1, kDelete = 2 };
enum : uint32_t { kFlagMessage = 0x1, kFlagIcon = 0x2, kFlagTip = 0x4, kFlagInfo = 0x10 };
// Mouse and balloon notices passed to the callback, with Windows' numbers.
enum : uint32_t {
    kLButtonUp = 0x0202,
    kLButtonDblClk = 0x0203,
    kRButtonUp = 0x0205,
    kBalloonHide = 0x0403,
    kBalloonTimeout = 0x0404,
    kBalloonUserClick = 0x0405,
};

struct IconRecord {
    uint64_t window = 0;          // the owner (any number the caller uses for its window)
    uint32_t id = 0;
    uint32_t flags = 0;
    uint32_t callbackMessage = 0;
    QByteArray icon;              // image data (PNG, SVG, ...) or empty
    QString tip;                  // cut to 127 characters
    QString balloonText;          // cut to 255
    QString balloonTitle;         // cut to 63
};

// The callback: owner, callback message, icon id, notice (kLButtonUp, ...).
using Callback = std::function<void(uint64_t window, uint32_t message, uint32_t id, uint32_t notice)>;

enum class Edge { Bottom, Top, Left, Right };

class Host {
public:
    virtual ~Host() = default;
    virtual bool Apply(uint32_t operation, const IconRecord &record) = 0;
    // The icon's screen rectangle and the edge its panel is on; false when unknown.
    virtual bool Place(uint64_t window, uint32_t id, QRect *rect, Edge *edge) = 0;
};

// The host of this process (not owned; nullptr removes it).
void SetHost(Host *host);
void SetCallback(Callback callback);
// Called by a host when the user acts on an icon.
void Notify(uint64_t window, uint32_t message, uint32_t id, uint32_t notice);

// Shell_NotifyIcon: true when the host did it (or the recorder recorded it).
bool NotifyIcon(uint32_t operation, const IconRecord &record);
// Where the icon is: false (rect empty, edge Bottom) when no host can tell.
bool IconPlace(uint64_t window, uint32_t id, QRect *rect, Edge *edge);

} // namespace fmplat::tray
