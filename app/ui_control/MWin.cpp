/*
 * Runs a frameless window whose geometry includes a transparent shadow band around the visible
 * body, so hit tests, resizing and layout margins all have to allow for m_shadow. A mouse press is
 * classified as resize, drag or neither; moves act on the flags it left, and the release clears
 * them. Background setters need an existing layout, because the shadow becomes part of its
 * margins, and painting swaps those margins with the maximised state. Mouse events and a polling
 * timer together keep the resize cursor up to date.
 */
#include "MWin.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "MFun.h"

namespace {
constexpr int kPollMs = 100;

// screenAt() returns null when the centre lies outside all screens, and windowHandle() is null
// before the native window exists, so the primary screen is the last resort.
QScreen *screenOf(const QWidget *w)
{
    if (QScreen *s = QGuiApplication::screenAt(w->geometry().center()))
        return s;
    if (w->windowHandle() && w->windowHandle()->screen())
        return w->windowHandle()->screen();
    return QGuiApplication::primaryScreen();
}
} // namespace

MWin::MWin(QWidget *parent) : MWinFrameBase(parent), m_pollTimer(new QTimer(this))
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_MouseTracking);
    setWindowIcon(QIcon(MFun::GetLogoPixmap(QSize(32, 32))));
    // Moves over child widgets may not reach this window, so polling the pointer is what drops a
    // resize cursor after it has left the edge.
    connect(m_pollTimer, &QTimer::timeout, this, &MWin::slotMouseState);
    static const char *const names[4] = {"LeftResize", "ToptResize", "RightResize", "BottomResize"};
    for (int i = 0; i < 4; ++i) {
        m_handles[i] = new QWidget(this);
        m_handles[i]->setObjectName(QLatin1String(names[i]));
        m_handles[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_handles[i]->hide();
    }
    m_pollTimer->start(kPollMs);
}

MWin::~MWin()
{
    undarkenOwner();
    m_pollTimer->stop();
    setAttribute(Qt::WA_MouseTracking, false);
}

// One owner is remembered at a time, so call undarkenOwner() before switching to another. The
// owner has to stay alive until then, because the destructor uses the pointer too.
void MWin::darkenOwner(MWinFrameBase *owner)
{
    m_owner = owner;
    if (m_owner)
        m_owner->setDarkened(true, this);
}

void MWin::undarkenOwner()
{
    if (!m_owner)
        return;
    m_owner->setDarkened(false, this);
    m_owner = nullptr;
}

// The slot reads the window size when it fires, so even a delay of 0 lets the caller finish
// resizing first. The timer is tied to this window and does not fire after its destruction.
void MWin::centreLater(int delayMs) { QTimer::singleShot(qMax(0, delayMs), this, &MWin::slotMoveToCentre); }

void MWin::centreOn(QWidget *reference, int delayMs)
{
    // This is a snapshot in global coordinates, so later moves of the reference are not followed.
    // Null keeps the earlier rectangle, which slotMoveToCentre() prefers to its other choices.
    if (reference)
        m_centreReference = QRect(reference->mapToGlobal(QPoint(0, 0)), reference->size());
    centreLater(delayMs);
}

// With a 37 pixel shadow on each side, 400 x 300 makes the window 474 x 374. Set the background
// first, as that fills m_shadow.
void MWin::resizeContent(int w, int h)
{
    resize(w + m_shadow.left() + m_shadow.right(), h + m_shadow.top() + m_shadow.bottom());
}

// Needs a layout, which the callers check, with margins that do not contain a shadow yet: 9
// becomes 46 with a shadow of 37. Both sets are kept so that paintEvent() can swap them.
bool MWin::takeLayoutForShadow(const QMargins &shadow)
{
    m_shadow = shadow;
    m_layout = layout();
    m_savedMargins = m_layout->contentsMargins();
    m_shadowedMargins = m_savedMargins + m_shadow;
    m_layout->setContentsMargins(m_shadowedMargins);
    setAttribute(Qt::WA_TranslucentBackground);
    return true;
}

void MWin::useDefaultBackground()
{
    // Both images are loaded into locals first, so one failed load leaves the former background
    // and margins untouched. The resize border and the corner size below are set either way.
    QPixmap normal, maximised;
    if (layout() && normal.load(QStringLiteral(":/images/white_bk.png")) &&
        maximised.load(QStringLiteral(":/images/white_bk_max.png"))) {
        m_background = normal;
        m_maxBackground = maximised;
        m_titleHeight = 50;
        takeLayoutForShadow(QMargins(37, 37, 37, 37));
    }
    m_resizeBorder = 5;
    setNinePatchBorder(60, true);
}

