// Found files by kind: eleven categories, each split into one node per
// lower-cased suffix. Which suffix belongs to which category comes from the
// table ":/config/filetype.ini" compiled into the program; FileExtIconMgr
// reads it, FileTypeMgr builds the type tree of one scan session from it.
#pragma once

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPixmap>
#include <QStringList>

#include "FileSystemMgr.h"

struct MFileInfo;

// One category of the type tree.
struct FileCategory {
    quint8 id = 0;
    QString name;     // also the group name in the table
    QString text;     // display text, set by FileTypeMgr::retranslateUi
    QPixmap icon;     // 20 x 20, ":/images/path_icon/..."
    QStringList suffixes;
};

class FileExtIconMgr : public QObject {
    Q_OBJECT
public:
    enum CategoryId : quint8 {
        RawPhoto = 1,
        Image = 2,
        Document = 3,
        Video = 4,
        Audio = 5,
        Archive = 6,
        Email = 7,
        Database = 8,
        Office = 9,
        Other = 253,
        NoSuffix = 254,
    };

    explicit FileExtIconMgr(QObject *parent = nullptr);
    ~FileExtIconMgr() override;

    // Appends the eleven categories and fills their suffixes from the table.
    void loadFileTypes();
    // The icon of the suffix's category; null when the table has no such suffix.
    QPixmap *iconForSuffix(const QString &suffix);

    QList<FileCategory *> categories;
    QMap<QString, quint8> suffixCategory;
};

class FileTypeMgr : public FileSystemMgr {
    Q_OBJECT
public:
    explicit FileTypeMgr(QObject *parent = nullptr);
    ~FileTypeMgr() override;

    void initCategories();
    // Files one found file below its category and suffix node; null when the
    // category has no node. A new suffix node and its index in its category
    // are reported through the out-pointers.
    FileNodeFT *addFile(const MFileInfo &info, MFileID fileId, FileNodeFT **newSuffixNode = nullptr,
                        int *newSuffixIndex = nullptr);
    void clear();
    FileNodeFT *categoryNode(int id) const { return m_categoryNodes.value(id, nullptr); }
    // A suffix node's suffix, a category node's display text, else empty.
    const QString &categoryText(FileNodeFT *node) const;
    QPixmap *categoryIcon(FileNodeFT *node) const;
    const QList<FileCategory *> &categoryList() const { return m_categories; }
    static bool isMainCategorySuffixNode(const FileTypeMgr *mgr, const FileNodeFT *node);

    const QString &nodeName(FileNodeFT *node) override;
    QString &nodePath(QString *out, FileNodeFT *node, IMFileManager *fm = nullptr) override;
    bool nodeTimes(FileNodeFT *node, QString *created, QString *changed, bool yearFirst,
                   IMFileManager *fm = nullptr) override;
    qint32 fileCount(FileNodeFT *node, bool deletedOnly) override;

public slots:
    void retranslateUi();

private:
    int categoryIdOf(const FileNodeFT *node) const;
    FileCategory *category(int id) const;

    QMap<QString, FileNodeFT *> m_suffixNodes;
    QHash<int, FileNodeFT *> m_categoryNodes;
    QHash<FileNodeFT *, int> m_counts;
    QList<FileCategory *> m_categories;
    QMap<QString, quint8> m_suffixCategory;
};
