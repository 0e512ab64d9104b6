// A push button that paints one of four pictures (normal, hovered, pressed or
// checked, disabled) on top of the styled button, at its left or right edge.
// The result filters' drop-down buttons are IconButtons.
#pragma once

#include <QPixmap>
#include <QPushButton>

class IconButton : public QPushButton {
    Q_OBJECT
public:
    enum Placement { Left = 0, Right = 1 };

    explicit IconButton(QWidget *parent = nullptr);

    // A normal picture that does not load changes nothing; a missing state
    // picture falls back to the normal one.
    void setIcons(const QString &normal, const QString &hover, const QString &pressed, const QString &disabled);
    void setIconPlacement(int placement, int margin, QSize size);
    // The picture paintEvent draws in the present state.
    const QPixmap &currentPixmap() const;

protected:
    void changeEvent(QEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_normal, m_hover, m_pressed, m_disabled;
    QSize m_iconSize{16, 16};
    int m_margin = 0;
    int m_placement = 0;
};
