/*
 * Paints setup's controls and turns mouse messages into clicks. Buttons and links pass their
 * messages to PressStateMessage, which moves them between press states and fires the action on
 * release; check boxes use it too but handle their own click. Draw then picks the image or colour
 * for the current state. Positions are relative to the window's content area, and WindowRect turns
 * them into window pixels for painting. Fonts and paddings have to be set before a SetText that
 * also sizes the control, because the size is measured at that moment.
 */
#include "MuiControls.h"

#include <cmath>

namespace mui {

using namespace fmwin;

namespace {
gp::RectF toF(const gp::Rect &r) { return {qreal(r.X), qreal(r.Y), qreal(r.Width), qreal(r.Height)}; }

// Makes a deep copy, so each image slot owns its pixels and can be stretched or replaced alone.
std::unique_ptr<gp::Bitmap> copyOf(const gp::Bitmap &b)
{
    return std::make_unique<gp::Bitmap>(b.image().copy());
}

// Index 2 of a strip with 30-pixel states takes rows 60 to 89.
std::unique_ptr<gp::Bitmap> slice(const gp::Bitmap &strip, int index, int sliceHeight)
{
    return std::make_unique<gp::Bitmap>(strip.image().copy(0, index * sliceHeight, int(strip.GetWidth()), sliceHeight));
}
} // namespace

// True means the message was used, which also keeps MUIWin::HandleMessage from starting a window
// drag. A disabled control (3) uses nothing, and its state stays 3 until the window writes
// another.
bool PressStateMessage(IMUIChild *control, int *state, bool *pressed, UINT message, LPARAM lParam)
{
    if (*state == 3)
        return false;
    const bool inside = control->HitTest(lParam);
    switch (message) {
    case WM_MOUSEMOVE:
        if (inside) {
            // Moving within the control keeps the pressed look; moving out of it drops back to
            // normal.
            if (*state != 2)
                *state = 1;
            *pressed = false;
            return true;
        }
        *pressed = false;
        *state = 0;
        return false;
    case WM_LBUTTONDOWN:
        if (!inside)
            return false;
        *state = 2;
        *pressed = true;
        return true;
    case WM_LBUTTONUP:
        if (!inside)
            return false;
        *pressed = false;
        *state = 1;
        // Stays last: a handler may delete this control, so state and pressed must be written
        // before it runs and not touched afterwards.
        control->FireAction();
        return true;
    default:
        return false;
    }
}

// --- MUIButton ---

MUIButton::MUIButton(MUIWin *owner) : IMUIChild(owner) { fontStyle = gp::FontStyleBold; }

bool MUIButton::OnMessage(HWND, UINT message, WPARAM, LPARAM lParam)
{
    return PressStateMessage(this, &state, &pressed, message, lParam);
}

void MUIButton::SetText(const QString &t)
{
    text = t;
    const TextSize s = MeasureText();
    // Only the width follows the text: 60 pixels of text with 10 of padding on each side gives 80,
    // which a minWidth of 100 raises to 100.
    SetRect(x, y, std::max(minWidth, padLeft + s.width + padRight), height);
}

void MUIButton::SetImages(unsigned resourceId, int count)
{
    const auto strip = LoadPngResource(resourceId);
    if (strip)
        SetImagesFromStrip(*strip, count);
}

// Cuts the strip into count equal states and fills the slots left over with copies of the normal
// image. A strip 96 pixels high with count 3 gives 32-pixel slices, and the disabled slot looks
// like the normal one.
void MUIButton::SetImagesFromStrip(const gp::Bitmap &strip, int count)
{
    if (count <= 0)
        return;
    const int h = int(strip.GetHeight()) / count;
    for (int i = 0; i < 4; ++i) {
        if (i < count)
            images[size_t(i)] = slice(strip, i, h);
        else
            images[size_t(i)] = images[0] ? copyOf(*images[0]) : nullptr;
    }
    imagesFlag = true;
}

void MUIButton::Draw(gp::Graphics &g, const gp::Rect &)
{
    const gp::Rect r = WindowRect();
    const size_t s = size_t(state & 3);
    if (imagesFlag) {
        // Stretching happens at the first draw after a size change and replaces the stored images,
        // so later draws find the right size and skip it. images[0] stands for all four, which are
        // always stretched together; the 15-pixel borders keep their size.
        if (images[0] && (int(images[0]->GetWidth()) != width || int(images[0]->GetHeight()) != height)) {
            for (size_t i = 0; i < 4; ++i) {
                if (images[i])
                    images[i] = StretchNineSlice(std::move(images[i]), width, height, 15, 15, 15, 15);
                else
                    images[i] = copyOf(*images[0]);
            }
        }
        if (images[s])
            g.DrawImage(images[s].get(), toF(r));
    } else {
        g.FillRectangle(gp::SolidBrush(gp::Color(backColors[s])), toF(r));
    }
    if (!text.isEmpty()) {
        const TextSize t = MeasureText();
        const gp::Font font = MakeFont(fontName, fontSize, fontStyle);
        // Centres by the measured size: 60 pixels of text in a 100-pixel button starts 20 pixels
        // in.
        g.DrawString(text, font, gp::RectF{(r.Width - t.width) * 0.5 + r.X, (r.Height - t.height) * 0.5 + r.Y, 0, 0},
                     nullptr, gp::SolidBrush(gp::Color(textColors[s])));
    }
}

// Only selected decides the picture; hover and pressed have no look of their own here, and a
// missing image draws nothing.
void MUIStateButton::Draw(gp::Graphics &g, const gp::Rect &)
{
    const gp::Bitmap *img = selected ? onImage.get() : offImage.get();
    if (img)
        g.DrawImage(img, toF(WindowRect()));
}

// --- MUIText, MUILink ---

void MUIText::SetText(const QString &t, bool resize)
{
    text = t;
    // Without resize the box keeps its size, which leaves alignment room to act in a box wider
    // than the text.
    if (resize) {
        const TextSize s = MeasureText();
        SetSize(s.width, s.height);
    }
}

void MUIText::Draw(gp::Graphics &g, const gp::Rect &)
{
    if (text.isEmpty())
        return;
    const gp::Font font = MakeFont(fontName, fontSize, fontStyle);
    gp::StringFormat format;
    if (alignment)
        format.SetAlignment(gp::StringAlignment(alignment));
    if (lineAlignment)
        format.SetLineAlignment(gp::StringAlignment(lineAlignment));
    const gp::Rect r = WindowRect();
    // One pixel of slack, so a text measured to its width is not broken again.
    g.DrawString(text, font, gp::RectF{qreal(r.X), qreal(r.Y), qreal(r.Width + 1), qreal(r.Height + 1)}, &format,
                 gp::SolidBrush(gp::Color(GetTextColour())));
}

MUILink::MUILink(MUIWin *owner) : MUIText(owner) { fontStyle = gp::FontStyleUnderline; }

bool MUILink::OnMessage(HWND, UINT message, WPARAM, LPARAM lParam)
{
    return PressStateMessage(this, &state, &pressed, message, lParam);
}

// --- MUIMultilineText ---

int MUIMultilineText::MakeTextImage()
{
    // Works in two passes: it measures the text at the control's width with no height limit, then
    // draws it into a bitmap of that height. Both passes need the same font and format, or the
    // lines would break differently and be cut off. An empty text or a width of 0 leaves textImage
    // null, which Draw checks for.
    const gp::Rect r = WindowRect();
    textImage.reset();
    if (text.isEmpty() || r.Width <= 0)
        return 0;
    const gp::Font font = MakeFont(fontName, fontSize, 0);
    gp::StringFormat format;
    format.SetFormatFlags(gp::StringFormatFlagsLineLimit);
    format.SetTrimming(gp::StringTrimmingWord);
    gp::Bitmap one(1, 1);
    gp::RectF bounds;
    {
        gp::Graphics m(&one);
        m.MeasureString(text, font, gp::RectF{0, 0, qreal(r.Width), 0}, &format, &bounds);
    }
    const int h = std::max(1, int(std::ceil(bounds.Height)));
    textImage = std::make_unique<gp::Bitmap>(r.Width, h, gp::PixelFormat32bppARGB);
    gp::Graphics ig(textImage.get());
    ig.Clear(gp::Color(backColor));
    ig.DrawString(text, font, gp::RectF{0, 0, qreal(r.Width), qreal(h)}, &format,
                  gp::SolidBrush(gp::Color(textColor)));
    return h;
}

void MUIMultilineText::Draw(gp::Graphics &g, const gp::Rect &)
{
    const gp::Rect r = WindowRect();
    // Rebuilt at every draw, so a changed text, width or colour shows without any notice to the
    // control.
    MakeTextImage();
    g.FillRectangle(gp::SolidBrush(gp::Color(backColor)), toF(r));
    if (!textImage)
        return;
    const int ih = int(textImage->GetHeight());
    const int sh = std::min(ih, r.Height);
    // scroll is a fraction of the hidden part: 300 pixels of text in a 100-pixel box at 0.5 starts
    // at row 100. Text that fits starts at 0.
    const qreal sy = std::max(0.0, (ih - r.Height) * double(scroll));
    g.DrawImage(textImage.get(), gp::RectF{qreal(r.X), qreal(r.Y), qreal(textImage->GetWidth()), qreal(sh)}, 0, sy,
                textImage->GetWidth(), sh);
}

// --- MUICheckBox ---

bool MUICheckBox::OnMessage(HWND, UINT message, WPARAM, LPARAM lParam)
{
    if (state == 3)
        return false;
    const bool inside = HitTest(lParam);
    // The box handles its own release so that checked has already changed when the action's
    // handler reads it.
    if (message == WM_LBUTTONUP && inside) {
        pressed = false;
        state = 1;
        checked = checked == 0 ? 1 : 0;
        FireAction();
        return true;
    }
    // A release that gets this far was outside the box; as WM_NULL it cannot count as a click in
    // the shared code.
    PressStateMessage(this, &state, &pressed, message == WM_LBUTTONUP ? WM_NULL : message, lParam);
    return inside;
}

void MUICheckBox::SetText(const QString &t)
{
    text = t;
    const TextSize s = MeasureText();
    SetSize(gap + boxWidth + s.width, std::max(s.height, boxHeight));
}

void MUICheckBox::SetImages(const gp::Bitmap &strip)
{
    imagesFlag = true;
    // The strip holds eight states: four unchecked, then the same four checked. A checked box
    // under the pointer (state 1) uses image 5.
    const int h = int(strip.GetHeight()) / 8;
    for (int i = 0; i < 8; ++i)
        images[size_t(i)] = slice(strip, i, h);
}

void MUICheckBox::SetDefaultImages()
{
    if (const auto strip = LoadPngResource(163))
        SetImages(*strip);
}

void MUICheckBox::Draw(gp::Graphics &g, const gp::Rect &)
{
    const gp::Rect r = WindowRect();
    if (images[0]) {
        const size_t i = checked ? size_t(state % 4 + 4) : size_t(state & 3);
        if (images[i])
            g.DrawImage(images[i].get(), gp::RectF{qreal(r.X), qreal((r.Height - boxHeight) / 2 + r.Y),
                                                   qreal(boxWidth), qreal(boxHeight)});
    }
    if (!text.isEmpty()) {
        gp::StringFormat format;
        g.DrawString(text, MakeFont(fontName, fontSize, 0),
                     gp::RectF{qreal(r.X + boxWidth + gap), qreal(r.Y), qreal(r.Width - boxWidth - gap + 1),
                               qreal(r.Height)},
                     &format, gp::SolidBrush(gp::Color(textColor)));
    }
}

// --- MUIEdit ---

void MUIEdit::SetImage(const gp::Bitmap &image)
{
    for (auto &i : images)
        i = copyOf(image);
    imagesFlag = true;
}

// Cuts characters from the front, so the end of a path stays readable. The first try drops four
// characters for three dots: "/usr/local/app" becomes ".../local/app". If even the last character
// with its dots is too wide, only the dots remain.
QString MUIEdit::ShownText() const
{
    const gp::Rect r = WindowRect();
    QString working = text;
    int n = 4;
    while (MeasureTextSize(working, fontName, fontSize, false, false, false).width > r.Width && n < text.size()) {
        working = QStringLiteral("...") + text.mid(n);
        ++n;
    }
    if (MeasureTextSize(working, fontName, fontSize, false, false, false).width > r.Width)
        working = QStringLiteral("...");
    return working;
}

void MUIEdit::Draw(gp::Graphics &g, const gp::Rect &)
{
    const gp::Rect r = WindowRect();
    if (imagesFlag && images[0])
        g.DrawImage(images[0].get(), toF(r));
    if (text.isEmpty())
        return;
    const QString shown = ShownText();
    const TextSize s = MeasureTextSize(shown, fontName, fontSize, false, false, false);
    g.DrawString(shown, MakeFont(fontName, fontSize, 0),
                 gp::RectF{qreal(r.X + 10), (r.Height - s.height) * 0.5 + r.Y, 0, 0}, nullptr,
                 gp::SolidBrush(gp::Color(textColor)));
}

// --- MUIImage ---

void MUIImage::SetImage(unsigned resourceId)
{
    // A resource that cannot be loaded leaves image null, and Draw then paints a grey-framed box
    // in its place.
    image = LoadPngResource(resourceId);
    imageId = resourceId;
}

void MUIImage::Draw(gp::Graphics &g, const gp::Rect &)
{
    const gp::Rect r = WindowRect();
    if (image)
        g.DrawImage(image.get(), toF(r));
    else
        DrawRoundRect(g, r.X, r.Y, r.Width, r.Height, 5, 0xFFB4B4B4u, 1, 0xFFFFFFFFu);
}

// --- MUIProgressbar ---

void MUIProgressbar::Draw(gp::Graphics &g, const gp::Rect &)
{
    const gp::Rect r = WindowRect();
    // Half the width is more than a flat bar can take; DrawRoundRect lowers it to half the height,
    // which makes the ends round.
    DrawRoundRect(g, r.X, r.Y, r.Width, r.Height, r.Width / 2, trackColor, 1, trackColor);
    const double f = maximum != 0 ? double(value) / double(maximum) : 0.0;
    const double e = r.Width * f;
    if (std::isnan(e) || e <= 0)
        return;
    // The filled part is the track's rounded shape cut at x + e.
    const qreal rho = std::min(r.Height / 2, r.Width / 2);
    gp::GraphicsPath shape;
    const qreal d = 2 * rho;
    shape.AddArc({qreal(r.X), qreal(r.Y), d, d}, 180, 90);
    shape.AddArc({r.X + r.Width - d, qreal(r.Y), d, d}, 270, 90);
    shape.AddArc({r.X + r.Width - d, r.Y + r.Height - d, d, d}, 0, 90);
    shape.AddArc({qreal(r.X), r.Y + r.Height - d, d, d}, 90, 90);
    shape.CloseFigure();
    // A value of 25 out of 100 on a 400-pixel track cuts at 100 pixels. The cut stops at the
    // track's width, so a value above maximum shows as a full bar.
    g.SetClip(gp::RectF{qreal(r.X), qreal(r.Y), std::min(e, double(r.Width)), qreal(r.Height)});
    g.FillPath(gp::SolidBrush(gp::Color(barColor)), shape);
    // The same Graphics paints the controls that follow, which would otherwise be clipped too.
    g.ResetClip();
}

} // namespace mui
