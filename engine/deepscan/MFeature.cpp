/*
 * Keeps the lists of byte signatures by which file types are recognised, and learns new ones from
 * sample files. Signature text, plain or scrambled, is parsed into nodes that go into one shared
 * state: a built-in list from an embedded resource and a user list from "custom.txt". The query
 * functions load the lists on demand and copy nodes or display rows out of them under the state's
 * mutex. MFeatureList does the learning: it takes search roots, groups sample files by extension
 * and keeps the head bytes that all samples of a group share. What it learns is merged into the
 * user list, which is then written back to "custom.txt".
 */
#include "deepscan/MFeature.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <mutex>

#include "storage/Storage.h"
#include "system/TestSettings.h"

// The resource file is compiled into a static library: its registration must
// be pulled in explicitly (outside any namespace, as Qt requires).
static void EnsureFeatureResource()
{
    static std::once_flag once;
    std::call_once(once, [] { Q_INIT_RESOURCE(signatures); });
}

namespace {

// One instance serves the whole process. An empty list counts as not loaded, so LoadFeatureLists
// tries it again. rowCache is derived from the two lists and must be cleared whenever either
// changes.
struct FeatureState {
    // Recursive because functions that hold the lock call others that take it again, such as
    // GetCarvedSignatures calling LoadFeatureLists.
    std::recursive_mutex mutex;
    QList<MFeatureNode> builtIn;
    QList<MFeatureNode> user;
    QList<QStringList> rowCache;
    // Extensions that GetCarvedSignatures lets through; empty means no restriction.
    QStringList carveFilter;
};

// The function-local static is built on first use, and C++ makes that initialisation thread-safe.
FeatureState &State()
{
    static FeatureState state;
    return state;
}

// Removes every space, carriage return and line feed, wherever it stands.
QString Squeeze(const QString &line)
{
    QString out;
    out.reserve(line.size());
    for (QChar c : line) {
        if (c != QLatin1Char(' ') && c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            out.append(c);
    }
    return out;
}

bool StartsWith(const QString &line, const char *prefix)
{
    return line.startsWith(QLatin1String(prefix), Qt::CaseInsensitive);
}

// Text that is not a plain decimal number, or does not fit 32 bits, gives 0: "5000000000" yields
// 0, not a wrapped value.
quint32 DecimalOrZero(const QString &text)
{
    bool ok = false;
    quint32 v = text.toUInt(&ok, 10);
    return ok ? v : 0;
}

// Reads the part after "HEAD=" or "TAIL=": a decimal offset and a hexadecimal value in braces.
// "{10,1F}" gives offset 10 and value 31. The shortest valid form, such as "{0,F}", has five
// characters, hence the size test. When the braces or comma are missing or out of order, only the
// kind is set.
MPatternByte ParsePatternValue(quint32 kind, const QString &rest)
{
    MPatternByte b;
    b.kind = kind;
    const int comma = rest.indexOf(QLatin1Char(','));
    const int open = rest.indexOf(QLatin1Char('{'));
    const int close = rest.indexOf(QLatin1Char('}'));
    if (rest.size() > 4 && comma > 0 && open >= 0 && close > 0 && comma > open && close > comma) {
        bool ok = false;
        quint32 off = rest.mid(open + 1, comma - open - 1).toUInt(&ok, 10);
        b.offset = ok ? off : 0;
        quint32 val = rest.mid(comma + 1, close - comma - 1).toUInt(&ok, 16);
        // Only the low byte of a larger value is kept: "1FF" becomes FF.
        b.value = quint8(ok ? (val & 0xFF) : 0);
    }
    return b;
}

quint8 RotateRight(quint8 v, int n)
{
    n &= 7;
    // Masking the opposite shift with 7 covers n = 0, where both halves are v itself. For v = 0x01
    // and n = 1 the low bit comes round to the top, giving 0x80.
    return quint8((v >> n) | (v << ((8 - n) & 7)));
}

// Inverse of RotateRight for the same n; descrambling relies on that pairing.
quint8 RotateLeft(quint8 v, int n)
{
    n &= 7;
    return quint8((v << n) | (v >> ((8 - n) & 7)));
}

QByteArray ReadWholeFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

} // namespace

// Appends to *out without clearing it. Outside a node, just "ID=" and "[NODE]" lines count, and
// they are matched before any spaces are removed, so they must start at the first column. Inside a
// node, unknown lines are ignored.
void ParseFeatureText(const QString &input, QList<MFeatureNode> *out)
{
    QString text = input;
    // Turning CR into LF and skipping empty parts makes CRLF, LF and lone CR files split alike.
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The last ID read applies to every following node until another "ID=" line; an ID that is not
    // a number counts as 0.
    quint64 currentId = 0;
    bool inNode = false;
    bool drop = false;
    MFeatureNode node;
    for (const QString &raw : lines) {
        if (!inNode) {
            if (raw.left(3).compare(QLatin1String("ID="), Qt::CaseInsensitive) == 0) {
                bool ok = false;
                quint64 v = raw.mid(3).toULongLong(&ok, 10);
                currentId = ok ? v : 0;
            } else if (raw.compare(QLatin1String("[NODE]"), Qt::CaseInsensitive) == 0) {
                inNode = true;
                drop = false;
                node = MFeatureNode();
                node.id = currentId;
            } else {
                continue;
            }
            if (!inNode)
                continue;
        }
        // Spaces go from the whole line, values included, so "HEAD={0, FF}" reads like
        // "HEAD={0,FF}" and a description comes out without its blanks.
        const QString line = Squeeze(raw);
        // No key is shorter than four characters, so a line this short carries no value; a bare
        // "MIN=" leaves the field as it was.
        if (line.size() <= 4)
            continue;
        if (line.compare(QLatin1String("[NODE_END]"), Qt::CaseInsensitive) == 0) {
            inNode = false;
            if (drop)
                continue;
            // Types below 10 go to the front, which also reverses their order among themselves:
            // types 1, 2 and 50 read in that order end up as 2, 1, 50.
            if (node.fileType < 10)
                out->prepend(node);
            else
                out->append(node);
        } else if (StartsWith(line, "EXNAME=")) {
            node.ext = line.mid(7).toLower();
        } else if (StartsWith(line, "SCAN=NO")) {
            // The node is still read up to its end marker, then discarded there.
            drop = true;
        } else if (StartsWith(line, "MIN=")) {
            node.minSize = DecimalOrZero(line.mid(4));
        } else if (StartsWith(line, "MAX=")) {
            node.maxSize = DecimalOrZero(line.mid(4));
        } else if (StartsWith(line, "DEPICT=")) {
            node.description = line.mid(7);
        } else if (StartsWith(line, "MFileType=")) {
            node.fileType = DecimalOrZero(line.mid(10));
        } else if (StartsWith(line, "HEAD=")) {
            node.pattern.append(ParsePatternValue(1, line.mid(5)));
        } else if (StartsWith(line, "TAIL=")) {
            node.pattern.append(ParsePatternValue(2, line.mid(5)));
        }
    }
    // A node still open at the end of the text is dropped.
}

// Writes the form ParseFeatureText reads, with offsets in decimal and values in hexadecimal: kind
// 1, offset 4, value 10 becomes "HEAD={4,a}". The node's id is not written, so it does not survive
// a round trip.
QString FormatFeatureNode(const MFeatureNode &node)
{
    QString s;
    const QLatin1String nl("\r\n");
    s += QLatin1String("[NODE]") + nl;
    s += QLatin1String("EXNAME=") + node.ext + nl;
    s += QLatin1String("DEPICT=") + node.description + nl;
    s += QLatin1String("MIN=") + QString::number(node.minSize) + nl;
    s += QLatin1String("MAX=") + QString::number(node.maxSize) + nl;
    s += QLatin1String("MFileType=") + QString::number(node.fileType) + nl;
    for (const MPatternByte &b : node.pattern) {
        if (b.kind != 1 && b.kind != 2)
            continue;
        s += QLatin1String(b.kind == 1 ? "HEAD={" : "TAIL={") + QString::number(b.offset) + QLatin1Char(',') +
             QString::number(b.value, 16) + QLatin1Char('}') + nl;
    }
    s += QLatin1String("[NODE_END]") + nl + nl;
    return s;
}

QByteArray DefaultFeaturePassphrase() { return QByteArrayLiteral(FM_FEATURE_PASSPHRASE); }

QString FeaturePassphrase()
{
    // A non-empty test setting takes precedence over the built-in passphrase.
    const QByteArray test = fmplat::TestSettingBytes(fmplat::TestSetting::FeaturePassphrase);
    return QString::fromUtf8(test.isEmpty() ? DefaultFeaturePassphrase() : test);
}

// Undoes ScrambleFeatureData in place. On false, *data is left untouched, which lets
// LoadFeatureFile go on and parse it as plain text.
bool DescrambleFeatureData(const QByteArray &passphrase, QByteArray *data)
{
    // Two marker bytes plus at least one byte of content are needed.
    if (!data || data->size() < 3)
        return false;
    const quint8 b0 = quint8(data->at(0)), b1 = quint8(data->at(1));
    if (b0 != 0xED && b1 != 0xDD)
        return false;
    const QByteArray key = QCryptographicHash::hash(passphrase, QCryptographicHash::Md5);
    QByteArray out(data->size() - 2, 0);
    // Content byte p sits at i = p + 2, so the key index is p % 16 (an MD5 digest has 16 bytes)
    // and the rotation is (p + 1) % 8. The rotation is undone before the XOR, the reverse of the
    // scrambling order. Byte 0 turns by 1, byte 7 by 0.
    for (int i = 2; i < data->size(); ++i)
        out[i - 2] = char(quint8(key[(i - 2) % 16]) ^ RotateRight(quint8(data->at(i)), (i - 1) % 8));
    *data = out;
    return true;
}

QByteArray ScrambleFeatureData(const QByteArray &passphrase, const QByteArray &plain)
{
    if (plain.isEmpty())
        return {};
    const QByteArray key = QCryptographicHash::hash(passphrase, QCryptographicHash::Md5);
    QByteArray out(plain.size() + 2, 0);
    out[0] = char(0xED);
    out[1] = char(0xDD);
    // XOR first, then rotate left. Key index and rotation count must stay in step with
    // DescrambleFeatureData, or existing scrambled files become unreadable.
    for (int i = 0; i < plain.size(); ++i)
        out[i + 2] = char(RotateLeft(quint8(plain[i]) ^ quint8(key[i % 16]), (i + 1) % 8));
    return out;
}

// Appends to *out, and the result says whether *out holds anything afterwards, including nodes
// that were there before the call. A file that cannot be opened adds nothing.
bool LoadFeatureFile(bool mayBeScrambled, const QString &path, QList<MFeatureNode> *out)
{
    // Paths starting with a colon name Qt resources, which must be registered before they can be
    // opened.
    if (path.startsWith(QLatin1Char(':')))
        EnsureFeatureResource();
    QByteArray data = ReadWholeFile(path);
    if (mayBeScrambled)
        DescrambleFeatureData(FeaturePassphrase().toUtf8(), &data);
    ParseFeatureText(QString::fromUtf8(data), out);
    return !out->isEmpty();
}

// Replaces the file's whole content, so the caller must pass the complete list, not just
// additions.
bool WriteFeatureFile(const QString &path, const QList<MFeatureNode> &list)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QString text;
    for (const MFeatureNode &n : list)
        text += FormatFeatureNode(n);
    const QByteArray bytes = text.toUtf8();
    return f.write(bytes) == bytes.size();
}

