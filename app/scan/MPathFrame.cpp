/*
 * Splits a path into components and places a button for each one that fits, measuring the text by
 * hand instead of using a layout. setPath stores the components and the node, then rebuildButtons
 * replaces all widgets and decides between the full bar and the overflow form. Buttons and menu
 * actions carry an MPathButtonData with their component index. Both kinds of click end in
 * activateCrumb, which turns the index back into a path prefix and looks for the matching node
 * among the current node and its ancestors.
 */
#include "MPathFrame.h"

#include <QAction>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include "FileSystemMgr.h"
#include "FmResources.h"
#include "MFun.h"
#include "MMenu.h"

namespace {
QChar separator() { return QDir::separator(); }
int centred(int barHeight, int itemHeight) { return (barHeight - itemHeight) / 2; }
} // namespace

MPathFrame::MPathFrame(QWidget *parent, Qt::WindowFlags flags) : QFrame(parent, flags)
{
    FmInitResources();
    m_overflowIcon.load(QStringLiteral(":/images/left_double_arrow_hover.png"));
    // The menu has no parent widget to delete it, so the destructor does.
    m_menu = new MMenu(nullptr);
    m_menu->setObjectName(QStringLiteral("PathMenu"));
    m_pathStyle = MFun::ReadFileAsString(QStringLiteral(":/qss/path.qss"));
}

MPathFrame::~MPathFrame() { delete m_menu; }

void MPathFrame::setRootIcon(const QString &file) { m_rootIcon.load(file); }
void MPathFrame::setFolderIcon(const QString &file) { m_folderIcon.load(file); }
void MPathFrame::setSeparatorIcon(const QString &file) { m_separatorIcon.load(file); }

void MPathFrame::setPath(FileNodeFT *node, const QString &path)
{
    if (path.isEmpty()) {
        m_path.clear();
        m_components.clear();
    } else {
        m_path = path;
        m_path.replace('\\', separator()).replace('/', separator());
        // Empty parts are dropped, so "/home/ann/" gives "home" and "ann"; the leading separator
        // survives in m_path alone, where activateCrumb looks for it.
        m_components = m_path.split(separator(), Qt::SkipEmptyParts);
    }
    m_node = node;
    // The sheet goes on before the buttons are made: a button created while
    // another sheet is in force keeps that one's look when the sheet changes.
    setStyleSheet(m_pathStyle);
    rebuildButtons();
}

// The records in m_crumbs are children of their buttons and go with them, so that list and
// m_overflowButton must be reset together with m_widgets.
void MPathFrame::clearPath()
{
    qDeleteAll(m_widgets);
    m_widgets.clear();
    m_crumbs.clear();
    m_overflowButton = nullptr;
}

QList<QPushButton *> MPathFrame::componentButtons() const
{
    QList<QPushButton *> buttons;
    for (const auto &crumb : m_crumbs)
        buttons << crumb.first;
    return buttons;
}

QWidget *MPathFrame::addSeparator(int x)
{
    auto *label = new QLabel(this);
    label->setPixmap(m_separatorIcon);
    label->setScaledContents(true);
    label->setGeometry(x, centred(height(), m_separatorIcon.height()), m_separatorIcon.width(),
                       m_separatorIcon.height());
    label->setVisible(true);
    m_widgets << label;
    return label;
}

QPushButton *MPathFrame::addComponentButton(int index, const QString &label, int x, int width, const QFont &font)
{
    auto *button = new QPushButton(label, this);
    button->setGeometry(x, 0, width, height());
    button->setObjectName(QStringLiteral("MPathButton"));
    button->setFont(font);
    button->setVisible(true);
    // The record keeps the full component, because the button's label may be elided, and the
    // index, because two folders in a path can share a name.
    auto *data = new MPathButtonData(m_components.at(index), index, button);
    m_crumbs.append({button, data});
    connect(button, &QPushButton::clicked, this, &MPathFrame::slotClickedButton);
    m_widgets << button;
    return button;
}

