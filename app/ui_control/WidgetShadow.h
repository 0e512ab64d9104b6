// The shadow laid under a list tile: a stronger one while the pointer is over
// it or while the tile is selected, a light one otherwise.
#pragma once

#include <QWidget>

#include "NinePatchPixmap.h"

class WidgetShadow : public QWidget {
    Q_OBJECT
public:
    explicit WidgetShadow(QWidget *parent = nullptr);

    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    bool isHovered() const { return m_hovered; }
    // True while the stronger shadow is the one painted.
    bool showsHoverShadow() const { return m_hovered || m_selected; }

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    NinePatchPixmap m_hoverShadow;
    NinePatchPixmap m_normalShadow;
    bool m_hovered = false;
    bool m_selected = false;
};
