// The folder chooser without a test's answer: the running QApplication's
// folder dialog asks, starting in the desktop user's home, the owner is disabled meanwhile, and what the
// user picks (or a cancel) is the answer.
#include "WinUi.h"

#include "../gdi/GdiTestSupport.h"
#include "WinUiTestSupport.h"
#include "user/DesktopUser.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace fmwin;

namespace {

// Answers the dialog once it is open: picks `folder`, or cancels when empty;
// the folder it opened in goes to *startedIn.
void answerDialog(const QString &folder, bool *ownerWasDisabled, HWND owner, QString *startedIn = nullptr)
{
    QTimer::singleShot(50, [=] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog) {
            answerDialog(folder, ownerWasDisabled, owner, startedIn);
            return;
        }
        *ownerWasDisabled = GetWindowLongPtrW(owner, GWL_STYLE) & WS_DISABLED;
        if (startedIn)
            *startedIn = dialog->directory().absolutePath();
        if (folder.isEmpty()) {
            dialog->reject();
            return;
        }
        // Typed into the name field, as a user may: the dialog's directory
        // listing loads on a thread of its own, so choosing through it
        // (setDirectory, selectFile) races with that load and may answer the
        // folder it started in.
        auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(edit, nullptr);
        edit->setText(folder);
        QMetaObject::invokeMethod(dialog, "accept"); // a protected slot: what the OK button does
    });
}

} // namespace

TEST(WinUiFolderDialog, TheApplicationsDialogAnswersAndTheOwnerWorksAgain)
{
    QTemporaryDir root;
    const QString home = fmplat::DesktopUserOrSelf().home;
    const QString folder = root.filePath(QStringLiteral("Programs"));
    ASSERT_TRUE(QDir().mkpath(folder));
    winuitest::registerOnce(u"Owner", DefWindowProcW);
    HWND owner = CreateWindowExW(0, u"Owner", u"setup", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr, nullptr,
                                 nullptr, nullptr);
    WCHAR name[MAX_PATH], path[MAX_PATH];
    BROWSEINFOW info;
    info.hwndOwner = owner;
    info.pszDisplayName = name;
    info.lpszTitle = u"Select the installation folder";
    info.ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE;

    bool disabled = false;
    QString startedIn;
    answerDialog(folder, &disabled, owner, &startedIn);
    PIDLIST_ABSOLUTE item = SHBrowseForFolderW(&info);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(startedIn, QDir(home).absolutePath()) << "the desktop user's home";
    EXPECT_TRUE(disabled) << "the owner waits while the dialog is open";
    ASSERT_TRUE(SHGetPathFromIDListW(item, path));
    EXPECT_EQ(QString::fromUtf16(path), folder);
    EXPECT_EQ(QString::fromUtf16(name), QStringLiteral("Programs"));
    ILFree(item);
    EXPECT_FALSE(GetWindowLongPtrW(owner, GWL_STYLE) & WS_DISABLED);

    answerDialog(QString(), &disabled, owner);
    EXPECT_EQ(SHBrowseForFolderW(&info), nullptr) << "cancelled";
    EXPECT_FALSE(GetWindowLongPtrW(owner, GWL_STYLE) & WS_DISABLED);
    DestroyWindow(owner);
}

int main(int argc, char **argv)
{
    gditest::pinFonts();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
