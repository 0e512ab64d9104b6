// A frameless dialog with rounded corners (radius 8), dragged by a handle
// widget or, without one, anywhere.
#pragma once

#include "MWinFrameBase.h"

class MDialogFrame : public MWinFrameBase {
    Q_OBJECT
public:
    explicit MDialogFrame(QWidget *parent = nullptr);
    void setDragWidget(QWidget *w) { m_dragWidget = w; }
    QRect contentRect() const override { return rect(); }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QPoint m_dragOffset;
    bool m_dragging = false;
    QWidget *m_dragWidget = nullptr;
};
