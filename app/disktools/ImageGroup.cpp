/*
 * Builds the shared parts of the image pages: a scrolling page layout, groups with a header, and
 * rows for single disks or partitions. A group keeps each row both in a layout and in m_items, and
 * the two are changed together. Button clicks are only passed on as signals, so what a click does
 * is up to whoever connects to them.
 */
#include "ImageGroup.h"

#include <QVariant>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "QtHelper.h"

ImageGroup::ImageGroup(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ImageGroup"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    auto *header = new QHBoxLayout;
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("groupTitle"));
    m_refresh = new QPushButton(this);
    m_refresh->setObjectName(QStringLiteral("refreshBtn"));
    m_select = new QPushButton(this);
    m_select->setObjectName(QStringLiteral("selectMirrorBtn"));
    m_select->setProperty("btnType", QStringLiteral("primarybtn"));
    header->addWidget(m_title);
    header->addStretch();
    header->addWidget(m_refresh);
    header->addWidget(m_select);
    column->addLayout(header);
    m_rows = new QVBoxLayout;
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(10);
    column->addLayout(m_rows);
    connect(m_refresh, &QPushButton::clicked, this, &ImageGroup::clickedRefresh);
    connect(m_select, &QPushButton::clicked, this, &ImageGroup::clickedSelectFile);
    retranslateUi();
}

void ImageGroup::retranslateUi()
{
    // The title is not set here because its text comes from the caller through setHeader.
    m_refresh->setText(tr("refresh"));
    m_select->setText(tr("select other backup mirror"));
}

void ImageGroup::setHeader(const QString &title, bool showRefreshButton, bool showSelectMirrorButton)
{
    m_title->setText(title);
    m_refresh->setVisible(showRefreshButton);
    m_select->setVisible(showSelectMirrorButton);
}

void ImageGroup::addItem(QWidget *item)
{
    item->setParent(this);
    m_rows->addWidget(item);
    m_items << item;
    // Changing a widget's parent hides it, so a row has to be shown again explicitly.
    item->show();
}

void ImageGroup::removeItem(QWidget *item)
{
    m_items.removeOne(item);
    m_rows->removeWidget(item);
    item->hide();
    // The row is hidden at once but deleted only when control returns to the event loop, so this
    // may be called from a slot of the row's own button.
    item->deleteLater();
}

void ImageGroup::clearItems()
{
    // m_items is emptied before the loop, so items() no longer returns rows that are waiting for
    // deletion.
    for (QWidget *w : std::exchange(m_items, {})) {
        m_rows->removeWidget(w);
        w->hide();
        w->deleteLater();
    }
}

ImageSourceRow::ImageSourceRow(const QString &name, quint64 size, bool disk, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ImageSourceRow"));
    // A plain QWidget subclass paints a style sheet background only with this attribute.
    setAttribute(Qt::WA_StyledBackground);
    setFixedHeight(64);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(16, 8, 16, 8);
    auto *icon = new QLabel(this);
    icon->setPixmap(QPixmap(QStringLiteral(":/images/list_disk.png")).scaled(36, 36, Qt::KeepAspectRatio,
                                                                             Qt::SmoothTransformation));
    auto *texts = new QVBoxLayout;
    auto *title = new QLabel(name, this);
    title->setObjectName(QStringLiteral("sourceName"));
    auto *detail = new QLabel((disk ? tr("Disk") : tr("Partition")) + QStringLiteral(" · ") +
                                  QtHelper::FormatSize(qint64(size), true),
                              this);
    detail->setObjectName(QStringLiteral("sourceSize"));
    texts->addWidget(title);
    texts->addWidget(detail);
    m_button = new QPushButton(tr("create now"), this);
    m_button->setObjectName(QStringLiteral("createBtn"));
    m_button->setProperty("btnType", QStringLiteral("primarybtn"));
    m_button->setMinimumSize(100, 32);
    row->addWidget(icon);
    row->addLayout(texts, 1);
    row->addWidget(m_button);
    connect(m_button, &QPushButton::clicked, this, &ImageSourceRow::clicked);
}

// The page must not have a layout yet, since Qt refuses a second one. The scroll area and content
// are children of the page and are deleted with it.
QVBoxLayout *MakeImagePageTemplate(QWidget *page)
{
    auto *outer = new QVBoxLayout(page);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(page);
    scroll->setObjectName(QStringLiteral("TabPageTemplate"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    outer->addWidget(scroll);
    auto *content = new QWidget(scroll);
    content->setObjectName(QStringLiteral("TabPageContent"));
    scroll->setWidget(content);
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(24, 16, 24, 16);
    layout->setSpacing(24);
    return layout;
}
