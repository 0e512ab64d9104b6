// A translucent frameless dialog that draws a drop shadow under one of its
// widgets (a card) and is dragged by a handle widget only.
#pragma once

#include <QDialog>

class ShadowDialogBase : public QDialog {
    Q_OBJECT
public:
    explicit ShadowDialogBase(QWidget *parent = nullptr);
    void setDragWidget(QWidget *w) { m_dragWidget = w; }
    void applyDropShadow(QWidget *w);
    virtual bool isInDragArea(const QPoint &p);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    bool m_dragging = false;
    QPoint m_dragOffset;
    QWidget *m_dragWidget = nullptr;
};
