/*
 * Filters the drag events of one widget, letting through those that carry nothing but local files
 * while dropping is enabled. A replayed drag takes the same path: sendDragEvent queues it,
 * slotSendDragEvent sends the events to the widget, and eventFilter judges them like real ones.
 */
#include "MAdminDrag.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

MAdminDrag::MAdminDrag(QObject *parent) : QObject(parent)
{
    // A queued connection copies its arguments through the meta-type system, which has to know
    // this list type by name.
    qRegisterMetaType<QList<QUrl>>("QList<QUrl>");
}

MAdminDrag::~MAdminDrag()
{
    // The QPointer is null if the widget was destroyed first, so a dead widget is not touched
    // here.
    if (m_target)
        m_target->removeEventFilter(this);
}

void MAdminDrag::attach(QWidget *target)
{
    if (m_target || !target)
        return;
    m_target = target;
    target->setAcceptDrops(true);
    target->installEventFilter(this);
    // The replay runs from the event loop, after whatever asked for it.
    connect(this, &MAdminDrag::sendDragEvent, this, &MAdminDrag::slotSendDragEvent, Qt::QueuedConnection);
}

bool MAdminDrag::isLocalFileDrag(const QMimeData *data)
{
    if (!data || !data->hasUrls())
        return false;
    const QList<QUrl> urls = data->urls();
    if (urls.isEmpty())
        return false;
    for (const QUrl &url : urls) {
        // One unsuitable URL refuses the whole drag; two files and a web link are not reduced to
        // the two files.
        if (!url.isLocalFile() || url.toLocalFile().isEmpty())
            return false;
    }
    return true;
}

bool MAdminDrag::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_target)
        return false;
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        if (m_dropEnabled && isLocalFileDrag(drop->mimeData()))
            return false; // the widget's own handlers take it
        // Ignoring the event tells the drag source it was refused, and returning true keeps it
        // from the widget.
        drop->ignore();
        return true;
    }
    default:
        return false;
    }
}

void MAdminDrag::slotSendDragEvent(QPoint point, QList<QUrl> urls)
{
    if (!m_target)
        return;
    // May live on the stack because sendEvent returns only after the event has been handled.
    QMimeData data;
    data.setUrls(urls);
    QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_target, &enter);
    QDragMoveEvent move(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier, QEvent::DragMove);
    QCoreApplication::sendEvent(m_target, &move);
    QDropEvent drop(QPointF(point), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier, QEvent::Drop);
    QCoreApplication::sendEvent(m_target, &drop);
}
