/*
 * Turns an archive on disk into a fixed-size preview picture. The path is read once through
 * libarchive into a listing with totals and a limited number of rows; the listing is then turned
 * into finished, translated strings, and those strings are painted into an image. The painting
 * step sees neither the archive nor the language, so wording changes belong in the text step and
 * pixel changes in the drawing step. The two share one hidden agreement, the list height and row
 * height behind ArchiveCardRows, which must match the rectangles used for drawing.
 */
#include "ArchiveCard.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include <archive.h>
#include <archive_entry.h>

#include "QtHelper.h"

// Reduces an entry name to a relative path with forward slashes. "C:\docs\.\a.txt" becomes
// "C:/docs/./a.txt", loses the drive and the slash after it, then the "." segment, and ends as
// "docs/a.txt". A ".." segment anywhere rejects the whole name: the result is empty and *ok is
// false. An empty result with *ok true means the name was only a root, so a caller that passes a
// null ok cannot tell the two apart.
QString NormalizeArchivePath(const QString &path, bool *ok)
{
    QString p = path.trimmed();
    p.replace('\\', '/');
    if (p.startsWith("//"))
        p.remove(0, 2);
    while (p.startsWith('/'))
        p.remove(0, 1);
    // Slashes are stripped again after the drive, since "C:/x" leaves "/x" behind.
    if (p.size() >= 2 && p.at(1) == ':') {
        p.remove(0, 2);
        while (p.startsWith('/'))
            p.remove(0, 1);
    }
    // Must be read before the split, which drops empty parts and with them the final slash.
    const bool trailing = p.endsWith('/');
    QStringList kept;
    for (const QString &part : p.split('/', Qt::SkipEmptyParts)) {
        if (part == ".")
            continue;
        if (part == "..") {
            if (ok)
                *ok = false;
            return {};
        }
        kept << part;
    }
    QString result = kept.join('/');
    // A bare root such as "./" stays empty here instead of turning into "/".
    if (!result.isEmpty() && trailing)
        result += '/';
    if (ok)
        *ok = true;
    return result;
}

// Reads the headers of the whole archive, counting every named entry but keeping at most maxRows
// of them in out->rows. A null out or a missing file fails before *out is touched; after that *out
// is reset, and a failure part-way leaves the counts and rows gathered so far, so callers must go
// by the return value. *error is optional and is written only on failure.
bool ListArchiveEntries(const QString &path, ArchiveListing *out, QString *error, int maxRows)
{
    auto fail = [&](const QString &text) {
        if (error)
            *error = text;
        return false;
    };
    if (!out)
        return fail(QStringLiteral("Entry output list is null."));
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        return fail(QStringLiteral("Archive does not exist: %1").arg(path));
    *out = ArchiveListing();
    archive *a = archive_read_new();
    if (!a)
        return fail(QStringLiteral("Failed to allocate archive reader."));
    archive_read_support_filter_all(a);
    archive_read_support_format_all(a);
    const QByteArray native = QFile::encodeName(info.absoluteFilePath());
    if (archive_read_open_filename(a, native.constData(), 10240) != ARCHIVE_OK) {
        // The message belongs to the reader, so it is copied into a QString before
        // archive_read_free releases it.
        const char *text = archive_error_string(a);
        const QString e = text ? QString::fromUtf8(text) : QStringLiteral("Failed to open archive.");
        archive_read_free(a);
        return fail(e);
    }
    QString err;
    // Becomes true only at the regular end of the archive; the other ways out of the loop set err
    // and still pass through the close and free below.
    bool ok = false;
    for (;;) {
        archive_entry *entry = nullptr;
        const int r = archive_read_next_header(a, &entry);
        if (r == ARCHIVE_EOF) {
            ok = true;
            break;
        }
        if (r != ARCHIVE_OK) {
            const char *text = archive_error_string(a);
            err = text ? QString::fromUtf8(text) : QStringLiteral("Failed while reading archive entries.");
            break;
        }
        // The wide form is tried first, then UTF-8, then the plain bytes in the local encoding,
        // because libarchive gives null for a form it cannot produce. With none of them raw stays
        // empty and the entry is skipped like a root.
        QString raw;
        if (const wchar_t *w = archive_entry_pathname_w(entry))
            raw = QString::fromWCharArray(w);
        else if (const char *u = archive_entry_pathname_utf8(entry))
            raw = QString::fromUtf8(u);
        else if (const char *n = archive_entry_pathname(entry))
            raw = QString::fromLocal8Bit(n);
        bool safe = true;
        QString normal = NormalizeArchivePath(raw, &safe);
        // Has to come before the test for an empty name: a rejected path is empty too and would
        // otherwise be passed over silently as the archive's root.
        if (!safe) {
            err = QStringLiteral("Archive entry contains an unsafe path traversal segment.");
            break;
        }
        const bool folder = archive_entry_filetype(entry) == AE_IFDIR;
        if (!normal.isEmpty() && folder && !normal.endsWith('/'))
            normal += '/';
        // The archive's own root ("./" as tar writes it, "/") names nothing to list.
        if (normal.isEmpty())
            continue;
        ArchiveEntry e;
        e.path = normal;
        e.isFolder = folder;
        e.size = archive_entry_size(entry);
        const time_t mtime = archive_entry_mtime(entry);
        // An unset time, or one at or before the 1970 epoch, leaves the date unset, and the card
        // then shows none. Others are converted to the machine's local time zone.
        if (archive_entry_mtime_is_set(entry) && mtime > 0)
            e.modified = QDateTime::fromSecsSinceEpoch(qint64(mtime), Qt::UTC).toLocalTime();
        ++out->entries;
        if (folder)
            ++out->folders;
        else {
            ++out->files;
            if (e.size > 0)
                out->totalFileBytes += e.size;
        }
        // Only the rows are limited, not the counters above. With maxRows 5 and 12 entries, rows
        // holds 5 while entries says 12, which is what the "more entries" line is computed from.
        if (out->rows.size() < maxRows)
            out->rows << e;
        archive_read_data_skip(a);
    }
    archive_read_close(a);
    archive_read_free(a);
    if (!ok)
        return fail(err);
    return true;
}

