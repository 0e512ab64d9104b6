// The menu, the path bar, the frame and push buttons, the scan animation and
// the turning ring, each in a small white panel as the windows place them.
#include <QAction>
#include <QDirIterator>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "FmResources.h"
#include "IconButton.h"
#include "LoadAnim.h"
#include "TreeItem.h"
#include <QCheckBox>
#include "MFrameButton.h"
#include "MImageLabel.h"
#include "MMenu.h"
#include "MPathFrame.h"
#include "MPushButton.h"
#include "MScanAnimation.h"
#include "Tour.h"

namespace {
// Gives the windows below a shared white background. The #panel selector limits the white to this
// one widget, so children keep their own backgrounds, while the QLabel rule reaches each label
// placed inside unless that label has its own sheet.
QWidget *whitePanel()
{
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("panel"));
    w->setStyleSheet(QStringLiteral("#panel { background: #FFFFFF; } QLabel { color: #666666; font-size: 12px; }"));
    return w;
}

// Builds a bar with its three icons and its final size already in place when the path is set.
// Callers pass paths with backslashes as well as with forward slashes.
MPathFrame *pathBar(QWidget *parent, int width, const QString &path)
{
    auto *bar = new MPathFrame(parent);
    bar->setRootIcon(QStringLiteral(":/images/list_disk_20.png"));
    bar->setFolderIcon(QStringLiteral(":/images/folder_20.png"));
    bar->setSeparatorIcon(QStringLiteral(":/images/right_arrow_normal.png"));
    bar->setFixedSize(width, 32);
    bar->setPath(nullptr, path);
    return bar;
}
} // namespace

FM_TOUR_WINDOW(menu)
{
    // Runs before the first ":/images" path is used, as the icons below come from the resources.
    FmInitResources();
    auto *menu = new MMenu(nullptr);
    menu->addAction(QIcon(QStringLiteral(":/images/folder_20.png")), QStringLiteral("Open containing folder"));
    menu->addAction(QIcon(QStringLiteral(":/images/path_icon/document_20.png")), QStringLiteral("Preview"));
    QAction *selected = menu->addAction(QStringLiteral("Recover this file"));
    menu->addAction(QStringLiteral("Select all in this folder"));
    // Makes the entry active without a mouse over it, so the picture shows one highlighted line
    // among plain ones.
    menu->setActiveAction(selected);
    return menu;
}

FM_TOUR_WINDOW(path_bar)
{
    QWidget *w = whitePanel();
    auto *column = new QVBoxLayout(w);
    column->addWidget(new QLabel(QStringLiteral("A path that fits:"), w));
    // Both bars get the same width of 560, so only the length of the path makes them look
    // different.
    column->addWidget(pathBar(w, 560, QStringLiteral("Data (D:)\\Photos\\2024\\Summer holiday")));
    column->addWidget(new QLabel(QStringLiteral("A long path: the first folders wait behind the double arrow, "
                                                "long names are shortened:"), w));
    column->addWidget(pathBar(w, 560, QStringLiteral("USB stick/Backups/Laptop/Users/ann/Documents/"
                                                     "Tax papers and receipts for the flat renovation/2023")));
    return w;
}

FM_TOUR_WINDOW(path_bar_menu)
{
    QWidget *w = whitePanel();
    auto *column = new QVBoxLayout(w);
    // The menu is not in the layout, so the layout reserves no room for it; the bottom margin of
    // 170 keeps the space below the bar in which it is drawn.
    column->setContentsMargins(10, 10, 10, 170);
    auto *bar = pathBar(w, 360, QStringLiteral("USB stick/Backups/Laptop/Users/ann/Documents/Letters"));
    column->addWidget(bar);
    // The menu behind the double arrow, drawn where it opens.
    bar->fillMenu();
    MMenu *menu = bar->overflowMenu();
    // The Qt::Widget flag turns the menu from a window of its own into an ordinary child, so it is
    // painted inside the panel and appears in its picture.
    menu->setParent(w, Qt::Widget);
    // The button's geometry is relative to its parent, not to the panel. The added (10, 10)
    // matches the column's left and top margins, which is where the bar, as first item, begins;
    // change the margins and this offset together.
    menu->move(bar->overflowButton()->geometry().bottomLeft() + QPoint(10, 10));
    static_cast<QWidget *>(menu)->resize(menu->sizeHint()); // the menu names its signal resize()
    // Giving a widget a new parent hides it, so it has to be shown explicitly after setParent().
    menu->show();
    return w;
}

