/*
 * Builds and runs a modal notice whose buttons and sentences both follow from the facts given to
 * the constructor. A click stores its choice and closes the window, and ask() returns that choice
 * once the modal run has ended. Captions are set in one place, retranslate(), at construction and
 * again on a language change, so the buttons are first made without text. The static helpers need
 * no notice: MMainDialog calls them to judge a folder and to fill in the facts.
 */
#include "FmResources.h"
#include "MFolderNotice.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "AppServices.h"
#include "RightTitleBar.h"
#include "user/DesktopUser.h"

namespace {
// The selectors match the object names and the btnType property set below; a renamed object loses
// its look without any error.
const char *const kSheet =
    "QLabel#Title { color: #111111; font-size: 16px; font-weight: 600; }"
    "QLabel#Text { color: #111111; font-size: 14px; }"
    "QPushButton#Close { border: none; border-image: url(:/images/title_bar/btn_close_n.png); }"
    "QPushButton#Close:hover { border-image: url(:/images/title_bar/btn_close_h.png); }"
    "QPushButton#Close:pressed { border-image: url(:/images/title_bar/btn_close_p.png); }"
    "QPushButton[btnType=\"primarybtn\"] { padding: 0 15px; border-radius: 4px; min-width: 80px; border: none;"
    " background: #23D6A0; color: #FFFFFF; }"
    "QPushButton[btnType=\"primarybtn\"]:hover { background: rgb(57, 218, 170); }"
    "QPushButton[btnType=\"primarybtn\"]:pressed { background: rgb(31, 193, 144); }"
    "QPushButton[btnType=\"subbtn\"] { padding: 0 15px; border-radius: 4px; min-width: 80px;"
    " border: 1px solid #DCDCDC; background: #FFFFFF; color: #111111; }"
    "QPushButton[btnType=\"subbtn\"]:hover { background: rgb(233, 251, 245); border: 1px solid #23D6A0; }"
    "QPushButton[btnType=\"subbtn\"]:pressed { background: rgb(210, 226, 220); border: 1px solid #1FAF83; }";
} // namespace

bool MFolderNotice::isSearchedByName(const QString &blkidType)
{
    // The match is exact and case-sensitive, so an empty or unknown type answers false and the
    // folder counts as unsearchable.
    static const QStringList known{"ntfs", "ntfs3", "vfat", "msdos", "exfat", "hfsplus"};
    return known.contains(blkidType);
}

QString MFolderNotice::fileSystemDisplayName(const QString &blkidType)
{
    static const QList<QPair<QString, QString>> names{
        {"btrfs", "Btrfs"},   {"xfs", "XFS"},   {"f2fs", "F2FS"},         {"jfs", "JFS"},
        {"zfs_member", "ZFS"}, {"zfs", "ZFS"},  {"reiserfs", "ReiserFS"}, {"nilfs2", "NILFS2"},
        {"ntfs", "NTFS"},     {"ntfs3", "NTFS"}, {"vfat", "FAT"},         {"exfat", "exFAT"},
        {"hfsplus", "HFS+"},  {"apfs", "APFS"}};
    for (const auto &n : names)
        if (n.first == blkidType)
            return n.second;
    // A type without an entry is shown under its raw name ("ext4" stays "ext4"), and an empty one
    // stays empty, which messageText() reads as unknown.
    return blkidType;
}

// The path is only put together, not checked. The folder may not exist yet, so MMainDialog climbs
// to the nearest existing one before it asks for the file system.
QString MFolderNotice::desktopTrashFolder() { return fmplat::DesktopUserOrSelf().dataHome + "/Trash"; }

