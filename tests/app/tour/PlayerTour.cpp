// The media player's windows: the stand-alone player (no file given) and the
// turning disc it shows while sound without pictures plays; the preview window
// paging through files.
#include "Tour.h"

#include <QCoreApplication>

#include "FileSystemMgr.h"
#include "PlayerDialog.h"
#include "PreviewDialog.h"

FM_TOUR_WINDOW(player_standalone) { return new PlayerDialog({QCoreApplication::applicationFilePath()}); }

FM_TOUR_WINDOW(player_audio_animation)
{
    auto *dialog = new PlayerDialog({QCoreApplication::applicationFilePath()});
    dialog->resize(640, 420);
    dialog->updateSoundFlash();
    return dialog;
}

FM_TOUR_WINDOW(preview_window_paging)
{
    // Files without an engine record: the window shows their type pictures.
    static QList<FileNodeFT *> nodes;
    if (nodes.isEmpty())
        for (int i = 0; i < 9; ++i) {
            auto *n = new FileNodeFT;
            n->fileId = MFileID(500 + i);
            n->checkState = i % 3 == 0 ? Qt::Checked : Qt::Unchecked;
            nodes << n;
        }
    auto *dialog = new PreviewDialog(4);
    dialog->setNodes(nullptr, nodes);
    dialog->updateSelectionSummary(Qt::PartiallyChecked, "3", "4.2 MB");
    return dialog;
}
