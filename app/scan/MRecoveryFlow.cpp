/*
 * Takes the user's chosen file ids through a whole recovery and returns what became of them.
 * recoverChosenFiles reports the click, sorts the ids into files to write and files known by name
 * only, asks for a save folder until one passes or the user gives up, then runs the progress
 * dialog and copies its results into the outcome. A run without an error ends in the finished
 * dialog, one with an error code above 0 in the error prompt. File managers are found through
 * managerOf, whose source can be replaced by a process-wide lookup that is also handed to the
 * progress dialog.
 */
#include "MRecoveryFlow.h"

#include <QDir>
#include <QList>
#include <memory>

#include "MKrintoSDK.h"
#include "MMessageDlg.h"
#include "MRecoveryDlg.h"
#include "MRecoveryFinishDlg.h"
#include "MRecoveryProcessDlg.h"
#include "MWin.h"
#include "RecoveryJob.h"
#include "krinto/Krinto.h"
#include "telemetry/MTallix.h"

namespace {

// Empty means the engine root is asked. When set, its answer is final: a null from it does not
// fall back to the root.
std::function<IMFileManager *(MFileID)> g_lookup;

// Returns null when there is no engine root, so callers test the result before using it.
IMFileManager *managerOf(MFileID id)
{
    if (g_lookup)
        return g_lookup(id);
    IMKrinto *root = MKrintoSDK::root();
    return root ? root->GetFileManagerFromFileID(id) : nullptr;
}

// These are bits of one value and can occur together. An attribute of 0x220 has both the folder
// and the shadow copy bit: reportRecoverClick counts it as a shadow copy, while recoverChosenFiles
// leaves it off the list.
constexpr quint32 kAttrFolder = 0x20;
constexpr quint32 kAttrShadowCopy = 0x200;
constexpr quint32 kAttrNoData = 0x10000000; // listed by name, no data found for it

// QT_TRANSLATE_NOOP only marks the text for extraction; the translation happens in newRiskWarning
// each time a box is made, so it follows the language set at that moment. The context has to stay
// "QObject" to match the QObject::tr call there.
const char *const kRiskText = QT_TRANSLATE_NOOP(
    "QObject",
    "<div style='letter-spacing: 1px;line-height: 24pt;'><span style='color:#111111; font-weight:400;'>Do not "
    "save data to this disk partition</span><br></div><div style='letter-spacing: 1px;line-height: 20pt;'><span "
    "style='color:#888888'>Continuing to save will cause the file data to be </span><span "
    "style='color:#F64848'>overwritten, permanently lost, or damaged</span><span style='color:#888888'>. It is "
    "recommended to connect an external storage device (such as a USB flash drive or a mobile hard drive) and "
    "then choose another location to save.</span></div>");

// Step 3 is the click and step 7 the end of the flow. Without withChosenBytes the size goes out as
// an empty string, which keeps "not known yet" apart from a real total of 0.
void reportUsage(int step, const RecoverRequest &r, qint64 chosenBytes, bool withChosenBytes, bool shadow)
{
    MTallix::instance()->reportFunctionUsage(
        step, QString::number(r.foundFileBytes), QString::number(r.foundFileCount),
        withChosenBytes ? QString::number(chosenBytes) : QString(), QString::number(r.chosen.size()),
        shadow ? QStringList{QStringLiteral("[vss]")} : QStringList(), QString(), QString(), 0, 0);
}

const char *const kCannotTellText = QT_TRANSLATE_NOOP(
    "QObject",
    "<div style='letter-spacing: 1px;line-height: 24pt;'><span style='color:#111111; font-weight:400;'>Fennmark "
    "cannot tell if this folder is on the disk being recovered</span><br></div><div style='letter-spacing: "
    "1px;line-height: 20pt;'><span style='color:#888888'>If it is, saving there would </span><span "
    "style='color:#F64848'>overwrite the files you want back</span><span style='color:#888888'>. Connect an "
    "external storage device (such as a USB flash drive or a mobile hard drive) and choose a folder on "
    "it.</span></div>");

// "Risk Warning" over a folder that failed the checks; true for "Re-select".
bool askRiskWarning(QWidget *owner, bool cannotTell)
{
    // The box has a parent, so without the unique_ptr each warning would stay alive until the
    // owner is destroyed.
    std::unique_ptr<MMessageDlg> warning(newRiskWarning(owner, cannotTell));
    return warning->ask();
}

} // namespace

void setRecoveryManagerLookup(std::function<IMFileManager *(MFileID)> lookup) { g_lookup = std::move(lookup); }

MMessageDlg *newRiskWarning(QWidget *owner, bool cannotTell)
{
    auto *warning = new MMessageDlg(owner);
    // The close button stays, unlike in the two prompts below, so the user can leave without
    // choosing another folder.
    warning->hideCancelButton();
    warning->setTitle(QObject::tr("Risk Warning"));
    warning->setMessage(QObject::tr(cannotTell ? kCannotTellText : kRiskText), QString(), QObject::tr("Re-select"));
    warning->setIcon(QStringLiteral(":/images/risk_warning.png"));
    warning->resizeContent(550, 290); // room for the whole text in our fonts
    warning->setIconSize(QSize(54, 54));
    warning->setButtonHeight(32);
    return warning;
}