void MWin::setBackgroundImages(const QString &normalFile, const QString &maximisedFile, const QMargins &shadow,
                               int titleHeight)
{
    QPixmap normal, maximised;
    if (!layout() || !normal.load(normalFile) || !maximised.load(maximisedFile))
        return;
    m_background = normal;
    m_maxBackground = maximised;
    if (titleHeight != 0)
        m_titleHeight = titleHeight;
    takeLayoutForShadow(shadow);
}

void MWin::setBackgroundImage(const QString &file, const QMargins &shadow, int titleHeight)
{
    QPixmap normal;
    if (!layout() || !normal.load(file))
        return;
    m_background = normal;
    // Without a shadow the image is stretched over the whole window, and layout margins and title
    // height stay as they are. m_layout is still needed, since paintEvent() draws no background
    // without it.
    if (shadow.isNull()) {
        setAttribute(Qt::WA_TranslucentBackground);
        m_shadow = QMargins();
        m_layout = layout();
        return;
    }
    // A maximised window shows no shadow, so its image is the normal one with the band cut off:
    // 200 x 200 with 37 on each side leaves 126 x 126.
    m_maxBackground = normal.copy(shadow.left(), shadow.top(), normal.width() - shadow.left() - shadow.right(),
                                  normal.height() - shadow.top() - shadow.bottom());
    if (titleHeight != 0)
        m_titleHeight = titleHeight;
    takeLayoutForShadow(shadow);
}

void MWin::setTitleWidget(QWidget *w)
{
    m_titleWidget = w;
    if (w) {
        m_titleHeight = w->height();
        w->setCursor(Qt::ArrowCursor);
    }
}

void MWin::setDragHeight(int h)
{
    m_dragHeight = h;
    m_dragAnywhere = false;
}

// Dragging anywhere and the drag strip exclude each other, and passing false turns both off.
void MWin::setDragAnywhere(bool on)
{
    m_dragAnywhere = on;
    m_dragHeight = -1;
}

void MWin::setResizeBorder(int w) { m_resizeBorder = w; }

// Edge presses are still recognised but then neither resize nor drag, and a double click on the
// title no longer maximises or restores.
void MWin::disableResize() { m_resizeDisabled = true; }

void MWin::setNinePatchBorder(int size, bool stretch)
{
    m_nineLeft = m_nineTop = m_nineRight = m_nineBottom = size;
    m_stretch = stretch;
}

void MWin::forceForegroundWindow()
{
    if (isMinimized())
        showNormal();
    if (!windowHandle())
        return;
    raise();
    activateWindow();
}

QRect MWin::contentRect() const { return isMaximized() ? rect() : rect().marginsRemoved(m_shadow); }

// The result is in the title widget's own coordinates, so points must be mapped into that widget
// first. Requires m_titleWidget to be set.
QRect MWin::titleArea() const
{
    QRect area = m_titleWidget->rect();
    area.setHeight(m_titleHeight);
    return area;
}

// On the title strip only the upper half of the border counts, which leaves the rest for dragging.
// With border 5, shadow 37 and title height 50, rows 37 and 38 resize while rows 39 to 86 do not.
// Below the strip the four sides are tested independently, and two flags together mean a corner.
bool MWin::hitTestEdges(const QPoint &p, Edges &edges) const
{
    edges = Edges();
    if (isMaximized())
        return false;
    const int b = m_resizeBorder;
    const int h = b / 2;
    const QRect body(m_shadow.left(), m_shadow.top(), width() - m_shadow.left() - m_shadow.right(),
                     height() - m_shadow.top() - m_shadow.bottom());
    const QRect title(body.topLeft(), QSize(body.width(), m_titleHeight));
    if (title.contains(p)) {
        if (!QRect(body.topLeft(), QSize(body.width(), h)).contains(p))
            return false;
        edges.top = true;
        if (QRect(body.topLeft(), QSize(h, h)).contains(p))
            edges.left = true;
        else if (QRect(body.x() + body.width() - h, body.y(), h, h).contains(p))
            edges.right = true;
        return true;
    }
    const int bodyBottom = body.y() + body.height();
    const int bodyRight = body.x() + body.width();
    edges.top = QRect(body.x(), body.y(), body.width(), h).contains(p);
    edges.bottom = QRect(body.x(), bodyBottom - b, body.width(), b).contains(p);
    edges.left = QRect(body.x(), body.y(), b, body.height()).contains(p);
    edges.right = QRect(bodyRight - b, body.y(), b, body.height()).contains(p);
    return edges.any();
}

