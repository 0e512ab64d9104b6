#include "MElidedLabel.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>

MElidedLabel::MElidedLabel(QWidget *parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

QSize MElidedLabel::minimumSizeHint() const
{
    QSize hint = QLabel::minimumSizeHint();
    const QMargins m = contentsMargins();
    hint.setWidth(fontMetrics().horizontalAdvance(QStringLiteral("…")) + 2 * margin() + m.left() + m.right());
    return hint;
}

QString MElidedLabel::shownText() const
{
    const int room = contentsRect().width() - 2 * margin();
    return fontMetrics().elidedText(text(), Qt::ElideRight, qMax(0, room));
}

void MElidedLabel::paintEvent(QPaintEvent *)
{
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
    const QString tip = shownText() != text() ? text() : QString();
    if (toolTip() != tip)
        setToolTip(tip);
}
