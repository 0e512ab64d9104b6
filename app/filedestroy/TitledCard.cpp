/*
 * Nests three layouts, an outer one for the margin, a column inside the card and a row inside the
 * header, and returns pointers to the parts. Qt parents own the widgets and layouts, so the
 * pointers are valid only while the dialog lives and the caller never deletes them.
 */
#include "TitledCard.h"

#include "ShadowDialogBase.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TitledCard BuildTitledCard(ShadowDialogBase *dialog, const QString &title, const QMargins &columnMargins)
{
    TitledCard card;
    // Qt accepts one layout per widget, so call this once, on a dialog that has none.
    auto *outer = new QVBoxLayout(dialog);
    outer->setContentsMargins(37, 37, 37, 37);
    card.root = new QFrame(dialog);
    card.root->setObjectName(QStringLiteral("rootContainer"));
    outer->addWidget(card.root);
    card.column = new QVBoxLayout(card.root);
    card.column->setContentsMargins(columnMargins);
    card.column->setSpacing(0);
    card.header = new QWidget(card.root);
    card.header->setObjectName(QStringLiteral("header"));
    card.header->setFixedHeight(54);
    auto *headerRow = new QHBoxLayout(card.header);
    headerRow->setContentsMargins(0, 0, 0, 0);
    card.title = new QLabel(title, card.header);
    card.title->setObjectName(QStringLiteral("title"));
    card.close = new QPushButton(card.header);
    card.close->setObjectName(QStringLiteral("closeBtn"));
    card.close->setFixedSize(32, 32);
    headerRow->addWidget(card.title);
    headerRow->addStretch();
    headerRow->addWidget(card.close);
    card.column->addWidget(card.header);
    dialog->applyDropShadow(card.root);
    dialog->setDragWidget(card.header);
    return card;
}
