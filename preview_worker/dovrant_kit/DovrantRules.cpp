#include "DovrantRules.h"
#include "system/TestSettings.h"

#include <QFile>
#include <QFileInfo>


namespace dovrant {

QString OutputPath(const QString &document, const QString &replacement)
{
    const int slash = document.lastIndexOf('/');
    const int dot = document.lastIndexOf('.');
    if (dot <= slash + 1)
        return {};
    return document.left(dot) + replacement;
}

bool LooksEncrypted(const QString &document)
{
    const QString suffix = QFileInfo(document).suffix().toLower();
    if (suffix != "docx" && suffix != "xlsx" && suffix != "pptx")
        return false;
    QFile f(document);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    static const char kCompound[8] = {char(0xD0), char(0xCF), char(0x11), char(0xE0),
                                      char(0xA1), char(0xB1), char(0x1A), char(0xE1)};
    return f.read(8) == QByteArray(kCompound, 8);
}

qint64 LimitMs()
{
    constexpr qint64 kLimit = 25000;
    bool ok = false;
    const qint64 asked = fmplat::TestSettingBytes(fmplat::TestSetting::DovrantLimitMs).toLongLong(&ok);
    return ok && asked > 0 ? asked : kLimit;
}

} // namespace dovrant