namespace {
// Columns: Archive is empty, more entries, entries, folders, files, [DIR], [FILE].
struct PhraseRow {
    QLocale::Language language;
    // UTF-8 text; a phrase has the same index in every row, because the index found in the English
    // row is used to read the others.
    const char *words[7];
};
// English must stay the second row, since englishRow picks it by position.
const PhraseRow kPhrases[] = {
    {QLocale::Chinese, {"归档为空", "更多条目", "条目", "文件夹", "文件", "[目录]", "[文件]"}},
    {QLocale::English, {"Archive is empty", "more entries", "entries", "folders", "files", "[DIR]", "[FILE]"}},
    {QLocale::Japanese, {"アーカイブが空です", "その他のエントリ", "エントリ", "フォルダー", "ファイル", "[フォルダ]", "[ファイル]"}},
    {QLocale::Czech, {"Archiv je prázdný", "více položek", "položky", "složky", "soubory", "[ADRESÁŘ]", "[SOUBOR]"}},
    {QLocale::Danish, {"Arkivet er tomt", "flere poster", "poster", "mapper", "filer", "[MAPPE]", "[FIL]"}},
    {QLocale::German, {"Archiv ist leer", "weitere Einträge", "Einträge", "Ordner", "Dateien", "[ORDNER]", "[DATEI]"}},
    {QLocale::Greek, {"Το αρχείο είναι κενό", "περισσότερες εγγραφές", "εγγραφές", "φάκελοι", "αρχεία", "[ΦΑΚΕΛΟΣ]", "[ΑΡΧΕΙΟ]"}},
    {QLocale::Spanish, {"El archivo está vacío", "más entradas", "entradas", "carpetas", "archivos", "[CARPETA]", "[ARCHIVO]"}},
    {QLocale::Finnish, {"Arkisto on tyhjä", "lisää kohteita", "kohteita", "kansiot", "tiedostot", "[KANSI]", "[TIEDOSTO]"}},
    {QLocale::French, {"L'archive est vide", "plus d'entrées", "entrées", "dossiers", "fichiers", "[DOSSIER]", "[FICHIER]"}},
    {QLocale::Hindi, {"संग्रह खाली है", "अधिक प्रविष्टियां", "प्रविष्टियां", "फोल्डर", "फ़ाइलें", "[फोल्डर]", "[फ़ाइल]"}},
    {QLocale::Hungarian, {"Az archívum üres", "több bejegyzés", "bejegyzések", "mappák", "fájlok", "[MAPPÁ]", "[FÁJL]"}},
    {QLocale::Italian, {"L'archivio è vuoto", "più voci", "voci", "cartelle", "file", "[CARTELLA]", "[FILE]"}},
    {QLocale::Korean, {"아카이브가 비어있음", "더 많은 항목", "항목", "폴더", "파일", "[폴더]", "[파일]"}},
    {QLocale::Dutch, {"Archief is leeg", "meer items", "items", "mappen", "bestanden", "[MAP]", "[BESTAND]"}},
    {QLocale::NorwegianBokmal, {"Arkivet er tomt", "flere oppføringer", "oppføringer", "mapper", "filer", "[MAPPE]", "[FIL]"}},
    {QLocale::Polish, {"Archiwum jest puste", "więcej wpisów", "wpisy", "foldery", "pliki", "[FOLDER]", "[PLIK]"}},
    {QLocale::Portuguese, {"O arquivo está vazio", "mais entradas", "entradas", "pastas", "arquivos", "[PASTA]", "[ARQUIVO]"}},
    {QLocale::Romanian, {"Arhiva este goală", "mai multe intrări", "intrări", "dosare", "fișiere", "[DOSAR]", "[FIȘIER]"}},
    {QLocale::Russian, {"Архив пуст", "больше записей", "записи", "папки", "файлы", "[ПАПКА]", "[ФАЙЛ]"}},
    {QLocale::Swedish, {"Arkivet är tomt", "flera poster", "poster", "mappar", "filer", "[MAPP]", "[FIL]"}},
    {QLocale::Thai, {"สารบัญว่างเปล่า", "รายการเพิ่มเติม", "รายการ", "โฟลเดอร์", "ไฟล์", "[โฟลเดอร์]", "[ไฟล์]"}},
    {QLocale::Turkish, {"Arşiv boş", "daha fazla girdi", "girdiler", "klasörler", "dosyalar", "[KLASÖR]", "[DOSYA]"}},
    {QLocale::Vietnamese, {"Lưu trữ trống", "nhiều mục hơn", "mục", "thư mục", "tệp", "[THƯ MỤC]", "[TẬP TIN]"}},
};
const PhraseRow &englishRow() { return kPhrases[1]; }

// Sizes are in pixels, not points, because the card is laid out in fixed pixel rectangles and the
// text must not grow with the screen's DPI. Weight 75 is QFont::Bold on the Qt 5 scale.
QFont pixelFont(int px, bool bold = false)
{
    QFont f = QGuiApplication::font();
    f.setPixelSize(px);
    if (bold)
        f.setWeight(75);
    return f;
}
} // namespace

