// The white card both shredding dialogs are built on: a 37-pixel shadow
// margin, the card "rootContainer" with its drop shadow, and a 54-pixel
// header "header" (the drag handle) holding the bold title "title" and the
// close button "closeBtn". Callers add their content to `column`.
#pragma once

#include <QMargins>
#include <QString>

class QFrame;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;
class ShadowDialogBase;

struct TitledCard {
    QFrame *root = nullptr;
    QWidget *header = nullptr;
    QLabel *title = nullptr;
    QPushButton *close = nullptr;
    QVBoxLayout *column = nullptr;
};

TitledCard BuildTitledCard(ShadowDialogBase *dialog, const QString &title, const QMargins &columnMargins);
