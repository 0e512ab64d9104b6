/*
 * Shows one screen of a device's or a found file's bytes as offsets, hex digits and text.
 * SetDevice and SetFileID choose the source; updateMetrics then measures the layout and the size,
 * and scrolling arrives through ScrollValueMap at slotValueChanged. Both end in updateRows, which
 * has a worker read the screen: startRead posts the job, readDone takes the result and showRows
 * turns it into the rows paintEvent draws. m_generation marks which screen a read was made for, so
 * a late result for another screen is dropped. DeviceWait turns the waiting time into the states
 * the view reports.
 */
#include "MHex.h"

#include <QDebug>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolTip>

#include <algorithm>
#include <climits>
#include <cstring>

#include "EngineWorker.h"
#include "MKrintoSDK.h"
#include "krinto/Krinto.h"

namespace {

const QColor kHeaderColour(32, 79, 248);
const QColor kByteColour(17, 17, 17);
const QColor kBeyondEndColour(167, 167, 167);
const QColor kGridColour(214, 216, 217);
const QColor kSelectionColour(0, 120, 215, 100);
const QColor kHighlightedLineColour(176, 216, 255);
const QColor kSearchHitColour(255, 234, 160, 100);
// Bytes the medium could not give: a colour no other state uses.
const QColor kUnreadableText(179, 38, 30);
const QColor kUnreadableBackground(253, 226, 224);
const int kHexColumns = 51; // " " + 16 x "XX " + one more blank after the 8th and the 16th byte
const int kFirstDigitColumn = 1;
const int kLastDigitColumn = 48;

// Resident file data (kept inside the file record, at most one record long)
// is handed out by the engine whole: from its first byte whatever offset is
// asked, and only into a buffer that holds all of it. So a file this small is
// always read whole, from its start.
const qint64 kSmallFile = 4096;

// Bytes 0 to 7 start at columns 1, 4, ... 22 and bytes 8 to 15 at 26, 29, ... 47, because column
// 25 is the extra blank. Of three columns the third is a blank, which is what the remainder 2
// finds.
bool isDigitColumn(int c)
{
    if (c >= 1 && c <= 24)
        return (c - 1) % 3 != 2;
    if (c >= 26 && c <= 49)
        return (c - 2) % 3 != 2;
    return false;
}

// An alignment unit the engine can be asked in: a power of two up to 16 MiB.
int saneUnit(quint32 unit)
{
    // unit & (unit - 1) clears the lowest set bit, so it is zero for a power of two: 4096 passes,
    // while 520 leaves 512 and falls back. The result is never zero, so it can be divided by.
    if (unit == 0 || unit > (1u << 24) || (unit & (unit - 1)) != 0)
        return 512;
    return int(unit);
}

} // namespace

// ---------------------------------------------------------------- ScrollValueMap

ScrollValueMap::ScrollValueMap(QObject *parent) : QObject(parent) {}

// Maps 64-bit line numbers onto the int range of a scroll bar. Up to kLimit a bar value is a line;
// beyond it the bar is stretched and one step covers several lines. max may be negative when the
// data is shorter than the screen, which barMaximum turns into 0.
void ScrollValueMap::setMax(qint64 max)
{
    m_max = max;
    m_scaled = max > kLimit;
    m_factor = m_scaled ? double(max) / double(kLimit) : 1.0;
}

int ScrollValueMap::barMaximum() const
{
    if (m_max <= 0)
        return 0;
    return m_scaled ? int(kLimit) : int(m_max);
}

qint64 ScrollValueMap::lineOfBar(int barValue) const
{
    if (barValue <= 0)
        return 0;
    if (!m_scaled)
        return barValue;
    return qint64(static_cast<__int128>(barValue) * m_max / kLimit);
}

int ScrollValueMap::barOfLine(qint64 line) const
{
    if (line <= 0 || m_max <= 0)
        return 0;
    if (!m_scaled)
        return int(std::min(line, m_max));
    return int(static_cast<__int128>(std::min(line, m_max)) * kLimit / m_max);
}

void ScrollValueMap::attach(QAbstractScrollArea *area)
{
    // updateMetrics calls this on each run, so calls after the first must do nothing, or the
    // signal would be connected twice.
    if (m_area || !area)
        return;
    m_area = area;
    area->installEventFilter(this);
    connect(area->verticalScrollBar(), &QScrollBar::valueChanged, this, &ScrollValueMap::slotValueChanged);
}

// Passes on an exact line without touching the bar; the caller sets the bar itself.
void ScrollValueMap::moveTo(qint64 value)
{
    m_value = value;
    emit valueChanged(value);
}

void ScrollValueMap::slotValueChanged(int value)
{
    m_value = lineOfBar(value);
    emit valueChanged(m_value);
}

