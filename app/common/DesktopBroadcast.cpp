/*
 * Registers a message name and posts its id to all top-level windows; failure, including an id of
 * 0, is only logged.
 */
#include "DesktopBroadcast.h"

#include <QDebug>

#include "WinUi.h"

void PostToAllTopLevelWindows(const QString &messageName)
{
    const fmwin::UINT id = fmwin::RegisterWindowMessageW(reinterpret_cast<const char16_t *>(messageName.utf16()));
    const bool posted = id != 0 && fmwin::PostMessageW(fmwin::HWND_BROADCAST, id, 0, 0);
    qDebug().noquote() << "Broadcast " + messageName << (posted ? "posted" : "failed");
}
