// Removing a folder with everything in it, on its own file system only.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace fmplat {

// Removes the folder at `path` with everything in it: files and links go
// (links are not followed), folders are emptied and go. A folder below on
// another device than `path` is a file system mounted there: it is not
// entered and stays, and with it the folders that hold it. Only folders are
// judged so: on an overlay (a live system's root, a read-only image under a
// tmpfs) a file reports the device of the layer it comes from, while every
// folder reports the overlay's. `failed` hears each path that could not be
// removed (or was left as a mount point, EXDEV) with its errno. True when
// the folder is gone.
bool RemoveFolderTree(const QString &path, const std::function<void(const QString &path, int error)> &failed = {});
// The same for a path in the system's bytes; without `failed` it decodes no
// text, so a child process just forked may call it.
bool RemoveFolderTree(const QByteArray &path, const std::function<void(const QString &path, int error)> &failed = {});

} // namespace fmplat
