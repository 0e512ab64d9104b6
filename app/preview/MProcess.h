// Starts a helper program, as the desktop user when asked. The program keeps
// running on its own when the wrapper goes.
#pragma once

#include <QObject>
#include <QStringList>

class MProcess : public QObject {
    Q_OBJECT
public:
    explicit MProcess(QObject *parent = nullptr) : QObject(parent) {}
    // True when the program was started.
    bool start(const QString &program, const QStringList &arguments, bool asDesktopUser, bool show);
};
