/*
 * Binds a hex view to a found file's id in the constructor and lets the result decide what the
 * dialog shows.
 */
#include "MHexFileWindow.h"

#include <QLabel>
#include <QVBoxLayout>

#include "MHex.h"

MHexFileWindow::MHexFileWindow(MFileID id, const QString &name, QWidget *parent)
    : QDialog(parent), m_hex(new MHex(this)), m_caption(new QLabel(this))
{
    setObjectName("HexFileWindow");
    // Closing deletes the object, so it must be created with new, and a pointer to it is dead
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("HEX view - %1").arg(name));
    setStyleSheet(QStringLiteral("QDialog#HexFileWindow{background:#FFFFFF;}"
                                 "QLabel#HexCaption{color:#555555;font-size:13px;}"));
    m_caption->setObjectName("HexCaption");
    m_caption->setWordWrap(true);
    // The name comes from the disk and may look like markup, which must not be rendered.
    m_caption->setTextFormat(Qt::PlainText);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 16);
    layout->setSpacing(10);
    layout->addWidget(m_caption);
    layout->addWidget(m_hex, 1);
    m_hex->setLineSpacing(1.2f);
    m_hex->setFixedWidthMode(true);
    // When binding fails, the view is hidden and only the caption remains.
    m_bound = m_hex->SetFileID(id);
    m_caption->setText(m_bound ? tr("The bytes of \"%1\" as found on the disk. Nothing here is changed on the disk.")
                                     .arg(name)
                               : tr("The bytes of \"%1\" cannot be read: the file is no longer known.").arg(name));
    m_hex->setVisible(m_bound);
    resize(760, 620);
}
