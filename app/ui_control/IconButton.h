// A push button that paints one of four pictures (normal, hovered, pressed or
// checked, disabled) over the styled button, at its left or right edge. The
// result filters use it for their drop-down buttons.
#pragma once

#include <QPixmap>
#include <QPushButton>
#include <QSize>

class IconButton : public QPushButton {
    Q_OBJECT
public:
    enum Placement { Left = 0, Right = 1 };

    explicit IconButton(QWidget *parent = nullptr);

    // A state without a picture of its own shows the normal one; a normal
    // file that does not load changes nothing.
    void setIcons(const QString &normal, const QString &hover, const QString &pressed, const QString &disabled);
    // 0 places the icon `margin` pixels from the left, 1 as far from the right, other values at x 0.
    void setIconPlacement(int placement, int margin, QSize size);

    // A caption wider than the button is drawn cut with "…" (text() stays
    // whole, and is the tooltip then); the button may be laid out narrower
    // than its caption.
    void setElidesText(bool elides);
    QString shownText() const;
    QSize minimumSizeHint() const override;

    // The picture of the current state (what paintEvent draws) and where.
    const QPixmap &currentPixmap() const;
    QRect iconRect() const;

protected:
    void changeEvent(QEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QPixmap m_normal;
    QPixmap m_hover;
    QPixmap m_pressed;
    QPixmap m_disabled;
    QSize m_iconSize{16, 16};
    int m_margin = 0;
    int m_placement = 0;
    bool m_elides = false;
};