// The test setting comes first, then the application's folder. applicationDirPath needs a
// QCoreApplication, so without one the folder is found through the Linux link to the running
// executable.
QString FeatureFolder()
{
    const QString test = fmplat::TestSettingText(fmplat::TestSetting::FeatureDir);
    if (!test.isEmpty())
        return test;
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

QString UserFeatureFilePath()
{
    return FeatureFolder() + QDir::separator() + QStringLiteral("custom.txt");
}

// Fills just the lists that are empty, so repeated calls do not duplicate nodes. While
// "custom.txt" is missing or holds no nodes, each call tries to read it again.
void LoadFeatureLists()
{
    FeatureState &st = State();
    std::lock_guard<std::recursive_mutex> lock(st.mutex);
    if (st.builtIn.isEmpty())
        LoadFeatureFile(true, QStringLiteral(":/mconfig/Feature.txt"), &st.builtIn);
    if (st.user.isEmpty())
        LoadFeatureFile(false, UserFeatureFilePath(), &st.user);
    st.rowCache.clear();
}

// Returns a reference to the shared list, not a copy, so later loads and ClearFeatureLists show
// through it.
const QList<MFeatureNode> &BuiltInFeatures()
{
    LoadFeatureLists();
    return State().builtIn;
}

// Does not load anything, unlike BuiltInFeatures: the list stays empty until another call has
// filled it.
const QList<MFeatureNode> &UserFeatures() { return State().user; }

void ClearFeatureLists()
{
    FeatureState &st = State();
    std::lock_guard<std::recursive_mutex> lock(st.mutex);
    st.builtIn.clear();
    st.user.clear();
    st.rowCache.clear();
}

// Appends user signatures ahead of the built-in ones, reduced to the carve filter's extensions
// when one is set.
void GetCarvedSignatures(QList<MFeatureNode> *out)
{
    FeatureState &st = State();
    std::lock_guard<std::recursive_mutex> lock(st.mutex);
    if (st.user.isEmpty())
        LoadFeatureLists();
    QList<MFeatureNode> all = st.user;
    all += st.builtIn;
    if (!st.carveFilter.isEmpty()) {
        QList<MFeatureNode> kept;
        for (const MFeatureNode &n : all) {
            if (st.carveFilter.contains(n.ext, Qt::CaseInsensitive))
                kept.append(n);
        }
        all = kept;
    }
    *out += all;
}

// Same order as GetCarvedSignatures, but the carve filter is not applied.
void GetAllSignatures(QList<MFeatureNode> *out)
{
    FeatureState &st = State();
    std::lock_guard<std::recursive_mutex> lock(st.mutex);
    if (st.user.isEmpty() || st.builtIn.isEmpty())
        LoadFeatureLists();
    *out += st.user;
    *out += st.builtIn;
}

// Sizes, description and type do not count, so a signature that differs only in those is treated
// as a duplicate.
bool NodesEqual(const MFeatureNode &a, const MFeatureNode &b)
{
    return a.ext.compare(b.ext, Qt::CaseInsensitive) == 0 && a.pattern == b.pattern;
}

// Adds the node to the user list in memory unless either list already has an equal one. Callers
// pass 252 for a user signature; with another number nothing is added.
void MergeFeatureNodes(const MFeatureNode &node, int number)
{
    FeatureState &st = State();
    std::lock_guard<std::recursive_mutex> lock(st.mutex);
    st.rowCache.clear();
    for (const MFeatureNode &n : st.user)
        if (NodesEqual(n, node))
            return;
    for (const MFeatureNode &n : st.builtIn)
        if (NodesEqual(n, node))
            return;
    if (number == 252) {
        MFeatureNode copy = node;
        // User nodes are stored with type 253, while the row lists report them as "252".
        copy.fileType = 253;
        st.user.append(copy);
    }
}

// Replaces the previous filter; an empty list lifts it.
bool FeatureSetScanFileType(const QStringList &extensions)
{
    FeatureState &st = State();
    std::lock_guard<std::recursive_mutex> lock(st.mutex);
    st.carveFilter = extensions;
    return true;
}

QStringList FeatureCarveFilter()
{
    FeatureState &st = State();
    std::lock_guard<std::recursive_mutex> lock(st.mutex);
    return st.carveFilter;
}

// Gives rows of extension, description and type, one per extension regardless of case; the first
// node with an extension supplies its description. The rows are built once and reused until the
// cache is cleared.
void FeatureGetAllExNameList(QList<QStringList> *out)
{
    if (!out)
        return;
    out->clear();
    FeatureState &st = State();
    std::lock_guard<std::recursive_mutex> lock(st.mutex);
    if (st.user.isEmpty() || st.builtIn.isEmpty())
        LoadFeatureLists();
    if (st.rowCache.isEmpty()) {
        QSet<QString> seen;
        auto add = [&](const MFeatureNode &n, const QString &type) {
            const QString key = n.ext.toLower();
            if (seen.contains(key))
                return;
            seen.insert(key);
            st.rowCache.append(QStringList{n.ext, n.description, type});
        };
        for (const MFeatureNode &n : st.user)
            add(n, QStringLiteral("252"));
        // Built-in rows are listed only when there are no user signatures.
        if (st.user.isEmpty()) {
            for (const MFeatureNode &n : st.builtIn)
                add(n, QString::number(n.fileType));
        }
    }
    *out = st.rowCache;
}

// Lists one row per node, so an extension with several signatures appears several times, unlike in
// FeatureGetAllExNameList.
void FeatureGetDeepType(QList<QStringList> *out, bool builtIn)
{
    if (!out)
        return;
    out->clear();
    QList<QStringList> scratch;
    // Called for its side effect of loading the lists; the rows it returns are not used.
    FeatureGetAllExNameList(&scratch);
    FeatureState &st = State();
    std::lock_guard<std::recursive_mutex> lock(st.mutex);
    if (builtIn) {
        for (const MFeatureNode &n : st.builtIn)
            out->append(QStringList{n.ext, n.description, QString::number(n.fileType)});
    } else {
        for (const MFeatureNode &n : st.user)
            out->append(QStringList{n.ext, n.description, QStringLiteral("252")});
    }
}

// Merging into a list that was never loaded from "custom.txt" would make the
// rewrite below drop the user's earlier signatures; load first.
static void EnsureListsLoaded()
{
    FeatureState &st = State();
    std::lock_guard<std::recursive_mutex> lock(st.mutex);
    if (st.user.isEmpty() || st.builtIn.isEmpty())
        LoadFeatureLists();
}

bool FeatureMakeFeature(const QString *folder, const QStringList *extensions, int recursive)
{
    EnsureListsLoaded();
    MFeatureList maker;
    maker.SetSearchRoots(folder, extensions, recursive);
    // Learning searches folders and reads files, so it runs before the lock is taken and does not
    // hold up other users of the lists.
    const QList<MFeatureNode> learned = maker.Learn();
    FeatureState &st = State();
    std::lock_guard<std::recursive_mutex> lock(st.mutex);
    for (const MFeatureNode &n : learned)
        MergeFeatureNodes(n, 252);
    WriteFeatureFile(UserFeatureFilePath(), st.user);
    return true;
}

// The path is the source: its signatures, read as plain text, join the user list in memory.
// "custom.txt" is not written here; the next FeatureMakeFeature writes them out with the rest of
// the list.
void FeatureSaveFeature(const QString &path)
{
    EnsureListsLoaded();
    MFeatureList list;
    list.LoadFile(false, path);
    QList<MFeatureNode> nodes;
    list.TakeNodes(&nodes);
    for (const MFeatureNode &n : nodes)
        MergeFeatureNodes(n, 252);
}

// ---- MFeatureList ----

bool MFeatureList::LoadFile(bool mayBeScrambled, const QString &path)
{
    // Nodes add up over several calls, until Learn clears them.
    return LoadFeatureFile(mayBeScrambled, path, &m_nodes);
}

void MFeatureList::TakeNodes(QList<MFeatureNode> *out) const { *out += m_nodes; }

// Call before each Learn, since collecting samples uses up the folder queue. With no folder given
// and an empty queue, drives C to W are searched; null extensions mean that any extension is
// wanted.
void MFeatureList::SetSearchRoots(const QString *folder, const QStringList *extensions, int recursive)
{
    m_recursive = recursive;
    if (folder)
        m_folderQueue.append(*folder);
    if (m_folderQueue.isEmpty()) {
        for (char c = 'C'; c <= 'W'; ++c)
            m_folderQueue.append(QString::asprintf("%c:/", c));
    }
    m_wantedExtensions = extensions ? *extensions : QStringList();
}

// Drive roots ("D:/") reach the mount point of that drive letter.
static QString LocalFolder(const QString &folder)
{
    if (folder.size() == 3 && folder[1] == QLatin1Char(':') && folder[2] == QLatin1Char('/')) {
        const QChar letter = folder[0].toUpper();
        for (const fmplat::VolumeInfo &v : fmplat::Volumes()) {
            if (v.letter == letter && !v.mountPoint.isEmpty())
                return v.mountPoint;
        }
        // No mounted volume has this letter; CollectSamples skips the empty path.
        return {};
    }
    return folder;
}

bool MFeatureList::IsWantedFileName(const QString &name) const
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    // Rejects names without a dot and names whose only dot comes first, such as ".profile".
    if (dot <= 0)
        return false;
    const QString ext = name.mid(dot + 1);
    if (ext.isEmpty() || ext.size() > 5)
        return false;
    bool ok = false;
    const qlonglong asNumber = ext.toLongLong(&ok, 10);
    // Extensions that are plain numbers are rejected, judged by converting to a number and back:
    // "12" returns as "12" and is refused, while "001" returns as "1" and passes.
    if (ok && QString::number(asNumber) == ext)
        return false;
    return m_wantedExtensions.isEmpty() || m_wantedExtensions.contains(ext, Qt::CaseInsensitive);
}

