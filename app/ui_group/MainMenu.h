// The main window's menu: a small frameless pop-up with a drop shadow, opened
// from the title bar's menu button, and its language sub-menu. MenuBase holds
// the rows (MainMenuItem), the chain of one parent and one open sub-menu, and
// hides the chain when the focus leaves it.
#pragma once

#include <QHash>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include "ShadowDialogBase.h"

class QFrame;
class QRadioButton;
class QVBoxLayout;

class MainMenuItem : public QWidget {
    Q_OBJECT
public:
    MainMenuItem(bool checkable, bool hasSubMenu, QWidget *parent);
    void setText(const QString &text);
    QString text() const { return m_text; }
    void setChecked(bool checked);
    bool isChecked() const { return m_checked; }
    bool hasSubMenu() const { return m_hasSubMenu; }
    QRadioButton *radio() const { return m_radio; }

signals:
    void clicked();
    void onHover();
    void onLeave();

public slots:
    void onRadioCheck(bool checked);

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_checkable;
    bool m_checked = false;
    bool m_hovered = false;
    QString m_text;
    QRadioButton *m_radio = nullptr;
    bool m_hasSubMenu;
    QPixmap m_arrow[2];
};

class MenuBase : public ShadowDialogBase {
    Q_OBJECT
public:
    explicit MenuBase(QWidget *parent = nullptr);
    ~MenuBase() override;

    MainMenuItem *addItem(int id, const QString &text, bool checkable, bool hasSubMenu);
    MainMenuItem *item(int id) const { return m_items.value(id); }
    int idOf(QWidget *row) const { return m_ids.value(row, -1000); }
    void popupAt(const QPoint &global);
    void showSubMenu(MenuBase *subMenu, int id);
    void hideChain();
    MenuBase *openSubMenu() const { return m_subMenu; }
    MenuBase *parentMenu() const { return m_parentMenu; }

signals:
    void onMenuClicked(int id);
    void enterItem(QWidget *row, int id);
    void leaveItem(QWidget *row, int id);

public slots:
    void onMenuItemClicked();
    void onMenuItemHovered();
    void onMenuItemLeaved();
    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

    QFrame *m_root;
    QVBoxLayout *m_rows;

private:
    QHash<QWidget *, int> m_ids;
    QHash<int, MainMenuItem *> m_items;
    QPointer<MenuBase> m_subMenu;
    QPointer<MenuBase> m_parentMenu;
};

class LanguageMenu : public MenuBase {
    Q_OBJECT
public:
    explicit LanguageMenu(QWidget *owner);
    // The rows: id and text, "Follow System" first (id -1).
    static QList<QPair<int, QString>> languages();

public slots:
    void OnMenuCommand(int id);

private:
    QWidget *m_owner;
};

class MainMenu : public MenuBase {
    Q_OBJECT
public:
    enum Command { DiskManager = 1005, Guide = 2000, Homepage = 2001, CheckUpdate = 2002, Language = 1006, About = 1003 };
    // Built per opening; shows itself at the cursor (the opener moves it).
    explicit MainMenu(QWidget *owner);
    ~MainMenu() override { delete m_languageMenu; }
    LanguageMenu *languageMenu() const { return m_languageMenu; }
    // The caption of the "Language" row in the current language.
    static QString languageCaption();
    // A key text's translation; its English text while no translation names it.
    static QString keyText(const char *key);
    // The product's name in the current language ("Fennmark" without one).
    static QString productName();

    // The disk tool "Disk Manager" starts: the settings value "disk_manager"
    // (a program name or path), else the desktop's disk tool when installed;
    // empty when there is none.
    static QString diskManagerProgram();

public slots:
    void OnEnterItem(QWidget *row, int id);
    void OnLeaveItem(QWidget *row, int id);
    void OnMenuCommand(int id);

private:
    QWidget *m_owner;
    LanguageMenu *m_languageMenu = nullptr;
};