MMessageDlg *newRecoveryErrorPrompt(QWidget *owner, int errorCode, const QString &savePath)
{
    auto *prompt = new MMessageDlg(owner);
    prompt->hideCloseButton();
    prompt->hideCancelButton();
    prompt->setTitle(QObject::tr("Restore the error message"));
    QString message;
    // Only the unreachable-folder text uses savePath. Every code other than these two gets the
    // general message about the target device.
    if (errorCode == 255) {
        message = QObject::tr("The disk is read incorrectly, please check whether the device connection is normal.");
    } else if (errorCode == recovery::kSaveFolderUnreachable) {
        // The files exist, but not where the user will look for them.
        message = QObject::tr("The recovered files were written to \"%1\", but that folder was disconnected during "
                              "the recovery (its drive was unmounted or removed), so they cannot be reached there "
                              "now. Connect the drive again and look in that folder, or recover the files again to "
                              "another folder.")
                      .arg(QDir::toNativeSeparators(savePath));
        prompt->resizeContent(550, 290); // room for the path and the whole text
    } else {
        message = QObject::tr("During the recovery process, the target device is abnormal, please select the "
                              "recovery file path again.");
    }
    prompt->setMessage(message, QString(), QObject::tr("Ok"));
    prompt->setIcon(QStringLiteral(":/images/note/high_risk.png"));
    return prompt;
}

MMessageDlg *newNameOnlyPrompt(QWidget *owner, qint64 count)
{
    auto *prompt = new MMessageDlg(owner);
    prompt->hideCloseButton();
    prompt->hideCancelButton();
    // Title and text come from MRecoveryFinishDlg, translation context included, so a change of
    // wording belongs in that class.
    prompt->setTitle(MRecoveryFinishDlg::tr("Nothing to recover"));
    prompt->setMessage(MRecoveryFinishDlg::nameOnlyText(count), QString(), QObject::tr("Ok"));
    prompt->setIcon(QStringLiteral(":/images/note/medium_risk.png"));
    return prompt;
}

void showRecoveryErrorPrompt(QWidget *owner, int errorCode, const QString &savePath)
{
    std::unique_ptr<MMessageDlg> prompt(newRecoveryErrorPrompt(owner, errorCode, savePath));
    // The prompt's address identifies this darkening, so both calls must pass the same pointer and
    // the second must come before the prompt is destroyed at the end of the scope.
    MWinFrameBase::darkenWidget(owner, prompt.get(), true);
    prompt->ask();
    MWinFrameBase::darkenWidget(owner, prompt.get(), false);
}

bool reportRecoverClick(const RecoverRequest &request)
{
    // One shadow copy settles the answer, so the search stops at the first. An id of -1, one
    // without a manager or one whose attribute cannot be read does not count as a shadow copy.
    bool shadow = false;
    for (MFileID id : request.chosen) {
        IMFileManager *fm = id == MFileID(-1) ? nullptr : managerOf(id);
        quint32 attribute = 0;
        if (fm && fm->GetAttribute(id, &attribute) && (attribute & kAttrShadowCopy)) {
            shadow = true;
            break;
        }
    }
    reportUsage(3, request, 0, false, shadow);
    return shadow;
}

