#include "MMessageDlg.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
MMessageDlg::TestAnswer s_testAnswer = MMessageDlg::TestAnswer::None;
} // namespace

void MMessageDlg::setTestAnswer(TestAnswer answer) { s_testAnswer = answer; }

MMessageDlg::MMessageDlg(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_title(new QLabel(this)),
      m_message(new QLabel(this)), m_cancel(new QPushButton(tr("Cancel"), this)),
      m_ok(new QPushButton(tr("Ok"), this))
{
    m_cancel->setObjectName("Cancel");
    m_ok->setObjectName("Ok");
    m_message->setWordWrap(true);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_ok);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_title);
    layout->addWidget(m_message, 1);
    layout->addLayout(buttons);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ok, &QPushButton::clicked, this, [this]() {
        m_okClicked = true;
        accept();
    });
}

void MMessageDlg::setTitle(const QString &text) { m_title->setText(text); }

void MMessageDlg::setMessage(const QString &message, const QString &cancelText, const QString &okText)
{
    m_message->setText(message);
    if (!cancelText.isEmpty())
        m_cancel->setText(cancelText);
    if (!okText.isEmpty())
        m_ok->setText(okText);
}

void MMessageDlg::setMessageAlignment(Qt::Alignment alignment) { m_message->setAlignment(alignment); }

void MMessageDlg::hideCancelButton() { m_cancel->hide(); }

void MMessageDlg::slotMoveToCentre()
{
    QWidget *p = parentWidget();
    if (!p)
        return;
    const QPoint centre = p->mapToGlobal(p->rect().center());
    move(centre - rect().center());
}

bool MMessageDlg::ask()
{
    QTimer::singleShot(10, this, &MMessageDlg::slotMoveToCentre);
    qDebug().noquote() << "Message box: " + m_title->text();
    if (s_testAnswer != TestAnswer::None) {
        QPushButton *button = s_testAnswer == TestAnswer::Ok ? m_ok : m_cancel;
        QTimer::singleShot(200, button, &QPushButton::click);
    }
    m_okClicked = false;
    exec();
    return m_okClicked;
}
