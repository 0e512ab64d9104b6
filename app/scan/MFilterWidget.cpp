/*
 * One entry of the filter bar: a checkable caption button that opens a menu around a supplied
 * editor widget, and a small clear button beside it. Clicking the caption emits clicked, shows the
 * menu and places it; closing the menu unchecks the caption. The active value decides whether the
 * clear button is visible, and pressing that button only emits clear, leaving the filter itself to
 * the receiver.
 */
#include "MFilterWidget.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "FmResources.h"
#include "IconButton.h"
#include "MFun.h"
#include "MMenu.h"
#include "QtHelper.h"

MFilterWidget::MFilterWidget(QWidget *parent) : QWidget(parent)
{
    FmInitResources();
    setObjectName(QStringLiteral("MFilterWidget"));
    setWindowTitle(QStringLiteral("FilterWidget"));
    resize(65, 51);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_btn = new IconButton(this);
    m_btn->setObjectName(QStringLiteral("Btn"));
    m_btn->setCheckable(true);
    m_btn->setIcons(QStringLiteral(":/images/chevron_down_normal.png"), QStringLiteral(":/images/chevron_down_hover.png"),
                    QStringLiteral(":/images/chevron_up_pressed.png"), QString());
    m_btn->setIconPlacement(IconButton::Right, 4, QSize(16, 16));
    layout->addWidget(m_btn);
    m_clearBtnContainer = new QWidget(this);
    m_clearBtnContainer->setObjectName(QStringLiteral("clearBtnContainer"));
    m_clearBtnContainer->setFixedWidth(16);
    auto *clearLayout = new QVBoxLayout(m_clearBtnContainer);
    clearLayout->setSpacing(0);
    clearLayout->setContentsMargins(0, 8, 0, 0);
    m_clearBtn = new QPushButton(m_clearBtnContainer);
    m_clearBtn->setObjectName(QStringLiteral("clearBtn"));
    m_clearBtn->setFixedSize(16, 16);
    m_clearBtn->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_clearBtn->setToolTip(tr("Clear this filter"));
    clearLayout->addWidget(m_clearBtn);
    // Takes up the spare height, so the clear button stays 8 px below the top however tall the row
    // is.
    clearLayout->addSpacerItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    layout->addWidget(m_clearBtnContainer);
    m_clearBtnContainer->hide();
    setStyleSheet(MFun::ReadFileAsString(QStringLiteral(":/qss/filterwidget.qss")));
    connect(m_clearBtn, &QPushButton::clicked, this, &MFilterWidget::slotClear);
    connect(m_btn, &QPushButton::clicked, this, &MFilterWidget::on_Btn_clicked);
}

// The menu is created without a parent, so it has to be deleted here.
MFilterWidget::~MFilterWidget() { delete m_popupMenu; }

void MFilterWidget::setText(const QString &text)
{
    // A row too narrow for every caption cuts them with "…" (whole in the
    // tooltip) instead of drawing them over each other.
    m_btn->setElidesText(true);
    m_btn->setText(text);
    updateGeometry();
}

// Only the first non-null popup is taken; later calls change nothing.
void MFilterWidget::setPopup(QWidget *popup)
{
    if (!popup || m_popupMenu)
        return;
    popup->setParent(this);
    m_popupMenu = new MMenu(nullptr);
    m_popupMenu->setContentWidget(popup);
    connect(m_popupMenu, &MMenu::resize, this, &MFilterWidget::slotSetPos);
    connect(m_popupMenu, &QMenu::aboutToHide, this, &MFilterWidget::onMenuClose);
}

void MFilterWidget::setActive(int active)
{
    m_active = active;
    m_clearBtnContainer->setVisible(active != 0);
}

// The button is checkable, so a click while it is checked would uncheck it; setting it again keeps
// it checked while the menu is open.
void MFilterWidget::on_Btn_clicked()
{
    emit clicked();
    m_btn->setChecked(true);
    if (m_popupMenu) {
        m_popupMenu->show();
        slotSetPos();
    }
}

// m_active stays as it was: unless setActive(0) follows, the next show event brings the clear
// button back.
void MFilterWidget::slotClear()
{
    m_clearBtnContainer->hide();
    emit clear();
}

void MFilterWidget::slotSetPos()
{
    if (!m_popupMenu)
        return;
    const QPoint br = mapToGlobal(rect().bottomRight());
    // With the corner at (500, 300) and a menu 200 wide, the menu moves to (300, 280), overlapping
    // the widget by about 20 px.
    m_popupMenu->move(br.x() - m_popupMenu->width(), br.y() - 20);
}

void MFilterWidget::onMenuClose() { m_btn->setChecked(false); }

void MFilterWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_clearBtnContainer->setVisible(m_active != 0);
}
