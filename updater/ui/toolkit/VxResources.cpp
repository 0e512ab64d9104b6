/*
 * Finds the toolkit's data by number and type, and turns picture data into bitmaps. The lookups
 * read one shared settings object, whose foldersFirst decides whether skin files come before or
 * after the program's own resources. The helpers for both kinds of source write the caller's
 * buffer only on success, so attempts can be chained without clearing it in between.
 * GetResourceData stops at the first hit, while GetXmlResources collects from each source.
 */
#include "VxResources.h"

#include "resource/Resources.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>

namespace vx {

VxResourceSettings &VxResourceSettings::Instance()
{
    static VxResourceSettings settings;
    return settings;
}

QString VxResourceSettings::ProgramFolder() const
{
    if (!programFolder.isEmpty())
        return programFolder;
    // On Linux this link points to the running executable, so the folder does not depend on the
    // working directory.
    return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
}

QString VxResourceSettings::ProgramName() const
{
    if (!programName.isEmpty())
        return programName;
    // Only the last suffix is cut off: "tool.v2.bin" gives "tool.v2".
    return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).completeBaseName();
}

QString VxResourceSettings::ModuleName() const { return moduleName.isEmpty() ? ProgramName() : moduleName; }

bool ReadWholeFile(const QString &path, QByteArray *out)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    if (size <= 0)
        return false;
    QByteArray bytes = file.readAll();
    if (bytes.size() != size)
        return false;
    *out = std::move(bytes);
    return true;
}

namespace {

bool folderFile(const QString &folder, std::uint32_t id, const char *type, QByteArray *out)
{
    if (folder.isEmpty())
        return false;
    return ReadWholeFile(QStringLiteral("%1/%2.%3").arg(folder).arg(id).arg(QString::fromLatin1(type)), out);
}

bool ownResource(std::uint32_t id, const char *type, QByteArray *out)
{
    QByteArray bytes;
    // An empty resource counts as missing, so the search goes on to the next source.
    if (!fmplat::res::LoadOwnResource(QString::fromLatin1(type), id, 0, &bytes) || bytes.isEmpty())
        return false;
    *out = std::move(bytes);
    return true;
}

} // namespace

bool GetResourceData(std::uint32_t id, QByteArray *out, const char *type, bool)
{
    if (!out || !type)
        return false;
    const VxResourceSettings &s = VxResourceSettings::Instance();
    if (s.foldersFirst && (folderFile(s.skinFolder, id, type, out) || folderFile(s.secondFolder, id, type, out)))
        return true;
    // No resource provider and no second module exist in this program.
    if (ownResource(id, type, out))
        return true;
    // With foldersFirst set, the skin folder was already tried above. The second folder is used in
    // that mode only.
    return !s.foldersFirst && folderFile(s.skinFolder, id, type, out);
}

bool GetXmlResources(std::uint32_t id, std::vector<QByteArray> *list)
{
    if (!list)
        return false;
    const VxResourceSettings &s = VxResourceSettings::Instance();
    QByteArray bytes;
    if (s.foldersFirst) {
        if (folderFile(s.skinFolder, id, kTypeXml, &bytes))
            list->push_back(bytes);
        if (folderFile(s.secondFolder, id, kTypeXml, &bytes))
            list->push_back(bytes);
    }
    if (ownResource(id, kTypeXml, &bytes))
        list->push_back(bytes);
    if (!s.foldersFirst && folderFile(s.skinFolder, id, kTypeXml, &bytes))
        list->push_back(bytes);
    // The list is appended to and not cleared here, so entries it held before the call also make
    // the result true.
    return !list->empty();
}

HBITMAP BitmapFromPicture(const QByteArray &bytes)
{
    QImage image;
    if (!image.loadFromData(bytes))
        return nullptr;
    if (image.hasAlphaChannel())
        return BitmapFromImage(image);
    HBITMAP bitmap = CreateDIBSection(image.width(), image.height(), 24, nullptr);
    if (bitmap)
        bitmap->image = image.convertToFormat(QImage::Format_BGR888);
    return bitmap;
}

bool LoadBitmapResource(std::uint32_t id, HBITMAP *out)
{
    if (!out)
        return false;
    QByteArray bytes;
    const VxResourceSettings &s = VxResourceSettings::Instance();
    // The first source with bytes decides: if they do not decode, *out becomes null and the folder
    // is not tried.
    if (ownResource(id, kTypeBitmap, &bytes) || folderFile(s.skinFolder, id, "bmp", &bytes)) {
        *out = BitmapFromPicture(bytes);
        return *out != nullptr;
    }
    return false;
}

} // namespace vx
