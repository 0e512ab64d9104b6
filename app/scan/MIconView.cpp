/*
 * Builds a fixed-size cell and keeps its tile, name, check box and border in step with the node
 * bound by setFileNode. User input goes the other way: a press changes the box, the box's signal
 * reaches onCheckBoxStateChanged, and a difference from the node's state is reported to the
 * listeners. Binding blocks the box's signals, so showing a node is not mistaken for a click.
 */
#include "MIconView.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "FileSystemMgr.h"
#include "MIODevice.h"
#include "MPreviewTile.h"

const char *const MIconView::kUncheckedStyle =
    "QFrame#BodyFrame{border: 1px solid #DCDCDC;border-radius: 4px;padding:1px;background-color: rgb(255, 255, "
    "255);}";
// The wider border replaces the padding of the unchecked style: 1 + 1 pixels there, 2 here. The
// content therefore keeps its place when the style changes.
const char *const MIconView::kCheckedStyle =
    "QFrame#BodyFrame{border: 2px solid #20B7F8;border-radius: 4px;background-color: rgb(255, 255, 255);}";

MIconView::MIconView(QWidget *parent) : QWidget(parent)
{
    FmRegisterNodeMetaTypes();
    setObjectName(QStringLiteral("MIconView"));
    setWindowTitle(QStringLiteral("IconView"));
    setFixedSize(160, 160);
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    m_body = new QFrame(this);
    m_body->setObjectName(QStringLiteral("BodyFrame"));
    outer->addWidget(m_body);
    auto *body = new QVBoxLayout(m_body);
    body->setSpacing(0);
    body->setContentsMargins(0, 0, 0, 0);
    m_tile = MPreviewTile::create(m_body);
    m_tile->setObjectName(QStringLiteral("PreviewFrame"));
    // The sizes add up to the cell: 156 + 2 * 2 border pixels make 160 across, and 118 + 38 for
    // the name row + 4 make 160 down.
    m_tile->setMinimumSize(156, 118);
    body->addWidget(m_tile);
    m_nameFrame = new QFrame(m_body);
    m_nameFrame->setObjectName(QStringLiteral("NameFrame"));
    m_nameFrame->setFixedHeight(38);
    body->addWidget(m_nameFrame);
    auto *row = new QHBoxLayout(m_nameFrame);
    row->setSpacing(10);
    row->setContentsMargins(10, 0, 10, 0);
    m_checkBox = new QCheckBox(m_nameFrame);
    m_checkBox->setObjectName(QStringLiteral("checkBox"));
    m_checkBox->setFixedSize(18, 18);
    m_checkBox->setTristate(true);
    // The cell toggles the box itself (mousePressEvent), so the box must not
    // take the click as well.
    m_checkBox->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_name = new QLabel(m_nameFrame);
    m_name->setObjectName(QStringLiteral("Name"));
    m_name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    row->addWidget(m_checkBox);
    row->addWidget(m_name, 1);

    m_tile->setHoverButtonsEnabled(true);
    connect(m_checkBox, &QCheckBox::stateChanged, this, &MIconView::onCheckBoxStateChanged);
    connect(m_tile, &MPreviewTile::notifyNenu, this, &MIconView::onNotifyNenu);
    // The tile's own button is reported as a double click, so listeners need one handler for
    // opening a node.
    connect(m_tile, &MPreviewTile::onClickPreviewOrOpen, this, [this] { emit onDoubleClicked(m_node); });
}

void MIconView::setFileNode(FileSystemMgr *manager, FileNodeFT *node)
{
    m_manager = manager;
    m_node = node;
    m_tile->setFileNode(manager, node, false, 0);
    m_tile->setStateMarkEnabled(true);
    QString tip;
    // Folders get an empty tip, which also removes the tip of a file bound earlier.
    if (node && !node->isFolder)
        tip = IsNameOnlyFile(node->fileId) ? NameOnlyFileNote() : FileDataMarkOf(GetFileFlags(node->fileId)).note;
    if (toolTip() != tip)
        setToolTip(tip);
    const QString name = manager && node ? manager->nodeName(node) : QString();
    if (m_name->text() != name)
        m_name->setText(name);
    const int state = node ? node->checkState : Qt::Unchecked;
    if (m_checkBox->checkState() != state) {
        // Without the block, rebinding the cell would run onCheckBoxStateChanged as if the user
        // had toggled the box.
        const bool was = m_checkBox->blockSignals(true);
        m_checkBox->setCheckState(Qt::CheckState(state));
        m_checkBox->blockSignals(was);
    }
    // A partly checked folder gets the checked border too. The sheet is set again just when the
    // style changes, since each setStyleSheet call makes Qt restyle the cell and its children.
    const int wanted = state != Qt::Unchecked ? 1 : 2;
    if (wanted != m_borderStyle) {
        setStyleSheet(QString::fromLatin1(wanted == 1 ? kCheckedStyle : kUncheckedStyle));
        m_borderStyle = wanted;
    }
}

void MIconView::onCheckBoxStateChanged(int state)
{
    if (m_node && state != m_node->checkState)
        emit onCheckStateChanged(m_node, Qt::CheckState(state));
}

void MIconView::onNotifyNenu(FileNodeFT *ft) { emit notifyNenu(ft); }

void MIconView::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    // A partly checked box becomes unchecked, not checked: the box is tristate for display, but a
    // click never leads to the partial state.
    m_checkBox->setCheckState(m_checkBox->checkState() == Qt::Unchecked ? Qt::Checked : Qt::Unchecked);
}

void MIconView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The base handler takes the second click as a press: the box toggles back.
    QWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        emit onDoubleClicked(m_node);
}
