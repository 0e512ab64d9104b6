// The hex view: the raw bytes of a whole device (disk, partition, image) or of
// one found file as a classic hex dump, with an offset column, sixteen byte
// columns and a text column, a blinking cursor, a mouse selection, highlighted
// lines and coloured marks (search hits).
//
// The view never holds more than the lines on screen: every layout and every
// scroll reads just those bytes through the engine (IMDevice::ReadSalvaging
// for a device, IMFileManager::ReadFileDataSalvaged for a file), aligned to
// the sector or cluster size the engine expects. It only ever reads: nothing
// here writes to the source. The reads run on a thread of the view's own
// (EngineWorker): a disk that stalls never holds the window. Until the bytes
// of the screen are in, none are shown (never those of another place), and
// the view says it reads, then, when the disk does not answer, says that. Bytes the medium could not give (bad sectors) are never shown
// as the zeros that stand in for them: they show as "??" in a colour of
// their own, with a tooltip that says why. Positions are 64-bit throughout; a disk of many terabytes has
// more lines than a 32-bit scroll bar can count, so ScrollValueMap maps the
// line position onto the bar and handles the scrolling keys.
#pragma once

#include <QAbstractScrollArea>
#include <QByteArray>
#include <QColor>
#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QSet>
#include <QStringList>
#include <QTimer>

#include <functional>

#include "krinto/KrintoTypes.h"

class EngineWorker;
class IMDevice;
class IMFileManager;

// Maps the first visible line (64-bit) onto the vertical scroll bar (32-bit)
// and back, and moves the line for Up, Down, PageUp and PageDown.
class ScrollValueMap : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kLimit = 2147483647; // the largest scroll bar value

    explicit ScrollValueMap(QObject *parent = nullptr);

    // The largest first line; above kLimit the bar is scaled.
    void setMax(qint64 max);
    qint64 max() const { return m_max; }
    bool scaled() const { return m_scaled; }
    double factor() const { return m_factor; }
    // The bar's maximum for the current max (0 when max is negative).
    int barMaximum() const;
    // Bar value to line and line to bar; exact integer arithmetic, so the
    // bar's last value is the last line and the mapping never runs backwards.
    qint64 lineOfBar(int barValue) const;
    int barOfLine(qint64 line) const;

    qint64 value() const { return m_value; }
    void setValue(qint64 value) { m_value = value; }
    // Sets the line and tells the view.
    void moveTo(qint64 value);
    void setSteps(int single, int page) { m_singleStep = single, m_pageStep = page; }
    int pageStep() const { return m_pageStep; }

    // Installs the map on the view (its keys) and on its vertical bar; once.
    void attach(QAbstractScrollArea *area);
    QAbstractScrollArea *area() const { return m_area; }

signals:
    void valueChanged(qint64 value);

public slots:
    void slotValueChanged(int value);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    qint64 m_max = 0;
    bool m_scaled = false;
    double m_factor = 1.0;
    qint64 m_value = 0;
    QAbstractScrollArea *m_area = nullptr;
    int m_singleStep = 1;
    int m_pageStep = 50;
};

// How long a call a window posted to a disk has waited, in the words the
// window shows meanwhile: nothing for a moment (most answers come at once),
// then that it reads, then, once kNoAnswerAfterMs have passed, that the
// disk does not answer (a failing drive that retries, a card reader that
// hangs). Driven by the window's own timer: nothing here waits.
class DeviceWait : public QObject {
    Q_OBJECT
public:
    enum class State { Done, Asked, Reading, NoAnswer };
    static constexpr int kReadingNoteAfterMs = 300;
    static constexpr int kNoAnswerAfterMs = 5000;

    explicit DeviceWait(QObject *parent = nullptr);
    // A call was posted (the clock starts anew), or its answer came.
    void start();
    void finish();
    State state() const;
    // What a window says of a state (empty for Done and Asked).
    static QString text(State state);

signals:
    void changed(DeviceWait::State state);

private:
    void note();

    bool m_waiting = false;
    QElapsedTimer m_clock;
    QTimer m_timer;
    State m_last = State::Done;
};

class MHex : public QAbstractScrollArea {
    Q_OBJECT
public:
    struct Mark {
        qint64 start = 0;
        qint64 length = 0;
        QColor text;
        QColor background;
    };
    enum Area { NoArea, OffsetArea, HexArea, TextArea };
    struct Hit {
        Area area = NoArea;
        qint64 line = -1;
        int hexColumn = 0;
        int byteIndex = 0;
        qint64 pos = 0;
        QChar ch;
    };

    explicit MHex(QWidget *parent = nullptr);
    ~MHex() override;
    using QAbstractScrollArea::resize;

    // Binds the source; the next layout (resize) reads it. False for null,
    // and for a file id without file manager or device.
    bool SetDevice(IMDevice *device);
    bool SetFileID(MFileID id);

    void setLineSpacing(float spacing) { m_lineSpacing = spacing; }
    void setFixedWidthMode(bool fixed) { m_fixedWidth = fixed; }
    void setRightBorderVisible(bool visible) { m_rightBorder = visible; }

    // Places the cursor on the byte and makes its line the first visible one.
    void setPos(qint64 pos);
    // Scrolls the line of pos to the top and marks the range as a search hit.
    void highlight(qint64 pos, int length);
    // A coloured range; existing marks it overlaps are cut around it.
    void addMark(qint64 pos, qint64 length, const QColor &text, const QColor &background);
    void clearMarks();
    // Selects start..end, both inclusive, as a drag from start to end would.
    void setSelection(qint64 start, qint64 end);

