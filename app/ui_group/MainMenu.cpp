/*
 * Builds popup menus from MainMenuItem rows and carries out what is chosen in them. A row signals
 * click, hover and leave; MenuBase looks up the sender's id in m_ids and passes it on in its own
 * signals, on which the language and main menus act. showSubMenu() links a menu and its sub-menu
 * in both directions: hideChain() follows the links down, while focus checks and the language
 * choice also use the link up. The main menu shows itself at the cursor at the end of its
 * constructor, so creating it opens it.
 */
#include "FmResources.h"
#include "MainMenu.h"

#include <QApplication>
#include <QHash>
#include <QCursor>
#include <QEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include "AboutDialog.h"
#include "AppServices.h"
#include "HelpLink.h"
#include "MFun.h"
#include "MWin.h"
#include "QtHelper.h"
#include "RightTitleBar.h"
#include "StartUpdater.h"
#include "system/Process.h"
#include "user/DesktopUser.h"

// ---------------------------------------------------------------- rows

MainMenuItem::MainMenuItem(bool checkable, bool hasSubMenu, QWidget *parent)
    : QWidget(parent), m_checkable(checkable), m_hasSubMenu(hasSubMenu)
{
    setMouseTracking(true);
    setMinimumHeight(30);
    if (m_checkable) {
        auto *layout = new QHBoxLayout(this);
        layout->setContentsMargins(8, 0, 8, 0);
        m_radio = new QRadioButton(this);
        // Qt would otherwise treat radio buttons under one parent as a group and change them
        // itself; here the state is set row by row through setChecked().
        m_radio->setAutoExclusive(false);
        layout->addWidget(m_radio);
        connect(m_radio, &QRadioButton::clicked, this, &MainMenuItem::onRadioCheck);
    }
}

void MainMenuItem::setText(const QString &text)
{
    m_text = text;
    if (m_radio)
        m_radio->setText(text);
    update();
}

void MainMenuItem::setChecked(bool checked)
{
    m_checked = checked;
    // Setting the radio from code does not emit its clicked() signal, so this cannot lead back
    // into onRadioCheck().
    if (m_radio)
        m_radio->setChecked(checked);
    update();
}

void MainMenuItem::onRadioCheck(bool checked)
{
    Q_UNUSED(checked);
    // The radio shows the current language, not the click: the menu decides.
    if (m_radio)
        m_radio->setChecked(m_checked);
    // A click that the radio takes does not reach mousePressEvent() of the row, so the row's
    // signal is sent from here as well.
    emit clicked();
}

void MainMenuItem::enterEvent(QEvent *event)
{
    QWidget::enterEvent(event);
    m_hovered = true;
    update();
    emit onHover();
}

void MainMenuItem::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    m_hovered = false;
    update();
    emit onLeave();
}

void MainMenuItem::mousePressEvent(QMouseEvent *event)
{
    // A row acts on the press, not on the release, and only for the left button.
    QWidget::mousePressEvent(event);
    // A row with a sub-menu opens it on hover; a click does nothing.
    if (!m_hasSubMenu && event->button() == Qt::LeftButton)
        emit clicked();
}

void MainMenuItem::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const bool lit = !isEnabled() || m_checked || m_hovered;
    p.fillRect(rect(), lit ? QColor("#F2FBFF") : QColor(Qt::white));
    // In a checkable row the radio button draws the text, so painting it here too would show it
    // twice.
    if (!m_radio) {
        QFont f = font();
        f.setPixelSize(14);
        p.setFont(f);
        p.setPen(lit ? QColor("#20B7F8") : QColor("#888888"));
        p.drawText(QRect(8, 4, width() - 60, height() - 8), Qt::AlignLeft | Qt::AlignVCenter, m_text);
    }
    if (m_hasSubMenu) {
        const int state = m_hovered ? 1 : 0;
        // Each state's arrow is scaled once and then kept. It is made in device pixels and marked
        // with the ratio: at a ratio of 2 it is 32 pixels wide but still drawn 16 wide, and stays
        // sharp.
        if (m_arrow[state].isNull()) {
            QPixmap source(state ? "://images/sub_menu_array_h.png" : "://images/sub_menu_array_n.png");
            const qreal ratio = devicePixelRatioF();
            m_arrow[state] = source.scaled(QSize(16, 16) * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            m_arrow[state].setDevicePixelRatio(ratio);
        }
        // 7 px from the top centres the 16 px arrow in a row of the minimum height of 30: (30 -
        // 16) / 2.
        p.drawPixmap(width() - 30, 7, m_arrow[state]);
    }
}

