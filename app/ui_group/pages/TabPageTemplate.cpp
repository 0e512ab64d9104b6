/*
 * Builds the nesting of page layout, scroll area, content widget and column once, in the
 * constructor, so a derived constructor can append its groups at once. A language change later
 * runs through retranslate, which leaves the rebuilding to the derived page's refreshContent.
 */
#include "TabPageTemplate.h"

#include <QScrollArea>
#include <QVBoxLayout>

#include "DiskLists.h"
#include "FmResources.h"

TabPageTemplate::TabPageTemplate(QWidget *parent) : TabPageBase(parent)
{
    FmInitResources();
    // The static's initializer runs install() only when the first page is built; later pages skip
    // it.
    static const bool installed = (EmptyTabPage::install(), true);
    Q_UNUSED(installed);
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("TabPageTemplate"));
    resize(593, 461);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_outer = new QVBoxLayout(this);
    m_outer->setObjectName(QStringLiteral("verticalLayout"));
    m_outer->setSpacing(0);
    m_outer->setContentsMargins(0, 0, 10, 0);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("scrollArea"));
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // Created without a parent because setWidget below hands ownership to the scroll area.
    m_contentWidget = new QWidget;
    m_contentWidget->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    m_contentWidget->setGeometry(0, 0, 581, 459);
    m_content = new QVBoxLayout(m_contentWidget);
    m_content->setObjectName(QStringLiteral("verticalLayout_2"));
    m_content->setSpacing(0);
    m_content->setContentsMargins(40, 0, 10, 0);
    auto *first = new QWidget(m_contentWidget);
    first->setObjectName(QStringLiteral("widget"));
    m_content->addWidget(first);
    m_scroll->setWidget(m_contentWidget);
    m_outer->addWidget(m_scroll);
    // The selectors match the object names set above, so renaming either widget loses its
    // background.
    setStyleSheet(QStringLiteral("#scrollArea, #scrollAreaWidgetContents { background: #F2FBFF; }"));
    setWindowTitle(tr("Form"));
}

void TabPageTemplate::retranslate()
{
    setWindowTitle(tr("Form"));
    refreshContent();
    // Sent after the rebuild, so receivers find the groups already renewed.
    emit updateContentTitle(tabID(), contentTitle());
}
