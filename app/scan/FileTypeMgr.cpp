/*
 * Builds a tree of found files with the kCategories entries at the top, suffix nodes below them
 * and the files at the bottom. A FileExtIconMgr reads the suffix table into categories and a
 * suffix map, and initCategories() moves both into the FileTypeMgr. addFile() then picks the
 * branch from the lower-cased suffix, creates a missing suffix node and raises the counts up to
 * the top. clear() drops the nodes and counts but keeps the loaded categories, so the table is
 * read once per manager. Category and suffix nodes carry kNoRecordId, and the name, path and time
 * overrides use that to tell them from files, which they pass on to the base class.
 */
#include "FileTypeMgr.h"

#include <QFileInfo>
#include <QSettings>

#include "FmResources.h"
#include "MKrintoSDK.h"
#include "MLanguage.h"

namespace {

// id links a category to its node and its suffixes. name doubles as the group name in the table,
// so renaming it detaches the suffixes. text is the untranslated source string that
// retranslateUi() passes to tr().
struct CategoryDef {
    quint8 id;
    const char *name;
    const char *text;
    const char *icon;
};

// List order is the order of the category nodes in the type tree.
const CategoryDef kCategories[] = {
    {FileExtIconMgr::Office, "Office", QT_TRANSLATE_NOOP("FileTypeMgr", "Office"), "office_20.png"},
    {FileExtIconMgr::Document, "Document", QT_TRANSLATE_NOOP("FileTypeMgr", "Document"), "document_20.png"},
    {FileExtIconMgr::Video, "Video", QT_TRANSLATE_NOOP("FileTypeMgr", "Video"), "video_20.png"},
    {FileExtIconMgr::Image, "Image", QT_TRANSLATE_NOOP("FileTypeMgr", "Image"), "image_20.png"},
    {FileExtIconMgr::RawPhoto, "Raw_Photo", QT_TRANSLATE_NOOP("FileTypeMgr", "Raw_Photo"), "raw_20.png"},
    {FileExtIconMgr::Audio, "Audio", QT_TRANSLATE_NOOP("FileTypeMgr", "Audio"), "audio_20.png"},
    {FileExtIconMgr::Archive, "Archive", QT_TRANSLATE_NOOP("FileTypeMgr", "Archive"), "compress_pack_20.png"},
    {FileExtIconMgr::Email, "Email", QT_TRANSLATE_NOOP("FileTypeMgr", "Email"), "email_20.png"},
    {FileExtIconMgr::Database, "Database", QT_TRANSLATE_NOOP("FileTypeMgr", "Database"), "database_20.png"},
    {FileExtIconMgr::Other, "Other", QT_TRANSLATE_NOOP("FileTypeMgr", "Other"), "others_20.png"},
    {FileExtIconMgr::NoSuffix, "NoSuffix", QT_TRANSLATE_NOOP("FileTypeMgr", "No Suffix"), "no_extname_20.png"},
};

const char kTable[] = "://config/filetype.ini";
const char kIconFolder[] = "://images/path_icon/";

} // namespace

// ---------------------------------------------------------------- FileExtIconMgr

FileExtIconMgr::FileExtIconMgr(QObject *parent) : QObject(parent) {}

// Owns whatever is still in the list. After initCategories() has swapped it out, the list is empty
// and nothing is deleted here.
FileExtIconMgr::~FileExtIconMgr() { qDeleteAll(categories); }

// Expects an empty list: a second call would append the categories again and read their groups
// once more.
void FileExtIconMgr::loadFileTypes()
{
    // The table and the icons have resource paths, so the resources are set up before either is
    // opened.
    FmInitResources();
    QSettings table(QString::fromLatin1(kTable), QSettings::IniFormat);
    // Has to come before the first read. Without a codec, Qt 5 does not decode an INI file's raw
    // non-ASCII characters as UTF-8.
    table.setIniCodec("utf-8");
    for (const CategoryDef &def : kCategories) {
        auto *c = new FileCategory;
        c->id = def.id;
        c->name = QString::fromLatin1(def.name);
        if (def.icon && *def.icon)
            c->icon = QPixmap(QString::fromLatin1(kIconFolder) + QString::fromLatin1(def.icon));
        categories.append(c);
    }
    for (FileCategory *c : qAsConst(categories)) {
        table.beginGroup(c->name);
        // childKeys() sorts by name (suffix10 before suffix2): read in key order.
        const int n = table.childKeys().size();
        // The keys must run from suffix1 without a gap, because n is a count and not the highest
        // number. With suffix1, suffix2 and suffix4 in a group, n is 3: suffix3 comes back empty
        // and is skipped, and suffix4 is not reached.
        for (int i = 1; i <= n; ++i) {
            const QString value = table.value(QStringLiteral("suffix%1").arg(i)).toString().toLower();
            if (value.isEmpty())
                continue;
            c->suffixes.append(value);
            // insert() replaces an earlier entry, so a suffix listed in two groups belongs to the
            // category that comes later in kCategories, while both suffix lists keep it.
            suffixCategory.insert(value, c->id);
        }
        table.endGroup();
    }
}