// The English text itself is the key and must match a table word exactly, case included. A
// language without a row falls back to English, and a phrase not in the table comes back
// unchanged.
QString TranslateArchivePhrase(const QString &english, QLocale::Language lang)
{
    const PhraseRow *row = &englishRow();
    for (const PhraseRow &r : kPhrases)
        if (r.language == lang)
            row = &r;
    for (int i = 0; i < 7; ++i)
        if (english == QLatin1String(englishRow().words[i]))
            return QString::fromUtf8(row->words[i]);
    return english;
}

// How many rows fit above the "more entries" line: (232 - 28) / 26 = 7. The 232, 28 and 26 repeat
// the list height, that line's height and the row height in DrawArchiveCard, so change them
// together.
int ArchiveCardRows()
{
    const int listHeight = 232;
    return qMax(1, (listHeight - 28) / 26);
}

// Prepares every string the card shows, without painting, so the wording can be examined without
// an image. The badge is cut to four characters to fit its small box.
ArchiveCardText ArchiveCardWords(const QString &title, const QString &suffix, const ArchiveListing &listing,
                                 QLocale::Language language)
{
    auto tr = [language](const char *english) { return TranslateArchivePhrase(QLatin1String(english), language); };
    ArchiveCardText t;
    t.badge = suffix.isEmpty() ? QStringLiteral("ARC") : suffix.toUpper().left(4);
    t.title = title;
    // Each arg call fills the lowest-numbered marker left, so the calls must keep the order of the
    // markers.
    t.summary = QStringLiteral("%1 %2   %3 %4   %5 %6   %7")
                    .arg(listing.entries)
                    .arg(tr("entries"))
                    .arg(listing.folders)
                    .arg(tr("folders"))
                    .arg(listing.files)
                    .arg(tr("files"))
                    .arg(QtHelper::FormatSize(listing.totalFileBytes, true));
    // The summary is already filled in, so an empty archive still shows its zero counts next to
    // this text.
    if (listing.entries == 0) {
        t.emptyText = tr("Archive is empty");
        return t;
    }
    const int shown = qMin<int>(listing.rows.size(), ArchiveCardRows());
    for (int i = 0; i < shown; ++i) {
        const ArchiveEntry &e = listing.rows.at(i);
        QString details = e.isFolder ? QStringLiteral("--") : QtHelper::FormatSize(e.size, true);
        if (e.modified.isValid())
            details += "  " + e.modified.toString("yyyy-MM-dd hh:mm");
        t.rows << ArchiveCardText::Row{e.isFolder, e.isFolder ? tr("[DIR]") : tr("[FILE]"), e.path, details};
    }
    // Compares with the full count, not with rows.size(), so entries dropped by the row limit are
    // included: 20 entries with 7 shown give "+ 13" and the phrase.
    if (listing.entries > shown)
        t.moreLine = QStringLiteral("+ %1 %2").arg(listing.entries - shown).arg(tr("more entries"));
    return t;
}