// Takes the four movement keys before the scroll area sees them and moves by exact lines, even
// where one bar step covers many. Returning true keeps the area from scrolling a second time.
bool ScrollValueMap::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_area || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    qint64 step = 0;
    switch (static_cast<QKeyEvent *>(event)->key()) {
    case Qt::Key_Up: step = -m_singleStep; break;
    case Qt::Key_Down: step = m_singleStep; break;
    case Qt::Key_PageUp: step = -m_pageStep; break;
    case Qt::Key_PageDown: step = m_pageStep; break;
    default: return QObject::eventFilter(watched, event);
    }
    m_value = std::clamp<qint64>(m_value + step, 0, std::max<qint64>(m_max, 0));
    // The bar follows, quietly: otherwise its next step would jump back to
    // where it was before the keys.
    if (m_area) {
        const QSignalBlocker blocker(m_area->verticalScrollBar());
        m_area->verticalScrollBar()->setValue(barOfLine(m_value));
    }
    emit valueChanged(m_value);
    return true;
}

// ---------------------------------------------------------------- DeviceWait

DeviceWait::DeviceWait(QObject *parent) : QObject(parent)
{
    qRegisterMetaType<DeviceWait::State>("DeviceWait::State");
    // One shot at a time: note sets the timer again for the next threshold while there is one.
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &DeviceWait::note);
}

void DeviceWait::start()
{
    m_waiting = true;
    m_clock.start();
    note();
}

// The flag drops first, so that note finds the state Done and announces it.
void DeviceWait::finish()
{
    m_waiting = false;
    m_timer.stop();
    note();
}

DeviceWait::State DeviceWait::state() const
{
    if (!m_waiting)
        return State::Done;
    // The longer limit is tested first, since a time beyond it is beyond the shorter one too.
    const qint64 ms = m_clock.elapsed();
    if (ms >= kNoAnswerAfterMs)
        return State::NoAnswer;
    return ms >= kReadingNoteAfterMs ? State::Reading : State::Asked;
}

QString DeviceWait::text(State state)
{
    switch (state) {
    case State::Reading: return tr("Reading the disk...");
    case State::NoAnswer:
        return tr("The disk does not answer. What it holds shows here as soon as it answers again; you can close "
                  "this window meanwhile.");
    // Asked and Done have no text, so a quick read shows no message that would flash up and
    // vanish.
    default: return QString();
    }
}

void DeviceWait::note()
{
    const State state = this->state();
    // The next change comes with time alone while the call waits.
    if (state == State::Asked || state == State::Reading) {
        const qint64 at = state == State::Asked ? kReadingNoteAfterMs : kNoAnswerAfterMs;
        // Waits just for what is left until the threshold, and at least 1 ms in case it has been
        // reached meanwhile.
        m_timer.start(int(std::max<qint64>(1, at - m_clock.elapsed())));
    }
    // Receivers hear about changes of state, not about each timer run.
    if (state == m_last)
        return;
    m_last = state;
    emit changed(state);
}

// ---------------------------------------------------------------- MHex

// What one read of the screen's bytes got: the aligned stretch read (none
// when nothing was asked of the source) and what of it could not be read.
struct MHex::Read {
    bool made = false;
    qint64 start = 0;
    QByteArray buffer;
    QList<MReadGap> unreadable;
};

MHex::MHex(QWidget *parent)
    : QAbstractScrollArea(parent), m_scrollMap(this), m_reader(new EngineWorker(QStringLiteral("MHex reads"), this))
{
    // The repaint is needed because paintEvent draws the waiting text from this state.
    connect(&m_wait, &DeviceWait::changed, this, [this](DeviceWait::State state) {
        viewport()->update();
        emit readStateChanged(state);
    });
    m_blinkTimer.setInterval(500);
    connect(&m_blinkTimer, &QTimer::timeout, this, &MHex::slotUpdateCursor);
    connect(&m_scrollMap, &ScrollValueMap::valueChanged, this, &MHex::slotValueChanged);
    setFocusPolicy(Qt::StrongFocus);
}

MHex::~MHex() = default;

bool MHex::SetDevice(IMDevice *device)
{
    if (!device)
        return false;
    m_device = device;
    // One source at a time: choosing a device drops the file, and SetFileID drops the device. The
    // size and the rows change with the next updateMetrics, not here.
    m_fileId = 0;
    ++m_generation; // a read of the source before is nothing of this one
    m_unitSize = saneUnit(device->GetSectorSize());
    m_sectorSize = int(device->GetSectorSize());
    return true;
}

bool MHex::SetFileID(MFileID id)
{
    if (!id)
        return false;
    m_fileId = id;
    m_device = nullptr;
    ++m_generation;
    IMFileManager *manager = fileManager();
    if (!manager)
        return false;
    IMDevice *device = manager->GetDevice();
    if (!device)
        return false;
    // File reads are aligned to clusters, device reads to sectors.
    m_unitSize = saneUnit(device->GetClusterSize());
    m_sectorSize = int(device->GetSectorSize());
    // The start sector below is a division by this size.
    if (m_sectorSize > 0) {
        quint64 first = 0;
        manager->GetFirstClusterOffset(id, &first);
        qDebug().noquote() << "Name: " + manager->GetName(id) + ", Start Sector: " +
                                  QString::number(first / quint64(m_sectorSize)) +
                                  ", Size: " + QString::number(manager->GetSize(id));
    }
    return true;
}