// ---------------------------------------------------------------- menu base

MenuBase::MenuBase(QWidget *parent) : ShadowDialogBase(parent)
{
    FmInitResources();
    setObjectName("MenuBase");
    // A Qt::Popup window would close by itself on a click outside. As a tool window the menu does
    // not, so eventFilter() hides it when it loses the activation.
    setWindowFlag(Qt::Popup, false);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::Tool);
    resize(210, 60);
    setMinimumWidth(210);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName("verticalLayout_2");
    outer->setSpacing(0);
    // The 20 px around the white frame leave room for its drop shadow. showSubMenu() subtracts the
    // same 20 when it places a menu, so both must change together.
    outer->setContentsMargins(20, 20, 20, 20);
    m_root = new QFrame(this);
    m_root->setObjectName("rootContainer");
    m_root->setFrameShape(QFrame::StyledPanel);
    m_root->setFrameShadow(QFrame::Raised);
    m_root->setStyleSheet("QFrame#rootContainer { background: white; border: none; border-radius: 4px; }");
    outer->addWidget(m_root);
    m_rows = new QVBoxLayout(m_root);
    m_rows->setObjectName("verticalLayout");
    m_rows->setSpacing(2);
    m_rows->setContentsMargins(10, 10, 10, 10);
    applyDropShadow(m_root);
    installEventFilter(this);
}

MenuBase::~MenuBase() = default;

MainMenuItem *MenuBase::addItem(int id, const QString &text, bool checkable, bool hasSubMenu)
{
    auto *row = new MainMenuItem(checkable, hasSubMenu, m_root);
    row->setText(text);
    row->setMinimumHeight(30);
    // Only checkable rows have a layout; the others paint their text themselves.
    if (row->layout()) {
        row->layout()->setSpacing(2);
    }
    m_rows->addWidget(row);
    // When an id is used again the new row takes it over. The old row stays in the layout but has
    // no id any more, so its signals are dropped.
    if (MainMenuItem *old = m_items.value(id))
        m_ids.remove(old);
    m_items.insert(id, row);
    m_ids.insert(row, id);
    connect(row, &MainMenuItem::clicked, this, &MenuBase::onMenuItemClicked);
    connect(row, &MainMenuItem::onHover, this, &MenuBase::onMenuItemHovered);
    connect(row, &MainMenuItem::onLeave, this, &MenuBase::onMenuItemLeaved);
    return row;
}

void MenuBase::popupAt(const QPoint &global)
{
    // The given point lies 80 px in from the left edge of the window: x = 500 puts the window at
    // 420.
    move(global.x() - 80, global.y());
    show();
    // The menu has to be active first, since eventFilter() closes it on the change to inactive.
    activateWindow();
}

