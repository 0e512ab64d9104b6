/*
 * Finds a byte pattern in large blocks read through a reader function, on a second thread behind a
 * progress dialog. A start call picks the reader and its unit, startSearch turns the text into
 * bytes and fills m_search, and the thread executes HexSearch::run, which hands each block to
 * compareBlock. The two threads share m_search, filled before the thread starts, and an atomic
 * cancel flag polled between blocks and between candidates. The position found is stored before
 * the thread finishes, and its finished signal closes the dialog.
 */
#include "MFindHex.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <cstring>
#include <vector>

#include "MKrintoSDK.h"
#include "MThread.h"
#include "QtHelper.h"
#include "krinto/Krinto.h"

bool HexSearch::patternOf(const QString &text, int kind, QByteArray *pattern)
{
    switch (kind) {
    case 0:
        *pattern = text.toUtf8();
        return true;
    case 1: {
        pattern->clear();
        // Low byte first, one 16-bit unit at a time: U+20AC gives AC 20, and a character outside
        // the basic plane gives the four bytes of its surrogate pair.
        for (QChar c : text) {
            const ushort u = c.unicode();
            pattern->append(char(u & 0xff));
            pattern->append(char(u >> 8));
        }
        return true;
    }
    case 2:
        *pattern = QByteArray::fromHex(text.toUtf8());
        return true;
    default:
        return false;
    }
}

HexSearch::Reader HexSearch::deviceReader(IMDevice *device)
{
    return [device](qint64 position, char *destination, int length, QList<MReadGap> *unreadable) {
        // A bad sector ends no search: the rest of the block is searched,
        // and nothing in the bad sector matches.
        MReadGaps gaps;
        const bool read = device->ReadSalvaging(quint64(position), destination, quint32(length), true, &gaps);
        *unreadable = gaps.ranges;
        return read;
    };
}

HexSearch::Reader HexSearch::fileReader(IMFileManager *manager, MFileID fileId)
{
    return [manager, fileId](qint64 position, char *destination, int length, QList<MReadGap> *unreadable) {
        // Past a bad spot, as on a device: the file's later runs are searched too.
        MReadLoss loss;
        const bool read = manager->ReadFileDataSalvaged(fileId, quint64(position), destination, quint32(length), &loss);
        *unreadable = loss.ranges;
        return read;
    };
}

int HexSearch::overlap() const
{
    const qint64 l = pattern.size();
    // With a 512-byte unit, 4 pattern bytes give 512 and 513 give 1024. An empty pattern still
    // gets one unit.
    const qint64 units = l <= unit ? 1 : (l + unit - 1) / unit;
    return int(units * unit);
}

qint64 HexSearch::blockBytes() const
{
    const qint64 u = unit;
    // A 512-byte unit gives 1,048,576 bytes; a 32,768-byte unit gives 100 units, 3,276,800 bytes.
    // Both terms are multiples of the unit, so a step of one block keeps the position's remainder
    // within its unit.
    return qMax<qint64>(100 * u, (kMinBlockBytes + u - 1) / u * u);
}

bool HexSearch::readAligned(qint64 position, char *destination, int length, QList<MReadGap> *unreadable) const
{
    std::vector<char> scratch;
    return readAligned(position, destination, length, &scratch, unreadable);
}

bool HexSearch::readAligned(qint64 position, char *destination, int length, std::vector<char> *scratch,
                            QList<MReadGap> *unreadable) const
{
    unreadable->clear();
    const qint64 r = position % unit;
    // For position 1000, length 100 and unit 512, r is 488 and c is 1024: the read starts at 512
    // and the wanted bytes begin 488 bytes into scratch.
    const qint64 c = (length + r + unit - 1) / unit * unit;
    if (r == 0)
        return read(position, destination, int(c), unreadable);
    if (scratch->size() < size_t(c))
        scratch->resize(size_t(c));
    if (!read(position - r, scratch->data(), int(c), unreadable))
        return false;
    std::memcpy(destination, scratch->data() + r, size_t(length));
    return true;
}

