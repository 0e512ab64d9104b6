// A label that shows its picture scaled to fit and centred, and asks the
// layout for a size that keeps the picture's proportions at its minimum
// height (the logo text in the sidebar).
#pragma once

#include <QLabel>
#include <QPixmap>

class MImageLabel : public QLabel {
    Q_OBJECT
public:
    explicit MImageLabel(QWidget *parent = nullptr);
    QSize sizeHint() const override;

public slots:
    void setPixmap(const QPixmap &pixmap);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_pixmap;
};