// Works through the folders breadth first, since subfolders join the end of the queue. Leaves
// groups of 5 to 10 samples, and returns false when no extension has enough.
bool MFeatureList::CollectSamples()
{
    while (!m_folderQueue.isEmpty()) {
        const QString folder = m_folderQueue.takeFirst();
        const QString local = LocalFolder(folder);
        if (local.isEmpty())
            continue;
        QDir dir(local);
        const QFileInfoList entries =
            dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        for (const QFileInfo &fi : entries) {
            if (fi.isFile()) {
                // Samples must be larger than 1024 bytes, which matches the minimum size
                // LearnSignature records and leaves more than the 512 bytes it compares.
                if (quint64(fi.size()) <= 1024 || !IsWantedFileName(fi.fileName()))
                    continue;
                const QString path = fi.absoluteFilePath();
                const QString ext = path.mid(path.lastIndexOf(QLatin1Char('.')) + 1);
                MSampleGroup *group = nullptr;
                for (MSampleGroup &g : m_groups) {
                    if (g.ext.compare(ext, Qt::CaseInsensitive) == 0) {
                        group = &g;
                        break;
                    }
                }
                const MSampleFile sample{path, quint64(fi.size())};
                if (!group) {
                    m_groups.append(MSampleGroup{ext, {sample}});
                } else if (group->samples.size() < 10) {
                    group->samples.append(sample);
                } else {
                    // A full group takes a new file only if it is at least as large as every
                    // sample held. The first sample in the list makes room, whatever its size.
                    bool largest = true;
                    for (const MSampleFile &s : group->samples)
                        largest = largest && sample.size >= s.size;
                    if (largest) {
                        group->samples.removeFirst();
                        group->samples.append(sample);
                    }
                }
            } else if (fi.isDir() && m_recursive != 0 && !fi.isSymLink()) {
                // Symbolic links to folders are not followed: a link loop would never end.
                m_folderQueue.append(fi.absoluteFilePath());
            }
        }
    }
    // Runs backwards so that removing a group does not shift those still to be checked.
    for (int i = m_groups.size() - 1; i >= 0; --i) {
        if (m_groups[i].samples.size() <= 4)
            m_groups.removeAt(i);
    }
    return !m_groups.isEmpty();
}

