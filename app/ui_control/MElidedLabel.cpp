#include "MElidedLabel.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>

MElidedLabel::MElidedLabel(QWidget *parent, Qt::TextElideMode mode) : QLabel(parent), m_mode(mode)
{
    setTextFormat(Qt::PlainText);
}

void MElidedLabel::setText(const QString &text)
{
    QLabel::setText(text);
    updateTip();
}

QSize MElidedLabel::minimumSizeHint() const
{
    QSize hint = QLabel::minimumSizeHint();
    const QMargins m = contentsMargins();
    const int cut = fontMetrics().horizontalAdvance(QStringLiteral("…"));
    const int kept = qMin(m_minimumShown, fontMetrics().horizontalAdvance(text()));
    hint.setWidth(qMax(cut, kept) + 2 * margin() + m.left() + m.right());
    return hint;
}

void MElidedLabel::setMinimumShownWidth(int width)
{
    m_minimumShown = qMax(0, width);
    updateGeometry();
}

QString MElidedLabel::shownText() const
{
    const int room = contentsRect().width() - 2 * margin();
    // The layout gives a label the whole advance of its text; elidedText
    // measures finer and would cut such a text by a fraction of a pixel.
    if (fontMetrics().horizontalAdvance(text()) <= room)
        return text();
    return fontMetrics().elidedText(text(), m_mode, qMax(0, room));
}

bool MElidedLabel::event(QEvent *event)
{
    // Whatever set the text last, the tip shown is the one of the text shown.
    if (event->type() == QEvent::ToolTip && m_tipFor != text())
        updateTip();
    return QLabel::event(event);
}

void MElidedLabel::paintEvent(QPaintEvent *)
{
    if (m_tipFor != text())
        updateTip();
    QPainter painter(this);
    const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    style()->drawItemText(&painter, room, int(alignment()), palette(), isEnabled(), shownText(), foregroundRole());
}

void MElidedLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    updateTip();
}

void MElidedLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        updateTip();
}

void MElidedLabel::updateTip()
{
    m_tipFor = text();
    const QString tip = shownText() != text() ? text() : QString();
    if (toolTip() != tip)
        setToolTip(tip);
}
