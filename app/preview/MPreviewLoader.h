// The preview loader: one per process, created on first use.
#pragma once

#include <QObject>

class MPreviewLoader : public QObject {
    Q_OBJECT
public:
    static MPreviewLoader *instance();
    // Tells the preview worker to quit, stops the loader and resets it.
    static void quit();

private:
    MPreviewLoader() = default;
};
