#include "MFindHex.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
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

int HexSearch::overlap() const
{
    const qint64 l = pattern.size();
    const qint64 units = l <= unit ? 1 : (l + unit - 1) / unit;
    return int(units * unit);
}

bool HexSearch::readAligned(qint64 position, char *destination, int length) const
{
    const qint64 r = position % unit;
    const qint64 c = (length + r + unit - 1) / unit * unit;
    std::vector<char> buffer(size_t(c), 0);
    if (!read(position - r, buffer.data(), int(c)))
        return false;
    std::memcpy(destination, buffer.data() + r, size_t(length));
    return true;
}

namespace {

// Compares the candidate positions [from, to] of a block whose first byte in
// `buf` is position `base`, upward or downward; -1 when none matches.
qint64 compareBlock(const char *buf, qint64 base, qint64 from, qint64 to, bool upward, const QByteArray &pattern,
                    qint64 total, const std::atomic<bool> *cancel)
{
    const qint64 l = pattern.size();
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
        const char *end = buf + (to - base) + 1;
        while (p < end) {
            p = static_cast<const char *>(std::memchr(p, first, size_t(end - p)));
            if (!p)
                return -1;
            if (std::memcmp(p, pat, size_t(l)) == 0)
                return base + (p - buf);
            if (cancel && cancel->load(std::memory_order_relaxed))
                return -1;
            ++p;
        }
        return -1;
    }
    for (qint64 x = to; x >= from; --x) {
        const char *p = buf + (x - base);
        if (static_cast<unsigned char>(*p) == first && std::memcmp(p, pat, size_t(l)) == 0)
            return x;
        if (cancel && cancel->load(std::memory_order_relaxed))
            return -1;
    }
    return -1;
}

} // namespace

qint64 HexSearch::run() const
{
    if (unit <= 0 || !read)
        return -1;
    const qint64 l = pattern.size();
    const qint64 block = 100LL * unit;
    const int ov = overlap();
    std::vector<char> buffer(size_t(block + ov), 0);
    qint64 done = 0;
    auto cancelled = [this] { return cancel && cancel->load(); };
    if (forward) {
        for (qint64 p = start; p < total && total - p >= l;) {
            if (cancelled())
                return -1;
            const qint64 n = qMin(block, total - p);
            if (!readAligned(p, buffer.data(), int(n + ov)))
                return -1;
            done += n;
            if (progress)
                progress(done, total);
            const qint64 hit = compareBlock(buffer.data(), p, p, p + n - 1, true, pattern, total, cancel);
            if (hit >= 0)
                return hit;
            p += n;
        }
        return -1;
    }
    const qint64 q0 = qMax<qint64>(start - l, 0);
    for (qint64 q = q0;;) {
        if (cancelled())
            return -1;
        const qint64 p = qMax<qint64>(q - block, 0);
        const qint64 n = q - p;
        if (!readAligned(p, buffer.data(), int(n + ov)))
            return -1;
        done += n;
        if (progress)
            progress(done, q0);
        const qint64 hit = compareBlock(buffer.data(), p, p, q, false, pattern, total, cancel);
        if (hit >= 0)
            return hit;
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
    connect(this, &MFindHex::findProgress, this, &MFindHex::slotFindProgress);
}

MFindHex::~MFindHex()
{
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
    m_search.unit = int(device->GetSectorSize() ? device->GetSectorSize() : 512);
    m_search.read = [device](qint64 position, char *destination, int length) {
        // A bad sector ends no search: the rest of the block is searched.
        return device->ReadSalvaging(quint64(position), destination, quint32(length), true, nullptr);
    };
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
    m_search.read = [manager, fileId](qint64 position, char *destination, int length) {
        return manager->ReadFileData(fileId, quint64(position), destination, quint32(length));
    };
    return startSearch(qint64(manager->GetSize(fileId)), start, text, kind, forward);
}

bool MFindHex::startSearch(qint64 total, qint64 start, const QString &text, int kind, bool forward)
{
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
    if (running()) {
        m_cancelRequested = true;
        return;
    }
    close();
}