bool MWin::updateResizeCursor(const QPoint &p)
{
    if (m_resizeBorder == 0 || m_resizeDisabled || QApplication::activeWindow() != this)
        return false;
    Edges e;
    if (!hitTestEdges(p, e)) {
        if (QApplication::overrideCursor() && !m_resizing)
            QApplication::restoreOverrideCursor();
        return true;
    }
    Qt::CursorShape shape;
    if ((e.bottom && e.right) || (e.top && e.left))
        shape = Qt::SizeFDiagCursor;
    else if ((e.bottom && e.left) || (e.top && e.right))
        shape = Qt::SizeBDiagCursor;
    else if (e.left || e.right)
        shape = Qt::SizeHorCursor;
    else
        shape = Qt::SizeVerCursor;
    // Override cursors stack, so sliding from a side to a corner leaves two entries. Each later
    // call away from the edges pops one, and the polling repeats this until none is left.
    if (!QApplication::overrideCursor() || QApplication::overrideCursor()->shape() != shape)
        QApplication::setOverrideCursor(QCursor(shape));
    return true;
}

void MWin::slotMouseState()
{
    if (isVisible() && isActiveWindow())
        updateResizeCursor(mapFromGlobal(QCursor::pos()));
}

void MWin::resizeByMouse(const QPoint &p)
{
    if (m_resizeBorder == 0)
        return;
    // Global coordinates and the geometry from the press are used because pulling the left or top
    // edge shifts the window's own origin during the resize.
    const QPoint g = mapToGlobal(p);
    QRect r = m_resizeStart;
    const Edges &e = m_edges;
    const QMargins &m = m_shadow;
    // Corners come first, since a single-side test would also match them and move one side only.
    // The pointer marks the body's edge, so the shadow is added outside it: x 500 with a shadow of
    // 37 puts the right side at 537.
    if (e.bottom && e.right)
        r.setBottomRight(QPoint(g.x() + m.right(), g.y() + m.bottom()));
    else if (e.bottom && e.left)
        r.setBottomLeft(QPoint(g.x() - m.left(), g.y() + m.bottom()));
    else if (e.top && e.left)
        r.setTopLeft(QPoint(g.x() - m.left(), g.y() - m.top()));
    else if (e.top && e.right)
        r.setTopRight(QPoint(g.x() + m.right(), g.y() - m.top()));
    else if (e.top)
        r.setTop(g.y() - m.top());
    else if (e.bottom)
        r.setBottom(g.y() + m.bottom());
    else if (e.left)
        r.setLeft(g.x() - m.left());
    else if (e.right)
        r.setRight(g.x() + m.right());
    // These limits apply to the whole window including the shadow, so a minimum width of 474 with
    // 37 on each side leaves a body of 400.
    if (minimumWidth() >= r.width())
        r.setWidth(minimumWidth());
    if (minimumHeight() >= r.height())
        r.setHeight(minimumHeight());
    if (r.width() >= maximumWidth())
        r.setWidth(maximumWidth());
    if (r.height() >= maximumHeight())
        r.setHeight(maximumHeight());
    setGeometry(r);
    layoutResizeHandles();
}

void MWin::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    m_resizing = false;
    m_dragging = false;
    m_leftHeld = event->buttons() & Qt::LeftButton;
    m_pressGeometry = geometry();
    // Edges win over dragging, and a miss leaves m_edges cleared. After them a title widget takes
    // precedence over dragging anywhere, and that over the strip.
    if (m_resizeBorder > 0 && hitTestEdges(event->pos(), m_edges)) {
        m_resizeStart = geometry();
        m_resizing = true;
        updateResizeCursor(event->pos());
        return;
    }
    QRect area;
    QPoint point;
    if (m_titleWidget && m_leftHeld) {
        area = titleArea();
        point = m_titleWidget->mapFromGlobal(event->globalPos());
    } else if (m_dragAnywhere && m_leftHeld) {
        m_dragging = true;
        m_dragPress = event->pos();
        return;
    } else if (m_dragHeight >= 1 && m_leftHeld) {
        area = QRect(m_shadow.left(), m_shadow.top(), width() - m_shadow.right() - m_shadow.left(), m_dragHeight);
        point = mapFromGlobal(event->globalPos());
    } else {
        return;
    }
    if (area.contains(point)) {
        m_dragging = true;
        m_dragPress = event->pos();
    }
}

