// The main window's left column: the product logo, one column of tab buttons
// per mode (scene pages, expert tools) and the mode switch. Selecting a tab
// emits OnSwitchTabBtn; the main window shows the page and may select tabs and
// modes here itself (start options, shred requests, page links).
#pragma once

#include <QMap>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

#include "TabButton.h"

class QLabel;
class MImageLabel;

class MainSidebarTabBtn : public QPushButton {
    Q_OBJECT
public:
    MainSidebarTabBtn(const QString &iconBase, TabButton id, QWidget *parent = nullptr);
    TabButton id() const { return m_id; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TabButton m_id;
    QPixmap m_normal;
    QPixmap m_checked;
};

class LeftProductLogo : public QWidget {
    Q_OBJECT
public:
    explicit LeftProductLogo(QWidget *parent = nullptr);
    void retranslate();
    QString logoTextPath() const { return m_logoPath; }

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    MImageLabel *m_text;
    QString m_logoPath;
};

class MainSidebar : public QWidget {
    Q_OBJECT
public:
    explicit MainSidebar(QWidget *parent = nullptr);
    bool selectTab(int tab);
    bool setRecovMode(int mode, int tab);
    void retranslate();
    void applyTabTexts();

    int recovMode() const { return m_mode; }
    int currentTab() const { return m_current; }
    MainSidebarTabBtn *tabButton(int tab) const;
    QPushButton *expertSwitch() const { return m_expertSwitch; }
    QPushButton *normalSwitch() const { return m_normalSwitch; }
    LeftProductLogo *logo() const { return m_logo; }
    // The caption of a tab's button (empty for an unknown id).
    static QString tabText(int tab);

signals:
    void OnSwitchTabBtn(TabButton tab);

public slots:
    void OnTabBtnClicked();
    void on_modeSwitchExpertBtn_clicked();
    void on_modeSwitchNormalBtn_clicked();

private:
    void showMode(int mode);
    bool selectIn(QMap<int, MainSidebarTabBtn *> &buttons, int &last, int tab);

    int m_mode = RecovMode_None;
    int m_current = 0;
    int m_lastScene = 0;
    int m_lastExpert = 0;
    QMap<int, MainSidebarTabBtn *> m_sceneButtons;
    QMap<int, MainSidebarTabBtn *> m_expertButtons;
    LeftProductLogo *m_logo;
    QWidget *m_sceneColumn;
    QWidget *m_expertColumn;
    QLabel *m_sceneLabel;
    QLabel *m_expertLabel;
    QPushButton *m_expertSwitch;
    QPushButton *m_normalSwitch;
};
