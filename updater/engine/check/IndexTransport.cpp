/*
 * Builds the two index downloads out of fetch, decode and write steps, each returning the code of
 * the first step that fails. The signed top index is fetched afresh on each call, while an object
 * may be answered from the file already on disk. Both returned functions hold their own copies of
 * the callables, so they outlive the call that made them.
 */
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "CheckSeams.h"
#include "Codec.h"

namespace upwell::check {

namespace {

bool writeWhole(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    // QSaveFile writes to a temporary file and puts it in place on commit, so a broken write
    // leaves no half-written index under the final name.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    return file.commit();
}

} // namespace

IndexTransport MakeIndexTransport(FetchFn fetch, DecodeFn decodeDatx, DecodeFn inflate, LogSink log)
{
    auto say = [log](const QString &line) {
        if (log)
            log(line);
    };
    IndexTransport t;
    t.datx = [fetch, decodeDatx, say](const QString &url, const QString &file) {
        say(QStringLiteral("KHelper::DownloadAndDecryptDatx url:%1 file:%2").arg(url, file));
        QByteArray body;
        if (!fetch(url, &body))
            return 7;
        if (body.isEmpty())
            return 18;
        QByteArray text;
        if (!decodeDatx(body, &text) || !writeWhole(file, text))
            return 3;
        return 0;
    };
    t.object = [fetch, inflate, say](const QString &url, const QString &file, const QString &expected) {
        say(QStringLiteral("KHelper::DownloadIndexAndDecompress url:%1 file:%2").arg(url, file));
        const QString salt = QFileInfo(file).fileName();
        // Without an expected digest there is nothing to compare, so the file is fetched anew.
        if (!expected.isEmpty() && QFileInfo::exists(file)
            && SaltedFileDigest(file, salt).compare(expected, Qt::CaseInsensitive) == 0) {
            say(QStringLiteral("cache file, reuse:%1").arg(file));
            return 0;
        }
        QByteArray body;
        if (!fetch(url, &body))
            return 7;
        // Removed only once the fetch has succeeded: a failed fetch keeps the old file, a failed
        // inflate leaves none.
        QFile::remove(file);
        QByteArray plain;
        if (!inflate(body, &plain) || !writeWhole(file, plain))
            return 4;
        if (expected.isEmpty())
            return 0;
        // Read back from disk, so the check covers what was really written. After a 6 the file
        // stays, but the next call finds the digest differing and fetches again.
        const QString actual = SaltedFileDigest(file, salt);
        if (actual.isEmpty())
            return 5;
        if (actual.compare(expected, Qt::CaseInsensitive) != 0) {
            say(QStringLiteral("Compare md5 not matched, expected:%1, actually:%2").arg(expected, actual));
            return 6;
        }
        return 0;
    };
    return t;
}

} // namespace upwell::check
