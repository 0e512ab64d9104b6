/*
 * Lets the user choose where recovered files go and refuses folders that fail the checks. Every
 * choice passes through setSaveFolder, which builds the target path, obtains a verdict and hands
 * it to showVerdict, where the warnings and folderOk are settled. The recover button accepts a
 * valid folder at once or opens the picker first, with pendingRecover carrying the request across.
 * The outcome stays in the dialog's fields, such as accepted, keepTree and riskyClose. The
 * remembered folder is static, so later dialogs in the same process start with it.
 */
#include "MRecoveryDlg.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>

#include "FmResources.h"
#include "QtHelper.h"
#include "RecoveryWidgets.h"
#include "storage/Storage.h"
#include "telemetry/MTallix.h"
#include "user/DesktopUser.h"

using recoveryui::label;

QString MRecoveryDlg::rememberedFolder;
// When set, this replaces the system folder dialog; it receives the parent and the start folder
// and returns the choice, empty for none.
std::function<QString(QWidget *, const QString &)> MRecoveryDlg::folderPicker;

namespace {
// Takes over a label that was created without a parent: setParent makes the frame its owner.
// Hiding the frame then hides the text and its space in the column together.
QFrame *noteFrame(QWidget *parent, const char *frameName, QLabel *text)
{
    auto *f = new QFrame(parent);
    f->setObjectName(QLatin1String(frameName));
    auto *row = new QHBoxLayout(f);
    row->setContentsMargins(0, 0, 0, 0);
    text->setParent(f);
    text->setWordWrap(true);
    row->addWidget(text);
    return f;
}
} // namespace

