/*
 * Builds a small modal box: the constructor creates every control once with empty texts, then Show
 * has Prepare fill and place them and runs the window's own loop until the box closes. Clicks come
 * back through OnAction, which notes the outcome in okResult or closedResult before closing.
 * Prepare measures against the window made by Create and may make that window taller.
 */
#include "MessageBox.h"

#include "UiData.h"

#include <algorithm>

namespace setup {

using namespace mui;

CMessageBox::CMessageBox()
{
    name = QStringLiteral("CMessageBox");
    const UiData &ui = Ui();
    const QString font = ui.Str("Font_Family");
    Create(ui.Str("App_Name"));
    MUIWin::SetSize(432, 242);
    SetBackground(151, 16, 16, 16, 16);

    title = new MUIText(this);
    title->SetFontSize(ui.Int("Font_Size_16"));
    title->SetFontName(font);
    title->textColor = ui.Color("Soft_Name_Font_Color");
    title->fontStyle = gp::FontStyleBold;
    title->SetText(QString());
    title->x = 20;
    title->y = 15;

    closeButton = new MUIButton(this);
    // The two 16-pixel margins leave a content width of 432 - 32 = 400, so x is 400 - 32 - 11 =
    // 357.
    closeButton->SetRect(GetContentRect().Width - 32 - 11, 12, 32, 32);
    closeButton->SetImages(130, 4);
    AddAction(closeButton, this, "OnCloseWin");

    message = new MUIMultilineText(this);
    message->FillContent(20, 60, 20);
    message->SetFontSize(ui.Int("Font_Size_14"));
    message->SetFontName(font);
    message->textColor = ui.Color("App_Running_Font_Color");

    // side is 1 for right of the centre and -1 for left. minWidth must be set before SetText,
    // which works out the width that CenterBottom and OffsetX then use. Prepare replaces these
    // positions later.
    auto button = [&](uint32_t color, unsigned images, int count, const char *handler, int side) {
        auto *b = new MUIButton(this);
        b->SetRect(0, 0, 60, 32);
        b->minWidth = 100;
        b->SetFontSize(ui.Int("Font_Size_16"));
        b->SetFontName(font);
        b->SetTextColor(color);
        b->SetText(QString());
        b->CenterBottom();
        b->OffsetX(side * (b->width / 2 + 10));
        b->SetImages(images, count);
        AddAction(b, this, handler);
        return b;
    };
    okButton = button(ui.Color("Termination_Font_Color"), 134, 3, "OnOk", 1);
    cancelButton = button(ui.Color("Cancel_Font_Color"), 147, 4, "OnCancel", -1);

    icon = new MUIImage(this);
    icon->visible = false;
}

// The handler names must match the strings given to AddAction in the constructor.
void CMessageBox::OnAction(const MUIAction &action)
{
    if (action.handler == "OnCloseWin") {
        closedResult = 1;
        Close();
    } else if (action.handler == "OnMinWin") {
        // The box has no minimise button on this desktop; it stays as it is.
    } else if (action.handler == "OnOk") {
        okResult = 1;
        Close();
    } else if (action.handler == "OnCancel") {
        Close();
    }
}

void CMessageBox::Prepare(const QString &titleText, const QString &messageText, const QString &cancelText,
                          const QString &okText, int iconKind)
{
    const bool withIcon = iconKind == 1 || iconKind == 2;
    icon->visible = withIcon;
    if (withIcon) {
        icon->SetSize(32, 32);
        icon->SetImage(iconKind == 1 ? 161 : 165);
    }
    message->SetText(messageText);
    title->SetText(titleText);
    cancelButton->SetText(cancelText);
    okButton->SetText(okText);
    cancelButton->visible = !cancelText.isEmpty();
    okButton->visible = !okText.isEmpty();

    if (withIcon) {
        icon->SetRect(41, 80, 32, 32);
        message->FillContent(90, 74, 40);
    } else {
        message->FillContent(20, 70, 20);
    }
    // The wrapped height depends on the width FillContent has just set, so the placing has to come
    // first.
    int h = message->MakeTextImage();
    // A message longer than its place (a long translation) makes the box
    // taller, up to 480 pixels, so the whole text shows without scrolling.
    if (h > message->height) {
        const gp::Rect client = GetClientRect();
        // Without an icon a 242-pixel box gives the message 210 - 70 - 45 = 95 pixels; a text of
        // 200 grows the box by min(105, 238) = 105.
        const int grow = std::min(h - message->height, 480 - client.Height);
        if (grow > 0) {
            MUIWin::SetSize(client.Width, client.Height + grow);
            if (withIcon)
                message->FillContent(90, 74, 40);
            else
                message->FillContent(20, 70, 20);
            h = message->MakeTextImage();
        }
    }
    if (withIcon) // beside the icon, never over the title
        message->y = std::max((icon->height - h) / 2 + icon->y, title->y + title->height + 8);
    const gp::Rect c = GetContentRect();
    closeButton->x = c.Width - closeButton->width - 11;
    closeButton->y = 12;
    okButton->x = c.Width - okButton->width - 20;
    okButton->y = c.Height - okButton->height - 20;
    // The extra 30 is OK's 20-pixel distance from the edge plus a 10-pixel gap between the
    // buttons.
    cancelButton->AlignBottomRight(okButton->width + 30, 20);
}

int CMessageBox::Show(const QString &titleText, const QString &messageText, const QString &cancelText,
                      const QString &okText, int iconKind)
{
    if (!hwnd)
        return 0;
    Prepare(titleText, messageText, cancelText, okText, iconKind);
    ShowAndWait();
    // okResult starts at 0 and only OnOk sets it, so every other way out reads as 0.
    return okResult;
}

} // namespace setup