// Null while the engine has no root object or no file is chosen, so callers have to check.
IMFileManager *MHex::fileManager() const
{
    IMKrinto *root = MKrintoSDK::root();
    return root && m_fileId ? root->GetFileManagerFromFileID(m_fileId) : nullptr;
}

QFont MHex::viewFont() const
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // In Qt 5 the weight 57 is QFont::Medium.
    font.setWeight(57);
    font.setPointSize(m_pointSize);
    return font;
}

// Byte 7 stands at column 22 and byte 8 at 26, one further than the step of three because of the
// gap after the eighth byte.
int MHex::hexColumnOfByte(int byteIndex)
{
    const int k = std::clamp(byteIndex, 0, 15);
    return 1 + 3 * k + (k >= 8 ? 1 : 0);
}

// The inverse of hexColumnOfByte, and it also gives each blank to a byte: column 25, the gap,
// yields 24 / 3 = 8 and is clamped back to byte 7. Column 0 goes to byte 0 and column 50 to byte
// 15.
int MHex::byteOfHexColumn(int column)
{
    if (column <= 25)
        return std::clamp((column - 1) / 3, 0, 7);
    return std::clamp((column - 2) / 3, 8, 15);
}

QString MHex::spacedHex(const QByteArray &row, const std::function<bool(int)> &unknown)
{
    static const char digits[] = "0123456789ABCDEF";
    QString text(QLatin1Char(' '));
    for (int k = 0; k < row.size(); ++k) {
        const uchar b = uchar(row[k]);
        const bool shown = !unknown || !unknown(k);
        text += QLatin1Char(shown ? digits[b >> 4] : '?');
        text += QLatin1Char(shown ? digits[b & 15] : '?');
        text += QLatin1Char(' ');
        if (k == 7 || k == 15)
            text += QLatin1Char(' ');
    }
    return text;
}

void MHex::resizeEvent(QResizeEvent *event)
{
    updateMetrics();
    emit resize(rect());
    Q_UNUSED(event);
}

