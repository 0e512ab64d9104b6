/*
 * Turns the mark-leaving library constructor into a Qt platform plug-in through its metadata
 * alone.
 */
#include "MarkerPlugin.h"

#include <QObject>
#include <QtPlugin>

class MarkerPlatformPlugin : public QObject {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface.5.3" FILE "MarkerPlatformPlugin.json")
};

#include "MarkerPlatformPlugin.moc"
