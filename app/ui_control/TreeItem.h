// The row widget of the result trees: check box, icon, name (cut with "…"
// when the row is too narrow, the whole name then being the row's tooltip)
// and file count, with a rounded highlight while the pointer is over it or it
// is selected.
// A click on the box never makes it partly checked (MCheckBox).
#pragma once

#include "MElidedLabel.h"

#include <QFrame>

class QCheckBox;
class QLabel;

class TreeItem : public QFrame {
    Q_OBJECT
public:
    explicit TreeItem(QWidget *parent = nullptr);

    QCheckBox *checkBox() const { return m_checkBox; }
    QLabel *iconLabel() const { return m_icon; }
    MElidedLabel *nameLabel() const { return m_name; }
    QLabel *countLabel() const { return m_count; }
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    bool isHovered() const { return m_hovered; }

signals:
    void onItemClicked();
    void onItemDoubleClicked();
    // Re-sent from the event loop, never inside the box's own signal.
    void onCheckBoxStateChanged(int state);

protected:
    bool event(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QCheckBox *m_checkBox;
    QLabel *m_icon;
    MElidedLabel *m_name;
    QLabel *m_count;
    bool m_hovered = false;
    bool m_selected = false;
};
