/*
 * Gives the same mark-leaving constructor the metadata of a Qt style plug-in.
 */
#include "MarkerPlugin.h"

#include <QObject>
#include <QtPlugin>

class MarkerStylePlugin : public QObject {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QStyleFactoryInterface" FILE "MarkerStylePlugin.json")
};

#include "MarkerStylePlugin.moc"
