/*
 * Swaps whole style sheets as the pointer enters, leaves, presses and releases, and reports these
 * steps as signals. m_selected is the toggle state: it can change only when a checked sheet is
 * set, and it decides which sheet is applied on leaving.
 */
#include "MFrameButton.h"

#include <QMouseEvent>

MFrameButton::MFrameButton(QWidget *parent) : QFrame(parent) {}

void MFrameButton::setStateStyleSheets(const QString &normal, const QString &hover, const QString &pressed,
                                       const QString &fourth, const QString &checked)
{
    m_normal = normal;
    m_hover = hover;
    m_pressed = pressed;
    m_fourth = fourth;
    m_checked = checked;
    setStyleSheet(m_normal);
}

void MFrameButton::applyIfSet(const QString &sheet)
{
    // A state without a sheet keeps the look shown before it.
    if (!sheet.isEmpty())
        setStyleSheet(sheet);
}

void MFrameButton::enterEvent(QEvent *event)
{
    QFrame::enterEvent(event);
    if (!m_selected)
        applyIfSet(m_hover);
    emit enter();
}

void MFrameButton::leaveEvent(QEvent *event)
{
    QFrame::leaveEvent(event);
    applyIfSet(m_selected ? m_checked : m_normal);
    update();
    emit leave();
}

void MFrameButton::mousePressEvent(QMouseEvent *event)
{
    applyIfSet(m_pressed);
    event->accept(); // the press is this button's, not its parent's
}

void MFrameButton::mouseReleaseEvent(QMouseEvent *event)
{
    // A release outside the frame cancels the press: no click is emitted and the selection does
    // not change.
    const bool inside = rect().contains(event->pos());
    if (inside) {
        // click() goes out before the toggle, so a directly connected slot still sees the old
        // isSelected(); the select signals carry the new state.
        emit click();
        if (!m_checked.isEmpty()) {
            m_selected = !m_selected;
            emit select(m_selected);
            emit select(this);
            if (m_selected) {
                setStyleSheet(m_checked);
                // Returning here keeps the normal sheet below from replacing the checked one.
                return;
            }
        }
    }
    if (!inside && m_selected)
        return; // the checked look stays
    applyIfSet(m_normal);
}
