// What the main window hosts until the scene pages, the sidebar and the disk
// tools arrive: a sidebar with the two modes and one button per tab, pages
// that list the device records and ask for a scan through the TabPageBase
// signals, and a shredding page that only collects the targets it is handed
// (after the protection check) without shredding anything.
#pragma once

#include <QHash>
#include <QStringList>
#include <QWidget>

#include "TabButton.h"
#include "TabPageBase.h"


class QButtonGroup;
class QLabel;
class QPushButton;
class QVBoxLayout;

class SidebarStandIn : public QWidget {
    Q_OBJECT
public:
    explicit SidebarStandIn(QWidget *parent = nullptr);
    RecovMode recovMode() const { return m_mode; }
    TabButton currentTab() const { return m_current; }
    // Checks the tab's button and emits OnSwitchTabBtn; refuses a tab outside
    // the current mode, the current tab and a tab without a button.
    bool selectTab(TabButton tab);
    // Switches the mode and selects `tab` (0: the mode's last or default tab).
    void setRecovMode(RecovMode mode, TabButton tab);
    void setShredButtonVisible(bool visible);
    QPushButton *tabButton(TabButton tab) const { return m_buttons.value(tab); }
    void retranslate();

signals:
    void OnSwitchTabBtn(TabButton tab);

private:
    void showModeButtons();
    RecovMode m_mode = RecovMode_Normal;
    TabButton m_current = TabBtn_None;
    TabButton m_lastNormal = TabBtn_QuickScan;
    TabButton m_lastExpert = TabBtn_CustomFormat;
    QHash<TabButton, QPushButton *> m_buttons;
    QPushButton *m_modeButton;
    QLabel *m_logo;
    bool m_shredVisible = false;
};

// A page of one tab: its title, and for the device tabs a list of what can be
// scanned with one button each.
class StandInPage : public TabPageBase {
    Q_OBJECT
public:
    StandInPage(TabButton tab, QWidget *parent);
    static QString titleOf(TabButton tab);
    QString contentTitle() override { return titleOf(tabID()); }
    void refreshContent() override;
    bool usesDiskList() override;
    void retranslate() override;
    // How many times the content was rebuilt (the device refresh reads it).
    int refreshCount() const { return m_refreshCount; }
    QStringList listedNames() const { return m_listed; }

private:
    QVBoxLayout *m_list;
    QWidget *m_listHost;
    QLabel *m_note;
    int m_refreshCount = 0;
    QStringList m_listed;
};

