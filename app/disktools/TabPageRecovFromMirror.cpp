/*
 * Lists disk image files as rows, and lets the user add, forget or scan them. refreshContent()
 * reads the stored paths, tries each file's trailer and makes a row for each one that can be read.
 * A row knows just its own path and emits it when a button is clicked; the page does the work.
 * m_rows maps that path to its row and has to stay in step with the rows held by m_group. Adding
 * and removing change both the rows and the stored list, while scanning is left to the scan
 * helper, whose signals come back through the page.
 */
#include "TabPageRecovFromMirror.h"

#include <QCoreApplication>
#include <QVariant>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "ImageGroup.h"
#include "MElidedLabel.h"
#include "MessageDialog.h"
#include "MirrorScanHelper.h"
#include "SdkWrapper.h"
#include "krinto/Krinto.h"

// Both hooks start out empty. The callers test them first and fall back to the real file dialog or
// message box, so setting one replaces just that step.
std::function<QString(TabPageRecovFromMirror *)> TabPageRecovFromMirror::askImageFile;
std::function<void(TabPageRecovFromMirror *, const QString &)> TabPageRecovFromMirror::showError;

namespace {
// The object name is how setMirrorInfo() and fieldText() find a label later. The labelType
// property is what the row's style sheet selects on, so it has to match the selector text exactly.
QLabel *Field(QWidget *parent, const char *name, const char *type, const QString &text = {})
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setProperty("labelType", QString::fromLatin1(type));
    // Compares the characters, since two equal literals need not share an address. Keys alone are
    // capped in width, so a long translation cannot push the values away.
    if (qstrcmp(type, "listTextKey") == 0)
        l->setMaximumWidth(140);
    return l;
}

// A value keeps to its column whatever its length: a long path or device
// name is cut (in its middle, so both ends stay) and said whole in its
// tooltip. The first column's values ask for no room of their own: that
// column takes what the short values of the second leave, so the second
// key stands at the same place in every row.
MElidedLabel *Value(QWidget *parent, const char *name, bool firstColumn)
{
    auto *l = new MElidedLabel(parent, firstColumn ? Qt::ElideMiddle : Qt::ElideRight);
    l->setObjectName(QString::fromLatin1(name));
    l->setProperty("labelType", QStringLiteral("listTextValue"));
    if (firstColumn)
        l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return l;
}
} // namespace

// Builds the row with its value labels still empty; setMirrorInfo() fills them. The fixed parts
// take 138 + 52 = 190 of the 210 pixels of height, so a taller part needs a taller row.
BackupListItem::BackupListItem(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("BackupListItem"));
    setFixedHeight(210);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *frame = new QWidget(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setAttribute(Qt::WA_StyledBackground);
    outer->addWidget(frame);
    auto *column = new QVBoxLayout(frame);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *top = new QWidget(frame);
    top->setObjectName(QStringLiteral("topContainer"));
    top->setFixedHeight(138);
    auto *topRow = new QHBoxLayout(top);
    topRow->setContentsMargins(20, 20, 150, 20);
    auto *picture = new QLabel(top);
    picture->setObjectName(QStringLiteral("label"));
    picture->setFixedSize(48, 48);
    picture->setScaledContents(true);
    picture->setPixmap(QPixmap(QStringLiteral(":/images/diskimage/disk_image.png")));
    topRow->addWidget(picture, 0, Qt::AlignTop);
    auto *fields = new QWidget(top);
    fields->setObjectName(QStringLiteral("fildsContainer"));
    auto *grid = new QGridLayout(fields);
    grid->setContentsMargins(30, 0, 0, 0);
    // Columns 0 and 4 hold keys, 2 and 5 their values, and 1 and 3 are just gaps. A value label is
    // named after its key with a 1 added (path, path1), and setMirrorInfo() relies on those names.
    grid->addWidget(Field(fields, "name", "listTextKey", tr("Device name")), 0, 0);
    grid->addWidget(Value(fields, "name1", true), 0, 2);
    grid->addWidget(Field(fields, "mode", "listTextKey", tr("backup mode")), 0, 4);
    grid->addWidget(Value(fields, "mode1", false), 0, 5);
    grid->addWidget(Field(fields, "path", "listTextKey", tr("Backup path")), 1, 0);
    grid->addWidget(Value(fields, "path1", true), 1, 2);
    grid->addWidget(Field(fields, "date", "listTextKey", tr("Saving date")), 1, 4);
    grid->addWidget(Value(fields, "date1", false), 1, 5);
    grid->addWidget(Field(fields, "backupSize", "listTextKey", tr("Size of the backup")), 2, 0);
    grid->addWidget(Value(fields, "backupSize1", true), 2, 2);
    grid->setColumnMinimumWidth(1, 12);
    // The room between a value and the key to its right.
    grid->setColumnMinimumWidth(3, 18);
    grid->setColumnStretch(2, 1);
    topRow->addWidget(fields, 1);
    column->addWidget(top);

    auto *bottom = new QWidget(frame);
    bottom->setObjectName(QStringLiteral("bottomContainer"));
    bottom->setFixedHeight(52);
    auto *bottomRow = new QHBoxLayout(bottom);
    bottomRow->setContentsMargins(0, 0, 20, 20);
    bottomRow->setSpacing(13);
    bottomRow->addWidget(new QLabel(bottom), 1);
    m_delete = new QPushButton(tr("Remove"), bottom);
    m_delete->setObjectName(QStringLiteral("deleteBtn"));
    m_delete->setProperty("btnType", QStringLiteral("subbtn"));
    m_scan = new QPushButton(tr("Scan"), bottom);
    m_scan->setObjectName(QStringLiteral("scanBtn"));
    m_scan->setProperty("btnType", QStringLiteral("primarybtn"));
    for (QPushButton *b : {m_delete, m_scan}) {
        b->setMinimumSize(100, 32);
        bottomRow->addWidget(b);
    }
    column->addWidget(bottom);
    setStyleSheet(QStringLiteral(
        "#frame { background: white; border: 1px solid #E6E8EE; border-radius: 6px; }"
        "QLabel[labelType=\"listTextKey\"] { color: #8A8F9C; }"
        "QLabel[labelType=\"listTextValue\"] { color: #1F2329; }"
        "QPushButton { border-radius: 4px; padding: 0 10px; }"
        "QPushButton[btnType=\"primarybtn\"] { background: #2F80ED; color: white; border: none; }"
        "QPushButton[btnType=\"subbtn\"] { background: white; color: #1F2329; border: 1px solid #DCDCDC; }"));
    // Links on_deleteBtn_clicked() and on_scanBtn_clicked() to the children named deleteBtn and
    // scanBtn. It has to run after both exist and are named; renaming a button without its slot
    // breaks the link.
    QMetaObject::connectSlotsByName(this);
}