RecoverOutcome recoverChosenFiles(MWinFrameBase *parent, const RecoverRequest &request, RecoveryDialogs *dialogs)
{
    // Stands in when the caller passes no dialogs, so the pointers below can be set without null
    // checks.
    RecoveryDialogs none;
    RecoveryDialogs &track = dialogs ? *dialogs : none;
    RecoverOutcome outcome;

    // The click report, then the list of files the engine knows.
    outcome.shadowCopySelected = reportRecoverClick(request);
    QList<MFileID> list;
    qint64 chosenBytes = 0;
    QSet<IMDevice *> sources;
    for (MFileID id : request.chosen) {
        IMFileManager *fm = id == MFileID(-1) ? nullptr : managerOf(id);
        quint32 attribute = 0;
        // A file whose manager is found but whose attribute cannot be read stays on the list, as
        // neither the folder nor the no-data test applies to it.
        const bool known = fm && fm->GetAttribute(id, &attribute);
        if (!fm || (known && (attribute & kAttrFolder)))
            continue;
        if (known && (attribute & kAttrNoData)) {
            ++outcome.nameOnlyFiles;
            continue;
        }
        // For example, a folder, a name-only file and two files of 3000 and 5000 bytes give a list
        // of two, chosenBytes of 8000 and nameOnlyFiles of 1.
        list.append(id);
        chosenBytes += qint64(fm->GetSize(id));
        // A set, so many files from one device leave a single entry for the save dialog.
        if (IMDevice *device = fm->GetDevice())
            sources.insert(device);
    }
    QWidget *owner = request.promptOwner ? request.promptOwner : parent;
    // This exit comes before the parent is darkened and sends no step 7 report; ran stays false.
    if (list.isEmpty()) {
        // Only names were chosen: nothing to write, and the user is told why.
        if (outcome.nameOnlyFiles > 0) {
            std::unique_ptr<MMessageDlg> prompt(newNameOnlyPrompt(owner, outcome.nameOnlyFiles));
            MWinFrameBase::darkenWidget(owner, prompt.get(), true);
            prompt->ask();
            MWinFrameBase::darkenWidget(owner, prompt.get(), false);
        }
        return outcome;
    }

    QObject darkening; // this flow's claim on the parent's overlay
    // Released once, near the end of the function. A new return between the two calls would have
    // to release it as well.
    MWinFrameBase::darkenWidget(parent, &darkening, true);
    MRecoveryDlg saveDialog(outcome.shadowCopySelected, int(request.chosen.size() - outcome.nameOnlyFiles), chosenBytes,
                            parent);
    track.recoveryDialog = &saveDialog;
    bool reselect = false;
    // The same dialog object serves each round, so what it holds carries over from one round to
    // the next. The loop ends when it closes without a risk, or when the user leaves the warning
    // without "Re-select".
    for (;;) {
        saveDialog.sourceDevices = sources;
        saveDialog.centreOn(parent, 0);
        if (reselect)
            saveDialog.openPickerLater();
        // Cleared before each round; a true left from the last one would bring the warning up
        // again after a harmless close.
        saveDialog.riskyClose = false;
        saveDialog.exec();
        if (!saveDialog.riskyClose)
            break;
        if (!askRiskWarning(owner, saveDialog.sourceUnknown))
            break;
        reselect = true;
    }
    track.recoveryDialog = nullptr;

    // When the save dialog is not accepted, the block is skipped with errorCode still 0: no prompt
    // follows, but the step 7 report is still sent.
    if (saveDialog.accepted && !MRecoveryDlg::rememberedFolder.isEmpty()) {
        // The worker already starts in this constructor. Its results may only be read after
        // runModal, which returns once the worker has ended.
        MRecoveryProcessDlg progress(request.reportInfo, outcome.shadowCopySelected, request.foundFileCount,
                                     request.foundFileBytes, list, chosenBytes, saveDialog.targetPath(), parent,
                                     g_lookup);
        progress.setKeepTree(saveDialog.keepTree);
        progress.setByType(request.byType);
        track.progressDialog = &progress;
        progress.centreOn(parent, 0);
        progress.runModal();
        track.progressDialog = nullptr;
        outcome.ran = true;
        outcome.errorCode = progress.errorCode;
        outcome.restoredCount = progress.restoredCount;
        outcome.restoredBytes = progress.restoredBytes;
        outcome.savePath = saveDialog.targetPath();
        outcome.chosenFiles = list.size();
        outcome.failedFiles = progress.failedFiles;
        // With 2 files tried and failed and 3 never reached, this is 5. Incomplete, unverified and
        // mismatched files were written, so they are not part of it.
        outcome.notRecovered = progress.failedFiles.size() + progress.notStartedCount;
        outcome.incompleteFiles = progress.incompleteFiles;
        outcome.unverifiedFiles = progress.unverifiedFiles;
        outcome.mismatchedFiles = progress.mismatchedFiles;
        outcome.removedLeftovers = progress.removedLeftovers;
        // A run the user stopped also ends here if its code is 0; the finished dialog then tells
        // how many files were left out.
        if (outcome.errorCode <= 0) {
            MRecoveryFinishDlg finish(parent);
            track.finishDialog = &finish;
            finish.setResult(progress.restoredCount, progress.restoredBytes, saveDialog.targetPath());
            // A run that left chosen files out says so, and which.
            if (outcome.notRecovered > 0)
                finish.setNotRecovered(outcome.notRecovered, outcome.failedFiles);
            finish.setIncomplete(outcome.incompleteFiles);
            finish.setUnverified(outcome.unverifiedFiles);
            finish.setMismatched(outcome.mismatchedFiles);
            finish.setNameOnly(outcome.nameOnlyFiles);
            finish.setRemovedLeftovers(outcome.removedLeftovers);
            // Has to follow the set calls, which decide the content, and precede the centring,
            // which needs the final size.
            finish.fitToContent();
            if (parent)
                finish.move(parent->mapToGlobal(parent->rect().center()) - finish.rect().center());
            finish.exec();
            track.finishDialog = nullptr;
        }
        // Sent after a failed run too. The last value is a flag, so 5 failed previews are reported
        // as 1.
        MTallix::instance()->reportRecoveryData(progress.checkedCount, progress.previewOkCount,
                                                progress.previewFailedCount, progress.headerOkCount,
                                                progress.headerMismatchCount, progress.finishedCount,
                                                request.failedPreviewCount > 0 ? 1 : 0);
    }
    // The parent's overlay is released first because the error prompt darkens its own owner, which
    // may be another window.
    MWinFrameBase::darkenWidget(parent, &darkening, false);
    if (outcome.errorCode > 0)
        showRecoveryErrorPrompt(owner, outcome.errorCode, outcome.savePath);
    reportUsage(7, request, chosenBytes, true, outcome.shadowCopySelected);
    return outcome;
}