// The suffix must already be lower-case, as the map keys are. The pointer leads into a
// FileCategory of this object and lasts no longer than that category.
QPixmap *FileExtIconMgr::iconForSuffix(const QString &suffix)
{
    const auto it = suffixCategory.constFind(suffix);
    if (it == suffixCategory.constEnd())
        return nullptr;
    for (FileCategory *c : qAsConst(categories))
        if (c->id == it.value())
            return &c->icon;
    return nullptr;
}

// ---------------------------------------------------------------- FileTypeMgr

FileTypeMgr::FileTypeMgr(QObject *parent) : FileSystemMgr(parent)
{
    initCategories();
    connect(MLanguage::instance(), &MLanguage::languageChange, this, &FileTypeMgr::retranslateUi);
}

// Deletes the categories taken over from the loader. The nodes were handed to adopt() and are not
// deleted here.
FileTypeMgr::~FileTypeMgr() { qDeleteAll(m_categories); }

void FileTypeMgr::initCategories()
{
    // True on the first call. After clear() the categories are still there, so just the nodes are
    // rebuilt.
    if (m_categories.isEmpty()) {
        auto *loader = new FileExtIconMgr(this);
        loader->loadFileTypes();
        // Swapping moves ownership: the loader is left with empty containers, and its destructor
        // cannot delete the categories now used here.
        m_categories.swap(loader->categories);
        m_suffixCategory.swap(loader->suffixCategory);
        loader->deleteLater();
    }
    // A category gets its node even when no file belongs to it yet, and the top-level order
    // follows the category list.
    for (FileCategory *c : qAsConst(m_categories)) {
        auto *node = new FileNodeFT;
        node->fileId = kNoRecordId;
        node->isFolder = true;
        adopt(node);
        m_categoryNodes.insert(c->id, node);
        m_topLevel.append(node);
        // The explicit 0 matters because fileCount() answers 1 for a node without an entry, which
        // would make an empty category show one file.
        m_counts.insert(node, 0);
    }
    retranslateUi();
}

void FileTypeMgr::clear()
{
    // initCategories() must stay last. It refills the maps emptied here, and addFile() returns
    // null when it finds no category node.
    FileSystemMgr::clear();
    m_suffixNodes.clear();
    m_categoryNodes.clear();
    m_counts.clear();
    initCategories();
}

FileNodeFT *FileTypeMgr::addFile(const MFileInfo &info, MFileID fileId, FileNodeFT **newSuffixNode,
                                 int *newSuffixIndex)
{
    // The suffix is what follows the last dot: "Photo.JPG" gives "jpg" and "a.tar.gz" gives "gz".
    // A null name, a name without a dot or one that ends in a dot gives an empty suffix and goes
    // straight below NoSuffix.
    const QString suffix = info.name ? QFileInfo(*info.name).suffix().toLower() : QString();
    FileNodeFT *parent = nullptr;
    if (suffix.isEmpty()) {
        parent = m_categoryNodes.value(FileExtIconMgr::NoSuffix, nullptr);
        if (!parent)
            return nullptr;
    } else if (FileNodeFT *known = m_suffixNodes.value(suffix, nullptr)) {
        parent = known;
    } else {
        // A suffix the table does not list falls to Other, where it still gets a suffix node of
        // its own.
        const int id = m_suffixCategory.value(suffix, FileExtIconMgr::Other);
        FileNodeFT *cat = m_categoryNodes.value(id, nullptr);
        if (!cat)
            return nullptr;
        auto *sn = new FileNodeFT;
        sn->fileId = kNoRecordId;
        sn->isFolder = true;
        // Below a checked category the new suffix starts checked, so files
        // that arrive after the user ticked a type are part of the recovery.
        sn->checkState = cat->checkState == Qt::Checked ? Qt::Checked : Qt::Unchecked;
        adopt(sn);
        m_suffixNodes.insert(suffix, sn);
        if (!cat->children)
            cat->children = new QList<FileNodeFT *>;
        // Finds the first sibling with a greater name, which keeps the suffixes sorted. With "avi"
        // and "mp4" present, "mkv" stops at "mp4" and goes in at index 1. If none is greater, i
        // ends at size() and the node is appended.
        int i = 0;
        for (; i < cat->children->size(); ++i)
            if (QString::compare(nodeName(cat->children->at(i)), suffix, Qt::CaseSensitive) > 0)
                break;
        cat->children->insert(i, sn);
        sn->parent = cat;
        // Written only when a suffix node was created. A caller that wants to detect that must
        // preset its variable, for example to null.
        if (newSuffixNode)
            *newSuffixNode = sn;
        if (newSuffixIndex)
            *newSuffixIndex = i;
        parent = sn;
    }
    auto *file = new FileNodeFT;
    file->fileId = fileId;
    // A partly checked parent gives an unchecked file; only a fully checked one passes its state
    // on.
    file->checkState = parent->checkState == Qt::Checked ? Qt::Checked : Qt::Unchecked;
    adopt(file);
    if (!parent->children)
        parent->children = new QList<FileNodeFT *>;
    // Files stay in order of arrival. MFileListAdapter::refresh() relies on new rows being at the
    // end when it extends a sorted copy of such a list.
    parent->children->append(file);
    file->parent = parent;
    // A file below a suffix node raises two counts, the suffix's and the category's. A file
    // without a suffix raises just the category's.
    for (FileNodeFT *n = parent; n; n = n->parent)
        m_counts[n] += 1; // a missing entry starts at 0
    return file;
}

