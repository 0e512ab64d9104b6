// A frame that behaves as a button and takes its whole look from one style
// sheet per state (normal, hovered, pressed, checked). A non-empty checked
// sheet makes it a toggle. The find box and the folder pickers use it.
#pragma once

#include <QFrame>
#include <QString>

class MFrameButton : public QFrame {
    Q_OBJECT
public:
    explicit MFrameButton(QWidget *parent = nullptr);

    // `fourth` is kept with the others; no state shows it.
    void setStateStyleSheets(const QString &normal, const QString &hover, const QString &pressed,
                             const QString &fourth, const QString &checked);
    bool isSelected() const { return m_selected; }

signals:
    void click();
    void enter();
    void leave();
    void select(bool select);
    void select(MFrameButton *button);

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void applyIfSet(const QString &sheet);

    QString m_normal;
    QString m_hover;
    QString m_pressed;
    QString m_fourth;
    QString m_checked;
    bool m_selected = false;
};
