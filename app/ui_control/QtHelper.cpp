/*
 * Gathers helpers for the user interface: size and time texts, language and font setup, path
 * tests, file reading, picture scaling and small widget adjustments. The file readers find the
 * manager of a file id through managerOf() and read in blocks sized by chunkSizeOf(). Language ids
 * are turned into a QLocale before they are applied and, on request, saved. Eliding keeps state on
 * the widget itself: the full text sits in a dynamic property, and one shared event filter cuts it
 * again when the widget changes.
 */
#include "QtHelper.h"

#include <QScrollArea>

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QDateTime>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QLocale>
#include <QUrl>

#include <cmath>
#include <vector>

#include "AppGlobals.h"
#include "MFun.h"
#include "MKrintoSDK.h"
#include "MLanguage.h"
#include "krinto/Krinto.h"
#include "system/FontMatch.h"

namespace {
struct SizeUnit {
    const char *name;
    qint64 bytes;
    bool decimals;
};
// The order must stay from largest to smallest, since FormatSize() takes the first unit that is
// not larger than the number.
const SizeUnit kUnits[] = {{"TB", qint64(1) << 40, true}, {"GB", qint64(1) << 30, true},
                           {"MB", qint64(1) << 20, false}, {"KB", 1024, false},
                           {"B", 1, false}};

// The table of language ids: the two Chinese entries by script, the rest by language alone.
struct LanguageEntry {
    QLocale::Language language;
    QLocale::Script script;
};
// The index is the language id that is written to the configuration, so entries must keep their
// places. The upper bound 24 is repeated in GetLanguageID() and LocaleForLanguageID() and has to
// change with the table.
const LanguageEntry kLanguages[25] = {
    {QLocale::Chinese, QLocale::SimplifiedHanScript}, {QLocale::English, QLocale::AnyScript},
    {QLocale::Japanese, QLocale::AnyScript},          {QLocale::Chinese, QLocale::TraditionalHanScript},
    {QLocale::Czech, QLocale::AnyScript},             {QLocale::Danish, QLocale::AnyScript},
    {QLocale::German, QLocale::AnyScript},            {QLocale::Greek, QLocale::AnyScript},
    {QLocale::Spanish, QLocale::AnyScript},           {QLocale::Finnish, QLocale::AnyScript},
    {QLocale::French, QLocale::AnyScript},            {QLocale::Hindi, QLocale::AnyScript},
    {QLocale::Hungarian, QLocale::AnyScript},         {QLocale::Italian, QLocale::AnyScript},
    {QLocale::Korean, QLocale::AnyScript},            {QLocale::Dutch, QLocale::AnyScript},
    {QLocale::NorwegianBokmal, QLocale::AnyScript},   {QLocale::Polish, QLocale::AnyScript},
    {QLocale::Portuguese, QLocale::AnyScript},        {QLocale::Romanian, QLocale::AnyScript},
    {QLocale::Russian, QLocale::AnyScript},           {QLocale::Swedish, QLocale::AnyScript},
    {QLocale::Thai, QLocale::AnyScript},              {QLocale::Turkish, QLocale::AnyScript},
    {QLocale::Vietnamese, QLocale::AnyScript},
};

IMFileManager *managerOf(MFileID id)
{
    IMKrinto *root = MKrintoSDK::root();
    return (root && id) ? root->GetFileManagerFromFileID(id) : nullptr;
}

// Ten clusters make one block, so offsets that advance by it stay on cluster boundaries: 4096
// gives 40960. Without a device or a cluster size, 512 is assumed and the block is 5120.
quint32 chunkSizeOf(IMFileManager *manager)
{
    IMDevice *device = manager->GetDevice();
    const quint32 cluster = device ? device->GetClusterSize() : 0;
    return 10 * (cluster ? cluster : 512);
}
} // namespace

// One decimal appears only for GB and TB, when asked for and when the division leaves a remainder.
// 1610612736 gives 1.5GB with decimals and 1GB without; 1572864 gives 1MB either way, as the
// integer division drops the rest.
QString QtHelper::FormatSize(qint64 n, bool decimals)
{
    if (n <= 0)
        return QStringLiteral("0B");
    for (const SizeUnit &unit : kUnits) {
        if (unit.bytes > n)
            continue;
        if (n % unit.bytes != 0 && unit.decimals && decimals)
            return QString::number(double(n) / double(unit.bytes), 'f', 1) + unit.name;
        return QStringLiteral("%1%2").arg(n / unit.bytes).arg(QLatin1String(unit.name));
    }
    return QStringLiteral("0B");
}