QString BackupListItem::kindText() const
{
    switch (m_kind) {
    case 2:
        return tr("disk backup");
    case 1:
        return tr("partition backup");
    default:
        // Looked up in the MirrorTrailer translation context instead of this class's, so that
        // context's entry supplies the text for any kind other than 1 and 2.
        return QCoreApplication::translate("MirrorTrailer", "unknow");
    }
}

// A name that matches no label gives an empty string.
QString BackupListItem::fieldText(const char *objectName) const
{
    auto *l = findChild<QLabel *>(QString::fromLatin1(objectName));
    return l ? l->text() : QString();
}

void BackupListItem::setMirrorInfo(const MirrorImageInfo &info)
{
    m_path = info.imagePath;
    // Has to be set before kindText() is called below, since that reads m_kind and not info.
    m_kind = info.kind;
    const auto value = [this](const char *name, const QString &text) {
        // The lookup is not checked, so each name passed here must belong to a label made with
        // Value() in the constructor.
        findChild<MElidedLabel *>(QString::fromLatin1(name))->setText(text);
    };
    value("name1", info.deviceName);
    value("mode1", kindText());
    value("date1", info.savedTime);
    value("backupSize1", info.sizeText);
    value("path1", info.imagePath);
}

void BackupListItem::on_deleteBtn_clicked() { emit onClickDelete(m_path); }
void BackupListItem::on_scanBtn_clicked() { emit onClickScan(m_path); }

// Sets up an empty page; the rows come with refreshContent(). Disk and partition requests from the
// scan helper go on to the base page, and its refusals are shown through error().
TabPageRecovFromMirror::TabPageRecovFromMirror(QWidget *parent) : TabPageBase(parent)
{
    setTabID(TabBtn_ImageRecovery);
    QVBoxLayout *layout = MakeImagePageTemplate(this);
    QWidget *content = layout->parentWidget();
    m_group = new ImageGroup(content);
    m_group->setHeader(tr("Local backup mirror"), false, true);
    layout->addWidget(m_group);
    layout->addStretch();
    connect(m_group, &ImageGroup::clickedSelectFile, this, &TabPageRecovFromMirror::onClickedOpenOtherMirrors);
    m_scanHelper = new MirrorScanHelper(this);
    connect(m_scanHelper, &MirrorScanHelper::onClickDisk, this, &TabPageBase::onClickDisk);
    connect(m_scanHelper, &MirrorScanHelper::onClickPartitions, this, &TabPageBase::onClickPartitions);
    connect(m_scanHelper, &MirrorScanHelper::imageRefused, this, &TabPageRecovFromMirror::error);
    setWindowTitle(tr("Form"));
}

