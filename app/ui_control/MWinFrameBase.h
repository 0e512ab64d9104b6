// The base of Veskar's frameless windows: a dialog that can be darkened by a
// translucent black overlay while modal children sit on top of it. Requesters
// are counted, so the overlay goes only when the last one withdraws.
#pragma once

#include <QDialog>
#include <QMap>

class MDarkenLabel : public QWidget {
public:
    explicit MDarkenLabel(QWidget *parent);
    void setAlpha(int alpha);
    int alpha() const { return m_alpha; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_alpha = 0;
};

class MWinFrameBase : public QDialog {
    Q_OBJECT
public:
    explicit MWinFrameBase(QWidget *parent);

    // On: the overlay covers contentRect() (taken now) and stays while any
    // requester still asks for it. Off: withdraws this requester only.
    void setDarkened(bool on, const QObject *requester);
    bool isDarkened() const;
    // The visible window body inside the window; the overlay covers it.
    virtual QRect contentRect() const = 0;

    // Darkens any top-level widget: a frameless window through its own
    // overlay, any other widget through an overlay over its whole rectangle.
    static void darkenWidget(QWidget *window, const QObject *requester, bool on);
    static bool isWidgetDarkened(const QWidget *window);

protected:
    MDarkenLabel *overlay() const { return m_overlay; }

private:
    MDarkenLabel *m_overlay;
    QMap<const QObject *, int> m_requesters;
};