FileCategory *FileTypeMgr::category(int id) const
{
    for (FileCategory *c : m_categories)
        if (c->id == id)
            return c;
    return nullptr;
}

// Reverse lookup by scanning the map. The -1 for other nodes can never equal a quint8 id, so
// category(-1) gives null and callers need no extra test.
int FileTypeMgr::categoryIdOf(const FileNodeFT *node) const
{
    for (auto it = m_categoryNodes.constBegin(); it != m_categoryNodes.constEnd(); ++it)
        if (it.value() == node)
            return it.key();
    return -1;
}

// The reference points at a map key or a category's text, not at a copy. A suffix reference must
// not be kept across clear(), which destroys the keys.
const QString &FileTypeMgr::categoryText(FileNodeFT *node) const
{
    if (!node || node->fileId != kNoRecordId)
        return emptyText();
    for (auto it = m_suffixNodes.constBegin(); it != m_suffixNodes.constEnd(); ++it)
        if (it.value() == node)
            return it.key();
    if (FileCategory *c = category(categoryIdOf(node)))
        return c->text;
    return emptyText();
}

// Suffix nodes and files have no category id, so they get null; just the category nodes have an
// icon here.
QPixmap *FileTypeMgr::categoryIcon(FileNodeFT *node) const
{
    FileCategory *c = node ? category(categoryIdOf(node)) : nullptr;
    return c ? &c->icon : nullptr;
}

// True for a suffix node directly below one of the five listed categories. A category node fails
// for lack of a parent, and a file because it has a record id.
bool FileTypeMgr::isMainCategorySuffixNode(const FileTypeMgr *mgr, const FileNodeFT *node)
{
    if (!mgr || !node || node->fileId != kNoRecordId || !node->parent)
        return false;
    for (int id : {FileExtIconMgr::Office, FileExtIconMgr::Image, FileExtIconMgr::Document, FileExtIconMgr::RawPhoto,
                   FileExtIconMgr::Video})
        if (node->parent == mgr->categoryNode(id))
            return true;
    return false;
}

const QString &FileTypeMgr::nodeName(FileNodeFT *node)
{
    if (node && node->fileId == kNoRecordId)
        return categoryText(node);
    return FileSystemMgr::nodeName(node);
}

QString &FileTypeMgr::nodePath(QString *out, FileNodeFT *node, IMFileManager *fm)
{
    if (node && node->fileId == kNoRecordId) {
        *out = QStringLiteral("-");
        return *out;
    }
    return FileSystemMgr::nodePath(out, node, fm);
}

bool FileTypeMgr::nodeTimes(FileNodeFT *node, QString *created, QString *changed, bool yearFirst, IMFileManager *fm)
{
    if (node && node->fileId == kNoRecordId) {
        *created = *changed = QStringLiteral("-");
        return true;
    }
    return FileSystemMgr::nodeTimes(node, created, changed, yearFirst, fm);
}

// A node without an entry is a file and counts as itself. The flag is ignored, since no separate
// count of deleted files is kept here.
qint32 FileTypeMgr::fileCount(FileNodeFT *node, bool)
{
    return m_counts.value(node, 1);
}

// Changes the texts in place, so categoryText() gives the new language on its next call. Views are
// not told from here.
void FileTypeMgr::retranslateUi()
{
    for (const CategoryDef &def : kCategories)
        if (FileCategory *c = category(def.id))
            c->text = tr(def.text);
}
