// Lets files dragged from the desktop's file manager land on a widget of the
// main application (the shredding page's drop area). Drops arrive through
// Qt's own drag and drop; this object guards them: while dropping is enabled
// only drags made of local files reach the widget, each path whole, and
// anything else (web links, text, a mix) is refused before the widget sees
// it. slotSendDragEvent replays a list of files as a drag onto the widget.
#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QUrl>

class QMimeData;
class QWidget;

class MAdminDrag : public QObject {
    Q_OBJECT
public:
    explicit MAdminDrag(QObject *parent = nullptr);
    ~MAdminDrag() override;

    // Binds to `target` once; later calls do nothing.
    void attach(QWidget *target);
    QWidget *target() const { return m_target; }
    // Whether drops are taken at all (off until enabled).
    void setDropEnabled(bool enabled) { m_dropEnabled = enabled; }
    bool dropEnabled() const { return m_dropEnabled; }

    // A drag the widget may take: at least one URL, every one a local file.
    static bool isLocalFileDrag(const QMimeData *data);

signals:
    void sendDragEvent(QPoint point, QList<QUrl> urls);

public slots:
    // Sends an enter, a move and a drop at `point` carrying `urls` to the
    // widget, in that order, whatever it answered to the enter.
    void slotSendDragEvent(QPoint point, QList<QUrl> urls);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_target;
    bool m_dropEnabled = false;
};
