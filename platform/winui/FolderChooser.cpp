// The folder chooser: the folder dialog of the running QApplication asks the
// user, starting in the desktop user's home (a root setup's HOME is root's).
// Tests answer it through a hook of their own; the shipped programs set none.
// The owner is disabled while it is open, as for every modal window.
#include "WinUi.h"

#include "Text.h"
#include "user/DesktopUser.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace fmwin {

struct ItemIdList {
    QString path;
};

namespace {

FolderAnswerHook g_folderAnswer = nullptr;

bool hookAnswers(QString *answer)
{
    return g_folderAnswer && g_folderAnswer(answer);
}

// Null when cancelled or nothing could be shown.
ItemIdList *ask(const BROWSEINFOW &info)
{
    if (QString answer; hookAnswers(&answer))
        return answer.isEmpty() ? nullptr : new ItemIdList{QDir::cleanPath(answer)};
    if (!CanBrowseForFolder()) {
        qWarning("fmwin: the folder chooser needs a QApplication; answered as cancelled");
        return nullptr;
    }
    const QString start = info.pidlRoot ? info.pidlRoot->path : fmplat::DesktopUserOrSelf().home;
    const bool ownerWasEnabled = info.hwndOwner && !(GetWindowLongPtrW(info.hwndOwner, GWL_STYLE) & WS_DISABLED);
    if (ownerWasEnabled)
        EnableWindow(info.hwndOwner, 0);
    const QString chosen = QFileDialog::getExistingDirectory(nullptr, fmgdi::fromWide(info.lpszTitle, -1), start,
                                                             QFileDialog::ShowDirsOnly);
    if (ownerWasEnabled) {
        EnableWindow(info.hwndOwner, 1);
        SetFocus(info.hwndOwner);
    }
    return chosen.isEmpty() ? nullptr : new ItemIdList{QDir::cleanPath(chosen)};
}

} // namespace

void SetFolderAnswerHook(FolderAnswerHook hook) { g_folderAnswer = hook; }

bool CanBrowseForFolder()
{
    QString answer;
    return hookAnswers(&answer) || qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr;
}

QString BrowseForFolder(HWND owner, const QString &title, UINT flags)
{
    const std::u16string caption = title.toStdU16String();
    BROWSEINFOW info;
    info.hwndOwner = owner;
    info.lpszTitle = caption.c_str();
    info.ulFlags = flags;
    PIDLIST_ABSOLUTE item = SHBrowseForFolderW(&info);
    if (!item)
        return QString();
    char16_t path[MAX_PATH] = {};
    const bool ok = SHGetPathFromIDListW(item, path);
    ILFree(item);
    return ok ? QString::fromUtf16(path) : QString();
}

PIDLIST_ABSOLUTE SHBrowseForFolderW(const BROWSEINFOW *info)
{
    if (!info)
        return nullptr;
    ItemIdList *item = ask(*info);
    if (item && info->pszDisplayName) {
        QString name = QFileInfo(item->path).fileName();
        if (name.isEmpty())
            name = item->path; // the root folder
        const std::u16string w = name.left(MAX_PATH - 1).toStdU16String();
        std::copy(w.begin(), w.end(), info->pszDisplayName);
        info->pszDisplayName[w.size()] = 0;
    }
    return item;
}

BOOL SHGetPathFromIDListW(PIDLIST_ABSOLUTE item, LPWSTR path)
{
    if (!item || !path)
        return 0;
    const std::u16string w = item->path.toStdU16String();
    if (w.empty() || w.size() >= size_t(MAX_PATH)) {
        path[0] = 0;
        return 0;
    }
    std::copy(w.begin(), w.end(), path);
    path[w.size()] = 0;
    return 1;
}

void ILFree(PIDLIST_ABSOLUTE item) { delete item; }

} // namespace fmwin
