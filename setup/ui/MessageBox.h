// setup's question and notice box, drawn with the kit like the other setup
// windows: a title, an optional icon (1 failure, 2 question), a wrapped
// message and up to two buttons (OK on the right, the second choice left of
// it). Show returns 1 when OK was used, 0 for the other button or the close
// button; closedResult says the close button ended it.
#pragma once

#include "MuiControls.h"

namespace setup {

class CMessageBox : public mui::MUIWin {
public:
    CMessageBox();
    void OnAction(const mui::MUIAction &action) override;
    int Show(const QString &title, const QString &message, const QString &cancelText, const QString &okText,
             int iconKind);
    // Lays the box out for the texts without running its loop (Show does both).
    void Prepare(const QString &title, const QString &message, const QString &cancelText, const QString &okText,
                 int iconKind);

    mui::MUIButton *closeButton = nullptr;
    mui::MUIButton *okButton = nullptr;
    mui::MUIButton *cancelButton = nullptr;
    mui::MUIText *title = nullptr;
    mui::MUIImage *icon = nullptr;
    mui::MUIMultilineText *message = nullptr;
    int okResult = 0;
    int closedResult = 0;
};

} // namespace setup
