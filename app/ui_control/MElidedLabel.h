// A one-line label that asks its layout for room for its whole text but,
// given less, draws it cut with "…" and shows the whole text as its tooltip.
// text() is always the whole text.
#pragma once

#include <QLabel>

class MElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit MElidedLabel(QWidget *parent = nullptr);
    QSize minimumSizeHint() const override;
    // The text as drawn in the current width.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void updateTip();
};