    // What the view shows, for its host and its tests.
    ScrollValueMap *scrollMap() { return &m_scrollMap; }
    qint64 dataSize() const { return m_dataSize; }
    qint64 firstLine() const { return m_firstLine; }
    qint64 maxFirstLine() const { return m_maxFirstLine; }
    int visibleLines() const { return m_visibleLines; }
    int lineHeight() const { return m_lineHeight; }
    int headerHeight() const { return m_headerHeight; }
    int unitSize() const { return m_unitSize; }
    // The offset text of visible row u ("0FF0"); empty outside the rows.
    QString offsetText(int row) const;
    // The bytes of visible row u as read (zeros where nothing could be read).
    QByteArray rowBytes(int row) const { return m_rows.value(row); }
    // Whether the byte at pos is on screen and could not be read; whether
    // any byte on screen could not.
    bool isUnreadable(qint64 pos) const;
    bool unreadableOnScreen() const { return m_unreadableShown; }
    // What the tooltip of an unreadable byte says.
    static QString unreadableText();
    // Whether the bytes of the screen are still to come, and how long their
    // read has waited (the view says so in its rows meanwhile).
    bool readPending() const { return !m_rowsKnown; }
    DeviceWait::State readState() const { return m_wait.state(); }
    QString hexRowText(int row) const { return m_hexRows.value(row); }
    qint64 cursorLine() const { return m_cursorLine; }
    int cursorHexColumn() const { return m_cursorHexColumn; }
    int cursorTextColumn() const { return m_cursorTextColumn; }
    bool cursorVisible() const { return m_cursorVisible; }
    qint64 selectionStart() const { return m_selectionStart; }
    qint64 selectionEnd() const { return m_selectionEnd; }
    bool hasSelection() const { return m_selectionStart < m_selectionEnd; }
    const QMap<qint64, Mark> &marks() const { return m_marks; }
    const QSet<qint64> &highlightedLines() const { return m_highlightedLines; }
    // Start and length of the last read that went to the engine (-1, 0 before any).
    qint64 lastReadOffset() const { return m_alignedOffset; }
    qint64 lastReadLength() const { return m_alignedBuffer.size(); }
    // Viewport rectangles of the hex cell (first digit) and the text cell of
    // a byte; empty when its line is not on screen.
    QRect hexCellRect(qint64 pos) const;
    QRect textCellRect(qint64 pos) const;
    Hit hitTest(const QPoint &point) const;

    // Columns of the spaced hexadecimal text of a row: " 00 01 ... 07  08 ... 0F  ".
    static int hexColumnOfByte(int byteIndex);
    static int byteOfHexColumn(int column);
    // `unknown` (when given) names the bytes of the row that could not be
    // read: they show as "??".
    static QString spacedHex(const QByteArray &row, const std::function<bool(int byteIndex)> &unknown = {});

signals:
    void resize(QRect rect);
    // Unreadable bytes came on screen (true) or left it (false).
    void unreadableShown(bool shown);
    // readState() changed.
    void readStateChanged(DeviceWait::State state);

public slots:
    void slotValueChanged(qint64 value);
    void slotUpdateCursor();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    void updateMetrics();
    void updateRows();
    // The read of the screen's bytes on the worker, and its result.
    void startRead();
    struct Read;
    void readDone(quint64 generation, const Read &read);
    void showRows();
    void scrollToLine(qint64 line);
    void startBlink();
    IMFileManager *fileManager() const;
    // Colours of byte L: text and background, from selection, marks and the row's default.
    void cellColours(qint64 pos, const QColor &rowBackground, QColor *text, QColor *background) const;
    // The colours of a byte that could not be read (the background kept when
    // the selection or a mark set it); false for any other byte.
    bool unreadableColours(qint64 pos, const QColor &rowBackground, QColor *text, QColor *background) const;
    QFont viewFont() const;

    IMDevice *m_device = nullptr;
    MFileID m_fileId = 0;
    int m_unitSize = 0;
    int m_sectorSize = 0;
    qint64 m_dataSize = 0;
    qint64 m_maxFirstLine = 0;
    int m_bytesPerLine = 16;
    int m_lineHeight = 0;
    int m_totalWidth = 0;
    int m_offsetWidth = 0;
    int m_headerHeight = 0;
    int m_textWidth = 0;
    int m_charWidth = 0;
    int m_visibleLines = 0;
    float m_lineSpacing = 1.5f;
    ScrollValueMap m_scrollMap;
    qint64 m_firstByte = 0;
    qint64 m_firstLine = 0;
    qint64 m_lastLine = 0;
    QByteArray m_data;
    QByteArray m_alignedBuffer;
    qint64 m_alignedOffset = -1;
    // What the last read could not get, as positions of the data.
    QList<MReadGap> m_unreadable;
    bool m_unreadableShown = false;
    int m_offsetDigits = 1;
    int m_pointSize = 10;
    QList<QByteArray> m_rows;
    QStringList m_hexRows;
    qint64 m_cursorLine = -1;
    int m_cursorHexColumn = -1;
    QChar m_cursorChar;
    int m_cursorTextColumn = -1;
    QSet<qint64> m_highlightedLines;
    bool m_pressing = false;
    qint64 m_selectionStart = 0;
    qint64 m_selectionEnd = 0;
    QTimer m_blinkTimer;
    bool m_cursorVisible = false;
    int m_blinkCount = 0;
    bool m_fixedWidth = false;
    int m_fixedWidthExtra = 30;
    bool m_rightBorder = true;
    QMap<qint64, Mark> m_marks;
    EngineWorker *m_reader;
    quint64 m_generation = 0;  // of the bytes the screen wants; a result of another is stale
    bool m_readInFlight = false;
    bool m_rowsKnown = true; // the rows are the bytes of the screen
    DeviceWait m_wait;       // of the read in flight
};
