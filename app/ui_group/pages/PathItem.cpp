/*
 * Turns a tile's kind into a caption, a picture and, on activation, a path to scan. setKind stores
 * the kind; activate resolves it to a folder, the Recycle Bin marker or the user's pick and emits
 * onClickPath with the matching path code. The folder dialog is one function shared by all tiles,
 * which setFolderPicker replaces for the whole process.
 */
#include "PathItem.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>

#include "MFun.h"
#include "QtHelper.h"

namespace {
PathItem::FolderPicker &folderPicker()
{
    static PathItem::FolderPicker picker = [](QWidget *parent, const QString &title, const QString &start) {
        return QFileDialog::getExistingDirectory(parent, title, start,
                                                 QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    };
    return picker;
}

// Indexed by Kind, which starts at 1, so entry 0 only fills the gap. A new kind needs its picture
// at its own index and a wider range test in setKind.
const char *const kPictures[] = {
    "",
    ":/images/target_icons/desktop.png",
    ":/images/target_icons/recyclebin.png",
    ":/images/target_icons/location.png",
    ":/images/target_icons/documents.png",
    ":/images/target_icons/downloads.png",
    ":/images/target_icons/wechat.png",
};
} // namespace

void PathItem::setFolderPicker(FolderPicker picker)
{
    // An empty function is ignored, so activate can call the picker without testing it.
    if (picker)
        folderPicker() = std::move(picker);
}

PathItem::PathItem(QWidget *parent) : DiskItemBase(parent)
{
    setObjectName(QStringLiteral("PathItem"));
    setFixedSize(254, 100);
    auto *container = new QWidget(this);
    container->setObjectName(QStringLiteral("dummyContainer"));
    container->setAttribute(Qt::WA_StyledBackground, true);
    // Leaves a border of 10 on each side: 10 + 234 + 10 is 254, and 10 + 80 + 10 is 100.
    container->setGeometry(10, 10, 234, 80);
    auto *row = new QHBoxLayout(container);
    row->setSpacing(20);
    row->setContentsMargins(20, 0, 20, 0);
    m_icon = new QLabel(container);
    m_icon->setObjectName(QStringLiteral("icon"));
    m_icon->setFixedSize(40, 40);
    m_icon->setScaledContents(true);
    m_iconPath = QStringLiteral(":/images/location_icon/default_disk.png");
    m_icon->setPixmap(QPixmap(m_iconPath));
    m_name = new QLabel(container);
    m_name->setObjectName(QStringLiteral("pathName"));
    row->addWidget(m_icon);
    row->addWidget(m_name, 1);
    // Created after the container, so it is stacked above it, and the caption made next lies above
    // both.
    auto *mask = new QLabel(this);
    mask->setObjectName(QStringLiteral("itemMask"));
    mask->setGeometry(0, 0, 254, 100);
    mask->setScaledContents(true);
    m_caption = new QLabel(this);
    m_caption->setObjectName(QStringLiteral("scanMaskLabel"));
    m_caption->setGeometry(0, 55, 254, 35);
    m_caption->setAlignment(Qt::AlignCenter);
    setMaskWidgets(mask, m_caption);
    setStyleSheet(QtHelper::LoadStyleSheets({QStringLiteral(":/qss/pathitem.qss")}));
    setWindowTitle(tr("Form"));
    m_caption->setText(tr("Scan it"));
}

// The codes match the kinds for 1 to 3 only: Documents is kind 4 but code 7, so a kind must not be
// sent in place of a code.
int PathItem::pathCodeOf(int kind)
{
    switch (kind) {
    case Desktop: return 1;
    case RecycleBin: return 2;
    case CustomPath: return 3;
    case Documents: return 7;
    case Downloads: return 8;
    case WeChat: return 9;
    default: return 0;
    }
}

void PathItem::setKind(const QString &name, int kind, bool textOnly)
{
    m_kind = kind;
    QString text;
    switch (kind) {
    case Desktop: text = tr("Desktop"); break;
    case RecycleBin: text = tr("RecycleBin"); break;
    case CustomPath: text = tr("Custom path"); break;
    case Documents: text = tr("Documents"); break;
    case Downloads: text = tr("Downloads"); break;
    case WeChat: text = tr("Wechat"); break;
    default: break;
    }
    // The range test guards the table lookup. If the picture fails to load, the old one stays and
    // m_iconPath still names what is shown.
    if (!textOnly && kind >= Desktop && kind <= WeChat) {
        const QString path = QString::fromLatin1(kPictures[kind]);
        QPixmap pixmap(path);
        if (!pixmap.isNull()) {
            m_icon->setPixmap(pixmap);
            m_iconPath = path;
        }
    }
    if (!name.isEmpty())
        text = name;
    QtHelper::SetElidedText(m_name, text); // the tile's width is fixed
}

// An empty name brings back the kind's default in the new language; a tile with its own name must
// be given it again, translated.
void PathItem::retranslate(const QString &name)
{
    setWindowTitle(tr("Form"));
    m_caption->setText(tr("Scan it"));
    setKind(name, m_kind, true);
}

// The label may show a shortened text, so the full one is asked for.
QString PathItem::name() const { return QtHelper::ElidedFullText(m_name); }

QString PathItem::folderOf(int kind)
{
    switch (kind) {
    case Desktop: return MFun::GetDesktopPath();
    case Documents: return MFun::GetDocumentsPath();
    case Downloads: return MFun::GetDownloadPath();
    case WeChat: return MFun::GetWeChatFilesPath();
    default: return QString();
    }
}

bool PathItem::hasFolder() const
{
    switch (m_kind) {
    case Desktop:
    case Documents:
    case Downloads:
    case WeChat: return QFileInfo(folderOf(m_kind)).isDir();
    default: return true;
    }
}

void PathItem::activate()
{
    const QString desktop = MFun::GetDesktopPath();
    QString path;
    switch (m_kind) {
    // A marker, not a folder on disk: receivers have to recognize it before using the path.
    case RecycleBin: path = kRecycleBinPath; break;
    case CustomPath: path = folderPicker()(this, tr("Open Directory"), desktop); break;
    case Desktop:
    case Documents:
    case Downloads:
    case WeChat: path = folderOf(m_kind); break;
    default: return;
    }
    if (path.isEmpty())
        return; // a folder the system does not report, or a cancelled dialog
    emit onClickPath(path, pathCodeOf(m_kind), scanType());
}
