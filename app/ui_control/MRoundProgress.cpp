/*
 * Paints a progress ring whose shown fraction chases a reported target. Reports normally change
 * only the target; the timer begun by start() moves the shown value and asks for a repaint, and
 * painting derives both arc and text from it. Without start() the ring does not ease or creep, and
 * finish() stops the timer and fills it.
 */
#include "MRoundProgress.h"

#include <QPainter>
#include <QTimer>

MRoundProgress::MRoundProgress(QWidget *parent, Qt::WindowFlags flags) : QFrame(parent, flags), m_timer(new QTimer(this))
{
    connect(m_timer, &QTimer::timeout, this, &MRoundProgress::slotWaiteProgress);
}

void MRoundProgress::setColors(const QColor &done, const QColor &track, const QColor &inner)
{
    m_done = done;
    m_track = track;
    m_inner = inner;
    update();
}

void MRoundProgress::start()
{
    m_paused = false;
    m_shown = m_target = 0;
    m_timer->start(kTickMs);
}

void MRoundProgress::finish()
{
    m_paused = false;
    m_timer->stop();
    m_shown = m_target = 1;
    repaint();
}

void MRoundProgress::slotSetProgress(float value)
{
    // A lower report pulls the circle back at once. Otherwise a drop from 0.6 to 0.1 would leave
    // it more than 0.3 ahead, where it stands still until the reports come closer.
    if (m_target > value)
        m_shown = value; // the reported progress restarted
    m_target = value;
}

void MRoundProgress::slotWaiteProgress()
{
    if (m_paused)
        return;
    if (m_shown < m_target) {
        // Half the gap goes on each tick: from 0.1 towards 0.5 the circle shows 0.3, then 0.4. The
        // last tiny gap is closed exactly, or halving would go on and on.
        if (m_target - m_shown <= kCreepStep)
            m_shown = m_target;
        else
            m_shown += (m_target - m_shown) * 0.5;
    } else if (m_shown == m_target) {
        // Creeping never carries the circle past the limit.
        if (m_shown < kCreepLimit)
            m_shown = qMin(m_shown + kCreepStep, kCreepLimit);
    } else {
        // Ahead of the target the steps shrink as the lead grows: a lead of 0.15 adds half of
        // kCreepStep, and from 0.3 on the circle waits.
        const double lead = m_shown - m_target;
        if (m_shown < kCreepLimit && lead < 0.3)
            m_shown = qMin(m_shown + (0.3 - lead) / 0.3 * kCreepStep, kCreepLimit);
    }
    update();
}

QPair<QString, QString> MRoundProgress::percentText(double shown)
{
    const QString number = QString::number(shown * 99.99f, 'f', 2);
    const int dot = number.indexOf(QLatin1Char('.'));
    const QString whole = dot < 0 ? number : number.left(dot);
    const QString fraction = dot < 0 ? QString() : number.mid(dot + 1);
    return {(whole.isEmpty() ? QStringLiteral("0") : whole) + QLatin1Char('.'), fraction + QLatin1Char('%')};
}

void MRoundProgress::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    p.fillRect(rect(), m_inner);
    const QRect r = rect().adjusted(m_penWidth, m_penWidth, -m_penWidth, -m_penWidth);
    p.setPen(QPen(m_track, m_penWidth, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(r, 0, 360 * 16);
    p.setPen(QPen(m_done, m_penWidth, Qt::SolidLine, Qt::RoundCap));
    // Angles are in sixteenths of a degree and a negative span runs clockwise, so 0.25 draws 90
    // degrees from nine o'clock to twelve.
    p.drawArc(r, 180 * 16, int(-m_shown * 360 * 16));

    const auto [large, small] = percentText(m_shown);
    QFont largeFont = font();
    largeFont.setPointSize(11);
    largeFont.setWeight(QFont::Bold);
    QFont smallFont = font();
    smallFont.setPointSize(8);
    smallFont.setWeight(QFont::Bold);
    const int g = QFontMetrics(largeFont).horizontalAdvance(large);
    const int h = QFontMetrics(smallFont).horizontalAdvance(small);
    const int x0 = (r.width() - g - h) / 2;
    p.setPen(palette().color(QPalette::WindowText));
    p.setFont(largeFont);
    p.drawText(QRect(r.x() + x0, r.y() + r.height() / 2 - 8, g, r.height()), Qt::AlignLeft | Qt::AlignTop, large);
    p.setFont(smallFont);
    p.drawText(QRect(r.x() + x0 + g, r.y() + r.height() / 2 - 5, h, r.height()), Qt::AlignLeft | Qt::AlignTop, small);
}
