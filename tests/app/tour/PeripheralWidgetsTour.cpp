// The hex view over the first sectors of an NTFS image, the virtualized list,
// list tiles with their shadows, the questions panel and a tab page under its
// empty overlay.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

#include "AppGlobals.h"
#include "FmRecyclerViewBase.h"
#include "FmVirtualizedListView.h"
#include "MHex.h"
#include "MKrintoSDK.h"
#include "QuestAndAnswer.h"
#include "TabPageBase.h"
#include "Tour.h"
#include "WidgetShadow.h"
#include "krinto/Krinto.h"

namespace {

// Word wrap lets long text break within the panel's width. The parent owns the label, and a caller
// may replace the style sheet as a whole, as the questions panel does for its answer.
QLabel *caption(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("font-size: 14px; color: #111111;"));
    return label;
}

// The panel has no parent, so it belongs to the caller, who adds content through layout(). The
// style rule names the object, which keeps the white background off the widgets placed inside.
QWidget *whitePanel(int margins)
{
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("tourPanel"));
    w->setAttribute(Qt::WA_StyledBackground);
    w->setStyleSheet(QStringLiteral("#tourPanel { background: #FFFFFF; }"));
    auto *layout = new QVBoxLayout(w);
    layout->setContentsMargins(margins, margins, margins, margins);
    layout->setSpacing(10);
    return w;
}

// An 8 MiB NTFS image made by mkntfs, opened as an image device by the engine.
IMDevice *ntfsImageDevice()
{
    const QString image = QStringLiteral(FM_FIXTURE_DIR "/tour_hex_ntfs.img");
    QDir().mkpath(QFileInfo(image).absolutePath());
    // An image from an earlier run is used again. A new one is built under a .tmp name and renamed
    // only if truncate and mkntfs both succeeded, so a failed or broken-off run leaves no
    // half-made image under the final name.
    if (!QFile::exists(image)) {
        const QString script =
            QStringLiteral("truncate -s 8M '%1.tmp' && mkntfs -F -Q -q -L Holiday '%1.tmp' >/dev/null 2>&1 && "
                           "mv '%1.tmp' '%1'")
                .arg(image);
        QProcess::execute(QStringLiteral("sh"), {QStringLiteral("-c"), script});
    }
    // Static, so that later calls go on with the same engine object. The drive list and the
    // library path are set before it is made and started, and a drive list already in the
    // environment is kept.
    static MKrintoSDK *sdk = nullptr;
    if (!sdk) {
        if (qEnvironmentVariableIsEmpty("FM_PHYSICAL_DRIVES"))
            qputenv("FM_PHYSICAL_DRIVES", "/nonexistent-fm-tour-drive");
        AppGlobals::instance().engineLibraryPath = QStringLiteral(FM_PROGRAM_DIR "/libKrinto.so");
        sdk = new MKrintoSDK; // lives as long as the tour
        if (!sdk->init())
            return nullptr;
    }
    QString path = image;
    // The outcome is not read here: whether the image opened shows in the device list, which is
    // searched next.
    MKrintoSDK::root()->OpenImage(nullptr, &path);
    QList<IMDevice *> *units = nullptr;
    MKrintoSDK::root()->GetDeviceList(nullptr, &units, false);
    // A null list counts as an empty one. Comparing QFileInfo objects matches the file itself, so
    // a path spelled differently still fits. Without a match the result is null, and the hex
    // view's tour entry then returns no window.
    for (IMDevice *d : units ? *units : QList<IMDevice *>())
        if (d->IsImage() && QFileInfo(d->GetPath()) == QFileInfo(image))
            return d;
    return nullptr;
}

} // namespace

