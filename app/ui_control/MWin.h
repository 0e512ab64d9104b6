// The full frameless window of Veskar: a translucent shadow background drawn
// as a nine-piece image, resizing at the edges, dragging by a title widget, a
// strip below the top shadow or anywhere, maximise/restore by a double click
// on the title, centring over its owner, and Esc reported as signals instead
// of closing the window.
#pragma once

#include <QMargins>
#include <QPixmap>
#include <QVector>

#include "MWinFrameBase.h"

class QLayout;
class QTimer;

class MWin : public MWinFrameBase {
    Q_OBJECT
public:
    explicit MWin(QWidget *parent = nullptr);
    ~MWin() override;

    // Darkens `owner` on this window's behalf until undarkenOwner() or the
    // destructor; a window usually passes itself before a modal child runs.
    void darkenOwner(MWinFrameBase *owner);
    void undarkenOwner();
    void centreLater(int delayMs);
    void centreOn(QWidget *reference, int delayMs);
    // Resizes so that the body inside the shadow band gets w x h.
    void resizeContent(int w, int h);

    void useDefaultBackground();
    void setBackgroundImages(const QString &normalFile, const QString &maximisedFile, const QMargins &shadow,
                             int titleHeight);
    void setBackgroundImage(const QString &file, const QMargins &shadow, int titleHeight);
    void setTitleWidget(QWidget *w);
    void setDragHeight(int h);
    void setDragAnywhere(bool on);
    void setResizeBorder(int w);
    void disableResize();
    void setNinePatchBorder(int size, bool stretch);
    QMargins shadowMargins() const { return m_shadow; }
    void forceForegroundWindow();

    virtual bool isNeedBringToTop() { return false; }
    // True: the double click on the title was handled, no maximise/restore.
    virtual bool onTitleDoubleClick() { return false; }
    QRect contentRect() const override;

signals:
    void jsonData(QString data);
    void escKeyDown();
    void escKeyUp();

public slots:
    void slotMouseState();
    void slotMoveToCentre();

protected:
    struct Edges {
        bool left = false, top = false, right = false, bottom = false;
        bool any() const { return left || top || right || bottom; }
    };
    bool hitTestEdges(const QPoint &p, Edges &edges) const;
    bool updateResizeCursor(const QPoint &p);
    void resizeByMouse(const QPoint &p);
    void layoutResizeHandles();
    void paintShadowBackground(QPainter &painter, const QPixmap &img);
    void drawNinePatchPiece(QPainter &painter, const QPixmap &img, const QRect &source, const QRect &target);
    // The unscaled tiles (in target coordinates, column by column) that cover
    // `target` with a piece of size `source` when pieces are not stretched.
    static QVector<QRect> tileRects(const QSize &source, const QRect &target);

    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    bool takeLayoutForShadow(const QMargins &shadow);
    QRect titleArea() const;

    MWinFrameBase *m_owner = nullptr;
    int m_resizeBorder = 0;
    QRect m_resizeStart;
    Edges m_edges;
    bool m_resizing = false;
    bool m_dragging = false;
    QWidget *m_titleWidget = nullptr;
    QPoint m_dragPress;
    int m_titleHeight = 0;
    QPixmap m_background;
    QPixmap m_maxBackground;
    QWidget *m_handles[4];
    QMargins m_savedMargins;
    QMargins m_shadowedMargins;
    QMargins m_shadow;
    QLayout *m_layout = nullptr;
    QTimer *m_pollTimer;
    bool m_leftHeld = false;
    QRect m_pressGeometry;
    int m_dragHeight = -1;
    bool m_dragAnywhere = false;
    QRect m_centreReference;
    int m_nineLeft = 20, m_nineTop = 20, m_nineRight = 20, m_nineBottom = 20;
    bool m_stretch = true;
    bool m_resizeDisabled = false;
};
