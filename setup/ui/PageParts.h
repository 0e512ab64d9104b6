// Parts every setup page builds the same way: the top-right close button, the
// big button, a text in the UI data's font, and whether an action's control may act.
#pragma once

#include "MuiControls.h"

namespace setup::parts {

// 32 x 32 at the content's top right, images 130 (four states), action "OnCloseWin".
mui::MUIButton *CloseButtonOf(mui::MUIWin *win);
// A text sized to itself in "Font_Family".
mui::MUIText *TextOf(mui::MUIWin *win, const QString &text, int size, uint32_t color, bool bold);
// The page's big button: 200 x 56 or wider, images 134, centred at y.
mui::MUIButton *MainButton(mui::MUIWin *win, const QString &text, uint32_t color, int y, const char *handler);
// False when the action's control is disabled or hidden.
bool Usable(const mui::MUIAction &action);

} // namespace setup::parts