void MenuBase::showSubMenu(MenuBase *subMenu, int id)
{
    MainMenuItem *row = m_items.value(id);
    if (!row || !subMenu)
        return;
    QPoint p = row->mapToGlobal(QPoint(row->width(), 0));
    // Must come before size() is read, because the placement below depends on the final size.
    subMenu->adjustSize();
    const QSize size = subMenu->size();
    // Opens to the left when no screen lies at the right end. With a row from x = 1600 to 1800, a
    // menu 210 wide and one screen of 1920, 2010 is outside, so it goes to 1600 - 210 = 1390.
    if (!QGuiApplication::screenAt(QPoint(p.x() + size.width(), p.y())))
        p = row->mapToGlobal(QPoint(0, 0)) - QPoint(size.width(), 0);
    if (QScreen *screen = QGuiApplication::screenAt(p)) {
        const QRect area = screen->availableGeometry();
        // The window will start 20 px above p, hence the 20 in both tests. With a bottom of 1039,
        // p.y = 600 and a height of 700, it would reach 241 too far, so p.y becomes 359. The top
        // is tested last and wins when the menu is taller than the screen.
        if (p.y() + size.height() - 20 > area.bottom())
            p.ry() -= p.y() + size.height() - 20 - area.bottom();
        if (p.y() - 20 < area.top())
            p.setY(area.top() + 20);
    }
    // Both links are set before show(), because showing can move the activation and eventFilter()
    // then reads them.
    m_subMenu = subMenu;
    subMenu->m_parentMenu = this;
    // Moved up by the shadow margin, so that the white frame and not the edge of the window lines
    // up with the top of the row.
    subMenu->move(p.x(), p.y() - 20);
    subMenu->show();
}

// Goes downwards only. Whoever wants the parent closed too must call this on the parent, as
// eventFilter() and LanguageMenu::OnMenuCommand() do.
void MenuBase::hideChain()
{
    hide();
    if (m_subMenu)
        m_subMenu->hideChain();
}

void MenuBase::onMenuItemClicked()
{
    auto *row = qobject_cast<QWidget *>(sender());
    if (!m_ids.contains(row))
        return;
    // Directly connected handlers run to their end inside this emit and the menu is hidden after
    // that, so a handler must not delete the menu.
    emit onMenuClicked(m_ids.value(row));
    hideChain();
}

void MenuBase::onMenuItemHovered()
{
    auto *row = qobject_cast<QWidget *>(sender());
    if (m_ids.contains(row))
        emit enterItem(row, m_ids.value(row));
}

void MenuBase::onMenuItemLeaved()
{
    auto *row = qobject_cast<QWidget *>(sender());
    if (m_ids.contains(row))
        emit leaveItem(row, m_ids.value(row));
}

// Escape in a sub-menu closes just that one; handing the activation to the parent keeps the parent
// open and usable.
void MenuBase::reject()
{
    ShadowDialogBase::reject();
    if (m_parentMenu)
        m_parentMenu->activateWindow();
}

bool MenuBase::eventFilter(QObject *watched, QEvent *event)
{
    // Acts when a visible menu has just lost the activation. If it went to the sub-menu or the
    // parent, the user is still inside the menus and nothing closes. It looks one level each way,
    // which covers the main menu and its language menu. The event is passed on in either case.
    if (watched == this && event->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow()) {
        const bool subActive = m_subMenu && m_subMenu->isVisible() && m_subMenu->isActiveWindow();
        const bool parentActive = m_parentMenu && m_parentMenu->isActiveWindow();
        if (!subActive && !parentActive) {
            hideChain();
            if (m_parentMenu)
                m_parentMenu->hideChain();
        }
    }
    return ShadowDialogBase::eventFilter(watched, event);
}

// ---------------------------------------------------------------- language menu