// True means exactly 512 bytes were read, so callers may index 0 to 511 without further checks.
static bool ReadHead512(const QString &path, QByteArray *out)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || f.size() < 512)
        return false;
    *out = f.read(512);
    return out->size() == 512;
}

// Finds the head bytes common to all samples of a group. Returns false, leaving *out unset, when a
// sample cannot be read or too little is shared.
bool MFeatureList::LearnSignature(const MSampleGroup &group, MFeatureNode *out) const
{
    if (group.samples.size() < 2)
        return false;
    MFeatureNode node;
    node.ext = group.ext;
    quint64 largest = 0;
    for (const MSampleFile &s : group.samples)
        largest = qMax(largest, s.size);
    node.maxSize = quint32(2 * largest); // 32-bit, as stored in the list
    node.minSize = 1024;
    QByteArray a, b;
    if (!ReadHead512(group.samples[0].path, &a) || !ReadHead512(group.samples[1].path, &b))
        return false;
    // The first two samples propose the pattern and the later ones can only shrink it. Heads
    // starting 50 4B 03 and 50 4B 05 keep offsets 0 and 1 and drop 2. Entries end up in ascending
    // offset order.
    for (int i = 0; i < 512; ++i) {
        if (a.at(i) == b.at(i))
            node.pattern.append(MPatternByte{1, quint32(i), quint8(a.at(i))});
    }
    if (node.pattern.isEmpty())
        return false;
    for (int s = 2; s < group.samples.size(); ++s) {
        QByteArray c;
        if (!ReadHead512(group.samples[s].path, &c))
            return false;
        for (int i = node.pattern.size() - 1; i >= 0; --i) {
            if (quint8(c[int(node.pattern[i].offset)]) != node.pattern[i].value)
                node.pattern.removeAt(i);
        }
        if (node.pattern.isEmpty())
            return false;
    }
    // Long patterns are cut to at most 20 bytes, giving up zeros first because they distinguish
    // little. Zeros go from the lowest offset until 19 entries remain: 30 entries with 15 zeros
    // lose 11 of them. With only 4 zeros, 26 remain and the first 20 are kept.
    if (node.pattern.size() > 20) {
        for (int i = 0; i < node.pattern.size() && node.pattern.size() >= 20;) {
            if (node.pattern[i].value == 0)
                node.pattern.removeAt(i);
            else
                ++i;
        }
        if (node.pattern.size() > 20)
            node.pattern = node.pattern.mid(0, 20);
    }
    QSet<quint8> values;
    for (const MPatternByte &p : node.pattern)
        values.insert(p.value);
    // Fewer than five bytes, or fewer than four distinct values, would match too much unrelated
    // data: ten bytes that are all 00 or FF are refused.
    if (node.pattern.size() <= 4 || values.size() < 4)
        return false;
    *out = node;
    return true;
}

// Starts afresh, dropping earlier groups and nodes, including loaded ones. Extensions without a
// usable signature are left out; the result also stays in m_nodes for TakeNodes.
QList<MFeatureNode> MFeatureList::Learn()
{
    m_groups.clear();
    m_nodes.clear();
    if (!CollectSamples())
        return {};
    for (const MSampleGroup &g : m_groups) {
        MFeatureNode n;
        if (LearnSignature(g, &n))
            m_nodes.append(n);
    }
    return m_nodes;
}
