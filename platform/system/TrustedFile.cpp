#include "system/TrustedFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

#include "system/System.h"

namespace fmplat {

namespace {

bool safeOwnerAndMode(const struct stat &st, bool folder)
{
    if (!IsTrustedPeerUser(st.st_uid))
        return false;
    if ((st.st_mode & (S_IWGRP | S_IWOTH)) == 0)
        return true;
    return folder && (st.st_mode & S_ISVTX);
}

} // namespace

bool IsTrustedFile(const QString &path, QString *resolved)
{
    if (path.isEmpty() || !QDir::isAbsolutePath(path))
        return false;
    const QString real = QFileInfo(path).canonicalFilePath();
    if (real.isEmpty())
        return false;
    struct stat st {};
    if (::stat(QFile::encodeName(real).constData(), &st) != 0 || !S_ISREG(st.st_mode) || !safeOwnerAndMode(st, false))
        return false;
    QString folder = QFileInfo(real).path();
    while (true) {
        if (::stat(QFile::encodeName(folder).constData(), &st) != 0 || !S_ISDIR(st.st_mode) ||
            !safeOwnerAndMode(st, true))
            return false;
        if (folder == "/")
            break;
        folder = QFileInfo(folder).path();
    }
    if (resolved)
        *resolved = real;
    return true;
}

bool IsTrustedProgram(const QString &path, QString *resolved)
{
    QString real;
    if (!IsTrustedFile(path, &real) || ::access(QFile::encodeName(real).constData(), X_OK) != 0)
        return false;
    if (resolved)
        *resolved = real;
    return true;
}

} // namespace fmplat