QList<QPair<int, QString>> LanguageMenu::languages()
{
    // The order here is the order on screen, and the id is not the position: 3 comes second among
    // the languages. The ids are compared with QtHelper::GetLanguageID() and given to
    // SetLanguageID(), so an entry may move but must keep its id. Language names stand in their
    // own language; only the first entry is translated.
    return {{-1, tr("Follow System")},
            {0, QString::fromUtf8("简体中文")},
            {3, QString::fromUtf8("繁體中文")},
            {1, QStringLiteral("English")},
            {2, QString::fromUtf8("日本語")},
            {4, QString::fromUtf8("Čeština")},
            {5, QStringLiteral("Dansk")},
            {6, QStringLiteral("Deutsch")},
            {7, QString::fromUtf8("Ελληνικά")},
            {8, QString::fromUtf8("Español")},
            {9, QStringLiteral("Suomi")},
            {10, QString::fromUtf8("Français")},
            {11, QString::fromUtf8("हिन्दी")},
            {12, QStringLiteral("Magyar")},
            {13, QStringLiteral("Italiano")},
            {14, QString::fromUtf8("한국어")},
            {15, QStringLiteral("Nederlands")},
            {16, QStringLiteral("Norsk")},
            {17, QStringLiteral("Polski")},
            {18, QString::fromUtf8("Português")},
            {19, QString::fromUtf8("Română")},
            {20, QString::fromUtf8("Русский")},
            {21, QStringLiteral("Svenska")},
            {22, QString::fromUtf8("ไทย")},
            {23, QString::fromUtf8("Türkçe")},
            {24, QString::fromUtf8("Tiếng Việt")}};
}

LanguageMenu::LanguageMenu(QWidget *owner) : MenuBase(owner), m_owner(owner)
{
    setObjectName("LanguageMenu");
    const int current = QtHelper::GetLanguageID();
    for (const auto &entry : languages())
        addItem(entry.first, entry.second, true, false)->setChecked(entry.first == current);
    connect(this, &MenuBase::onMenuClicked, this, &LanguageMenu::OnMenuCommand);
}

void LanguageMenu::OnMenuCommand(int id)
{
    // Choosing the current language changes nothing and just closes the menus.
    if (id != QtHelper::GetLanguageID()) {
        QtHelper::SetLanguageID(id, true);
        // Sent after the new id is set, so that receivers already find the new language when they
        // fetch their texts.
        emit MLanguage::instance()->languageChange();
    }
    // The click handler in MenuBase hides this menu and what is below it, but not the main menu
    // above.
    if (parentMenu())
        parentMenu()->hideChain();
}

// ---------------------------------------------------------------- main menu

QString MainMenu::keyText(const char *key)
{
    static const QHash<QByteArray, const char *> english = {
        {"Feedback_ML", "Guidelines"},         {"OfficeWebsite_ML", "Homepage"},
        {"CheckNewVersion_ML", "Check for Updates"}, {"Language_ML", "Language"},
        {"AboutUs_ML", "About Us"},
    };
    const QString text = QCoreApplication::translate("MainMenu", key);
    // translate() returns the key itself when there is no translation. The table then gives the
    // English words, so "AboutUs_ML" is shown as "About Us"; a key not in the table comes back
    // unchanged.
    if (text == QLatin1String(key) && english.contains(key))
        return QLatin1String(english.value(key));
    return text;
}

QString MainMenu::productName() { return QtHelper::ProductName(); }