void MWin::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    if (isMaximized())
        return;
    m_leftHeld = event->buttons() & Qt::LeftButton;
    updateResizeCursor(event->pos());
    if (m_resizing && !m_resizeDisabled)
        resizeByMouse(event->pos());
    // The press offset keeps the grabbed point under the pointer: pressed at 100, 20 and moved to
    // 700, 320 on the screen, the window goes to 600, 300. The size stays the one from the press.
    if (m_dragging && (m_titleWidget || m_dragAnywhere || m_dragHeight > 0))
        setGeometry(event->globalX() - m_dragPress.x(), event->globalY() - m_dragPress.y(), m_pressGeometry.width(),
                    m_pressGeometry.height());
}

void MWin::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    m_leftHeld = false;
    // Cleared before the cursor update, which would otherwise keep the resize cursor for a resize
    // still in progress.
    m_resizing = false;
    m_dragging = false;
    m_edges = Edges();
    updateResizeCursor(event->pos());
}

void MWin::mouseDoubleClickEvent(QMouseEvent *event)
{
    QWidget::mouseDoubleClickEvent(event);
    if (m_titleWidget) {
        const bool inTitle = titleArea().contains(m_titleWidget->mapFromGlobal(event->globalPos()));
        if (inTitle && onTitleDoubleClick())
            return;
        if (!m_resizeDisabled && inTitle) {
            if (isMaximized())
                showNormal();
            else
                showMaximized();
            repaint();
        }
    }
    // QWidget's double click handler calls mousePressEvent(), which may have begun a drag or
    // resize. Left set, the flags would let the next move apply the geometry from before the
    // maximise or restore.
    m_resizing = false;
    m_dragging = false;
    m_edges = Edges();
    updateResizeCursor(event->pos());
}

void MWin::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        emit escKeyDown();
        return;
    }
    QDialog::keyPressEvent(event);
}

void MWin::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        emit escKeyUp();
        return;
    }
    QWidget::keyReleaseEvent(event);
}

void MWin::paintEvent(QPaintEvent *event)
{
    if (m_background.isNull() || !m_layout) {
        QWidget::paintEvent(event);
        return;
    }
    QPainter painter(this);
    if (!m_shadow.isNull()) {
        // The layout margins follow the window state only here, so a change takes effect with the
        // next paint; the repaint() after a title double click brings that about at once.
        if (isMaximized()) {
            m_layout->setContentsMargins(m_savedMargins);
            paintShadowBackground(painter, m_maxBackground);
        } else {
            m_layout->setContentsMargins(m_shadowedMargins);
            paintShadowBackground(painter, m_background);
        }
        return;
    }
    // Source mode replaces the old pixels with transparent ones; in SourceOver mode a transparent
    // fill would change nothing.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(rect(), Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawPixmap(rect(), m_background);
}

