/*
 * Makes one blocking call and looks only at the reply's type, so an error, a missing service or
 * three seconds without an answer all lead to the fallback, which still returns false.
 */
#include "FileManagerReveal.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QUrl>

#include "QtHelper.h"

bool ShowInFileManager(const QString &path)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << QStringList{QUrl::fromLocalFile(path).toString()} << QString();
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 3000);
    if (reply.type() == QDBusMessage::ReplyMessage)
        return true;
    QtHelper::ShowFileInExpoloer(path);
    return false;
}