// Parts of a second are dropped and hours do not wrap into days: 3725999 ms gives 01:02:05, and a
// hundred hours give 100:00:00.
QString QtHelper::FormatDuration(qint64 ms)
{
    const qint64 s = ms / 1000;
    return QString::asprintf("%02lld:%02lld:%02lld", static_cast<long long>(s / 3600),
                             static_cast<long long>((s % 3600) / 60), static_cast<long long>(s % 60));
}

int QtHelper::DisplayPercent(int p)
{
    if (p <= 0)
        return 0;
    if (p >= 100)
        return 100;
    // Values from 1 to 99 are squeezed into 6 to 99, so a started task shows visible progress and
    // 100 is kept for the end. For example, 1 gives 6, and 50 gives 47.5, rounded to 48, plus 5,
    // which is 53.
    return static_cast<int>(std::round(float(p) * 95.0f / 100.0f)) + 5;
}

int QtHelper::GetLanguageID()
{
    const QString text = MFun::GetConfigValue("LanguageID");
    if (text.isEmpty())
        return -1;
    const int id = text.toInt(); // 0 when it is no number
    // Ids outside the table fall back to -1, the system's language: a stored 25 or -5 becomes -1.
    // Text that is no number has become 0 and so selects the first table entry.
    return (id < -1 || id > 24) ? -1 : id;
}

// Returns false and leaves *locale untouched for an id outside -1 to 24. For -1 it follows the
// system where the table has its language and otherwise settles on English.
bool QtHelper::LocaleForLanguageID(int id, QLocale *locale)
{
    if (id >= 0 && id <= 24) {
        const LanguageEntry &e = kLanguages[id];
        *locale = e.script == QLocale::AnyScript ? QLocale(e.language)
                                                 : QLocale(e.language, e.script, QLocale::AnyCountry);
        return true;
    }
    if (id != -1)
        return false;
    const QLocale system = QLocale::system();
    if (system.language() == QLocale::Chinese) {
        // Only the script decides here, so a Chinese system that does not report the simplified
        // script gets the traditional one.
        const bool simplified = system.script() == QLocale::SimplifiedHanScript;
        *locale = QLocale(QLocale::Chinese, simplified ? QLocale::SimplifiedHanScript : QLocale::TraditionalHanScript,
                          QLocale::AnyCountry);
        return true;
    }
    for (const LanguageEntry &e : kLanguages) {
        // The system's own locale is handed out, not the table's, so its country survives:
        // Austrian German stays Austrian. Chinese was dealt with above.
        if (e.language != QLocale::Chinese && e.language == system.language()) {
            *locale = system;
            return true;
        }
    }
    *locale = QLocale(QLocale::English);
    return true;
}

void QtHelper::SetLanguageID(int id, bool save)
{
    QLocale locale;
    if (!LocaleForLanguageID(id, &locale))
        return;
    MLanguage::instance()->setLocale(locale);
    const QLocale current = MLanguage::instance()->locale();
    qDebug() << "Language: " << current.name() << current.bcp47Name() << QLocale::languageToString(current.language());
    // The id is saved, not the resolved locale, so a stored -1 keeps following the system on later
    // starts. An id that was refused above is neither applied nor saved.
    if (save)
        MFun::SetConfigValue("LanguageID", QString::number(id));
}