// Corners are copied unscaled, while the four sides and the centre fill what remains. With 60
// pixel corners, a 200 wide image and an 800 wide window, the 80 pixels between the top corners
// have to cover 680.
void MWin::paintShadowBackground(QPainter &painter, const QPixmap &img)
{
    const int L = m_nineLeft, T = m_nineTop, R = m_nineRight, B = m_nineBottom;
    const int W = width(), H = height(), PW = img.width(), PH = img.height();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(rect(), Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawPixmap(QRect(0, 0, L, T), img, QRect(0, 0, L, T));
    painter.drawPixmap(QRect(W - R, 0, R, T), img, QRect(PW - R, 0, R, T));
    painter.drawPixmap(QRect(0, H - B, L, B), img, QRect(0, PH - B, L, B));
    painter.drawPixmap(QRect(W - R, H - B, R, B), img, QRect(PW - R, PH - B, R, B));
    drawNinePatchPiece(painter, img, QRect(L, 0, PW - R - L, T), QRect(L, 0, W - R - L, T));
    drawNinePatchPiece(painter, img, QRect(0, T, L, PH - B - T), QRect(0, T, L, H - B - T));
    drawNinePatchPiece(painter, img, QRect(L, T, PW - R - L, PH - B - T), QRect(L, T, W - R - L, H - B - T));
    drawNinePatchPiece(painter, img, QRect(PW - R, T, R, PH - B - T), QRect(W - R, T, R, H - B - T));
    drawNinePatchPiece(painter, img, QRect(L, PH - B, PW - R - L, B), QRect(L, H - B, W - R - L, B));
}

void MWin::drawNinePatchPiece(QPainter &painter, const QPixmap &img, const QRect &source, const QRect &target)
{
    if (source.width() <= 0 || source.height() <= 0 || target.width() <= 0 || target.height() <= 0)
        return;
    if (m_stretch) {
        painter.drawPixmap(target, img, source);
        return;
    }
    for (const QRect &tile : tileRects(source.size(), target))
        painter.drawPixmap(tile.topLeft(), img, QRect(source.topLeft(), tile.size()));
}

// The last column and row are cropped, not scaled: a source 80 wide covers 200 with tiles of 80,
// 80 and 40. The check for empty sizes also keeps the remainders below from dividing by zero.
QVector<QRect> MWin::tileRects(const QSize &source, const QRect &target)
{
    QVector<QRect> tiles;
    if (source.isEmpty() || target.isEmpty())
        return tiles;
    const int tileW = qMin(source.width(), target.width());
    const int tileH = qMin(source.height(), target.height());
    const int remW = target.width() % tileW, remH = target.height() % tileH;
    const int cols = target.width() / tileW + (remW > 0 ? 1 : 0);
    const int rows = target.height() / tileH + (remH > 0 ? 1 : 0);
    for (int i = 0; i < cols; ++i) {
        const int w = (i == cols - 1 && remW > 0) ? remW : tileW;
        for (int j = 0; j < rows; ++j) {
            const int h = (j == rows - 1 && remH > 0) ? remH : tileH;
            tiles.append(QRect(target.x() + i * tileW, target.y() + j * tileH, w, h));
        }
    }
    return tiles;
}

void MWin::resizeEvent(QResizeEvent *event)
{
    // The available geometry leaves out areas such as the taskbar, which a maximised frameless
    // window could otherwise cover. Setting it may cause one more resize event, which ends there
    // because the geometry no longer changes.
    if (isMaximized())
        setGeometry(screenOf(this)->availableGeometry());
    else
        QDialog::resizeEvent(event);
    layoutResizeHandles();
}

void MWin::layoutResizeHandles()
{
    if (m_resizeBorder < 1) {
        for (QWidget *h : m_handles)
            h->hide();
        return;
    }
    const int b = m_resizeBorder;
    const QRect c = contentRect();
    m_handles[0]->setGeometry(c.left(), c.top(), b, c.height());
    m_handles[2]->setGeometry(c.right() - b, c.top(), b, c.height());
    m_handles[1]->setGeometry(c.left(), c.top(), c.width(), b);
    m_handles[3]->setGeometry(c.left(), c.bottom() - b, c.width(), b);
    // The top and bottom handles are raised after the sides, so they lie on top where they meet in
    // the corners.
    for (int i : {0, 2, 1, 3}) {
        m_handles[i]->show();
        m_handles[i]->raise();
    }
}

void MWin::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A border of 0 freezes the size at the first show, after which resizeContent() has no effect.
    // Choose the border and the size before showing the window.
    if (m_resizeBorder == 0)
        setFixedSize(size());
    layoutResizeHandles();
    if (isNeedBringToTop())
        QTimer::singleShot(1, this, &MWin::forceForegroundWindow);
}

// Tries the stored reference, the parent widget, a visible main or scan window and at last the
// screen. A window 400 wide over a parent 1000 wide starts 300 from its left edge; a larger window
// gets a negative offset and stays centred.
void MWin::slotMoveToCentre()
{
    const int w = width(), h = height();
    if (!m_centreReference.isEmpty()) {
        const QRect &r = m_centreReference;
        move(r.left() + (r.width() - w) / 2, r.top() + (r.height() - h) / 2);
        return;
    }
    auto centreOnWidget = [&](const QWidget *p) {
        move(p->mapToGlobal(QPoint((p->width() - w) / 2, (p->height() - h) / 2)));
    };
    if (auto *p = qobject_cast<QWidget *>(parent())) {
        centreOnWidget(p);
        return;
    }
    const QString own = objectName();
    // The two named windows skip this search, so neither centres over itself or the other. The
    // match is by object name, so renaming either window means changing these strings as well.
    if (own != QLatin1String("FRMainWidget") && own != QLatin1String("FRScanWidget")) {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->isVisible() && (top->objectName() == QLatin1String("FRMainWidget") ||
                                     top->objectName() == QLatin1String("FRScanWidget"))) {
                centreOnWidget(top);
                return;
            }
        }
    }
    const QRect s = screenOf(this)->geometry();
    move(s.left() + (s.width() - w) / 2, s.top() + (s.height() - h) / 2);
}
