// The preview loader: one per process, created on first use. It owns the
// supervision of the preview worker (PreviewManager); the tiles and windows
// that ask for previews arrive with the preview window.
#pragma once

#include <QObject>

class PreviewManager;

class MPreviewLoader : public QObject {
    Q_OBJECT
public:
    static MPreviewLoader *instance();
    // Tells the preview worker to quit, stops the loader and resets it.
    static void quit();
    // The worker's supervisor (made on first use, on the loader's thread).
    PreviewManager *manager();

signals:
    // A repaired document's bytes are waiting in RepairedDataCache.
    void fixFinish(quint64 fileId);

private:
    MPreviewLoader() = default;
    PreviewManager *m_manager = nullptr;
};