namespace {

// The unreadable stretches of a block, sorted: which one a match at x of
// length l would overlap.
struct Unreadable {
    QList<MReadGap> spans;
    void sort()
    {
        std::sort(spans.begin(), spans.end(), [](const MReadGap &a, const MReadGap &b) { return a.offset < b.offset; });
    }
    // The stretch [x, x + l) overlaps, or null.
    const MReadGap *overlapped(qint64 x, qint64 l) const
    {
        for (const MReadGap &g : spans)
            if (qint64(g.offset) < x + l && qint64(g.offset + g.length) > x)
                return &g;
        return nullptr;
    }
};

// Compares the candidate positions [from, to] of a block whose first byte in
// `buf` is position `base`, upward or downward; -1 when none matches. A
// candidate that overlaps an unreadable stretch is no match: its bytes there
// are not the medium's.
qint64 compareBlock(const char *buf, qint64 base, qint64 from, qint64 to, bool upward, const QByteArray &pattern,
                    qint64 total, const Unreadable &unreadable, const std::atomic<bool> *cancel)
{
    const qint64 l = pattern.size();
    // A match must end by the total size: with a total of 1000 and 4 pattern bytes, the last
    // candidate is 996. What the buffer holds past the total is not data to match.
    if (to + l > total)
        to = total - l;
    if (from > to)
        return -1;
    const char *pat = pattern.constData();
    if (l == 0)
        return upward ? from : to;
    const unsigned char first = static_cast<unsigned char>(pat[0]);
    if (upward) {
        const char *p = buf + (from - base);
        // The end limits where a match begins, not where it ends: memcmp may run on into the
        // overlap, which is at least as long as the pattern.
        const char *end = buf + (to - base) + 1;
        while (p < end) {
            p = static_cast<const char *>(std::memchr(p, first, size_t(end - p)));
            if (!p)
                return -1;
            if (std::memcmp(p, pat, size_t(l)) == 0) {
                const qint64 x = base + (p - buf);
                // With 4 pattern bytes and a stretch from 512 up to 1024, a hit at 510 sets p to
                // 1023, and the ++p below makes 1024 the next candidate.
                const MReadGap *bad = unreadable.overlapped(x, l);
                if (!bad)
                    return x;
                // The next candidate begins after the stretch.
                p = buf + (qint64(bad->offset + bad->length) - base) - 1;
            }
            if (cancel && cancel->load(std::memory_order_relaxed))
                return -1;
            ++p;
        }
        return -1;
    }
    for (qint64 x = to; x >= from; --x) {
        const char *p = buf + (x - base);
        if (static_cast<unsigned char>(*p) == first && std::memcmp(p, pat, size_t(l)) == 0) {
            // For the same stretch, a hit at 510 sets x to 509, and the loop's --x makes it 508,
            // whose 4 bytes end right before 512.
            const MReadGap *bad = unreadable.overlapped(x, l);
            if (!bad)
                return x;
            // The next candidate ends before the stretch.
            x = qint64(bad->offset) - l + 1;
        }
        if (cancel && cancel->load(std::memory_order_relaxed))
            return -1;
    }
    return -1;
}

} // namespace

qint64 HexSearch::run() const
{
    // The unit is a divisor in the block, overlap and alignment sums, so zero is turned away
    // before them.
    if (unit <= 0 || !read)
        return -1;
    const qint64 l = pattern.size();
    const qint64 block = blockBytes();
    const int ov = overlap();
    // Whole units: an aligned block's read (rounded up to the unit) fits.
    std::vector<char> buffer(size_t(block + ov), 0);
    std::vector<char> scratch;
    Unreadable unreadable;
    qint64 done = 0;
    auto cancelled = [this] { return cancel && cancel->load(); };
    if (forward) {
        for (qint64 p = start; p < total && total - p >= l;) {
            if (cancelled())
                return -1;
            const qint64 n = qMin(block, total - p);
            if (!readAligned(p, buffer.data(), int(n + ov), &scratch, &unreadable.spans))
                return -1;
            unreadable.sort();
            done += n;
            if (progress)
                progress(done, total);
            // The candidates are p to p + n - 1 and the next block starts at p + n, so no position
            // is tried twice. A match that begins on the last byte is completed from the ov bytes
            // behind it.
            const qint64 hit = compareBlock(buffer.data(), p, p, p + n - 1, true, pattern, total, unreadable, cancel);
            if (hit >= 0)
                return hit;
            p += n;
        }
        return -1;
    }
    // The highest candidate begins one pattern length before start: with start 1000 and 4 bytes it
    // is 996.
    const qint64 q0 = qMax<qint64>(start - l, 0);
    for (qint64 q = q0;;) {
        if (cancelled())
            return -1;
        const qint64 p = qMax<qint64>(q - block, 0);
        const qint64 n = q - p;
        if (!readAligned(p, buffer.data(), int(n + ov), &scratch, &unreadable.spans))
            return -1;
        unreadable.sort();
        done += n;
        if (progress)
            progress(done, q0);
        // q is a candidate too, though the n bytes end before it: its bytes lie in the overlap.
        // The next block tries p once more as its own q, which does no harm.
        const qint64 hit = compareBlock(buffer.data(), p, p, q, false, pattern, total, unreadable, cancel);
        if (hit >= 0)
            return hit;
        // Tested after the compare, so that the block at 0 is searched too; without this exit the
        // loop would repeat that block for ever.
        if (p == 0)
            return -1;
        q = p;
    }
}

