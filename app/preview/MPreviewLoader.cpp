#include "MPreviewLoader.h"

#include <QMutex>

namespace {
QMutex g_mutex;
MPreviewLoader *g_loader = nullptr;
} // namespace

MPreviewLoader *MPreviewLoader::instance()
{
    QMutexLocker lock(&g_mutex);
    if (!g_loader)
        g_loader = new MPreviewLoader;
    return g_loader;
}

void MPreviewLoader::quit()
{
    QMutexLocker lock(&g_mutex);
    // No preview worker runs before the preview side lands; the loader only goes.
    if (g_loader)
        g_loader->deleteLater();
    g_loader = nullptr;
}