// Recomputes what depends on font, viewport size and data size, then loads the screen. The order
// matters: the number of lines needs the data size, the scroll limits need the visible lines, and
// the column widths need the digits of both.
void MHex::updateMetrics()
{
    const QFont font = viewFont();
    setFont(font);
    const QFontMetrics fm(font);
    m_charWidth = std::max(1, fm.horizontalAdvance(QLatin1Char('E')));
    m_headerHeight = 2 * fm.height();
    m_textWidth = (m_bytesPerLine + 2) * m_charWidth;
    m_lineHeight = std::max(1, int(fm.height() * m_lineSpacing));

    m_dataSize = 0;
    if (m_fileId) {
        // Capped a little below the qint64 maximum, so that adding a line's worth of bytes when
        // rounding up cannot overflow.
        if (IMFileManager *manager = fileManager())
            m_dataSize = qint64(std::min<quint64>(manager->GetSize(m_fileId), quint64(LLONG_MAX) - 64));
    } else if (m_device) {
        m_dataSize = qint64(std::min<quint64>(m_device->GetSize(), quint64(LLONG_MAX) - 64));
    }
    // A size of 0x12345 gives five digits, the width offsetText pads to.
    m_offsetDigits = QString::number(m_dataSize, 16).size();

    // Counts whole lines below the header; a line cut off at the bottom is not drawn.
    m_visibleLines = std::max(0, (viewport()->height() - m_headerHeight) / m_lineHeight);
    // Rounded up: 1000 bytes at 16 a line are 63 lines, and with 20 visible the last possible
    // first line is 43. For data shorter than the screen m_maxFirstLine is negative, so its users
    // clamp with an upper bound of at least 0.
    const qint64 lines = (m_dataSize + m_bytesPerLine - 1) / m_bytesPerLine;
    m_maxFirstLine = lines - m_visibleLines;

    int offsetChars = QString::number(m_maxFirstLine).size() + 2;
    offsetChars = std::max(offsetChars, int(tr("Offset").size()) + 2);
    offsetChars = std::max(offsetChars, m_offsetDigits + 2);
    m_offsetWidth = offsetChars * m_charWidth;
    // With 16 bytes the hex part is 48 + 2 + 1 = 51 columns, the length of a spacedHex row.
    m_totalWidth = m_offsetWidth + (3 * m_bytesPerLine + m_bytesPerLine / 8 + 1) * m_charWidth + m_textWidth;

    m_scrollMap.setMax(m_maxFirstLine);
    m_scrollMap.attach(this);
    m_scrollMap.setSteps(1, m_visibleLines);
    const qint64 first = std::clamp<qint64>(m_firstLine, 0, std::max<qint64>(m_maxFirstLine, 0));
    {
        // Blocked because a bar signal would send a rounded line through slotValueChanged and ask
        // for the screen an extra time.
        const QSignalBlocker blocker(verticalScrollBar());
        verticalScrollBar()->setRange(0, m_scrollMap.barMaximum());
        verticalScrollBar()->setSingleStep(1);
        // On a stretched bar one step is already more than a line, so a page of m_visibleLines
        // steps would leap far past the next screen.
        verticalScrollBar()->setPageStep(std::max(1, m_scrollMap.scaled() ? 1 : m_visibleLines));
        verticalScrollBar()->setValue(m_scrollMap.barOfLine(first));
    }
    m_data.fill('\0', m_visibleLines * m_bytesPerLine);
    if (m_fixedWidth)
        setFixedWidth(m_totalWidth + m_fixedWidthExtra);
    horizontalScrollBar()->setRange(0, std::max(0, m_totalWidth - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    m_scrollMap.setValue(first);
    m_firstLine = first;
    m_firstByte = first * m_bytesPerLine;
    m_lastLine = m_firstLine + m_visibleLines;
    updateRows();
}

// Scroll bar, keys and scrollToLine all arrive here. The line is clamped and written back to the
// map, so both agree on the first line before the rows are fetched.
void MHex::slotValueChanged(qint64 value)
{
    const qint64 first = std::clamp<qint64>(value, 0, std::max<qint64>(m_maxFirstLine, 0));
    m_scrollMap.setValue(first);
    m_firstLine = first;
    m_firstByte = first * m_bytesPerLine;
    m_lastLine = m_firstLine + (m_lineHeight > 0 ? (viewport()->height() - m_headerHeight) / m_lineHeight : 0);
    updateRows();
}

void MHex::updateRows()
{
    m_data.fill('\0', m_visibleLines * m_bytesPerLine);
    // Raised before the early return too, so a read still running for the former screen is
    // recognised as stale.
    ++m_generation;
    if (m_data.isEmpty() || (!m_device && !m_fileId)) {
        // Nothing to ask of a source: rows of zeros (grey past the end).
        m_unreadable.clear();
        showRows();
        return;
    }
    // None of the bytes shown before belong to the lines now on screen.
    m_rowsKnown = false;
    m_rows.clear();
    m_hexRows.clear();
    m_unreadable.clear();
    // With a read still running nothing is started; readDone sees the new generation and asks for
    // this screen then.
    if (!m_readInFlight)
        startRead();
    viewport()->update();
}

void MHex::startRead()
{
    // One read at a time: a scroll while it runs asks for the latest screen
    // once it is back.
    m_readInFlight = true;
    m_wait.start();
    // The job runs on the worker, so it works on copies and touches no member of the view. The
    // device is passed as a bare pointer and has to live until the read is over.
    const quint64 generation = m_generation;
    const qint64 offset = m_firstByte;
    const int length = m_data.size();
    IMDevice *device = m_device;
    const MFileID fileId = m_fileId;
    const qint64 dataSize = m_dataSize;
    const qint64 unit = m_unitSize > 0 ? m_unitSize : 512;
    m_reader->post<Read>(
        [=] {
            Read read;
            if (length <= 0 || offset < 0)
                return read;
            IMFileManager *manager = nullptr;
            if (!device) {
                IMKrinto *root = MKrintoSDK::root();
                manager = root && fileId ? root->GetFileManagerFromFileID(fileId) : nullptr;
                if (!manager)
                    return read;
            }
            // Widens the stretch to whole units. Offset 1040, length 320 and unit 512 give start
            // 1024, end 1360, a span of 336 and a total of 512 bytes.
            qint64 start = offset - offset % unit;
            qint64 end = offset + length;
            if (manager && dataSize <= kSmallFile) {
                start = 0;
                end = std::max(end, dataSize);
            }
            const qint64 span = end - start;
            const qint64 total = (span + unit - 1) / unit * unit;
            // The buffer is sized with an int and the read with a quint32; this bound makes both
            // casts below exact.
            if (total > INT_MAX / 2)
                return read;
            // Set before the check for the end of the data, so a screen wholly past it still gets
            // its zeros through the normal path.
            read.made = true;
            read.start = start;
            read.buffer.fill('\0', int(total));
            if (start >= dataSize)
                return read;
            // Every byte the medium gives is shown, also past a bad spot (a
            // found file's later runs); what it cannot give is listed, so
            // that its stand-in zeros are never shown as bytes.
            bool got = false;
            if (device) {
                MReadGaps gaps;
                got = device->ReadSalvaging(quint64(start), read.buffer.data(), quint32(total), true, &gaps);
                read.unreadable = gaps.ranges;
            } else {
                MReadLoss loss;
                got = manager->ReadFileDataSalvaged(fileId, quint64(start), read.buffer.data(), quint32(total), &loss);
                read.unreadable = loss.ranges;
            }
            // The gap ends at the data's end, because bytes beyond it do not exist rather than
            // being unreadable.
            if (!got) // nothing came (a device that is gone): nothing shown is known
                read.unreadable = {MReadGap{quint64(start), quint64(std::min(start + total, dataSize) - start)}};
            return read;
        },
        [this, generation](const Read &read) { readDone(generation, read); });
}

void MHex::readDone(quint64 generation, const Read &read)
{
    // Cleared first, so that the startRead below can take its turn.
    m_readInFlight = false;
    if (generation != m_generation) {
        // The screen moved (or the source changed) meanwhile.
        if (!m_rowsKnown)
            startRead();
        return;
    }
    m_unreadable.clear();
    if (read.made) {
        m_alignedOffset = read.start;
        m_alignedBuffer = read.buffer;
        m_unreadable = read.unreadable;
        // The aligned stretch begins at or before the screen: with m_firstByte 1040 and start 1024
        // the copy begins at buffer byte 16. An equal generation means that m_firstByte and the
        // size of m_data are still those the read was made for, so the copy stays inside the
        // buffer.
        std::memcpy(m_data.data(), m_alignedBuffer.constData() + (m_firstByte - read.start), size_t(m_data.size()));
    }
    showRows();
}

// Makes the rows from m_data and m_unreadable, which the caller has to set first, and ends the
// wait. updateRows comes here directly when there is nothing to read.
void MHex::showRows()
{
    m_rows.clear();
    m_hexRows.clear();
    bool unreadable = false;
    for (int u = 0; u < m_visibleLines; ++u) {
        const qint64 rowStart = m_firstByte + qint64(u) * m_bytesPerLine;
        const auto unknown = [&](int k) { return isUnreadable(rowStart + k); };
        m_rows.append(m_data.mid(u * m_bytesPerLine, m_bytesPerLine));
        // Without gaps an empty function is passed, which spares the search for each byte.
        m_hexRows.append(spacedHex(m_rows.last(), m_unreadable.isEmpty() ? std::function<bool(int)>() : unknown));
        unreadable = unreadable || m_hexRows.last().contains(QLatin1Char('?'));
    }
    m_rowsKnown = true;
    m_wait.finish();
    viewport()->update();
    // The signal marks a change between screens with and without unreadable bytes, not each new
    // screen.
    if (unreadable != m_unreadableShown) {
        m_unreadableShown = unreadable;
        emit unreadableShown(unreadable);
    }
}

bool MHex::isUnreadable(qint64 pos) const
{
    // Places past the end are not unreadable; they keep their zeros and the grey colour.
    if (pos < 0 || pos >= m_dataSize)
        return false;
    for (const MReadGap &gap : m_unreadable)
        if (quint64(pos) >= gap.offset && quint64(pos) - gap.offset < gap.length)
            return true;
    return false;
}

QString MHex::unreadableText()
{
    return tr("These bytes could not be read from the disk (a damaged sector). What they hold is unknown: \"??\" "
              "stands in for each of them.");
}

QString MHex::offsetText(int row) const
{
    if (row < 0 || row >= m_rows.size())
        return QString();
    const qint64 b = m_firstByte + qint64(row) * m_bytesPerLine;
    // Padded to the digits of the data size: with five digits, byte 0x40 reads "00040".
    return QStringLiteral("%1").arg(b, m_offsetDigits, 16, QLatin1Char('0')).toUpper();
}

QRect MHex::hexCellRect(qint64 pos) const
{
    const qint64 u = pos / m_bytesPerLine - m_firstLine;
    if (pos < 0 || u < 0 || u >= m_visibleLines)
        return QRect();
    const int x = m_offsetWidth + hexColumnOfByte(int(pos % m_bytesPerLine)) * m_charWidth -
                  horizontalScrollBar()->value();
    return QRect(x, m_headerHeight + int(u) * m_lineHeight, 2 * m_charWidth, m_lineHeight);
}

QRect MHex::textCellRect(qint64 pos) const
{
    const qint64 u = pos / m_bytesPerLine - m_firstLine;
    if (pos < 0 || u < 0 || u >= m_visibleLines)
        return QRect();
    const int tx = m_totalWidth - m_textWidth - horizontalScrollBar()->value();
    // The text part begins with one blank column, hence the + 1; hitTest takes it off again.
    return QRect(tx + int(pos % m_bytesPerLine + 1) * m_charWidth, m_headerHeight + int(u) * m_lineHeight,
                 m_charWidth, m_lineHeight);
}

// Turns a viewport point into an area, a line and a byte. Points in the header or beside the
// columns give NoArea. The position may lie past the end of the data, as the empty rows below it
// can be hit too.
MHex::Hit MHex::hitTest(const QPoint &point) const
{
    Hit hit;
    if (m_lineHeight <= 0 || m_charWidth <= 0 || point.y() < m_headerHeight)
        return hit;
    const qint64 line = m_firstLine + (point.y() - m_headerHeight) / m_lineHeight;
    const int x = point.x() + horizontalScrollBar()->value();
    const int hexStart = m_offsetWidth;
    const int textStart = m_totalWidth - m_textWidth;
    hit.line = line;
    if (x > 0 && x < hexStart - 1) {
        hit.area = OffsetArea;
        hit.pos = line * m_bytesPerLine;
    } else if (x >= hexStart && x < textStart) {
        hit.area = HexArea;
        hit.hexColumn = std::min((x - hexStart) / m_charWidth, kHexColumns - 1);
        // A blank between two bytes counts as the byte before it, so a drag across it has no
        // holes.
        hit.byteIndex = byteOfHexColumn(hit.hexColumn);
        hit.pos = line * m_bytesPerLine + hit.byteIndex;
        hit.ch = isDigitColumn(hit.hexColumn) ? QLatin1Char('0') : QLatin1Char(' ');
    } else if (x >= textStart && x < m_totalWidth) {
        hit.area = TextArea;
        // The blank columns beside the text give -1 or 16 here. pos is clamped to the row's
        // nearest byte, while ch stays a blank so that no cursor is set there.
        hit.byteIndex = (x - textStart) / m_charWidth - 1;
        const bool onByte = hit.byteIndex >= 0 && hit.byteIndex < m_bytesPerLine;
        hit.hexColumn = onByte ? hexColumnOfByte(hit.byteIndex) : 0;
        hit.pos = line * m_bytesPerLine + std::clamp(hit.byteIndex, 0, m_bytesPerLine - 1);
        hit.ch = onByte ? QLatin1Char('0') : QLatin1Char(' ');
    }
    if (hit.area != NoArea && hit.area != OffsetArea && hit.hexColumn >= 0) {
        // The character really shown replaces the assumed one. While the rows are not known the
        // list is empty, value() gives an empty string and the assumption stands.
        const QString row = m_hexRows.value(int(line - m_firstLine));
        if (hit.hexColumn < row.size())
            hit.ch = row.at(hit.hexColumn);
    }
    return hit;
}

void MHex::cellColours(qint64 pos, const QColor &rowBackground, QColor *text, QColor *background) const
{
    *text = kByteColour;
    *background = rowBackground;
    // The selection includes its end byte and wins over marks.
    if (hasSelection() && pos >= m_selectionStart && pos <= m_selectionEnd) {
        *background = kSelectionColour;
        return;
    }
    // Marks do not overlap, as addMark sees to, so just the last one starting at or before pos can
    // cover it. A mark at 100 of length 10 covers 109 but not 110.
    auto it = m_marks.upperBound(pos);
    if (it != m_marks.constBegin()) {
        --it;
        if (pos < it->start + it->length) {
            *text = it->text;
            *background = it->background;
        }
    }
}

// Has to follow cellColours: it replaces the text colour but the background just where that is
// still the plain row's, so a selection or mark stays visible over unreadable bytes.
bool MHex::unreadableColours(qint64 pos, const QColor &rowBackground, QColor *text, QColor *background) const
{
    if (!isUnreadable(pos))
        return false;
    *text = kUnreadableText;
    if (*background == rowBackground)
        *background = kUnreadableBackground;
    return true;
}

// Tooltips are answered per byte, so the one shown depends on what lies under the pointer.
bool MHex::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        const Hit hit = hitTest(help->pos());
        if ((hit.area == HexArea || hit.area == TextArea) && isUnreadable(hit.pos))
            QToolTip::showText(help->globalPos(), unreadableText(), viewport());
        else
            QToolTip::hideText();
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void MHex::paintEvent(QPaintEvent *)
{
    QPainter p(viewport());
    p.fillRect(viewport()->rect(), Qt::white);
    if (const QString note = DeviceWait::text(readState()); !note.isEmpty() && !m_rowsKnown) {
        // No bytes of the screen yet: what the view waits for, in words.
        p.setPen(readState() == DeviceWait::State::NoAnswer ? kUnreadableText : kByteColour);
        p.drawText(viewport()->rect().adjusted(20, 20, -20, -20), Qt::AlignCenter | Qt::TextWordWrap, note);
        return;
    }
    if (m_rows.isEmpty() || m_data.isEmpty())
        return;
    p.setFont(font());
    const int cw = m_charWidth;
    const int lh = m_lineHeight;
    const int hh = m_headerHeight;
    // The whole drawing shifts by the horizontal scroll position; hitTest adds the same value
    // back.
    const int ox = -horizontalScrollBar()->value();
    const int hx = ox + m_offsetWidth;
    const int tx = ox + m_totalWidth - m_textWidth;
    const int end = ox + m_totalWidth;
    const int height = viewport()->height();

    p.setPen(kHeaderColour);
    p.drawText(QRect(ox, 0, m_offsetWidth, hh), Qt::AlignCenter, tr("Offset"));
    for (int i = 0; i < m_bytesPerLine; ++i)
        p.drawText(QRect(hx + cw * (i / 8 + 3 * i + 1), 0, 2 * cw, hh), Qt::AlignCenter,
                   QStringLiteral("%1").arg(i, 2, 16, QLatin1Char('0')).toUpper());
    p.drawText(QRect(tx, 0, m_textWidth, hh), Qt::AlignCenter, tr("ANSI"));

    for (int u = 0; u < m_rows.size(); ++u) {
        const int y = hh + u * lh;
        const qint64 line = m_firstLine + u;
        const qint64 b = m_firstByte + qint64(u) * m_bytesPerLine;
        const bool highlighted = m_highlightedLines.contains(line);
        const QColor rowBackground = highlighted ? kHighlightedLineColour : QColor(Qt::white);
        if (highlighted)
            p.fillRect(QRect(ox, y, m_totalWidth, lh), rowBackground);
        p.setPen(kHeaderColour);
        p.drawText(QRect(ox, y, m_offsetWidth, lh), Qt::AlignCenter, offsetText(u));

        const QString &hex = m_hexRows.at(u);
        // Remembers the last digit's background for the blank after it, so a selected or marked
        // run looks unbroken.
        QColor digitBackground = rowBackground;
        for (int i = 0; i < hex.size(); ++i) {
            const QRect cell(hx + i * cw, y, cw, lh);
            const qint64 pos = b + byteOfHexColumn(i);
            if (isDigitColumn(i)) {
                QColor text, background;
                cellColours(pos, rowBackground, &text, &background);
                unreadableColours(pos, rowBackground, &text, &background);
                // Stored before the cursor colour is applied, or the blinking cursor would spread
                // into the blank.
                digitBackground = background;
                if (m_cursorVisible && line == m_cursorLine && i == m_cursorHexColumn)
                    background = kSelectionColour;
                if (pos >= m_dataSize)
                    text = kBeyondEndColour;
                p.fillRect(cell, background);
                p.setPen(text);
                p.drawText(cell, Qt::AlignCenter, QString(hex.at(i)));
            } else if (i > kFirstDigitColumn && i < kLastDigitColumn) {
                // The blank belongs to the byte before it, so the one after the last selected byte
                // keeps the row's colour and the selection ends at a digit.
                const bool afterSelection = hasSelection() && pos >= m_selectionEnd;
                p.fillRect(cell, afterSelection ? rowBackground : digitBackground);
            }
        }

        const QByteArray &row = m_rows.at(u);
        for (int j = 0; j < row.size(); ++j) {
            const QRect cell(tx + (j + 1) * cw, y, cw, lh);
            const qint64 pos = b + j;
            QColor text, background;
            cellColours(pos, rowBackground, &text, &background);
            const bool unreadable = unreadableColours(pos, rowBackground, &text, &background);
            if (m_cursorVisible && line == m_cursorLine && j == m_cursorTextColumn)
                background = kSelectionColour;
            if (pos >= m_dataSize)
                text = kBeyondEndColour;
            p.fillRect(cell, background);
            // Control characters have no glyph: the font would draw a box for each.
            const QChar ch = unreadable ? QLatin1Char('?') : QChar(uchar(row.at(j)));
            if (ch.category() != QChar::Other_Control) {
                p.setPen(text);
                p.drawText(cell, Qt::AlignCenter, QString(ch));
            }
        }

        // Draws a line under the last row of a sector: with 512-byte sectors that is the row at
        // 0x1F0, since 0x1F0 + 16 = 0x200.
        if (b > 0 && m_sectorSize > 0 && (b + m_bytesPerLine) % m_sectorSize == 0) {
            p.setPen(kGridColour);
            p.drawLine(ox, y + lh - 1, end - 1, y + lh - 1);
        }
    }

    // Drawn last, because the cell fills above would paint over the lines.
    p.setPen(kGridColour);
    p.drawLine(hx - 1, 0, hx - 1, height);
    p.drawLine(ox, hh - 1, end - 1, hh - 1);
    p.drawLine(tx, 0, tx, height);
    if (m_rightBorder)
        p.drawLine(end - 1, 0, end - 1, height);
}

// A press drops the old selection and starts a new one of a single byte. m_pressing is set for
// presses on a byte, so a drag begun in the offset column selects nothing.
void MHex::mousePressEvent(QMouseEvent *event)
{
    m_selectionStart = m_selectionEnd = 0;
    const Hit hit = hitTest(event->pos());
    if (hit.area == HexArea || hit.area == TextArea) {
        m_pressing = true;
        m_selectionStart = m_selectionEnd = hit.pos;
    }
    viewport()->update();
}

void MHex::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressing)
        return;
    const Hit hit = hitTest(event->pos());
    if (hit.area == HexArea || hit.area == TextArea)
        m_selectionEnd = hit.pos;
    viewport()->update();
}

