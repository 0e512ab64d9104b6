/*
 * Lays a translucent black child widget over a window and keeps it shown while at least one
 * requester is registered. A frameless window holds its overlay and requesters in members, while
 * another widget gets a PlainOverlay child carrying both, made on the first request and found
 * again among its children. When the last requester withdraws, the overlay is hidden and kept for
 * the next request.
 */
#include "MWinFrameBase.h"

#include <QPainter>

namespace {
constexpr int kOverlayAlpha = 150;

// Requesters of the overlay of a widget that is not a frameless window.
class PlainOverlay : public MDarkenLabel {
public:
    using MDarkenLabel::MDarkenLabel;
    QMap<const QObject *, int> requesters;
};

PlainOverlay *plainOverlay(const QWidget *window)
{
    // dynamic_cast is needed because PlainOverlay has no Q_OBJECT of its own. Only direct children
    // are searched, so an overlay inside a nested widget is not taken.
    for (QObject *child : window->children())
        if (auto *overlay = dynamic_cast<PlainOverlay *>(child))
            return overlay;
    return nullptr;
}
} // namespace

MDarkenLabel::MDarkenLabel(QWidget *parent) : QWidget(parent) {}

void MDarkenLabel::setAlpha(int alpha)
{
    if (alpha == m_alpha)
        return;
    m_alpha = alpha;
    update();
}

void MDarkenLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, m_alpha));
    // Relative radii are percentages of half a side: a 400 by 200 overlay gets corners of 4 by 2
    // pixels.
    p.drawRoundedRect(QRectF(rect()), 2, 2, Qt::RelativeSize);
}

MWinFrameBase::MWinFrameBase(QWidget *parent) : QDialog(parent), m_overlay(new MDarkenLabel(this))
{
    m_overlay->setObjectName(QStringLiteral("DarkenOverlay"));
    m_overlay->hide();
    m_overlay->setAlpha(kOverlayAlpha);
}

void MWinFrameBase::setDarkened(bool on, const QObject *requester)
{
    if (on) {
        // The map serves as a set: a requester that asks twice has one entry, and one withdrawal
        // removes it.
        m_requesters.insert(requester, 1);
        m_overlay->setGeometry(contentRect());
        m_overlay->show();
        m_overlay->setAlpha(kOverlayAlpha);
        m_overlay->raise();
        return;
    }
    m_requesters.remove(requester);
    if (m_requesters.isEmpty())
        m_overlay->hide();
}

bool MWinFrameBase::isDarkened() const { return !m_requesters.isEmpty(); }

void MWinFrameBase::darkenWidget(QWidget *window, const QObject *requester, bool on)
{
    if (!window)
        return;
    if (auto *frame = qobject_cast<MWinFrameBase *>(window)) {
        frame->setDarkened(on, requester);
        return;
    }
    PlainOverlay *overlay = plainOverlay(window);
    if (on) {
        if (!overlay) {
            overlay = new PlainOverlay(window);
            overlay->setObjectName(QStringLiteral("DarkenOverlay"));
            overlay->setAlpha(kOverlayAlpha);
        }
        overlay->requesters.insert(requester, 1);
        overlay->setGeometry(window->rect());
        overlay->show();
        overlay->raise();
    } else if (overlay) {
        overlay->requesters.remove(requester);
        if (overlay->requesters.isEmpty())
            overlay->hide();
    }
}

bool MWinFrameBase::isWidgetDarkened(const QWidget *window)
{
    if (!window)
        return false;
    if (auto *frame = qobject_cast<const MWinFrameBase *>(window))
        return frame->isDarkened();
    PlainOverlay *overlay = plainOverlay(window);
    return overlay && !overlay->requesters.isEmpty();
}
