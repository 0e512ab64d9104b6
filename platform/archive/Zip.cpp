#include "archive/Zip.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <minizip/zip.h>

namespace fmplat {

bool ZipOneFile(const QString &path, QString *archive)
{
    if (path.isEmpty())
        return false;
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QString target = path + ".zip";
    const QByteArray targetName = QFile::encodeName(target);
    zipFile zf = zipOpen64(targetName.constData(), APPEND_STATUS_CREATE);
    if (!zf)
        return false;

    zip_fileinfo info {};
    const QDateTime mtime = QFileInfo(path).lastModified();
    info.tmz_date.tm_sec = static_cast<uInt>(mtime.time().second());
    info.tmz_date.tm_min = static_cast<uInt>(mtime.time().minute());
    info.tmz_date.tm_hour = static_cast<uInt>(mtime.time().hour());
    info.tmz_date.tm_mday = static_cast<uInt>(mtime.date().day());
    info.tmz_date.tm_mon = static_cast<uInt>(mtime.date().month() - 1);
    info.tmz_date.tm_year = static_cast<uInt>(mtime.date().year());

    const QByteArray entry = QFileInfo(path).fileName().toUtf8();
    bool ok = zipOpenNewFileInZip64(zf, entry.constData(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                    Z_DEFAULT_COMPRESSION, 1) == ZIP_OK;
    while (ok) {
        const QByteArray chunk = in.read(1 << 20);
        if (chunk.isEmpty())
            break;
        ok = zipWriteInFileInZip(zf, chunk.constData(), static_cast<unsigned>(chunk.size())) == ZIP_OK;
    }
    if (ok && in.error() != QFileDevice::NoError)
        ok = false;
    ok = (zipCloseFileInZip(zf) == ZIP_OK) && ok;
    ok = (zipClose(zf, nullptr) == ZIP_OK) && ok;
    in.close();
    if (!ok) {
        QFile::remove(target);
        return false;
    }
    if (archive)
        *archive = target;
    QFile::remove(path);
    return true;
}

} // namespace fmplat