QString MainMenu::languageCaption()
{
    // keyText() gets its key as a variable, which lupdate cannot follow; QT_TR_NOOP marks the
    // literal for it.
    const QString text = keyText(QT_TR_NOOP("Language_ML"));
    if (text.compare(QLatin1String("Language"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Language");
    // The English word stays visible in every other language, as in "Sprache/Language", so the row
    // can be found by someone who cannot read the current one.
    return text + "/Language";
}

MainMenu::MainMenu(QWidget *owner) : MenuBase(owner), m_owner(owner)
{
    setObjectName("MainMenu");
    setFixedWidth(260);
    addItem(DiskManager, tr("Disk Manager"), false, false);
    addItem(Guide, keyText(QT_TR_NOOP("Feedback_ML")), false, false);
    addItem(Homepage, keyText(QT_TR_NOOP("OfficeWebsite_ML")), false, false);
    addItem(CheckUpdate, keyText(QT_TR_NOOP("CheckNewVersion_ML")), false, false);
    addItem(Language, languageCaption(), false, true);
    addItem(About, keyText(QT_TR_NOOP("AboutUs_ML")), false, false);
    // The rows draw their text in their width less 68 px (inset and arrow)
    // at 14 px; the menu grows so the longest translation fits.
    QFont rowFont = font();
    rowFont.setPixelSize(14);
    const QFontMetrics metrics(rowFont);
    int widest = 0;
    for (int id : {DiskManager, Guide, Homepage, CheckUpdate, Language, About})
        if (MainMenuItem *row = item(id))
            widest = qMax(widest, metrics.horizontalAdvance(row->text()));
    // Adds the 68 px of the row, the 20 px of row margins, the 40 px of shadow margin and 2 px to
    // spare. A widest text of 150 gives 280; one of 100 gives 230 and the minimum of 260 holds.
    setFixedWidth(qMax(260, widest + 68 + 20 + 40 + 2));
    connect(this, &MenuBase::enterItem, this, &MainMenu::OnEnterItem);
    connect(this, &MenuBase::leaveItem, this, &MainMenu::OnLeaveItem);
    connect(this, &MenuBase::onMenuClicked, this, &MainMenu::OnMenuCommand);
    // Comes last, when the rows, the final width and the connections are in place.
    popupAt(QCursor::pos());
}

void MainMenu::OnEnterItem(QWidget *row, int id)
{
    Q_UNUSED(row);
    if (id == Language) {
        // Made at the first hover over the language row and used again for later ones.
        if (!m_languageMenu)
            m_languageMenu = new LanguageMenu(m_owner);
        showSubMenu(m_languageMenu, Language);
        return;
    }
    if (m_languageMenu) {
        // Another row was entered, so the language menu closes. This menu then takes the
        // activation back, which the hidden menu may have held.
        m_languageMenu->hideChain();
        activateWindow();
    }
}

// Does nothing on purpose: the pointer leaves the language row on its way into the sub-menu, which
// has to stay open. Entering another row closes it.
void MainMenu::OnLeaveItem(QWidget *row, int id)
{
    Q_UNUSED(row);
    Q_UNUSED(id);
}

QString MainMenu::diskManagerProgram()
{
    // A configured program takes precedence, and there is no falling back: if it is not found or
    // not executable the result is empty, and the list below is not tried. A value with a slash is
    // taken as a path, any other as a name to search for.
    const QString configured = MFun::GetConfigValue(QStringLiteral("disk_manager")).trimmed();
    if (!configured.isEmpty()) {
        if (configured.contains('/'))
            return QFileInfo(configured).isExecutable() ? configured : QString();
        return fmplat::FindProgram(configured);
    }
    // The order is the preference: the first one found is used.
    for (const char *tool : {"gnome-disks", "partitionmanager", "gparted"}) {
        const QString found = fmplat::FindProgram(QLatin1String(tool));
        if (!found.isEmpty())
            return found;
    }
    return QString();
}

void MainMenu::OnMenuCommand(int id)
{
    QWidget *top = m_owner ? m_owner->window() : nullptr;
    switch (id) {
    case DiskManager: {
        // A GUI program of the desktop: started as the desktop user, with an
        // argument list and no shell; the window manager places its window.
        const QString program = diskManagerProgram();
        // With no program found the command ends without doing anything.
        if (!program.isEmpty())
            fmplat::StartDetachedForDesktopUser(program, {});
        break;
    }
    case Guide: HelpLink::openWebPage(MLanguage::instance()->webUrl(5)); break;
    case Homepage: HelpLink::openWebPage(MLanguage::instance()->webUrl(1)); break;
    case CheckUpdate: startUpdater(false); break;
    case About: {
        // The dialog lives on the stack and is gone at the end of this case, so runDarkenedOver()
        // must be finished with it when it returns.
        AboutDialog about(m_owner);
        runDarkenedOver(about, top);
        break;
    }
    // Language ends up here if it is ever sent; its row has a sub-menu and emits no click.
    default: break;
    }
}
