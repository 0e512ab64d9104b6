// Every top-level window names the product or itself in the window list and
// task bar, in every shipped language: never a designer placeholder such as
// "Dialog" or "Form", never its class name, never nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTranslator>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

#include "AboutDialog.h"
#include "CreateMirrorDialog.h"
#include "FileDestroyRecordDialog.h"
#include "FmResources.h"
#include "MBackupSizeDlg.h"
#include "MDeviceView.h"
#include "MFindHex.h"
#include "MLanguage.h"
#include "MRawInfo.h"
#include "MRecoveryFinishDlg.h"
#include "MScanNotices.h"
#include "MUSBRemind.h"
#include "MWaitDialogs.h"
#include "MessageDialog.h"
#include "MMessageDlg.h"

namespace {

struct Opener {
    const char *name;
    std::function<QWidget *()> open;
};

std::vector<Opener> Openers()
{
    return {
        {"MRecoveryFinishDlg", [] { return new MRecoveryFinishDlg(nullptr); }},
        {"MRecoveryFinishDlg incomplete",
         [] {
             auto *d = new MRecoveryFinishDlg(nullptr);
             d->setNotRecovered(2, {"a.txt", "b.txt"});
             return d;
         }},
        {"MDeviceView", [] { return new MDeviceView(nullptr, 0); }},
        {"MFindHex", [] { return new MFindHex(nullptr); }},
        {"CreateMirrorDialog", [] { return new CreateMirrorDialog(nullptr); }},
        {"MBackupSizeDlg", [] { return new MBackupSizeDlg(nullptr); }},
        {"MessageDialog", [] { return new MessageDialog(nullptr); }},
        {"MMessageDlg", [] { return new MMessageDlg(nullptr); }},
        {"FileDestroyRecordDialog", [] { return new FileDestroyRecordDialog(nullptr); }},
        {"MRefeshDevicesDlg", [] { return new MRefeshDevicesDlg(nullptr); }},
        {"MDelScanFinishDlg", [] { return new MDelScanFinishDlg(nullptr); }},
        {"AboutDialog", [] { return new AboutDialog(nullptr); }},
        {"MUSBRemind", [] { return new MUSBRemind(nullptr); }},
        {"MRawInfo", [] { return new MRawInfo(nullptr); }},
    };
}

QString Placeholder(const QWidget *w)
{
    const QString title = w->windowTitle().trimmed();
    if (title.isEmpty() || title == QLatin1String("Dialog") || title == QLatin1String("Form") ||
        title == QLatin1String(w->metaObject()->className()) || title == w->objectName())
        return title.isEmpty() ? QStringLiteral("(empty)") : title;
    return {};
}

} // namespace

TEST(WindowTitles, NoTopLevelWindowIsTitledDialogInAnyLanguage)
{
    FmInitResources();
    const auto table = MLanguage::builtInTranslations();
    ASSERT_EQ(table.size(), 25);
    for (const auto &entry : table) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(entry.second)) << entry.second.toStdString();
        qApp->installTranslator(&translator);
        std::vector<QPointer<QWidget>> opened;
        for (const Opener &o : Openers())
            opened.emplace_back(o.open());
        // Walk what the application holds as windows, not only what was opened:
        // a window a constructor opens on its own is checked too.
        int windows = 0;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            // Pop-ups (a combo box's list, tool tips) are no entries of the window list.
            const Qt::WindowType type = w->windowType();
            if (!w->isWindow() || type == Qt::Popup || type == Qt::ToolTip || w->inherits("QDesktopWidget"))
                continue;
            ++windows;
            const QString bad = Placeholder(w);
            EXPECT_TRUE(bad.isEmpty()) << entry.second.toStdString() << ": " << w->metaObject()->className()
                                       << " is titled " << bad.toStdString();
        }
        EXPECT_GE(windows, int(opened.size()));
        for (auto &w : opened)
            delete w.data();
        qApp->removeTranslator(&translator);
    }
}