FM_TOUR_WINDOW(frame_and_push_buttons)
{
    QWidget *w = whitePanel();
    auto *column = new QVBoxLayout(w);
    auto *frame = new MFrameButton(w);
    // The object names EditFrame and SelectImage must match the selectors in the style template
    // below, or the border and the folder picture are lost.
    frame->setObjectName(QStringLiteral("EditFrame"));
    frame->setFixedSize(360, 32);
    auto *row = new QHBoxLayout(frame);
    row->setContentsMargins(10, 0, 3, 0);
    auto *note = new QLabel(QStringLiteral("Select the save folder"), frame);
    note->setStyleSheet(QStringLiteral("color: #B8B8B8;"));
    // The stretch of 1 gives the text all spare width and pushes the picture to the right edge.
    row->addWidget(note, 1);
    auto *image = new QLabel(frame);
    image->setObjectName(QStringLiteral("SelectImage"));
    image->setFixedSize(32, 32);
    row->addWidget(image);
    // Template for one look of the frame: %1 is the border colour, %2 the picture. The image label
    // has no pixmap of its own and gets its picture only from this sheet.
    const QString look = QStringLiteral(
        "QFrame#EditFrame{border: 1px solid %1;border-radius:4px;min-height: 28px;}"
        "QLabel#SelectImage{image: url(%2);}");
    // Each arg() call fills both places at once; the second one, for example, gives a #20B7F8
    // border with path_folder_h.png. The last two sheets are left empty.
    frame->setStateStyleSheets(look.arg("rgb(220,220,220)", ":/images/path_folder_n.png"),
                               look.arg("#20B7F8", ":/images/path_folder_h.png"),
                               look.arg("#1A92C6", ":/images/path_folder_p.png"), QString(), QString());
    column->addWidget(frame);
    auto *home = new MPushButton(w);
    home->setText(QStringLiteral("Home"));
    home->setIcon(QIcon(QStringLiteral(":/images/home_normal.png")));
    home->setIconSize(QSize(16, 16));
    home->setFixedSize(88, 32);
    // The qproperty- entries set the button's own iconLeftMargin and iconTextSpace properties
    // through the style sheet, when the style is applied to it.
    home->setStyleSheet(QStringLiteral("MPushButton { background: #F2FBFF; border-radius: 4px; color: #111111; "
                                       "qproperty-iconLeftMargin: 10; qproperty-iconTextSpace: 6; }"));
    column->addWidget(home);
    auto *logo = new MImageLabel(w);
    logo->setMinimumHeight(28);
    // Together with the minimum height this pins the height to 28, while the width may still
    // shrink below 160.
    logo->setMaximumSize(160, 28);
    logo->setPixmap(QPixmap(QStringLiteral(":/images/logo_text_en.png")));
    column->addWidget(logo);
    return w;
}

FM_TOUR_WINDOW(scan_animation)
{
    // Returned without a white panel around it, so the animation is the window itself and takes
    // its size from resize().
    auto *a = new MScanAnimation;
    a->resize(720, 320);
    a->setScanType(8);
    return a;
}

FM_TOUR_WINDOW(scan_animation_path)
{
    auto *a = new MScanAnimation;
    a->resize(720, 320);
    // A long path with spaces in it, to show how the animation copes with text of this length.
    a->setText(QStringLiteral("Scanning: /media/ann/USB STICK/Backups/Laptop/Users/ann/Documents/Tax papers and "
                              "receipts for the flat renovation/2023/invoice-kitchen.pdf"));
    return a;
}

FM_TOUR_WINDOW(load_anim)
{
    QWidget *w = whitePanel();
    auto *row = new QHBoxLayout(w);
    auto *spinner = new LoadAnim(w);
    spinner->setFixedSize(32, 32);
    row->addWidget(spinner);
    auto *text = new QLabel(QStringLiteral("Shredding in progress, please wait..."), w);
    // The label's own sheet overrides the panel's 12px grey for this text.
    text->setStyleSheet(QStringLiteral("color: #111111; font-size: 14px;"));
    row->addWidget(text);
    return w;
}