void MPathFrame::rebuildButtons()
{
    clearPath();
    // Measured with the font the buttons are drawn in: style sheets of the
    // bar, the window and the application decide it, not a font set here.
    QPushButton probe(this);
    probe.setObjectName(QStringLiteral("MPathButton"));
    probe.ensurePolished();
    const QFont font = probe.font();
    const QFontMetrics metrics(font);
    const int count = m_components.size();
    QStringList labels;
    QList<int> widths;
    int total = m_rootIcon.width();
    for (const QString &component : m_components) {
        QString label = component;
        int w = metrics.horizontalAdvance(component) + kTextMargin;
        // The limit is tested with the margin but applied to the text. A text of 175 pixels gives
        // 183, is left whole and keeps 183; one of 300 is cut to at most 180 and gets a button of
        // at most 188.
        if (w > kMaxComponentWidth) {
            if (metrics.horizontalAdvance(component) > kMaxComponentWidth)
                label = metrics.elidedText(component, Qt::ElideRight, kMaxComponentWidth);
            w = metrics.horizontalAdvance(label) + kTextMargin;
        }
        labels << label;
        widths << w;
        total += w;
    }
    const int sepWidth = m_separatorIcon.width();
    if (count > 1)
        total += sepWidth * (count - 1);

    auto *lead = new QLabel(this);
    lead->setFixedSize(m_folderIcon.size());
    m_widgets << lead;
    const int h = height();

    // The 14 is the icon's left offset of 10 plus a gap of 4 before the first component. The
    // overflow form needs 18, as there is another gap of 4 after the arrow button.
    if (width() < total + 14) {
        int available = width() - m_folderIcon.width() - m_overflowIcon.width() - 18;
        m_shownCount = 0;
        // Counts from the last component backwards, so the folders nearest the current one stay
        // visible. Each is charged a separator, but the leftmost shown has none, hence the second
        // test without it. With separators of 10, widths 50, 60, 70 and 140 available: 70 leaves
        // 60, then 60 + 10 is too much but 60 alone fits, so two are shown in exactly 60 + 10 + 70
        // pixels.
        for (int i = count - 1; i >= 0; --i) {
            if (available < sepWidth + widths[i]) {
                if (widths[i] <= available)
                    ++m_shownCount;
                break;
            }
            available -= sepWidth + widths[i];
            ++m_shownCount;
        }
        lead->setPixmap(m_folderIcon);
        lead->setGeometry(10, centred(h, m_folderIcon.height()), m_folderIcon.width(), m_folderIcon.height());
        lead->setVisible(true);
        int x = lead->width();
        m_overflowButton = new QPushButton(this);
        m_overflowButton->setObjectName(QStringLiteral("MPathMenu"));
        m_overflowButton->setGeometry(x + 14, centred(h, m_overflowIcon.height()), m_overflowIcon.width(),
                                      m_overflowIcon.height());
        m_overflowButton->setVisible(true);
        connect(m_overflowButton, &QPushButton::clicked, this, &MPathFrame::slotShowMenu);
        m_widgets << m_overflowButton;
        x += 14 + m_overflowIcon.width() + 4;
        // The shown components are the last m_shownCount ones, and i stays an index into the whole
        // path, which the button's record needs. If even the last one does not fit, the count is 0
        // and no component button is made.
        for (int i = count - m_shownCount; i < count; ++i) {
            if (i > count - m_shownCount) {
                addSeparator(x);
                x += sepWidth;
            }
            addComponentButton(i, labels[i], x, widths[i], font);
            x += widths[i];
        }
        return;
    }

    m_shownCount = count;
    lead->setPixmap(m_rootIcon);
    lead->setGeometry(10, centred(h, m_rootIcon.height()), m_rootIcon.width(), m_rootIcon.height());
    lead->setVisible(true);
    int x = lead->width() + 14;
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            addSeparator(x);
            x += sepWidth;
        }
        addComponentButton(i, labels[i], x, widths[i], font);
        x += widths[i];
    }
}

// The actions take the indexes below the first shown one: with 5 components and 2 shown, the menu
// gets 0, 1 and 2. Without an overflow button nothing is hidden and the menu stays empty. Each
// record is a child of its action, which lets slotMenu check that it belongs to the sender.
void MPathFrame::fillMenu()
{
    m_menu->clear();
    const int hidden = m_overflowButton ? m_components.size() - m_shownCount : 0;
    for (int i = 0; i < hidden; ++i) {
        QAction *action = m_menu->addAction(QIcon(m_folderIcon), m_components.at(i));
        auto *data = new MPathButtonData(m_components.at(i), i, action);
        action->setData(QVariant::fromValue(static_cast<void *>(data)));
        connect(action, &QAction::triggered, this, &MPathFrame::slotMenu);
    }
}

void MPathFrame::slotShowMenu()
{
    fillMenu();
    if (m_overflowButton)
        m_menu->exec(m_overflowButton->mapToGlobal(m_overflowButton->rect().bottomLeft()));
}

void MPathFrame::slotMenu()
{
    auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    // The data is only trusted when it is one of this action's own records.
    auto *data = static_cast<MPathButtonData *>(action->data().value<void *>());
    if (data && data->parent() == action)
        activateCrumb(data);
}

void MPathFrame::slotClickedButton()
{
    for (const auto &crumb : m_crumbs) {
        if (crumb.first == sender()) {
            activateCrumb(crumb.second);
            return;
        }
    }
}

// Rebuilds the path up to the clicked component. For "/home/ann/docs" and index 1, the join gives
// "home/ann" and the leading separator is put back, giving "/home/ann". The first component gets a
// trailing separator that normalizePath removes again, so "C:" is compared without one.
void MPathFrame::activateCrumb(MPathButtonData *data)
{
    if (!data)
        return;
    QString prefix;
    const int count = m_components.size();
    if (data->index == 0) {
        if (count > 0)
            prefix = m_components.first() + separator();
    } else if (data->index < count) {
        prefix = m_components.mid(0, data->index + 1).join(separator());
    }
    // A path that begins at the separator (a Unix folder) keeps it, or no
    // prefix could ever equal a node's path.
    if (!prefix.isEmpty() && m_path.startsWith(separator()))
        prefix.prepend(separator());
    normalizePath(prefix);
    if (!m_source)
        return;
    // The search goes upwards from the node given to setPath, so siblings and descendants are not
    // considered. The comparison is exact, including case, and both sides must be normalized
    // first. When nothing matches, no signal is sent.
    for (FileNodeFT *node = m_node; node; node = node->parent) {
        QString full;
        m_source->nodePath(&full, node);
        normalizePath(full);
        if (full == prefix) {
            emit pathChange(node);
            return;
        }
    }
}

// The separator alone becomes an empty string.
void MPathFrame::normalizePath(QString &path)
{
    path.replace('\\', separator()).replace('/', separator());
    if (path.endsWith(separator()))
        path.chop(1);
}
