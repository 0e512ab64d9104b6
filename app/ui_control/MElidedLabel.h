// A one-line label that asks its layout for room for its whole text but,
// given less, draws it cut with "…" (at its end, or in its middle so that a
// file name keeps its extension) and shows the whole text as its tooltip.
// text() is always the whole text.
#pragma once

#include <QLabel>

class MElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit MElidedLabel(QWidget *parent = nullptr, Qt::TextElideMode mode = Qt::ElideRight);
    // The text and, at once, the tooltip that goes with it. QLabel::setText
    // is not virtual: text set through a QLabel pointer gets its tooltip when
    // the label is next painted, resized or hovered.
    void setText(const QString &text);
    QSize minimumSizeHint() const override;
    // Cut, the label still asks for this many pixels of its text (all of a
    // shorter text), so that a cut name keeps enough to be recognised.
    void setMinimumShownWidth(int width);
    // The text as drawn in the current width.
    QString shownText() const;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void updateTip();

    Qt::TextElideMode m_mode;
    int m_minimumShown = 0;
    // The text the tooltip was last worked out for.
    QString m_tipFor;
};
