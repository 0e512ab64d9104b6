// The application object of Veskar.
#pragma once

#include <QApplication>

class MApplication : public QApplication {
    Q_OBJECT
public:
    MApplication(int &argc, char **argv) : QApplication(argc, argv) {}
    // Return and Enter never click a push button; a mouse-button release is
    // announced before it is delivered.
    bool notify(QObject *receiver, QEvent *event) override;

signals:
    void mouseButtonRelease(QObject *obj, QEvent *event);
};
