// The tile that scans a folder instead of a partition: desktop, Recycle Bin,
// a chosen folder, Documents, Downloads or the WeChat files folder. A click
// reports the folder and its path code with onClickPath; the page forwards it.
#pragma once

#include <functional>

#include "DiskItems.h"

class PathItem : public DiskItemBase {
    Q_OBJECT
public:
    enum Kind { Desktop = 1, RecycleBin = 2, CustomPath = 3, Documents = 4, Downloads = 5, WeChat = 6 };
    static inline const QString kRecycleBinPath = QStringLiteral("__recycle_bin__");

    explicit PathItem(QWidget *parent = nullptr);
    // name empty: the kind's translated default name. textOnly keeps the picture.
    void setKind(const QString &name, int kind, bool textOnly);
    void retranslate(const QString &name);
    int kind() const { return m_kind; }
    QString name() const;
    QString iconPath() const { return m_iconPath; }
    void activate() override;

    // The path code a click of the kind sends (0 for none).
    static int pathCodeOf(int kind);
    // The folder a tile of the kind stands for; empty for the Recycle Bin
    // and the chosen folder, and when the system names none.
    static QString folderOf(int kind);
    // False for a folder tile with no folder behind it (a messenger that is
    // not installed, a Downloads folder that was removed): the page hides it.
    bool hasFolder() const;
    // The folder dialog of a "Custom path" tile; tests replace it.
    using FolderPicker = std::function<QString(QWidget *parent, const QString &title, const QString &start)>;
    static void setFolderPicker(FolderPicker picker);

private:
    int m_kind = 0;
    QLabel *m_icon;
    QLabel *m_name;
    QLabel *m_caption;
    QString m_iconPath;
};
