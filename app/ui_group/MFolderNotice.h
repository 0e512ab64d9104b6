// The notice a folder tile (or a folder another program hands over) gives
// instead of silently doing nothing: the folder (or the desktop's trash)
// lies on a file system the engine cannot search for deleted files by name
// (ext4, Btrfs, XFS, ... on a Linux home), on a disk that is not listed or
// cannot be told, on a network share or in memory (tmpfs). It names the file system and offers what
// still works: a deep scan of that partition by file contents, the disk
// pages, and for the trash the Recycle Bins of the other drives.
#pragma once

#include "MWin.h"

class IMDevice;
class QLabel;
class QPushButton;
class QVBoxLayout;

class MFolderNotice : public MWin {
    Q_OBJECT
public:
    // What holds the folder: a disk (its file system or its listing is the
    // obstacle), a network share, the computer's memory, or nothing that
    // can be told.
    enum class Place { Disk, Network, Memory, UnknownDisk };
    // What is known of the folder that cannot be searched by name.
    struct Facts {
        Place place = Place::Disk;
        QString folder;          // the local path
        QString name;            // the folder's own name
        bool trash = false;      // the desktop's trash
        QString fileSystem;      // display name ("ext4", "Btrfs"), empty when unknown
        bool searchable = false; // the engine reads that file system, yet its disk is not listed
        bool rightsMissing = false;
        IMDevice *partition = nullptr; // the engine's unit of the folder's partition, for a deep scan
        QString partitionText;   // "C: (118.0 GB)"
        int otherRecycleBins = 0; // trash only: drives whose Recycle Bins can still be searched
    };
    enum Choice { Cancelled, DeepScan, ShowDisks, OtherRecycleBins };

    // File systems whose deleted files the engine lists by name (libblkid names).
    static bool isSearchedByName(const QString &blkidType);
    // libblkid's name as people know it ("btrfs" -> "Btrfs").
    static QString fileSystemDisplayName(const QString &blkidType);
    // The desktop user's trash folder (the XDG trash).
    static QString desktopTrashFolder();

    MFolderNotice(const Facts &facts, QWidget *parent);
    QString titleText() const;
    QString messageText() const;
    Choice choice() const { return m_choice; }
    // Runs the notice modally over its parent and answers the user's choice.
    Choice ask();

private:
    QPushButton *addButton(const char *name, const QString &text, bool primary, Choice choice);
    void retranslate();

    Facts m_facts;
    Choice m_choice = Cancelled;
    QLabel *m_title;
    QLabel *m_text;
    QWidget *m_buttons;
    QPushButton *m_deepScan = nullptr;
    QPushButton *m_showDisks = nullptr;
    QPushButton *m_otherBins = nullptr;
    QPushButton *m_cancel = nullptr;
};
