/*
 * Builds a reminder about connecting USB devices and cards: a title, two cards with pictures side
 * by side and a foot text. The constructor lays out the widgets and leaves their wording to
 * retranslateUi, which runs once at its end and again at each language change. While it exists,
 * the window listens to device list updates and closes itself as soon as emptyReaders() returns
 * nothing. That answer comes from a replaceable query shared by the whole process or, if none is
 * set, from the device layer.
 */
#include "FmResources.h"
#include "MUSBRemind.h"

#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "AppServices.h"
#include "MDeviceInfo.h"
#include "NinePatchPixmap.h"
#include "SdkWrapper.h"

namespace {
// Shared by every reminder and unset at the start, in which case emptyReaders asks MDeviceInfo.
MUSBRemind::EmptyReaderQuery g_query;
}

// ---------------------------------------------------------------- card

DetailWidget::DetailWidget(QWidget *parent) : QWidget(parent)
{
    // The columns take 190 + 13 + 140 = 343 of these 370 pixels. Only the width is fixed; the
    // height may grow with longer wrapped texts.
    setFixedWidth(370);
    setMinimumHeight(200);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(13);
    auto *textColumn = new QWidget(this);
    textColumn->setFixedWidth(190);
    auto *text = new QVBoxLayout(textColumn);
    text->setContentsMargins(20, 37, 0, 0);
    text->setSpacing(4);
    m_title = new QLabel(textColumn);
    m_title->setObjectName("titleLabel");
    m_title->setWordWrap(true);
    m_title->setStyleSheet("font-weight: bold; font-size: 16px; color: #111111;");
    m_desc = new QLabel(textColumn);
    m_desc->setObjectName("descLabel");
    m_desc->setWordWrap(true);
    m_desc->setStyleSheet("font-size: 12px; font-weight: normal; color: #888888;");
    text->addWidget(m_title);
    text->addWidget(m_desc);
    text->addStretch(1);
    auto *pictureColumn = new QWidget(this);
    pictureColumn->setFixedWidth(140);
    // Qt reads the first pair of an eight-digit colour as alpha: 0x33 is 51 of 255, so this is
    // white at 20 percent. Without a selector the rule reaches the picture label as well.
    pictureColumn->setStyleSheet("background-color:#33FFFFFF;");
    auto *picture = new QVBoxLayout(pictureColumn);
    picture->setContentsMargins(0, 30, 20, 0);
    picture->setSpacing(10);
    m_image = new QLabel(pictureColumn);
    m_image->setObjectName("imageLabel");
    // Matches the column's 140 pixels less its right margin of 20.
    m_image->setFixedSize(120, 120);
    m_image->setAlignment(Qt::AlignCenter);
    m_image->setScaledContents(true);
    picture->addWidget(m_image);
    picture->addStretch(1);
    layout->addWidget(textColumn);
    layout->addWidget(pictureColumn);
    // Stand-by texts until the owner sets its own; MUSBRemind replaces them from its constructor
    // through retranslateUi.
    setContent(tr("Device Details"), tr("Please connect your USB device or SD card to begin the recovery process."),
               QString());
}

void DetailWidget::setContent(const QString &title, const QString &text, const QString &picture)
{
    m_title->setText(title);
    m_desc->setText(text);
    // An empty path clears the picture, so one from an earlier call does not stay beside new
    // texts.
    m_image->setPixmap(picture.isEmpty() ? QPixmap() : QPixmap(picture));
}

QString DetailWidget::title() const { return m_title->text(); }

void DetailWidget::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const qreal ratio = 2;
    NinePatchPixmap frame;
    // If the frame picture cannot be loaded, the card goes without a frame; its labels are child
    // widgets and paint themselves all the same.
    if (!frame.load("://images/sd_usb_frame@2x.png", 40, 40))
        return;
    // Drawn at double size and scaled back below: a card of 370 by 200 gives an image of 740 by
    // 400, so the frame's borders end up at half their pixel size.
    QImage image(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is cleared before the frame is drawn over it.
    image.fill(Qt::transparent);
    {
        // The inner block ends this painter before the image is used as a source below.
        QPainter p(&image);
        p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        frame.draw(&p, image.rect());
    }
    painter.drawImage(rect(), image);
}

// ---------------------------------------------------------------- reminder

void MUSBRemind::setEmptyReaderQuery(EmptyReaderQuery query) { g_query = std::move(query); }

QStringList MUSBRemind::emptyReaders()
{
    // A set query replaces the device layer altogether, and its result is passed on as it is.
    if (g_query)
        return g_query();
    QStringList paths;
    // Fills the list through the pointer. If it adds nothing, the result is empty, which
    // slotDeviceListUpdated takes as the sign to close.
    MDeviceInfo::usbRemovableDevicePaths(&paths);
    return paths;
}