FM_TOUR_WINDOW(hex_view)
{
    IMDevice *device = ntfsImageDevice();
    if (!device)
        return nullptr;
    QWidget *panel = whitePanel(16);
    panel->layout()->addWidget(
        caption(QStringLiteral("The first sectors of the disk image, byte by byte. Nothing here is changed on the disk."),
                panel));
    auto *hex = new MHex(panel);
    hex->SetDevice(device);
    hex->setLineSpacing(1.2f);
    // The name fills bytes 3 to 10, so the mark ends right before the cursor's field at 0x0B.
    hex->addMark(3, 8, Qt::black, QColor(35, 214, 160)); // the file system's name, "NTFS    "
    // The cursor on the bytes-per-sector field, placed so that its first blink
    // is still on when the tour takes the picture.
    auto placed = std::make_shared<bool>(false);
    // The resize signal can come more than once, but only the first one may start the timer. The
    // flag is shared because the lambda outlives this function. With hex as the context, nothing
    // runs once the view is gone.
    QObject::connect(hex, QOverload<QRect>::of(&MHex::resize), hex, [hex, placed] {
        if (*placed)
            return;
        *placed = true;
        QTimer::singleShot(350, hex, [hex] {
            hex->setPos(0x0B);
            // Back to the top after the cursor is set, so the picture begins with the first
            // sector.
            hex->scrollMap()->moveTo(0);
        });
    });
    hex->setSelection(0x40, 0x4F);
    hex->setFixedWidthMode(true); // as the disk viewer shows it
    panel->layout()->addWidget(hex);
    panel->resize(700, 620);
    return panel;
}

namespace {
// A shred list as the disk tools show one: group headings between file rows.
class TourListAdapter : public QObject, public FmVirtualizedListViewAdapter {
public:
    struct Row {
        bool heading;
        QString text;
        QString detail;
    };
    // Eleven rows: three headings and eight files. The count in a heading is plain text and must
    // be kept in step with the rows below it by hand.
    QList<Row> rows{
        {true, QStringLiteral("Documents (3)"), QString()},
        {false, QStringLiteral("Tax return 2025.pdf"), QStringLiteral("1.2 MB")},
        {false, QStringLiteral("Lease agreement.docx"), QStringLiteral("86 KB")},
        {false, QStringLiteral("Budget.xlsx"), QStringLiteral("412 KB")},
        {true, QStringLiteral("Pictures (4)"), QString()},
        {false, QStringLiteral("IMG_2041.JPG"), QStringLiteral("3.4 MB")},
        {false, QStringLiteral("IMG_2042.JPG"), QStringLiteral("3.1 MB")},
        {false, QStringLiteral("Birthday.png"), QStringLiteral("940 KB")},
        {false, QStringLiteral("Scan 004.tif"), QStringLiteral("12.8 MB")},
        {true, QStringLiteral("Videos (1)"), QString()},
        {false, QStringLiteral("Holiday.mp4"), QStringLiteral("812 MB")},
    };
    int itemCount() override { return rows.size(); }
    // The rows alone take 3 * 34 + 8 * 44 = 454 pixels, more than the view's 380, so the list does
    // not fit at once.
    int itemHeight(int i) override { return rows[i].heading ? 34 : 44; }
    int spacingAfter(int i) override { return rows[i].heading ? 2 : 6; }
    // The key comes from the text and not from the index, so a row keeps it when it moves. Two
    // rows with the same text would share one key.
    qint64 itemKey(int i) override { return qHash(rows[i].text); }
    QWidget *createItemWidget(int i, QWidget *parent) override
    {
        auto *w = new QLabel(parent);
        bindItemWidget(w, i);
        return w;
    }
    QMargins contentMargins() override { return QMargins(12, 10, 12, 10); }
    // Relies on createItemWidget making a QLabel. Both branches set text and style, so a label
    // bound before to the other kind of row keeps nothing of it.
    void bindItemWidget(QWidget *w, int i) override
    {
        auto *label = static_cast<QLabel *>(w);
        const Row &row = rows[i];
        if (row.heading) {
            label->setText(row.text);
            label->setStyleSheet(QStringLiteral("font-size: 13px; font-weight: 600; color: #666666;"));
        } else {
            // The label shows rich text, so the name is escaped. Both values go in with one arg
            // call, so a "%2" inside a file name is not replaced.
            label->setText(QStringLiteral("%1<span style='color:#888888'>&nbsp;&nbsp;&nbsp;%2</span>")
                               .arg(row.text.toHtmlEscaped(), row.detail));
            label->setStyleSheet(QStringLiteral(
                "font-size: 14px; color: #111111; background: #F7F9FA; border: 1px solid #E6E8EA;"
                " border-radius: 4px; padding-left: 12px;"));
        }
    }
    void refreshItemWidget(QWidget *w, int i) override { bindItemWidget(w, i); }
};
} // namespace

