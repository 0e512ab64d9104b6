// Searching the bytes of an engine device or of one found file for a byte
// pattern, forward or backward from a start position. HexSearch is the search
// itself (any aligned reader, no widgets; the benchmark and the tests drive it
// directly); MFindHex runs it on its own thread behind a small modal
// progress dialog that closes by itself when the search ends.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <atomic>
#include <functional>
#include <vector>

#include "MWin.h"
#include "krinto/KrintoTypes.h"

class IMDevice;
class IMFileManager;
class QLabel;
class QThread;

struct HexSearch {
    // Reads `length` bytes at a position that is a multiple of `unit` (the
    // reader may be asked past the end: the device clamps and zero-fills),
    // and lists in *unreadable (positions as `position` counts them) the
    // bytes the medium could not give: no match may overlap them, whatever
    // stands in their place. False when the read could not be made at all.
    using Reader = std::function<bool(qint64 position, char *destination, int length, QList<MReadGap> *unreadable)>;
    using Progress = std::function<void(qint64 part, qint64 total)>;

    // The readers of an engine device and of one found file: past a bad
    // spot, with what could not be read listed.
    static Reader deviceReader(IMDevice *device);
    static Reader fileReader(IMFileManager *manager, MFileID fileId);

    // The pattern bytes of a text: kind 0 UTF-8, 1 UTF-16 little-endian, 2
    // hexadecimal digits (non-digits skipped, pairs from the end, an odd first
    // digit alone: "abc" is 0A BC). False for any other kind.
    static bool patternOf(const QString &text, int kind, QByteArray *pattern);

    qint64 total = 0;
    int unit = 512;
    QByteArray pattern;
    qint64 start = 0;
    bool forward = true;
    Reader read;
    Progress progress;
    const std::atomic<bool> *cancel = nullptr;

    // Forward: the first match that begins at start or later and ends by the
    // total size. Backward: the last match that ends at or before start.
    // -1 for none, a failed read or a cancel before any match.
    qint64 run() const;
    // The bytes read behind every block so that a match beginning near its
    // end is compared whole: the pattern length rounded up to the unit, at
    // least one unit.
    int overlap() const;
    // The positions one read covers (the overlap read behind them): whole
    // units, 100 of them or as many as make 1 MiB, whichever is more. A
    // block of 100 sectors would cost a read (a system call, on a disk a
    // round trip) per 51,200 bytes.
    qint64 blockBytes() const;
    static constexpr qint64 kMinBlockBytes = 1 << 20;
    // Reads through `read` from an unaligned position.
    bool readAligned(qint64 position, char *destination, int length, QList<MReadGap> *unreadable) const;

private:
    // The same; an aligned position is read straight into `destination`
    // (which then has room for `length` rounded up to the unit), another
    // through `scratch`, kept from block to block.
    bool readAligned(qint64 position, char *destination, int length, std::vector<char> *scratch,
                     QList<MReadGap> *unreadable) const;
};

// The style of the disk tools' borderless close buttons (normal, hover, pressed pictures).
QString CloseButtonStyle();

class MFindHex : public MWin {
    Q_OBJECT
public:
    explicit MFindHex(QWidget *parent = nullptr);
    ~MFindHex() override;

    bool startOnDevice(IMDevice *device, qint64 start, QString text, int kind, bool forward);
    bool startOnFile(MFileID fileId, qint64 start, QString text, int kind, bool forward);

    qint64 foundPosition() const { return m_foundPosition; }
    int patternLength() const { return m_patternLength; }
    QString progressText() const;
    bool running() const;

signals:
    void findProgress(qint64 part, qint64 total);

public slots:
    void slotFindProgress(qint64 part, qint64 total);
    void on_Close_clicked();

private:
    bool startSearch(qint64 total, qint64 start, const QString &text, int kind, bool forward);
    void searchWorker();

    QLabel *m_find;
    QThread *m_thread = nullptr;
    qint64 m_foundPosition = -1;
    int m_patternLength = -1;
    std::atomic<bool> m_cancelRequested{false};
    IMDevice *m_device = nullptr;
    MFileID m_fileId = 0;
    HexSearch m_search;
};