// ---------------------------------------------------------------------------

QString CloseButtonStyle()
{
    return QStringLiteral("QPushButton { border: none; image: url(:/images/title_bar/btn_close_n.png); }"
                          "QPushButton:hover { image: url(:/images/title_bar/btn_close_h.png); }"
                          "QPushButton:pressed { image: url(:/images/title_bar/btn_close_p.png); }");
}

MFindHex::MFindHex(QWidget *parent) : MWin(parent)
{
    setObjectName("MFindHex");
    setWindowTitle(QtHelper::ProductName());
    resizeContent(504, 50);
    auto *layout = new QHBoxLayout(this);
    layout->setObjectName("horizontalLayout");
    m_find = new QLabel(this);
    m_find->setObjectName("Find");
    m_find->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_find, 1);
    auto *close = new QPushButton(this);
    close->setObjectName("Close");
    close->setFixedSize(32, 32);
    close->setStyleSheet(CloseButtonStyle());
    layout->addWidget(close);
    useDefaultBackground();
    disableResize();
    connect(close, &QPushButton::clicked, this, &MFindHex::on_Close_clicked);
    // The signal is emitted on the search thread. The dialog lives on the GUI thread, so Qt queues
    // the call and the label is changed there.
    connect(this, &MFindHex::findProgress, this, &MFindHex::slotFindProgress);
}

MFindHex::~MFindHex()
{
    // The thread works on members of this object, so it must end before they go. Without the flag
    // the wait would last until the search is over.
    if (m_thread && m_thread->isRunning()) {
        m_cancelRequested = true;
        m_thread->wait();
    }
}

bool MFindHex::running() const { return m_thread && m_thread->isRunning(); }

bool MFindHex::startOnDevice(IMDevice *device, qint64 start, QString text, int kind, bool forward)
{
    if (!device)
        return false;
    m_device = device;
    m_fileId = 0;
    // A device that reports no sector size is read in 512-byte units, as run() refuses a unit of
    // zero.
    m_search.unit = int(device->GetSectorSize() ? device->GetSectorSize() : 512);
    m_search.read = HexSearch::deviceReader(device);
    return startSearch(qint64(device->GetSize()), start, text, kind, forward);
}

bool MFindHex::startOnFile(MFileID fileId, qint64 start, QString text, int kind, bool forward)
{
    IMKrinto *root = MKrintoSDK::root();
    IMFileManager *manager = root ? root->GetFileManagerFromFileID(fileId) : nullptr;
    if (!manager || !manager->GetDevice())
        return false;
    m_device = nullptr;
    m_fileId = fileId;
    const quint32 cluster = manager->GetDevice()->GetClusterSize();
    m_search.unit = int(cluster ? cluster : 512);
    m_search.read = HexSearch::fileReader(manager, fileId);
    return startSearch(qint64(manager->GetSize(fileId)), start, text, kind, forward);
}

bool MFindHex::startSearch(qint64 total, qint64 start, const QString &text, int kind, bool forward)
{
    // Reset first, so that a refused start leaves -1 in both results and not those of the previous
    // search.
    m_foundPosition = -1;
    m_patternLength = -1;
    m_cancelRequested = false;
    QByteArray pattern;
    if (!HexSearch::patternOf(text, kind, &pattern))
        return false;
    if (!forward && start <= 0)
        return false;
    if (forward && start >= total)
        return false;
    m_patternLength = pattern.size();
    m_search.total = total;
    m_search.pattern = pattern;
    m_search.start = start;
    m_search.forward = forward;
    m_search.cancel = &m_cancelRequested;
    m_search.progress = [this](qint64 part, qint64 all) { emit findProgress(part, all); };
    auto *thread = new MThread<MFindHex>(this, &MFindHex::searchWorker, this);
    m_thread = thread;
    // Connected before the start, or the end of a very short search could be missed and the dialog
    // would stay open.
    connect(thread, &QThread::finished, this, &QWidget::close);
    thread->start();
    return true;
}

void MFindHex::searchWorker() { m_foundPosition = m_search.run(); }

QString MFindHex::progressText() const { return m_find->text(); }

void MFindHex::slotFindProgress(qint64 part, qint64 total)
{
    m_find->setText("[" + QString::number(part) + "/" + QString::number(total) + "] " + tr("Searching") + "...");
}

void MFindHex::on_Close_clicked()
{
    // Only asks the search to stop; the dialog stays until the finished signal closes it, when the
    // thread no longer needs its members.
    if (running()) {
        m_cancelRequested = true;
        return;
    }
    close();
}