MUSBRemind::MUSBRemind(QWidget *parent) : ShadowDialogBase(parent)
{
    FmInitResources();
    setObjectName("MUSBRemind");
    // The white panel of 800 by 404 plus the margin of 20 on each side, which leaves room around
    // it for the drop shadow.
    resize(840, 444);
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName("verticalLayout_2");
    outer->setSpacing(0);
    outer->setContentsMargins(20, 20, 20, 20);
    // Keeps the window from becoming smaller than its contents need, which matters when a
    // translation wraps onto more lines.
    outer->setSizeConstraint(QLayout::SetMinimumSize);
    auto *root = new QWidget(this);
    root->setObjectName("rootContainer");
    root->setAttribute(Qt::WA_StyledBackground);
    root->setFixedWidth(800);
    root->setMinimumHeight(404);
    // The selector keeps the background and the round corners to this one widget; a bare rule
    // would pass down to its children.
    root->setStyleSheet("QWidget#rootContainer { background: white; border-radius: 8px; }");
    outer->addWidget(root);
    auto *col = new QVBoxLayout(root);
    col->setSpacing(0);
    col->setContentsMargins(20, 0, 20, 40);
    auto *titlebar = new QWidget(root);
    titlebar->setObjectName("titlebar");
    titlebar->setFixedHeight(54);
    auto *titleLayout = new QHBoxLayout(titlebar);
    titleLayout->setSpacing(0);
    titleLayout->setContentsMargins(0, 0, 0, 0);
    titleLayout->addStretch(1);
    auto *close = new QPushButton(titlebar);
    close->setObjectName("CloseButton");
    close->setFixedSize(32, 32);
    close->setStyleSheet("QPushButton { border: none; border-image: url(:/images/title_bar/btn_close_n.png); }"
                         "QPushButton:hover { border-image: url(:/images/title_bar/btn_close_h.png); }"
                         "QPushButton:pressed { border-image: url(:/images/title_bar/btn_close_p.png); }");
    titleLayout->addWidget(close);
    col->addWidget(titlebar);
    m_title1 = new QLabel(root);
    m_title1->setObjectName("TitleText1");
    m_title1->setFixedHeight(22);
    m_title1->setAlignment(Qt::AlignCenter);
    m_title1->setStyleSheet("font-size: 18px; color: #111111; font-weight: 700;");
    col->addWidget(m_title1);
    col->addSpacing(4);
    m_title2 = new QLabel(root);
    m_title2->setObjectName("TitleText2");
    m_title2->setAlignment(Qt::AlignCenter);
    m_title2->setWordWrap(true);
    m_title2->setStyleSheet("font-size: 12px; color: rgb(136, 136, 136);");
    col->addWidget(m_title2);
    auto *core = new QWidget(root);
    core->setObjectName("coreContent");
    core->setMinimumHeight(240);
    auto *cards = new QHBoxLayout(core);
    // Two cards of 370 and this gap make 760, exactly the panel's 800 less its side margins of 20
    // each. A wider card or gap no longer fits.
    cards->setSpacing(20);
    cards->setContentsMargins(0, 20, 0, 20);
    m_first = new DetailWidget(core);
    m_second = new DetailWidget(core);
    cards->addWidget(m_first);
    cards->addWidget(m_second);
    col->addWidget(core, 1);
    m_foot = new QLabel(root);
    m_foot->setObjectName("FootText");
    m_foot->setAlignment(Qt::AlignCenter);
    m_foot->setWordWrap(true);
    m_foot->setStyleSheet("font-size: 12px; color: rgb(17, 17, 17);");
    col->addWidget(m_foot);

    applyDropShadow(root);
    setDragWidget(titlebar);
    // Connected by hand; a call to connectSlotsByName added here would bind the same slot again
    // and run it twice for each click.
    connect(close, &QPushButton::clicked, this, &MUSBRemind::on_CloseButton_clicked);
    connect(SdkWrapper::instance(), &SdkWrapper::onDeviceListUpdated, this, &MUSBRemind::slotDeviceListUpdated);
    connect(MLanguage::instance(), &MLanguage::languageChange, this, &MUSBRemind::retranslateUi);
    // Comes last because it writes to the labels and cards made above and then sizes the window to
    // their texts.
    retranslateUi();
}

MUSBRemind::~MUSBRemind() = default;

void MUSBRemind::retranslateUi()
{
    // "Dialog" is only the key: every language, English included, names the
    // window after the product.
    setWindowTitle(tr("Dialog"));
    m_title1->setText(tr("Check device connections"));
    m_title2->setText(tr("* If the external storage device is not recognized, please change the card reader or USB "
                         "interface and try again."));
    // The whole string, markup included, is the key for the translation, so even a changed colour
    // code here loses the translated text until the language files follow.
    m_foot->setText(tr("<html><head/><body><p>The disk is not displayed. It may be because the device is accidentally "
                       "damaged or cannot be read by the system. You can check <span style=\" "
                       "color:#20b7f8;\">the disk manager</span> or <span style=\" color:#20b7f8;\">contact "
                       "technical support</span> for help.</p></body></html>"));
    m_first->setContent(tr("When recovering camera data"),
                        tr("Please turn off the camera power first, then remove the SD card, insert it into the card "
                           "reader and try to recover the data."),
                        "://images/sd_usb_sd@2x.png");
    m_second->setContent(tr("When the USB device cannot be recognized"),
                         tr("Please connect the USB device to the rear interface of the computer host and try to "
                            "recover the data."),
                         "://images/sd_usb_computer@2x.png");
    // Another language can wrap to a different number of lines, so the size is worked out again
    // after all the texts are in.
    updateGeometry();
    adjustSize();
}

void MUSBRemind::slotDeviceListUpdated()
{
    // Checked at every device list update. One remaining path keeps the window open: going from
    // two paths to one changes nothing, going to none closes it.
    if (emptyReaders().isEmpty())
        close();
}

void MUSBRemind::on_CloseButton_clicked() { close(); }
