#include "MPreviewLoader.h"

#include <QMutex>

#include "PreviewManager.h"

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

PreviewManager *MPreviewLoader::manager()
{
    if (!m_manager) {
        m_manager = new PreviewManager(this);
        m_manager->SetTValue(1);
        connect(m_manager, &PreviewManager::fixFinish, this, &MPreviewLoader::fixFinish);
    }
    return m_manager;
}

void MPreviewLoader::quit()
{
    QMutexLocker lock(&g_mutex);
    if (!g_loader)
        return;
    // A running worker is asked to end; it also ends on its own with Veskar.
    if (g_loader->m_manager)
        g_loader->m_manager->Quit();
    g_loader->deleteLater();
    g_loader = nullptr;
}
