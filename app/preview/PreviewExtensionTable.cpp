/*
 * Keeps one process-wide table of file extensions for each kind of preview. It starts from the
 * built-in lists; add extends a set by category name and remove takes single entries out. A mutex
 * guards the sets, and set returns a copy, so a caller can go through it while others change the
 * table.
 */
#include "PreviewExtensionTable.h"

namespace {
// The order must follow the Set enum from Image on, since add turns a position here into a set
// index.
const char *const kCategoryNames[] = {"image", "text", "video", "document", "raw",
                                      "audio", "archive", "pdf", "shell"};
}

QStringList DefaultPreviewExtensions(PreviewExtensionTable::Set which)
{
    // Splits at every single space, so a doubled space in a list would add an empty extension.
    auto words = [](const char *text) { return QString::fromLatin1(text).split(' '); };
    switch (which) {
    case PreviewExtensionTable::Office: return words("xls xlsx doc docx ppt pptx");
    case PreviewExtensionTable::Image: return words("bmp gif icns ico jpeg jpg jxl png svg tga wbmp webp tiff");
    case PreviewExtensionTable::Text:
        // Each piece but the last ends in a space; without it html and http would join into one
        // word.
        return words("asp aspx bash bat c cmd coffee cpp cs css csv cu dart diff fs go gradle groovy h htm html "
                     "http ini j2 java jl jmd js json jsonl jsp kt kts less log lua m md mm php pl pm ps1 psh py "
                     "qml qss r rb reg rest rs rtf scss sh sql swift yml tsx txt vb vbs vsh xht xhtml xml yaml");
    case PreviewExtensionTable::Video:
        return words("3g2 3gp2 3gpp 3gp asf avi flv m2ts m4v mkv mov mp4 vp6 wmv vob webm ts swf");
    case PreviewExtensionTable::Document: return words("doc docx dps et pdf ppt pptx wps xls xlsx");
    case PreviewExtensionTable::Raw:
        return words("3fr arw cr2 crw dcr dng erf exr hdr heic heif kdc mdc mef mos mrw nef nrw orf pef ppm psb "
                     "psd raf raw rw2 sr2 srf srw svg tif webp x3f cr3 rwl iiq fff");
    case PreviewExtensionTable::Audio: return words("aac ape dts flac m4a m4r mp3 ogg wav wma");
    case PreviewExtensionTable::Archive: return words("rar rar5 zip 7z");
    case PreviewExtensionTable::Pdf: return words("pdf");
    case PreviewExtensionTable::Shell: return words("dwg dxf");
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
    // For "image" i is 0 and the index 1, Image; for "shell" they are 8 and 9, Shell.
    for (int i = 0; i < 9; ++i)
        if (category.compare(QLatin1String(kCategoryNames[i]), Qt::CaseInsensitive) == 0)
            index = i + 1; // the names address the second to tenth sets
    if (index < 0)
        return;
    QMutexLocker lock(&m_mutex);
    for (const QString &text : texts) {
        // Stored in the form contains looks up: " JPG " becomes "jpg".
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

// An extension listed in several sets, such as pdf in Document and Pdf, stays in the others.
void PreviewExtensionTable::remove(Set which, const QString &extension)
{
    QMutexLocker lock(&m_mutex);
    m_sets[which].remove(extension.toLower());
}
