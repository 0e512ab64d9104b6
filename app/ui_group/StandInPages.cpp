/*
 * Shows one wrapped line of text on an otherwise empty page and reports the title belonging to its
 * tab id, which is empty for tabs other than TabBtn_CustomFormat.
 */
#include "StandInPages.h"

#include <QLabel>
#include <QVBoxLayout>

QString StandInPage::titleOf(TabButton tab)
{
    switch (tab) {
    case TabBtn_CustomFormat: return tr("Find files of your own types");
    default: return QString();
    }
}

StandInPage::StandInPage(TabButton tab, QWidget *parent) : TabPageBase(parent)
{
    setTabID(tab);
    setObjectName(QStringLiteral("page_%1").arg(int(tab)));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(50, 0, 50, 30);
    m_note = new QLabel(this);
    m_note->setObjectName("pageNote");
    m_note->setWordWrap(true);
    layout->addWidget(m_note);
    layout->addStretch(1);
    // Must follow setTabID and the creation of m_note: it writes the label and emits the title
    // looked up by tab id.
    retranslate();
}

QString StandInPage::noteText() const { return m_note->text(); }

void StandInPage::retranslate()
{
    m_note->setText(tr("This tool comes with a later version of the program."));
    emit updateContentTitle(tabID(), contentTitle());
}
