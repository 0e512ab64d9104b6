/*
 * Loads the decoder plug-in once and hands out the same loader from then on. LoadImagePlugin picks
 * the path, has ImagePluginUnfitReason check it and only then opens the library, since opening it
 * already runs its code. One mutex guards the path and the loader.
 */
#include "GlimmetLoader.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QMutex>

#include <dlfcn.h>
#include <sys/stat.h>

namespace {
QMutex g_pluginMutex;
QString g_pluginPath;
GlimmetLoader *g_loader = nullptr;
} // namespace

void SetImagePluginPath(const QString &absolutePath)
{
    QMutexLocker lock(&g_pluginMutex);
    g_pluginPath = absolutePath;
    // Makes the next call load from the new path. The earlier library stays open, so loaders
    // already handed out remain usable.
    g_loader = nullptr;
}

QString ImagePluginUnfitReason(const QString &path)
{
    if (!QDir::isAbsolutePath(path))
        return QStringLiteral("not an absolute path");
    struct stat st {};
    // lstat does not follow links, so a symbolic link fails the regular-file test below whatever
    // it points to.
    if (lstat(QFile::encodeName(path).constData(), &st) != 0)
        return QStringLiteral("absent");
    if (!S_ISREG(st.st_mode))
        return QStringLiteral("not a regular file");
    if (st.st_uid != 0)
        return QStringLiteral("not owned by root");
    if (st.st_mode & (S_IWGRP | S_IWOTH))
        return QStringLiteral("writable by group or others");
    return {};
}

GlimmetLoader *LoadImagePlugin()
{
    QMutexLocker lock(&g_pluginMutex);
    if (g_loader)
        return g_loader;
    const QString path = g_pluginPath.isEmpty()
                             ? QCoreApplication::applicationDirPath() + QStringLiteral("/libGlimmet.so")
                             : g_pluginPath;
    const QString unfit = ImagePluginUnfitReason(path);
    if (!unfit.isEmpty()) {
        qDebug().noquote() << "decoder plug-in not loaded:" << path << unfit;
        return nullptr;
    }
    // The handle is kept for the life of the process: the loader belongs to it.
    void *handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    // RTLD_NOW resolves all functions at load, so a missing one fails here and not during a
    // decode.
    if (!handle) {
        qDebug().noquote() << "decoder plug-in not loaded:" << dlerror();
        return nullptr;
    }
    auto get = reinterpret_cast<GetLoaderFunction>(dlsym(handle, "GetLoader"));
    GlimmetLoader *loader = get ? get() : nullptr;
    if (!loader) {
        dlclose(handle);
        return nullptr;
    }
    g_loader = loader;
    qDebug().noquote() << "$raw_image_suffix.txt$" << loader->supportedSuffixes();
    return g_loader;
}