MRecoveryDlg::MRecoveryDlg(bool shadowCopy, qint64 count, qint64 size, QWidget *parent)
    : MWin(parent), fileCount(count), totalSize(size), shadowCopyFlag(shadowCopy)
{
    // The style sheet below names images by ":/" resource paths, so this call stays ahead of it.
    FmInitResources();
    setObjectName(QStringLiteral("MRecoveryDlg"));
    setWindowTitle(tr("Prepare to recover files"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    QFrame *title = recoveryui::titleBar(this, "Title", tr("Prepare to recover files"), QMargins(20, 0, 11, 0));
    column->addWidget(title);

    auto *body = new QWidget(this);
    auto *bodyColumn = new QVBoxLayout(body);
    bodyColumn->setObjectName(QStringLiteral("verticalLayout_2"));
    bodyColumn->setSpacing(0);
    bodyColumn->setContentsMargins(20, 20, 20, 20);
    bodyColumn->addWidget(label(body, "SelectNoteText", tr("Please select a destination to save your data:")));

    auto *editRow = new QHBoxLayout;
    editRow->setContentsMargins(0, 12, 0, 12);
    m_editFrame = new MClickFrame(body);
    m_editFrame->setObjectName(QStringLiteral("EditFrame"));
    m_editFrame->setFixedHeight(32);
    auto *editInner = new QHBoxLayout(m_editFrame);
    editInner->setContentsMargins(10, 0, 3, 0);
    m_noteText = label(m_editFrame, "NoteText", tr("Select the save folder"));
    m_path = label(m_editFrame, "Path");
    auto *folderImage = label(m_editFrame, "SelectImage");
    folderImage->setFixedSize(32, 32);
    editInner->addWidget(m_noteText);
    editInner->addWidget(m_path, 1);
    editInner->addWidget(folderImage);
    editRow->addWidget(m_editFrame);
    bodyColumn->addLayout(editRow);

    auto *selectedRow = new QHBoxLayout;
    selectedRow->setSpacing(2);
    selectedRow->addWidget(label(body, "Selected", tr("Selected:")));
    m_number = label(body, "Number");
    selectedRow->addWidget(m_number);
    selectedRow->addWidget(label(body, "TotalSizeText", tr("Files,Total size (")));
    m_totalSize = label(body, "TotalSize");
    selectedRow->addWidget(m_totalSize);
    selectedRow->addWidget(label(body, "TotalSizeText_2", QStringLiteral(")")));
    selectedRow->addStretch();
    bodyColumn->addLayout(selectedRow);

    m_spaceFrame = new QFrame(body);
    m_spaceFrame->setObjectName(QStringLiteral("SpaceFrame"));
    auto *spaceRow = new QHBoxLayout(m_spaceFrame);
    spaceRow->setContentsMargins(0, 6, 0, 0);
    spaceRow->setSpacing(4);
    spaceRow->addWidget(label(m_spaceFrame, "FreeSpaceText", tr("Target disk remaining space")));
    m_freeSpace = label(m_spaceFrame, "FreeSpace");
    spaceRow->addWidget(m_freeSpace);
    spaceRow->addStretch();
    bodyColumn->addWidget(m_spaceFrame);

    // The three warning frames share one place in the column; showVerdict hides them all and shows
    // at most one.
    m_noSpaceFrame = noteFrame(body, "NoSpaceFrame",
                               label(nullptr, "NoSpaceWarning",
                                     tr("The selected directory does not have enough space. Please select another "
                                        "partition directory")));
    m_sameSourceText = label(nullptr, "SameSourceText");
    m_sameSourceFrame = noteFrame(body, "SameSourceFrame", m_sameSourceText);
    m_readOnlyFrame = noteFrame(body, "ReadOnlyFrame",
                                label(nullptr, "ReadOnly", tr("The selected path cannot be saved, Please select it again")));
    bodyColumn->addWidget(m_noSpaceFrame);
    bodyColumn->addWidget(m_sameSourceFrame);
    bodyColumn->addWidget(m_readOnlyFrame);
    bodyColumn->addStretch();

    auto *bottomRow = new QHBoxLayout;
    m_recoverPath = new QCheckBox(tr("Restore the directory structure"), body);
    m_recoverPath->setObjectName(QStringLiteral("RecoverPath"));
    m_recoverPath->setChecked(true);
    bottomRow->addWidget(m_recoverPath);
    bottomRow->addStretch();
    m_recoverButton = new QPushButton(tr("recover"), body);
    m_recoverButton->setObjectName(QStringLiteral("RecoverButton"));
    m_recoverButton->setMinimumSize(110, 32);
    m_recoverButton->setCursor(Qt::PointingHandCursor);
    bottomRow->addWidget(m_recoverButton);
    bodyColumn->addLayout(bottomRow);
    column->addWidget(body, 1);

    setStyleSheet(
        QtHelper::CloseButtonStyle(QStringLiteral("QPushButton#CloseButton")) +
        recoveryui::actionButtonStyle(QStringLiteral("QPushButton#RecoverButton"), true) +
        QStringLiteral("QFrame#EditFrame { background: #F2FBFF; border: 1px solid rgb(220,220,220);"
                       " border-radius: 4px; min-height: 28px; }"
                       "QFrame#EditFrame:hover { border: 1px solid #20B7F8; }"
                       "QLabel#SelectImage { image: url(:/images/path_folder_n.png); }"
                       "QFrame#EditFrame:hover QLabel#SelectImage { image: url(:/images/path_folder_h.png); }"
                       "QLabel#SelectNoteText { color: #111111; font-size: 14px; }"
                       "QLabel#Selected, QLabel#TotalSizeText, QLabel#FreeSpaceText, QLabel#TotalSizeText_2"
                       " { color: #888888; }"
                       "QLabel#Number, QLabel#TotalSize, QLabel#FreeSpace { color: #23D6A0; }"
                       "QLabel#TitleName { font-size: 14px; color: #111111; font-weight: bold; }"
                       "QLabel#NoSpaceWarning, QLabel#SameSourceText, QLabel#ReadOnly { color: #F65050; }"
                       "QLabel#NoteText { color: #B8B8B8; }"
                       "QLabel#Path { color: #111111; }"));
    // No child is named "SelectFolder", so the name-based connection below cannot find this slot
    // and it is connected by hand. The whole field reacts, not just the folder image.
    connect(static_cast<MClickFrame *>(m_editFrame), &MClickFrame::click, this, &MRecoveryDlg::on_SelectFolder_clicked);
    // Connects slots of the form on_<object name>_<signal>, so the children must exist and be
    // named by now. Renaming RecoverButton without renaming its slot would leave the button
    // without effect.
    QMetaObject::connectSlotsByName(this);
    useDefaultBackground();
    setTitleWidget(title);
    resize(500, 300);
    disableResize();
    // Qt holds back the resize event of a hidden widget until it is shown, so the labels and
    // folderOk get their first values here.
    setSaveFolder(rememberedFolder);
}

void MRecoveryDlg::showPath()
{
    // Before the first layout the field is still narrow: the body's width is
    // what it will get.
    const int w = qMax(m_editFrame->width(), contentRect().width() - 40) - 2 * 32;
    m_path->setText(recoveryui::elideMiddle(m_targetPath, m_path->font(), w));
    m_path->setToolTip(m_targetPath);
}

// Makes a folder current and returns whether it may be used. An empty argument means the
// remembered folder, so a cancelled picker re-checks the earlier choice rather than losing it. The
// folder is remembered before it is checked, so a refused one is remembered too; rememberedFolder
// must therefore be read together with folderOk.
bool MRecoveryDlg::setSaveFolder(const QString &chosen)
{
    // showVerdict can only lower this flag, so it has to be raised before each check or one
    // refusal would last for good.
    folderOk = true;
    QString folder = chosen;
    if (folder.isEmpty()) {
        folder = rememberedFolder;
        if (folder.isEmpty())
            folderOk = false;
    }
    if (!folder.isEmpty()) {
        rememberedFolder = folder;
        const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmmss"));
        const QString sep = QDir::separator();
        // "/data" and "/data/" both give "/data/FMDR/" followed by the time stamp. The stamp is
        // taken anew on every call, so the target path can change while the folder does not.
        m_targetPath = (folder.endsWith('/') ? folder : folder + sep) + "FMDR" + sep + stamp;
        showPath();
    }
    SaveFolderVerdict verdict;
    if (!m_targetPath.isEmpty() && !folder.isEmpty()) {
        // The check is made on the chosen folder, not on the stamped path below it, which nothing
        // here has created.
        verdict = CheckSaveFolder(folder, sourceDevices, totalSize);
        if (!QFileInfo(folder).isDir())
            verdict.readOnly = true; // nothing can be written where no folder is
    }
    return showVerdict(verdict);
}

// Shows the first problem in a fixed order: same source, unknown source, not writable, too little
// space. The order matters because a verdict can carry several flags, and a folder on the source
// disk must be reported as such even if it is also full. It expects folderOk to be set by
// setSaveFolder and only ever clears it.
bool MRecoveryDlg::showVerdict(const SaveFolderVerdict &verdict)
{
    m_spaceFrame->hide();
    m_noSpaceFrame->hide();
    m_sameSourceFrame->hide();
    m_readOnlyFrame->hide();
    freeSpace = 0;
    // A confirmed match outranks the doubt, so this is set just for folders whose disk could not
    // be determined.
    sourceUnknown = !verdict.sameSource && verdict.sourceUnknown;
    if (verdict.sameSource) {
        m_sameSourceText->setText(
            MachineDiskCount() == 1
                ? tr("Save to external storage to prevent file damage. Connect USB/external drive.")
                : tr("The file cannot be saved to the partition where the source file resides. Select a new "
                     "location for saving the file"));
        m_sameSourceFrame->show();
        folderOk = false;
    } else if (verdict.sourceUnknown) {
        // Writing onto the disk being recovered would overwrite the very
        // files sought: a folder that cannot be told apart from it is refused.
        m_sameSourceText->setText(
            tr("Fennmark cannot tell if this folder is on the disk being recovered. Select a folder on another disk."));
        m_sameSourceFrame->show();
        folderOk = false;
    } else if (verdict.readOnly) {
        m_readOnlyFrame->show();
        folderOk = false;
    } else if (verdict.spaceKnown) {
        freeSpace = verdict.freeSpace;
        if (verdict.noSpace) {
            m_noSpaceFrame->show();
            folderOk = false;
        }
    }
    // The free-space line and a warning are never shown together, since each warning clears
    // folderOk. The labels below are filled in either case.
    if (folderOk)
        m_spaceFrame->show();
    m_number->setText(QString::number(fileCount));
    m_freeSpace->setText(QtHelper::FormatSize(freeSpace, true));
    m_totalSize->setText(QtHelper::FormatSize(totalSize, true));
    m_noteText->setVisible(rememberedFolder.isEmpty());
    return folderOk;
}

QString MRecoveryDlg::defaultFolder() const
{
    // The desktop user's own folders first, then mounted volumes; the one
    // with the most room that is not on a source device.
    QStringList candidates;
    const fmplat::DesktopUserInfo user = fmplat::DesktopUserOrSelf();
    if (!user.home.isEmpty())
        candidates << user.home;
    for (const fmplat::VolumeInfo &v : fmplat::Volumes())
        if (!v.mountPoint.isEmpty())
            candidates << v.mountPoint;
    QString best;
    qint64 bestFree = 0;
    for (const QString &c : candidates) {
        // The needed size is passed as 0 because candidates are compared with each other, not
        // against the selection; setSaveFolder tests the real size later.
        const SaveFolderVerdict verdict = CheckSaveFolder(c, sourceDevices, 0);
        if (verdict.sameSource || verdict.sourceUnknown || verdict.readOnly || !verdict.spaceKnown)
            continue;
        // A strict comparison keeps the earlier candidate on a tie and skips those with nothing
        // free. With 40, 200 and 200 GB free, the second one is returned; if none qualifies the
        // result is empty.
        if (verdict.freeSpace > bestFree) {
            best = c;
            bestFree = verdict.freeSpace;
        }
    }
    return best;
}

// The dialog is the timer's context object, so the call is dropped if the dialog is destroyed
// within the 30 ms.
void MRecoveryDlg::openPickerLater() { QTimer::singleShot(30, this, &MRecoveryDlg::on_SelectFolder_clicked); }

// The results are stored before close(), so code that runs on closing already sees them. The check
// box is read here once, and later changes to it do not reach keepTree.
void MRecoveryDlg::acceptFolder()
{
    pendingRecover = false;
    accepted = true;
    keepTree = m_recoverPath->isChecked();
    close();
}

void MRecoveryDlg::on_CloseButton_clicked() { close(); }

void MRecoveryDlg::on_RecoverButton_clicked()
{
    if (!rememberedFolder.isEmpty() && folderOk) {
        acceptFolder();
        return;
    }
    // Tells on_SelectFolder_clicked that a valid choice should start the recovery directly,
    // without a second click on the button.
    pendingRecover = true;
    on_SelectFolder_clicked();
}

// Runs the picker and applies its result, whether it was opened from the field, the recover button
// or the timer. A valid choice with a pending recovery ends in acceptFolder; otherwise the dialog
// stays open, except when a folder was picked and refused.
void MRecoveryDlg::on_SelectFolder_clicked()
{
    // The picker starts at the roomiest suitable folder, not at the remembered one, and falls back
    // to the desktop when there is no such folder.
    QString start = defaultFolder();
    if (start.isEmpty())
        start = fmplat::DesktopUserOrSelf().existingUserDirOrHome(QStringLiteral("DESKTOP"));
    const QString caption = tr("Please select the file saving directory");
    QString result = folderPicker ? folderPicker(this, start)
                                  : QFileDialog::getExistingDirectory(this, caption, start, QFileDialog::ShowDirsOnly);
    result = QDir::toNativeSeparators(result);
    // An empty result from a cancelled picker re-checks the remembered folder, so ok can be true
    // without a new choice.
    const bool ok = setSaveFolder(result);
    if (ok && pendingRecover) {
        if (!rememberedFolder.isEmpty() && folderOk) {
            acceptFolder();
            return;
        }
    }
    // The placeholder returns just when nothing was picked now or earlier; otherwise the path
    // stays visible.
    if (result.isEmpty() && rememberedFolder.isEmpty()) {
        m_noteText->show();
        m_path->clear();
    } else {
        m_noteText->hide();
    }
    MTallix::instance()->reportFunctionUsage(8, QString(), QString(), QString(), QString(),
                                             shadowCopyFlag ? QStringList{QStringLiteral("[vss]")} : QStringList(),
                                             QString(), QString(), 0, 0);
    // A refused pick closes the dialog, and riskyClose is set first to tell this from an ordinary
    // close. A cancelled picker has an empty result and leaves the dialog open, even if the
    // remembered folder is not usable.
    if (!folderOk && !result.isEmpty()) {
        riskyClose = true;
        close();
    } else {
        riskyClose = false;
    }
}

// The path is elided to the width of the field, so it must be fitted again. Going through
// setSaveFolder also repeats the folder check and renews the time stamp, so every resize has that
// cost.
void MRecoveryDlg::resizeEvent(QResizeEvent *event)
{
    setSaveFolder(rememberedFolder);
    MWin::resizeEvent(event);
}