// Paints the prepared strings on a 900 x 368 image. It draws every row it is given without
// checking the height, relying on ArchiveCardWords to have limited them. Fonts come from
// QGuiApplication, so one must exist.
QImage DrawArchiveCard(const ArchiveCardText &t)
{
    QImage image(900, 368, QImage::Format_ARGB32);
    image.fill(QColor(244, 247, 251));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(QRect(0, 0, 900, 84), QColor(225, 234, 244));
    // Keeps the rounded boxes free of outlines; each text below sets its own pen again.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRect(18, 93, 864, 260), 14, 14);
    p.setBrush(QColor(72, 104, 141));
    p.drawRoundedRect(QRect(18, 18, 72, 46), 10, 10);

    p.setFont(pixelFont(20, true));
    p.setPen(Qt::white);
    p.drawText(QRect(18, 18, 72, 46), Qt::AlignCenter, t.badge);

    const QFont titleFont = pixelFont(22, true);
    p.setFont(titleFont);
    p.setPen(QColor(31, 45, 61));
    // Shortened in the middle, so both the start of the title and its ending, such as a file
    // extension, stay visible.
    p.drawText(QRect(104, 16, 778, 30), Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetrics(titleFont).elidedText(t.title, Qt::ElideMiddle, 768));

    p.setFont(pixelFont(12));
    p.setPen(QColor(96, 112, 128));
    p.drawText(QRect(104, 46, 778, 18), Qt::AlignLeft | Qt::AlignVCenter, t.summary);

    // Inset by 14 pixels from the white panel on each side.
    const QRect list(32, 107, 836, 232);
    if (!t.emptyText.isEmpty()) {
        p.setFont(pixelFont(14));
        p.setPen(QColor(112, 124, 138));
        p.drawText(list, Qt::AlignCenter, t.emptyText);
    }
    const QFont rowFont = pixelFont(12);
    const QFontMetrics fm(rowFont);
    p.setFont(rowFont);
    for (int i = 0; i < t.rows.size(); ++i) {
        const ArchiveCardText::Row &r = t.rows.at(i);
        const QRect row(list.left(), list.top() + 26 * i, list.width(), 26);
        if (i % 2 == 0)
            p.fillRect(row, QColor(248, 250, 252));
        const QRect tag(row.left() + 10, row.top(), 50, 26);
        p.setPen(r.isFolder ? QColor(45, 111, 173) : QColor(104, 117, 133));
        p.drawText(tag, Qt::AlignLeft | Qt::AlignVCenter, r.tag);
        // The columns are measured from both ends and the name gets what is left: details start at
        // 867 - 188 = 679, the tag ends at 91, so the name starts at 99 and is 679 - 10 - 99 = 570
        // wide.
        const QRect det(row.right() - 188, row.top(), 178, 26);
        p.setPen(QColor(126, 137, 149));
        // Cut from the left, so the date at the end outlasts the size when space is short.
        p.drawText(det, Qt::AlignRight | Qt::AlignVCenter, fm.elidedText(r.details, Qt::ElideLeft, det.width()));
        const int nameLeft = tag.right() + 8;
        const QRect name(nameLeft, row.top(), det.left() - 10 - nameLeft, 26);
        p.setPen(QColor(38, 52, 69));
        p.drawText(name, Qt::AlignLeft | Qt::AlignVCenter, fm.elidedText(r.name, Qt::ElideMiddle, name.width()));
    }
    if (!t.moreLine.isEmpty()) {
        p.setPen(QColor(112, 124, 138));
        // Starts at y = 338 - 26 = 312, clear of the seventh row, which ends at 107 + 7 * 26 =
        // 289.
        p.drawText(QRect(list.left(), list.bottom() - 26, list.width(), 28), Qt::AlignLeft | Qt::AlignVCenter,
                   t.moreLine);
    }
    // Detaches the painter before the image is returned, as the painter itself is destroyed only
    // afterwards.
    p.end();
    return image;
}
