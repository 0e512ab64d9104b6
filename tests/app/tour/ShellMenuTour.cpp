// The file manager's context menu with the items and icon that the extension
// libNembra64.so inserts, on a folder and on the trash. The library is loaded
// from a copy beside English settings with shredding enabled, driven through
// the same host code as the launcher, and its items become a Qt menu between
// a few ordinary file-manager entries.
#include "Tour.h"

#include "NembraHost.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

using namespace nembra::host;

QTemporaryDir &programCopy()
{
    static QTemporaryDir dir;
    static bool ready = false;
    if (!ready) {
        ready = true;
        QFile::copy(QStringLiteral(FM_PROGRAM_DIR "/libNembra64.so"), dir.filePath("libNembra64.so"));
        QFile ini(dir.filePath("fm_user_data.ini"));
        if (ini.open(QIODevice::WriteOnly))
            QTextStream(&ini) << "[General]\nLanguageID=37EDSTRING\nenable_file_shred=37EDSTRING\n";
        QDir().mkpath(dir.filePath("Holiday photos"));
    }
    return dir;
}

QMenu *shellMenu(const Target &target)
{
    auto *menu = new QMenu(nullptr);
    menu->addAction(QIcon::fromTheme("document-open"), QStringLiteral("Open"));
    menu->addAction(QStringLiteral("Open in New Window"));
    menu->addSeparator();
    Server server;
    std::string why;
    RecordingMenu items(20);
    IContextMenu *handler = nullptr;
    HRESULT initHr = E_UNEXPECTED;
    if (LoadServer(QFile::encodeName(programCopy().filePath("libNembra64.so")).toStdString(), &server, &why) &&
        Succeeded(OpenMenu(server, kHandlerClass, target, &items, CMF_NORMAL, &handler, &initHr))) {
        for (const RecordingMenu::Item &item : items.items) {
            QIcon icon;
            if (item.iconEdge > 0) {
                const QImage image(reinterpret_cast<const uchar *>(item.pixels.data()), item.iconEdge, item.iconEdge,
                                   QImage::Format_ARGB32_Premultiplied);
                icon = QIcon(QPixmap::fromImage(image.copy()));
            }
            menu->addAction(icon, QString::fromStdString(item.text));
        }
    } else {
        menu->addAction(QStringLiteral("(the extension could not be loaded: %1)").arg(QString::fromStdString(why)));
    }
    if (handler)
        handler->Release();
    menu->addSeparator();
    menu->addAction(QStringLiteral("Copy"));
    menu->addAction(QStringLiteral("Properties"));
    return menu;
}

} // namespace

FM_TOUR_WINDOW(shell_menu_folder)
{
    Target target = FilesTarget({QFile::encodeName(programCopy().filePath("Holiday photos")).toStdString()});
    QMenu *menu = shellMenu(target);
    ReleaseTarget(&target);
    return menu;
}

FM_TOUR_WINDOW(shell_menu_trash)
{
    Target target = RecycleBinTarget(false);
    QMenu *menu = shellMenu(target);
    ReleaseTarget(&target);
    return menu;
}
