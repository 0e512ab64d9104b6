#include "PreviewExtensionTable.h"

namespace {
const char *const kCategoryNames[] = {"image", "text", "video", "document", "raw",
                                      "audio", "archive", "pdf", "shell"};
}

QStringList DefaultPreviewExtensions(PreviewExtensionTable::Set which)
{
    switch (which) {
    case PreviewExtensionTable::Office: return {"doc", "docx", "xls", "xlsx", "ppt", "pptx", "wps", "et", "dps"};
    case PreviewExtensionTable::Image: return {"jpg", "jpeg", "png", "bmp", "gif", "tif", "tiff", "webp", "ico"};
    case PreviewExtensionTable::Text: return {"txt", "log", "ini", "xml", "json", "csv", "htm", "html"};
    case PreviewExtensionTable::Video: return {"mp4", "avi", "mov", "mkv", "wmv", "flv", "3gp", "mpg"};
    case PreviewExtensionTable::Document: return {"rtf", "odt", "ods", "odp"};
    case PreviewExtensionTable::Raw: return {"cr2", "nef", "arw", "dng", "orf", "rw2", "raf"};
    case PreviewExtensionTable::Audio: return {"mp3", "wav", "wma", "flac", "aac", "m4a", "ogg"};
    case PreviewExtensionTable::Archive: return {"zip", "rar", "7z"};
    case PreviewExtensionTable::Pdf: return {"pdf"};
    default: return {};
    }
}

PreviewExtensionTable &PreviewExtensionTable::instance()
{
    static PreviewExtensionTable table;
    return table;
}

PreviewExtensionTable::PreviewExtensionTable()
{
    for (int i = 0; i < SetCount; ++i)
        for (const QString &e : DefaultPreviewExtensions(Set(i)))
            m_sets[i].insert(e);
}

void PreviewExtensionTable::add(const QString &category, const QStringList &texts)
{
    int index = -1;
    for (int i = 0; i < 9; ++i)
        if (category.compare(QLatin1String(kCategoryNames[i]), Qt::CaseInsensitive) == 0)
            index = i + 1; // the names address the second to tenth sets
    if (index < 0)
        return;
    QMutexLocker lock(&m_mutex);
    for (const QString &text : texts) {
        const QString e = text.trimmed().toLower();
        if (!e.isEmpty())
            m_sets[index].insert(e);
    }
}

QSet<QString> PreviewExtensionTable::set(Set which) const
{
    QMutexLocker lock(&m_mutex);
    return m_sets[which];
}

bool PreviewExtensionTable::contains(Set which, const QString &extension) const
{
    QMutexLocker lock(&m_mutex);
    return m_sets[which].contains(extension.toLower());
}