// A right click clears the highlighted lines and leaves the cursor alone. Another button first
// removes the cursor, so a click on a blank leaves none.
void MHex::mouseReleaseEvent(QMouseEvent *event)
{
    m_pressing = false;
    if (event->button() == Qt::RightButton) {
        m_highlightedLines.clear();
        viewport()->update();
        return;
    }
    m_cursorLine = -1;
    m_cursorHexColumn = -1;
    m_cursorTextColumn = -1;
    const Hit hit = hitTest(event->pos());
    if (hit.area == OffsetArea) {
        // remove reports whether the line was in the set, so one click highlights it and the next
        // takes that back.
        if (!m_highlightedLines.remove(hit.line))
            m_highlightedLines.insert(hit.line);
    } else if ((hit.area == HexArea || hit.area == TextArea) && hit.ch != QLatin1Char(' ')) {
        m_cursorLine = hit.line;
        // The exact digit column is kept, so one digit of the pair is lit in the hex part,
        // together with the byte's character in the text part.
        m_cursorHexColumn = hit.hexColumn;
        m_cursorChar = hit.ch;
        m_cursorTextColumn = hit.byteIndex;
        startBlink();
    }
    viewport()->update();
}

void MHex::startBlink()
{
    if (!m_blinkTimer.isActive())
        m_blinkTimer.start();
    // A timer already running keeps its rhythm, but the count starts over, so a new click blinks
    // its full time.
    m_blinkCount = 0;
    m_cursorVisible = true;
}

