// Lays buttons out left to right over at most two rows and keeps one trailing
// item (a "More" button) right after the last item that fits; whatever does
// not fit is hidden, and the trailing item takes the place of the last items
// when it would not fit after them.
#pragma once

#include <QLayout>
#include <QList>

class FlowLayout : public QLayout {
public:
    explicit FlowLayout(QWidget *parent = nullptr, int rowHeight = 30, int hSpacing = 10, int vSpacing = 10);
    ~FlowLayout() override;

    // The item placed after the regular ones; the layout owns it. Not counted by count().
    void setTrailingWidget(QWidget *widget);
    QLayoutItem *trailingItem() const { return m_trailing; }

    void addItem(QLayoutItem *item) override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    int count() const override { return m_items.size(); }
    QSize sizeHint() const override { return QSize(0, 0); }
    QSize minimumSize() const override { return QSize(0, 0); }
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    bool hasHeightForWidth() const override { return false; }
    void setGeometry(const QRect &rect) override;

private:
    void place(const QRect &r);

    QList<QLayoutItem *> m_items;
    QLayoutItem *m_trailing = nullptr;
    int m_rowHeight;
    int m_hSpacing;
    int m_vSpacing;
};
