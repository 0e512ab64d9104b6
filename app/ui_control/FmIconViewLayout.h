// A layout that places its widgets left to right at their current sizes and
// wraps them into rows (height for width). It creates and recycles nothing.
#pragma once

#include <QLayout>
#include <QList>

class FmIconViewLayout : public QLayout {
public:
    explicit FmIconViewLayout(QWidget *parent = nullptr);
    ~FmIconViewLayout() override;

    void addItem(QLayoutItem *item) override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    int count() const override { return m_items.size(); }
    Qt::Orientations expandingDirections() const override { return {}; }
    QSize sizeHint() const override { return QSize(0, 0); }
    QSize minimumSize() const override { return QSize(0, 0); }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    void setGeometry(const QRect &rect) override;

private:
    int place(const QRect &rect, bool measureOnly) const;

    QList<QLayoutItem *> m_items;
    int m_hSpacing = 0;
    int m_vSpacing = 0;
};