// The facts are copied, so the caller's record may go. The partition in them stays a borrowed
// pointer that this class only tests for null.
MFolderNotice::MFolderNotice(const Facts &facts, QWidget *parent) : MWin(parent), m_facts(facts)
{
    FmInitResources();
    setObjectName(QStringLiteral("MFolderNotice"));
    setMinimumWidth(560);
    auto *root = new QVBoxLayout(this);
    root->setSpacing(0);
    root->setContentsMargins(0, 0, 0, 0);

    auto *titleFrame = new QFrame(this);
    titleFrame->setObjectName(QStringLiteral("TitleFrame"));
    titleFrame->setFixedHeight(54);
    auto *titleRow = new QHBoxLayout(titleFrame);
    titleRow->setContentsMargins(20, 0, 5, 0);
    m_title = new QLabel(titleFrame);
    m_title->setObjectName(QStringLiteral("Title"));
    auto *closeButton = new QPushButton(titleFrame);
    closeButton->setObjectName(QStringLiteral("Close"));
    closeButton->setFixedSize(32, 32);
    // Cancelled is also the starting value, so a window closed without any of its buttons gives
    // the same answer.
    connect(closeButton, &QPushButton::clicked, this, [this] {
        m_choice = Cancelled;
        close();
    });
    titleRow->addWidget(m_title, 1);
    titleRow->addWidget(closeButton);
    root->addWidget(titleFrame);

    auto *body = new QHBoxLayout;
    body->setContentsMargins(40, 10, 40, 10);
    body->setSpacing(20);
    auto *icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("Image"));
    icon->setFixedSize(32, 32);
    icon->setScaledContents(true);
    icon->setPixmap(QPixmap(QStringLiteral(":/images/note/recover_note.png")));
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("Text"));
    m_text->setWordWrap(true);
    // Folder names are shown as they are, never read as markup.
    m_text->setTextFormat(Qt::PlainText);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    body->addWidget(icon, 0, Qt::AlignTop);
    body->addWidget(m_text, 1);
    root->addLayout(body, 1);

    m_buttons = new QWidget(this);
    m_buttons->setObjectName(QStringLiteral("Buttons"));
    auto *row = new QHBoxLayout(m_buttons);
    row->setContentsMargins(20, 20, 20, 20);
    row->setSpacing(10);
    row->addStretch(1);
    root->addWidget(m_buttons);
    // Cancel first, then what still works, the deep scan last and green.
    m_cancel = addButton("Cancel", QString(), false, Cancelled);
    // A button that is not offered leaves its pointer null, which retranslate() relies on.
    if (facts.otherRecycleBins > 0)
        m_otherBins = addButton("OtherRecycleBins", QString(), false, OtherRecycleBins);
    // Show Disks is the green one only when there is no partition to deep scan, so two green
    // buttons never stand side by side. With rights missing and no partition, neither of the two
    // is made.
    if (!facts.rightsMissing)
        m_showDisks = addButton("ShowDisks", QString(), !facts.partition, ShowDisks);
    if (facts.partition)
        m_deepScan = addButton("DeepScan", QString(), true, DeepScan);

    setTitleWidget(titleFrame);
    useDefaultBackground();
    setStyleSheet(QString::fromLatin1(kSheet));
    disableResize();
    connect(MLanguage::instance(), &MLanguage::languageChange, this, &MFolderNotice::retranslate);
    // Comes last because it writes to the labels and buttons made above; it also fits the window
    // to its first text.
    retranslate();
}

// Appends to the row, so the order of the calls is the order on screen. The row's layout must
// already be set on m_buttons.
QPushButton *MFolderNotice::addButton(const char *name, const QString &text, bool primary, Choice choice)
{
    auto *b = new QPushButton(text, m_buttons);
    b->setObjectName(QLatin1String(name));
    b->setFixedHeight(32);
    // Set before the constructor applies the style sheet, so the property selectors match without
    // polishing the button again.
    b->setProperty("btnType", primary ? "primarybtn" : "subbtn");
    m_buttons->layout()->addWidget(b);
    // The choice is stored before close(), since closing ends the modal run after which ask()
    // reads it.
    connect(b, &QPushButton::clicked, this, [this, choice] {
        m_choice = choice;
        close();
    });
    return b;
}

