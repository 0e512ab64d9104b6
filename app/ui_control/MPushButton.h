// A push button that draws its icon and text itself at distances from its
// left edge that style sheets can set: qproperty-iconLeftMargin (x of the
// icon) and qproperty-iconTextSpace (gap after the icon; without an icon,
// the x of the text).
#pragma once

#include <QPushButton>

class MPushButton : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(int iconLeftMargin READ iconLeftMargin WRITE setIconLeftMargin)
    Q_PROPERTY(int iconTextSpace READ iconTextSpace WRITE setIconTextSpace)
public:
    explicit MPushButton(QWidget *parent = nullptr);

    int iconLeftMargin() const { return m_iconLeftMargin; }
    void setIconLeftMargin(int x);
    int iconTextSpace() const { return m_iconTextSpace; }
    void setIconTextSpace(int space);
    // Where the text begins for the current icon and distances.
    int textLeft() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_iconLeftMargin = 0;
    int m_iconTextSpace = 0;
};