FM_TOUR_WINDOW(virtualized_list)
{
    auto *view = new FmVirtualizedListView;
    auto *adapter = new TourListAdapter;
    // The view owns the adapter, which therefore lasts as long as the view does.
    adapter->setParent(view);
    view->setAdapter(adapter);
    view->resize(420, 380);
    return view;
}

FM_TOUR_WINDOW(hover_shadow)
{
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("shadowPanel"));
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setStyleSheet(QStringLiteral("#shadowPanel { background: #F2FBFF; }"));
    const QStringList names{QStringLiteral("Local Disk (C:)"), QStringLiteral("USB stick (E:)"),
                            QStringLiteral("Photos (F:)")};
    for (int i = 0; i < names.size(); ++i) {
        auto *shadow = new WidgetShadow(panel);
        // The tiles start at x = 20, 220 and 420, with gaps of 10 pixels; the last ends at 610,
        // inside the panel's 640.
        shadow->setGeometry(20 + i * 200, 20, 190, 120);
        shadow->setSelected(i == 1);
        auto *tile = new QLabel(names[i] + (i == 1 ? QStringLiteral("\nselected") : QString()), shadow);
        tile->setAlignment(Qt::AlignCenter);
        tile->setStyleSheet(QStringLiteral("font-size: 14px; color: #111111; background: #FFFFFF; border-radius: 6px;"));
        // Leaves 14 pixels free on each side for the shadow: 14 + 162 + 14 = 190 and 14 + 92 + 14
        // = 120.
        tile->setGeometry(14, 14, 162, 92);
    }
    panel->resize(640, 160);
    return panel;
}

FM_TOUR_WINDOW(questions_panel)
{
    QWidget *panel = whitePanel(20);
    panel->layout()->addWidget(caption(QStringLiteral("Common questions"), panel));
    auto *questions = new QuestAndAnswer(panel);
    questions->loadQuestions();
    questions->setMinimumHeight(80); // two rows of questions
    auto *answer = caption(QString(), panel);
    answer->setStyleSheet(QStringLiteral("font-size: 13px; color: #444444; background: #F7F9FA; padding: 10px;"));
    // Connected before the click below, so that an answer sent during the click reaches the label.
    QObject::connect(questions, &QuestAndAnswer::showMsg, answer, &QLabel::setText);
    panel->layout()->addWidget(questions);
    panel->layout()->addWidget(answer);
    if (!questions->questionButtons().isEmpty())
        questions->questionButtons().first()->click();
    panel->resize(600, 290);
    return panel;
}

namespace {
class TourPage : public TabPageBase {
public:
    explicit TourPage(QWidget *parent = nullptr) : TabPageBase(parent)
    {
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(caption(QStringLiteral("External devices"), this));
        layout->addStretch(1);
    }
    QString contentTitle() override { return QStringLiteral("USB & memory card"); }
    void refreshContent() override
    {
        // The empty page is made once, while the overlay is shown on every refresh.
        if (!hasEmptyPage())
            showEmptyPage(1, QStringLiteral("No USB device or memory card was found. Connect it, then refresh."));
        showOverlay();
    }
    void retranslate() override {}
};
} // namespace

FM_TOUR_WINDOW(tab_page_overlay)
{
    auto *page = new TourPage;
    // Tab ID and size are in place before onShow runs.
    page->setTabID(TabBtn_UsbScan);
    page->resize(640, 400);
    page->onShow();
    return page;
}
