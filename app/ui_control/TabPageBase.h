// The base of the main window's pages, one per sidebar tab: it knows its tab,
// tells the main window its title, rebuilds its content when shown,
// retranslates itself on a language change (shown or not), can be covered by
// an "empty" overlay page while it has nothing to list, and reports what the
// user picked to scan through one fixed set of signals the main window
// connects once for all pages.
#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

#include "SdkWrapper.h"
#include "TabButton.h"
#include "krinto/KrintoTypes.h"

class TabPageBase : public QWidget {
    Q_OBJECT
public:
    // Makes the overlay page of showEmptyPage (content null) and
    // showEmptyPageWith (text empty). The scene pages' own empty page installs
    // itself here; until then a plain one (EmptyPagePlaceholder) serves.
    using EmptyPageMaker = std::function<QWidget *(QWidget *parent, int kind, const QString &text, QWidget *content)>;
    static void setEmptyPageMaker(EmptyPageMaker maker);

    explicit TabPageBase(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    TabButton tabID() const { return m_tabID; }
    void setTabID(TabButton id) { m_tabID = id; }

    // A new overlay showing the text (kind 1: no USB device); its refresh
    // request becomes this page's onClickRefreshDisk. Neither placed nor shown.
    void showEmptyPage(int kind, const QString &text);
    // A new overlay holding the widget; no refresh connection.
    void showEmptyPageWith(int kind, QWidget *content);
    // Takes any widget as the overlay page (it becomes a child of the page).
    void setEmptyPage(QWidget *overlay);
    void hideEmptyPage(bool retitle);
    bool hasEmptyPage() const { return !m_overlay.isNull(); }
    QWidget *emptyPage() const { return m_overlay; }
    // Shows, fits and raises the overlay; the content title goes empty meanwhile.
    void showOverlay();
    void fitOverlay();

    // In this order: the main window's calls and the page's own parts.
    virtual void onShow();
    virtual void onHide();
    virtual QString contentTitle();
    virtual void refreshContent() = 0;
    virtual bool usesDiskList();
    virtual void retranslate() = 0;

signals:
    void updateContentTitle(TabButton tabID, QString title);
    void onClickPartitions(QList<const SdkWrapper::PartitionInfo *> partitions, MScanType type);
    void onClickDisk(const SdkWrapper::DiskInfo *disk, MScanType type);
    void onClickPartitionForRecycleBin(const SdkWrapper::PartitionInfo *partition);
    void onClickPath(QString path, int pathKind, MScanType type);
    void onClickRefreshDisk();
    void onSwitchToTab(TabButton tabID);

public slots:
    void slotRetranslateUi();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void adoptOverlay(QWidget *overlay, bool forwardRefresh);

    TabButton m_tabID = TabBtn_None;
    QPointer<QWidget> m_overlay;
};

// The plain overlay page: a message or a hosted widget on a light panel, and
// a refresh link (signal onClickRefresh) under the message.
class EmptyPagePlaceholder : public QWidget {
    Q_OBJECT
public:
    explicit EmptyPagePlaceholder(QWidget *parent = nullptr);
    void setMessage(const QString &text, int kind);
    void setContent(QWidget *content, int kind);
    QString message() const;

signals:
    void onClickRefresh();

private:
    class QLabel *m_message;
    class QPushButton *m_refresh;
    QWidget *m_contentContainer;
};