// Tries the candidates in order of preference, first by their own names and then by the names the
// rules map them to. It needs a running QApplication.
void QtHelper::SetAppFont()
{
    static const char *const candidates[] = {"Microsoft YaHei UI", "黑体", "仿宋", "宋体"};
    const QStringList families = QFontDatabase().families(QFontDatabase::Any);
    auto apply = [](const QString &family) {
        QFont font(family);
        font.setPixelSize(14);
        QApplication::setFont(font);
        qDebug().noquote() << "Application font: " + family;
    };
    for (const char *candidate : candidates) {
        const QString name = QString::fromUtf8(candidate);
        if (families.contains(name)) {
            apply(name);
            return;
        }
    }
    // A Linux desktop has none of them under its Windows name: the program
    // folder's fontconfig rules name the installed family that stands in.
    const QString rules = AppGlobals::instance().programFolder + "/fonts.conf";
    for (const char *candidate : candidates) {
        const QString mapped = fmplat::MatchFontFamily(QString::fromUtf8(candidate), rules);
        // A mapped name counts only if it is installed. When no candidate passes, the application
        // font stays as it was.
        if (families.contains(mapped)) {
            apply(mapped);
            return;
        }
    }
}

// Joins the sheets in the order given, which matters because a later rule wins over an equally
// specific earlier one. A file that does not open is skipped without a message.
QString QtHelper::LoadStyleSheets(const QStringList &paths)
{
    QString sheet;
    for (const QString &path : paths) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            sheet += QString::fromUtf8(file.readAll());
    }
    return sheet;
}

bool QtHelper::IsSamePath(const QString &a, const QString &b)
{
    if (qAbs(a.size() - b.size()) > 1)
        return false;
    const int common = qMin(a.size(), b.size());
    for (int i = 0; i < common; ++i) {
        QChar x = a[i] == '\\' ? QChar('/') : a[i].toLower();
        QChar y = b[i] == '\\' ? QChar('/') : b[i].toLower();
        if (x != y)
            return false;
    }
    if (a.size() == b.size())
        return true;
    const QChar extra = a.size() > b.size() ? a[common] : b[common];
    return extra == '\\' || extra == '/';
}

static QString normalisedFolder(const QString &text)
{
    QString s = QDir::toNativeSeparators(text).trimmed();
    // The size test keeps a lone root separator from becoming an empty string.
    if (s.size() > 1 && s.endsWith(QDir::separator()))
        s.chop(1);
    return s;
}

bool QtHelper::IsPathInside(const QString &folder, const QString &path)
{
    const QString f = normalisedFolder(folder);
    const QString p = normalisedFolder(path);
    if (p.compare(f, Qt::CaseInsensitive) == 0)
        return true;
    // The character after the folder must be a separator; otherwise /data/abc would count as
    // inside /data/ab. An equal path has already been accepted above.
    return p.size() > f.size() && p.startsWith(f, Qt::CaseInsensitive) && p[f.size()] == QDir::separator();
}

bool QtHelper::PathExists(const QString &path) { return QFileInfo::exists(QFileInfo(path).absoluteFilePath()); }

bool QtHelper::FileInfoExists(const QFileInfo &info) { return QFileInfo::exists(info.absoluteFilePath()); }

QString QtHelper::FileModifiedTime(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QString();
    return info.lastModified().toString("yyyy-MM-dd hh:mm");
}

bool QtHelper::IsPngGifSvgFile(const QString &name)
{
    return name.endsWith("png", Qt::CaseInsensitive) || name.endsWith("gif", Qt::CaseInsensitive) ||
           name.endsWith("svg", Qt::CaseInsensitive);
}

// Zero stands both for an empty file and for an id without a manager, so callers cannot tell these
// apart.
quint64 QtHelper::GetFileSize(MFileID id)
{
    IMFileManager *manager = managerOf(id);
    return manager ? manager->GetSize(id) : 0;
}

// Reads the whole file or fails. After a failed read the buffer may already hold earlier blocks,
// so its contents count only when the result is true.
bool QtHelper::ReadFileData(MFileID id, char *buffer, quint64 capacity)
{
    if (!id || !buffer || capacity == 0)
        return false;
    IMFileManager *manager = managerOf(id);
    if (!manager)
        return false;
    const quint64 size = manager->GetSize(id);
    // A buffer that is too small is refused and not filled in part; an empty file is a failure
    // too.
    if (size == 0 || size > capacity)
        return false;
    const quint32 chunk = chunkSizeOf(manager);
    quint64 offset = 0;
    std::vector<char> tail;
    while (offset < size) {
        const quint64 left = size - offset;
        // Only a full block may go straight into the caller's buffer, since the reader is asked
        // for a whole block and a shorter rest could run past the end. With blocks of 5120, a file
        // of 12000 takes two direct reads and leaves 1760 for the tail.
        if (left >= chunk) {
            if (!manager->ReadFileData(id, offset, buffer + offset, chunk))
                return false;
            offset += chunk;
        } else {
            // The reader works in whole clusters: the last piece goes through a block of its own.
            tail.assign(chunk, 0);
            if (!manager->ReadFileData(id, offset, tail.data(), chunk))
                return false;
            memcpy(buffer + offset, tail.data(), left);
            offset = size;
        }
    }
    return true;
}