QString TabPageRecovFromMirror::contentTitle()
{
    return tr("Select the backed-up disk mirror, continue to scan and recover");
}

void TabPageRecovFromMirror::retranslate()
{
    setWindowTitle(tr("Form"));
    m_group->setHeader(tr("Local backup mirror"), false, true);
    m_group->retranslateUi();
    // Rows take their translated texts when they are built, so they are rebuilt to show the new
    // language.
    refreshContent();
    emit updateContentTitle(tabID(), contentTitle());
}

// Gives the rows in the order m_group holds them, which the hash could not do. Items of another
// type are skipped.
QList<BackupListItem *> TabPageRecovFromMirror::rows() const
{
    QList<BackupListItem *> out;
    for (QWidget *w : m_group->items())
        if (auto *row = qobject_cast<BackupListItem *>(w))
            out << row;
    return out;
}

void TabPageRecovFromMirror::addRow(const MirrorImageInfo &info)
{
    auto *row = new BackupListItem;
    row->setMirrorInfo(info);
    connect(row, &BackupListItem::onClickDelete, this, &TabPageRecovFromMirror::onDeleteBackup);
    connect(row, &BackupListItem::onClickScan, this, &TabPageRecovFromMirror::onScanBackup);
    m_group->addItem(row);
    // Keyed by the same path the row emits, which is how onDeleteBackup() finds it again. insert()
    // would replace an entry with an equal path; onClickedOpenOtherMirrors() turns down an image
    // that already has a row before it gets here.
    m_rows.insert(info.imagePath, row);
}

void TabPageRecovFromMirror::refreshContent()
{
    m_group->clearItems();
    // Cleared together with the items, since the hash holds plain pointers to those rows.
    m_rows.clear();
    const QStringList listed = mirror::ListedImages();
    QStringList kept;
    for (const QString &path : listed) {
        MirrorImageInfo info;
        if (!ReadMirrorTrailer(&info, path))
            continue;
        kept << path;
        addRow(info);
    }
    // Images whose trailer cannot be read drop out of the stored list too: with three listed and
    // one unreadable, two are kept and written back. When all were read, nothing is written.
    if (kept.size() != listed.size())
        mirror::StoreListedImages(kept);
}

void TabPageRecovFromMirror::error(const QString &text)
{
    if (showError)
        showError(this, text);
    else
        MessageDialog::showMessage(this, MessageDialog::Error, tr("error title"), text, false, {tr("ok")});
}

// Checks the chosen file in steps, and each failure shows its own message and leaves the rows and
// the stored list as they were. A cancelled dialog gives an empty path and ends quietly.
void TabPageRecovFromMirror::onClickedOpenOtherMirrors()
{
    const QString path = askImageFile ? askImageFile(this)
                                      : QFileDialog::getOpenFileName(this, tr("Open image file"), QString(),
                                                                     QStringLiteral("Device Image (*.img *.dmg);;"
                                                                                    "All Disk Images (*)"));
    if (path.isEmpty())
        return;
    const QString problem = SdkWrapper::imageFileProblem(path);
    if (!problem.isEmpty()) {
        error(problem);
        return;
    }
    // Asks IsSameImageFile() about each row instead of looking in m_rows, because the hash matches
    // just the exact path string.
    for (BackupListItem *row : rows())
        if (mirror::IsSameImageFile(row->imagePath(), path)) {
            error(tr("image had loaded already"));
            return;
        }
    MirrorImageInfo info;
    if (!ReadMirrorTrailer(&info, path)) {
        error(tr("image format error"));
        return;
    }
    addRow(info);
    mirror::AddListedImage(path);
}

// Takes the path by value: the signal comes from the row that is removed here, and the path is
// still needed after that.
void TabPageRecovFromMirror::onDeleteBackup(QString path)
{
    // take() finds the row and drops it from the hash in one step. For a path without a row it
    // gives null, and the steps below still run.
    if (BackupListItem *row = m_rows.take(path)) {
        disconnect(row, nullptr, this, nullptr);
        m_group->removeItem(row);
    }
    // The engine knows the image by the path it was opened with. It is closed
    // on the list's worker, after any listing that runs, and the lists that
    // name it are put away first.
    QString opened = path;
    // Without a loaded unit for this image, the listed path itself is used for closing.
    if (SdkWrapper::StorageUnitBase *unit = MirrorScanHelper::findImageUnit(path))
        opened = unit->unit->GetPath();
    SdkWrapper::instance()->closeImage(opened);
    // Uses the path as listed, not the opened one, since the stored list was written with the
    // former.
    mirror::RemoveListedImage(path);
}

// The outcome comes back through the helper's signals connected in the constructor, not as a
// return value.
void TabPageRecovFromMirror::onScanBackup(QString path) { m_scanHelper->onScanBackup(path); }