void MHex::slotUpdateCursor()
{
    // Ticks for a cursor outside the screen are not counted, so it still blinks when scrolled into
    // view.
    if (m_cursorLine < m_firstLine || m_cursorLine > m_lastLine)
        return;
    m_cursorVisible = !m_cursorVisible;
    // At 500 ms a tick, blinking stops after about 3.5 seconds and the cursor stays lit.
    if (++m_blinkCount >= 7) {
        m_blinkCount = 0;
        m_blinkTimer.stop();
        m_cursorVisible = true;
    }
    viewport()->update();
}

void MHex::setPos(qint64 pos)
{
    if (pos < 0)
        return;
    const qint64 line = pos / m_bytesPerLine;
    const int column = int(pos % m_bytesPerLine);
    m_cursorLine = line;
    m_cursorTextColumn = column;
    m_cursorHexColumn = hexColumnOfByte(column);
    m_cursorChar = QLatin1Char('0');
    startBlink();
    qDebug() << "Hex cursor: line" << line << "cursor line" << m_cursorLine << "hex column" << m_cursorHexColumn
             << "text column" << m_cursorTextColumn;
    scrollToLine(line);
}

// The bar is moved silently and the exact line goes through moveTo; the bar's own signal would
// deliver the line rounded down to its step.
void MHex::scrollToLine(qint64 line)
{
    const qint64 first = std::clamp<qint64>(line, 0, std::max<qint64>(m_maxFirstLine, 0));
    {
        const QSignalBlocker blocker(verticalScrollBar());
        verticalScrollBar()->setValue(m_scrollMap.barOfLine(first));
    }
    m_scrollMap.moveTo(first);
}

