/*
 * Lets the user pick a share of the device with a slider and keeps the result in public fields.
 * The caller sets the total first and reads accepted and chosenSize once the dialog is closed.
 * Slider moves update chosenSize and its label right away, so only accepted tells whether the
 * choice was confirmed.
 */
#include "MBackupSizeDlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "QtHelper.h"

MBackupSizeDlg::MBackupSizeDlg(QWidget *parent) : MWin(parent)
{
    setObjectName(QStringLiteral("MBackupSizeDlg"));
    setWindowTitle(QtHelper::ProductName());
    useDefaultBackground();
    disableResize();
    resizeContent(510, 200);

    auto *body = new QWidget(this);
    body->setObjectName(QStringLiteral("BackupSizeBody"));
    auto *outer = new QVBoxLayout(this);
    // The margins keep the shadow area around the body free.
    outer->setContentsMargins(shadowMargins());
    outer->addWidget(body);
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *title = new QWidget(body);
    title->setObjectName(QStringLiteral("TitleFrame"));
    title->setFixedHeight(40);
    auto *titleRow = new QHBoxLayout(title);
    titleRow->setContentsMargins(12, 0, 12, 0);
    auto *titleText = new QLabel(tr("Back up the disk"), title);
    titleText->setObjectName(QStringLiteral("label_2"));
    auto *close = new QPushButton(title);
    close->setObjectName(QStringLiteral("closeBtn"));
    close->setFixedSize(32, 32);
    close->setStyleSheet(QtHelper::CloseButtonStyle(QStringLiteral("#closeBtn")));
    titleRow->addWidget(titleText);
    titleRow->addStretch();
    titleRow->addWidget(close);
    column->addWidget(title);
    setTitleWidget(title);

    auto *content = new QWidget(body);
    auto *bodyLayout = new QVBoxLayout(content);
    bodyLayout->setObjectName(QStringLiteral("BodyLayout"));
    bodyLayout->setContentsMargins(20, 20, 20, 20);
    bodyLayout->setSpacing(10);
    auto *row = new QHBoxLayout;
    auto *ask = new QLabel(tr("Please select the file size for the backup:"), content);
    ask->setObjectName(QStringLiteral("label"));
    m_size = new QLabel(content);
    m_size->setObjectName(QStringLiteral("Size"));
    m_size->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    row->addWidget(ask);
    row->addWidget(m_size, 1);
    bodyLayout->addLayout(row);
    m_slider = new QSlider(Qt::Horizontal, content);
    m_slider->setObjectName(QStringLiteral("SizeSlider"));
    // Ten thousand steps make each one 0.01 percent of the device. setTotalSize and
    // on_SizeSlider_valueChanged use the same number and have to change with it.
    m_slider->setRange(0, 10000);
    bodyLayout->addWidget(m_slider);
    auto *buttons = new QHBoxLayout;
    auto *ok = new QPushButton(tr("Ok"), content);
    ok->setObjectName(QStringLiteral("Ok"));
    auto *cancel = new QPushButton(tr("Cancel"), content);
    cancel->setObjectName(QStringLiteral("Cancel"));
    for (QPushButton *b : {ok, cancel})
        b->setFixedSize(100, 32);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addSpacing(30);
    buttons->addWidget(cancel);
    buttons->addStretch();
    bodyLayout->addLayout(buttons);
    column->addWidget(content, 1);

    body->setStyleSheet(QStringLiteral(
        "#BackupSizeBody { background: white; } QLabel { color: black; }"
        "#label_2 { font-weight: bold; }"
        "#SizeSlider::groove:horizontal { height: 4px; background: #BABEC9; border-radius: 2px; }"
        "#SizeSlider::sub-page:horizontal { background: #20B7F8; border-radius: 2px; }"
        "#SizeSlider::handle:horizontal { width: 12px; height: 12px; margin: -4px 0; border-radius: 6px;"
        " background: #20B7F8; }"
        "#Ok { background: #23D6A0; color: white; border: none; border-radius: 4px; }"
        "#Cancel { background: white; color: #333333; border: 1px solid #DCDCDC; border-radius: 4px; }"));
    // Connects the on_Name_signal slots by object name, so it must come after all children exist.
    // Renaming Ok, Cancel, closeBtn or SizeSlider above would cut its slot off.
    QMetaObject::connectSlotsByName(this);
}

void MBackupSizeDlg::setTotalSize(qint64 total)
{
    // The total is stored before the slider moves, because moving it runs the slot that computes
    // from totalSize. A slider already at 10000 sends no signal, so the size and label are also
    // set directly.
    totalSize = total;
    m_slider->setValue(10000);
    chosenSize = total;
    showSize();
}

void MBackupSizeDlg::showSize() { m_size->setText(QtHelper::FormatSize(chosenSize, true)); }

void MBackupSizeDlg::on_Ok_clicked()
{
    // The other two ways of closing leave this at false.
    accepted = true;
    close();
}

void MBackupSizeDlg::on_Cancel_clicked() { close(); }
void MBackupSizeDlg::on_closeBtn_clicked() { close(); }

void MBackupSizeDlg::on_SizeSlider_valueChanged(int value)
{
    // With a total of 1000000000 bytes, slider value 2500 gives 0.25 of it, 250000000. The cast
    // drops any fraction of a byte.
    chosenSize = qint64(double(totalSize) * (value / 10000.0));
    showSize();
}