void MFolderNotice::retranslate()
{
    setWindowTitle(tr("Fennmark"));
    m_title->setText(titleText());
    m_text->setText(messageText());
    m_cancel->setText(tr("Cancel"));
    if (m_otherBins)
        m_otherBins->setText(tr("Search Other Drives"));
    if (m_showDisks)
        m_showDisks->setText(tr("Show Disks"));
    if (m_deepScan)
        m_deepScan->setText(tr("Deep Scan"));
    adjustSize();
}

QString MFolderNotice::titleText() const
{
    return m_facts.trash ? tr("The trash cannot be searched by name") : tr("This folder cannot be searched by name");
}

// Gives up to four paragraphs: where the folder lies, why it cannot be searched by name, what a
// scan by contents offers, and the other Recycle Bins. A trash on ext4 with a known partition and
// 2 other bins gets all four.
QString MFolderNotice::messageText() const
{
    const Facts &f = m_facts;
    QStringList lines;
    const QString folder = QDir::toNativeSeparators(f.folder);
    // The values go into one arg() call, which fills all places at once: a folder named "%2" is
    // shown as it is, where chained calls would replace it.
    if (f.place == Place::Network)
        lines << tr("“%1” (%2) is on a network share (%3), not on a disk of this computer.")
                     .arg(f.name, folder, f.fileSystem);
    else if (f.place == Place::Memory)
        lines << tr("“%1” (%2) is kept in the computer's memory (%3), not on a disk.").arg(f.name, folder, f.fileSystem);
    else if (f.place == Place::UnknownDisk)
        lines << tr("Fennmark cannot tell which disk holds “%1” (%2).").arg(f.name, folder);
    else if (f.fileSystem.isEmpty())
        lines << (f.trash ? tr("Fennmark cannot tell which file system holds the desktop's trash (%1).").arg(folder)
                          : tr("Fennmark cannot tell which file system holds “%1” (%2).").arg(f.name, folder));
    else
        lines << (f.trash ? tr("The desktop's trash (%1) is on a partition with the %2 file system.").arg(folder, f.fileSystem)
                          : tr("“%1” (%2) is on a partition with the %3 file system.").arg(f.name, folder, f.fileSystem));
    if (f.place != Place::Disk) {
        // Nothing of the disk is known: only its choice on the disk pages is left.
    } else if (!f.searchable) {
        // The file system is judged before the rights, as administrator rights would not make it
        // searchable. When it is unknown, the first paragraph has already said so.
        if (!f.fileSystem.isEmpty())
            lines << tr("Fennmark cannot search %1 for deleted files by name.").arg(f.fileSystem);
    } else if (f.rightsMissing)
        lines << tr("Its disk cannot be read without administrator rights.");
    else
        lines << tr("Its disk is not among the disks Fennmark lists.");
    // These tests mirror the constructor's, so the text speaks of a deep scan only when its button
    // exists.
    if (f.partition)
        lines << tr("A deep scan of its partition %1 looks for deleted files by their contents. It finds many kinds "
                    "of files, but not their names or folders.")
                     .arg(f.partitionText);
    else if (!f.rightsMissing)
        lines << tr("On the Deep Recovery page you can choose a disk to search by contents.");
    if (f.otherRecycleBins > 0)
        lines << tr("The Recycle Bins on the other drives (%1) can still be searched.").arg(f.otherRecycleBins);
    return lines.join(QStringLiteral("\n\n"));
}

// m_choice is not reset here, so each question takes a fresh notice, as MMainDialog does.
MFolderNotice::Choice MFolderNotice::ask()
{
    qDebug().noquote() << "Folder notice: " + m_facts.folder + " (" + m_facts.fileSystem + "): " + messageText();
    runDarkenedOver(*this, parentWidget());
    return m_choice;
}