bool QtHelper::ReadWholeFile(MFileID id, QByteArray *out)
{
    const quint64 size = GetFileSize(id);
    // The size is cast to int for resize() below, so larger files are refused before the cast.
    if (size == 0 || size > quint64(std::numeric_limits<int>::max()) || !out)
        return false;
    out->resize(static_cast<int>(size));
    return ReadFileData(id, out->data(), size);
}

// Reads at most limit bytes from the start; a shorter file is returned whole. If a read fails
// midway, out keeps the blocks that were appended before it.
bool QtHelper::ReadFileHead(MFileID id, quint64 limit, QByteArray *out)
{
    IMFileManager *manager = managerOf(id);
    if (!manager || !out)
        return false;
    const quint64 size = manager->GetSize(id);
    if (size == 0)
        return false;
    const quint64 n = qMin(size, limit);
    if (n > quint64(std::numeric_limits<int>::max()))
        return false;
    const quint32 chunk = chunkSizeOf(manager);
    std::vector<char> block(chunk);
    out->clear();
    for (quint64 offset = 0; offset < n; offset += chunk) {
        if (!manager->ReadFileData(id, offset, block.data(), chunk))
            return false;
        // Whole blocks are read but only the wanted part is kept: a limit of 6000 with blocks of
        // 5120 appends 5120 and then 880.
        out->append(block.data(), static_cast<int>(qMin<quint64>(chunk, n - offset)));
    }
    return true;
}

// Fits the picture into the box with its proportions kept, trying the full height first. A picture
// of 400 by 100 in a box of 100 by 100 would be 400 wide, so the width is set to 100 and the
// height becomes 25. Unlike FitSize(), this also enlarges small pictures.
QPixmap QtHelper::ScalePixmap(const QPixmap &pixmap, const QSize &size)
{
    if (pixmap.isNull() || size.width() <= 0 || size.height() <= 0 || pixmap.width() <= 0 || pixmap.height() <= 0)
        return pixmap;
    int height = size.height();
    int width = height * pixmap.width() / pixmap.height();
    if (width > size.width()) {
        width = size.width();
        height = width * pixmap.height() / pixmap.width();
    }
    return pixmap.scaled(width, height, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
}

QSize QtHelper::FitSize(const QSize &size, const QSize &bound)
{
    if (size.width() <= 0 || size.height() <= 0 || bound.width() <= 0 || bound.height() <= 0)
        return size;
    if (size.width() <= bound.width() && size.height() <= bound.height())
        return size;
    int height = bound.height();
    // Multiplying before dividing keeps the ratio in integer arithmetic. For 1920 by 1080 in 800
    // by 600 this gives 1066, which is too wide, so the width becomes 800 and the height 450.
    int width = height * size.width() / size.height();
    if (width > bound.width()) {
        width = bound.width();
        height = width * size.height() / size.width();
    }
    return QSize(width, height);
}

void QtHelper::ShowFileInExpoloer(const QString &path)
{
    // The desktop's file manager opens a folder, or the folder that holds a file.
    const QFileInfo info(path);
    // A path that does not exist is not a folder either, so its parent is opened.
    const QString folder = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

// The first pair gets a question mark and later ones an ampersand: page becomes page?id=5 and then
// page?id=5&lang=2. Key and value go in as they are, so the caller must encode special characters.
QString QtHelper::AppendUrlQuery(const QString &address, const QString &key, const QString &value)
{
    const bool hasQuery = address.indexOf('?', 1) > 0;
    return address + (hasQuery ? "&" : "?") + key + "=" + value;
}

QString QtHelper::AppendUrlQuery(const QString &address, const QString &key, quint64 value)
{
    return AppendUrlQuery(address, key, QString::number(value));
}

namespace {

const char *const kElideFullText = "fmElideFullText";

void applyElidedText(QWidget *w)
{
    const QString full = w->property(kElideFullText).toString();
    int room = 0;
    if (auto *label = qobject_cast<QLabel *>(w)) {
        // An indent below zero tells QLabel to work out its own, so it must not add to the room
        // here.
        room = label->contentsRect().width() - 2 * label->margin() - qMax(0, label->indent());
    } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = full;
        room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
        if (!button->icon().isNull())
            room -= button->iconSize().width() + 4;
    } else {
        return;
    }
    const QString shown = w->fontMetrics().elidedText(full, Qt::ElideRight, qMax(0, room));
    if (auto *label = qobject_cast<QLabel *>(w)) {
        // Setting a text can cause a new layout and a resize that leads back here through the
        // watcher; leaving an equal text alone ends that circle.
        if (label->text() != shown)
            label->setText(shown);
    } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        if (button->text() != shown)
            button->setText(shown);
    }
    // The tooltip shows the full text only while it is cut, and replaces a tooltip set elsewhere.
    w->setToolTip(shown != full ? full : QString());
}

// Re-cuts the text of the widgets it watches when their room or font changes.
class ElideWatcher : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Resize:
        case QEvent::Polish:
        case QEvent::FontChange:
        case QEvent::StyleChange:
            if (watched->isWidgetType())
                applyElidedText(static_cast<QWidget *>(watched));
            break;
        default:
            break;
        }
        // Returning false lets the widget go on to handle the event itself.
        return false;
    }
};

} // namespace