// Adds to the marks already there; clearMarks removes earlier hits.
void MHex::highlight(qint64 pos, int length)
{
    if (pos < 0)
        return;
    scrollToLine(pos / m_bytesPerLine);
    addMark(pos, length, Qt::black, kSearchHitColour);
    viewport()->update();
}

// Keeps the marks free of overlaps, which cellColours relies on, by cutting older ones around the
// new stretch. A mark of 20 bytes at 100 and a new one of 5 at 105 leave 5 bytes at 100, the new
// mark, and 10 bytes at 110.
void MHex::addMark(qint64 pos, qint64 length, const QColor &text, const QColor &background)
{
    if (length <= 0)
        return;
    QColor stored = background;
    // Marks are stored with this alpha whatever the caller's colour had, so the row's highlight
    // shows through.
    stored.setAlpha(125);
    const qint64 end = pos + length;
    QList<Mark> kept;
    for (auto it = m_marks.begin(); it != m_marks.end();) {
        const Mark m = it.value();
        // Marks that merely touch the new one are left whole.
        if (m.start < end && m.start + m.length > pos) {
            if (m.start < pos)
                kept.append({m.start, pos - m.start, m.text, m.background});
            if (m.start + m.length > end)
                kept.append({end, m.start + m.length - end, m.text, m.background});
            it = m_marks.erase(it);
        } else {
            ++it;
        }
    }
    for (const Mark &m : kept)
        m_marks.insert(m.start, m);
    m_marks.insert(pos, {pos, length, text, stored});
    viewport()->update();
}

void MHex::clearMarks()
{
    m_marks.clear();
    viewport()->update();
}

// end is the last selected byte, not the one after it, as cellColours tests it.
void MHex::setSelection(qint64 start, qint64 end)
{
    m_selectionStart = start;
    m_selectionEnd = end;
    viewport()->update();
}
