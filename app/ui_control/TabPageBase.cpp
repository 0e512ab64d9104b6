/*
 * Gives the pages their common life cycle: title and refresh on show, new texts on a language
 * change, and an overlay that covers the page. The ways of setting an overlay meet in
 * adoptOverlay, which retires the one before and makes the new one a child; showOverlay then makes
 * it visible and fitOverlay keeps it as large as the page. The overlay comes from a replaceable
 * maker function, with EmptyPagePlaceholder as the default.
 */
#include "TabPageBase.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "MLanguage.h"

namespace {
TabPageBase::EmptyPageMaker &emptyPageMaker()
{
    // A function static is built on first use, so setEmptyPageMaker can run before a page exists.
    static TabPageBase::EmptyPageMaker maker = [](QWidget *parent, int kind, const QString &text, QWidget *content) {
        auto *page = new EmptyPagePlaceholder(parent);
        if (content)
            page->setContent(content, kind);
        else
            page->setMessage(text, kind);
        return page;
    };
    return maker;
}
} // namespace

void TabPageBase::setEmptyPageMaker(EmptyPageMaker maker)
{
    if (maker)
        emptyPageMaker() = std::move(maker);
}

TabPageBase::TabPageBase(QWidget *parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    // Lets TabButton arguments travel through queued signal connections.
    qRegisterMetaType<TabButton>("TabButton");
    // The lambda calls the virtual at signal time, so the derived page's version runs; naming this
    // as context ends the connection with the page.
    connect(MLanguage::instance(), &MLanguage::languageChange, this, [this] { retranslate(); });
}

void TabPageBase::adoptOverlay(QWidget *overlay, bool forwardRefresh)
{
    if (m_overlay && m_overlay != overlay)
        m_overlay->deleteLater();
    m_overlay = overlay;
    if (!overlay)
        return;
    // setParent hides the widget, so it stays unseen until showOverlay.
    overlay->setParent(this);
    // The overlay may be of an arbitrary widget class, so the signal is looked up by name and
    // connected by string if it exists.
    if (forwardRefresh && overlay->metaObject()->indexOfSignal("onClickRefresh()") >= 0)
        connect(overlay, SIGNAL(onClickRefresh()), this, SIGNAL(onClickRefreshDisk()));
}

void TabPageBase::showEmptyPage(int kind, const QString &text)
{
    adoptOverlay(emptyPageMaker()(this, kind, text, nullptr), true);
}

void TabPageBase::showEmptyPageWith(int kind, QWidget *content)
{
    adoptOverlay(emptyPageMaker()(this, kind, QString(), content), false);
}

void TabPageBase::setEmptyPage(QWidget *overlay) { adoptOverlay(overlay, false); }

void TabPageBase::hideEmptyPage(bool retitle)
{
    if (m_overlay)
        m_overlay->deleteLater();
    // Cleared at once, so hasEmptyPage is false even before the deletion happens.
    m_overlay = nullptr;
    if (retitle)
        emit updateContentTitle(m_tabID, contentTitle());
}

void TabPageBase::showOverlay()
{
    if (!m_overlay)
        return;
    m_overlay->setVisible(true);
    fitOverlay();
    emit updateContentTitle(m_tabID, QString());
}

void TabPageBase::fitOverlay()
{
    if (!m_overlay)
        return;
    m_overlay->setGeometry(0, 0, width(), height());
    m_overlay->raise();
}

void TabPageBase::onShow()
{
    // The title goes first: a refreshContent that ends in showOverlay can then blank it, while the
    // other order would put the title back over the overlay.
    emit updateContentTitle(m_tabID, contentTitle());
    refreshContent();
}

void TabPageBase::onHide()
{
    if (m_overlay)
        m_overlay->deleteLater();
    m_overlay = nullptr;
}

QString TabPageBase::contentTitle() { return QString(); }

bool TabPageBase::usesDiskList() { return true; }

void TabPageBase::slotRetranslateUi() { retranslate(); }

void TabPageBase::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The overlay sits in no layout, so its size has to follow the page by hand.
    fitOverlay();
}

EmptyPagePlaceholder::EmptyPagePlaceholder(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("emptyPagePlaceholder"));
    // Without this a QWidget subclass does not paint its style sheet background.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral(
        "#emptyPagePlaceholder { background: #F2FBFF; }"
        "#emptyDesc { font-size: 14px; color: #111111; }"
        "#refresh { border: none; background: transparent; text-decoration: underline; font-size: 12px;"
        " color: #20B7F8; }"
        "#refresh:hover { color: #4DC5F9; } #refresh:pressed { color: #1A92C6; }"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 80, 0, 0);
    layout->setSpacing(12);
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("emptyDesc"));
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    m_refresh = new QPushButton(tr("refresh"), this);
    m_refresh->setObjectName(QStringLiteral("refresh"));
    m_refresh->setCursor(Qt::PointingHandCursor);
    connect(m_refresh, &QPushButton::clicked, this, &EmptyPagePlaceholder::onClickRefresh);
    m_contentContainer = new QWidget(this);
    auto *contentLayout = new QHBoxLayout(m_contentContainer);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    m_contentContainer->hide();
    layout->addWidget(m_message);
    layout->addWidget(m_refresh, 0, Qt::AlignHCenter);
    layout->addWidget(m_contentContainer, 0, Qt::AlignHCenter);
    layout->addStretch(1);
}

void EmptyPagePlaceholder::setMessage(const QString &text, int)
{
    m_message->setText(text);
    m_message->show();
    m_contentContainer->hide();
}

void EmptyPagePlaceholder::setContent(QWidget *content, int)
{
    m_message->hide();
    // The refresh link belongs to the message form and goes away with it.
    m_refresh->hide();
    m_contentContainer->show();
    if (content) {
        content->setParent(m_contentContainer);
        m_contentContainer->layout()->addWidget(content);
    }
}

QString EmptyPagePlaceholder::message() const { return m_message->text(); }