// Every picture of the resource kit with its name, for a look at them all.
FM_TOUR_WINDOW(picture_kit)
{
    FmInitResources();
    QWidget *w = whitePanel();
    auto *grid = new QGridLayout(w);
    QStringList names;
    QDirIterator it(QStringLiteral(":/images"), {"*.png"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        names << it.next();
    // QDirIterator promises no order, so sorting keeps the grid the same from run to run.
    names.sort();
    const int columns = 9;
    for (int i = 0; i < names.size(); ++i) {
        QPixmap picture(names[i]);
        // Only shrinks: a 192x48 picture becomes 96x24, while smaller ones keep their real size.
        // The limit of 96 fits inside the 104x100 label set below.
        if (picture.width() > 96 || picture.height() > 96)
            picture = picture.scaled(96, 96, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        auto *image = new QLabel(w);
        image->setPixmap(picture);
        image->setAlignment(Qt::AlignCenter);
        image->setStyleSheet(QStringLiteral("background: #F4F4F4;"));
        image->setFixedSize(104, 100);
        // Cuts the common prefix but keeps subfolders, so ":/images/path_icon/document_20.png"
        // reads "path_icon/document_20.png".
        auto *name = new QLabel(names[i].mid(QStringLiteral(":/images/").size()), w);
        name->setFixedWidth(104);
        name->setWordWrap(true);
        name->setStyleSheet(QStringLiteral("font-size: 10px; color: #333333;"));
        // Each line of pictures takes two grid rows, the picture above its name. With 9 columns,
        // picture 20 lands in row 4, column 2, and its name in row 5 of the same column.
        grid->addWidget(image, (i / columns) * 2, i % columns);
        grid->addWidget(name, (i / columns) * 2 + 1, i % columns, Qt::AlignTop);
    }
    return w;
}

// Rows of the result tree (one selected) and the filter bar's drop-down buttons.
FM_TOUR_WINDOW(tree_rows_and_icon_buttons)
{
    FmInitResources();
    QWidget *w = whitePanel();
    w->setFixedWidth(300);
    auto *column = new QVBoxLayout(w);
    const struct {
        const char *icon;
        const char *name;
        const char *count;
        bool selected;
    } rows[] = {{":/images/list_disk_20.png", "Data (D:)", "12,408", false},
                {":/images/folder_20.png", "Photos", "1,284", true},
                {":/images/lostpath_20.png", "Lost folders", "97", false}};
    for (const auto &r : rows) {
        auto *item = new TreeItem(w);
        item->setFixedHeight(32);
        item->iconLabel()->setPixmap(QPixmap(QString::fromLatin1(r.icon)));
        item->nameLabel()->setText(QString::fromLatin1(r.name));
        item->countLabel()->setText(QString::fromLatin1(r.count));
        // One flag drives both the tick and the selected look, so "Photos" is the only row showing
        // either.
        item->checkBox()->setChecked(r.selected);
        item->setSelected(r.selected);
        column->addWidget(item);
    }
    // Created without a parent; addLayout() below hands it to the column, which then owns it.
    auto *row = new QHBoxLayout;
    for (const char *text : {"File type", "Modified date"}) {
        auto *b = new IconButton(w);
        b->setObjectName(QStringLiteral("Btn"));
        // The right padding of 22px keeps the text clear of the 16px wide arrow placed on that
        // side.
        b->setStyleSheet(QStringLiteral(
            "QPushButton#Btn{color:#111111;background:transparent;border:none;padding-left:4px;padding-right:22px;}"
            "QPushButton#Btn:checked{color:#20B7F8;}"));
        b->setText(QString::fromLatin1(text));
        b->setCheckable(true);
        // Tells the two buttons apart by first letter: "Modified date" is checked and turns blue,
        // "File type" stays unchecked. A new text starting with M would be checked too.
        b->setChecked(text[0] == 'M');
        b->setFixedHeight(28);
        b->setIcons(QStringLiteral(":/images/chevron_down_normal.png"), QStringLiteral(":/images/chevron_down_hover.png"),
                    QStringLiteral(":/images/chevron_up_pressed.png"), QString());
        b->setIconPlacement(IconButton::Right, 4, QSize(16, 16));
        row->addWidget(b);
    }
    column->addLayout(row);
    return w;
}