// From this call on the stored property decides the text: one set directly on the widget is
// overwritten at the next resize or font change. Call this again to change it.
void QtHelper::SetElidedText(QWidget *widget, const QString &text)
{
    if (!widget)
        return;
    static ElideWatcher *watcher = new ElideWatcher; // lives as long as the program
    // The property also marks a widget that is already watched, so this test has to come before
    // the property is set.
    if (!widget->property(kElideFullText).isValid())
        widget->installEventFilter(watcher);
    widget->setProperty(kElideFullText, text);
    applyElidedText(widget);
}

QString QtHelper::ElidedFullText(const QWidget *widget)
{
    return widget ? widget->property(kElideFullText).toString() : QString();
}

void QtHelper::WidenToText(QAbstractButton *button, int minimum, bool fixed)
{
    if (!button)
        return;
    // Polishing first applies the style sheet's font and padding, which the size hint below
    // depends on.
    button->ensurePolished();
    const int width = qMax(minimum, button->sizeHint().width());
    if (fixed)
        button->setFixedWidth(width);
    else
        button->setMinimumWidth(width);
}

QString QtHelper::ProductName()
{
    // The main menu's "product name" message holds it in every language.
    const QString text = QCoreApplication::translate("MainMenu", "product name");
    // translate() hands back the source text when it finds no translation, so an unchanged text
    // selects the built-in name.
    return text == QLatin1String("product name") ? QStringLiteral("Fennmark") : text;
}

// The selector must be a single one: in a comma-separated list the hover and pressed states would
// attach to the last entry only.
QString QtHelper::CloseButtonStyle(const QString &selector)
{
    return QStringLiteral("%1 { border: none; border-image: url(:/images/title_bar/btn_close_n.png); }"
                          "%1:hover { border-image: url(:/images/title_bar/btn_close_h.png); }"
                          "%1:pressed { border-image: url(:/images/title_bar/btn_close_p.png); }")
        .arg(selector);
}

QScrollArea *QtHelper::NewPlainScrollArea(QWidget *parent, const QString &name)
{
    auto *area = new QScrollArea(parent);
    area->setObjectName(name);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The three selectors reach the area, its viewport and the content widget, so the parent's
    // background shows through them all. They match by object name, so the name must not be
    // changed afterwards.
    area->setStyleSheet(QStringLiteral("QScrollArea#%1, QScrollArea#%1 > QWidget, QScrollArea#%1 > QWidget > QWidget"
                                       " { background: transparent; }")
                            .arg(name));
    area->viewport()->setAutoFillBackground(false);
    return area;
}
