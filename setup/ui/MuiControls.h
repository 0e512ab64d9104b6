// The drawn controls of setup's windows. A window creates each with itself as
// owner, places it, writes its look into its fields and registers its click
// with AddAction; controls paint from their fields at every render.
// Press states: 0 normal, 1 hover, 2 pressed, 3 disabled (a window disables a
// control by writing 3 and enables it by writing 0).
#pragma once

#include "MuiKit.h"

#include <array>

namespace mui {

class MUIButton : public IMUIChild {
public:
    explicit MUIButton(MUIWin *owner);
    void Draw(gp::Graphics &g, const gp::Rect &client) override;
    bool OnMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;
    void SetText(const QString &text) override;
    // "PNG" resourceId as a vertical strip of count states.
    void SetImages(unsigned resourceId, int count);
    void SetImagesFromStrip(const gp::Bitmap &strip, int count);

    int state = 0;
    std::array<uint32_t, 4> backColors{0x64375A3Cu, 0x649B783Cu, 0x6437AAA0u, 0x649B323Cu};
    std::array<uint32_t, 4> textColors{0xFF000000u, 0xFF000000u, 0xFF000000u, 0xFF000000u};
    bool pressed = false;
    bool imagesFlag = false;
    std::array<std::unique_ptr<gp::Bitmap>, 4> images;
    int padLeft = 10, padTop = 0, padRight = 10, padBottom = 0;
    int minWidth = 0;

    void SetTextColor(uint32_t c) { textColors = {c, c, c, c}; }
};

// Press-state machine shared by buttons and links; returns handled.
bool PressStateMessage(IMUIChild *control, int *state, bool *pressed, UINT message, LPARAM lParam);

class MUIStateButton : public MUIButton {
public:
    using MUIButton::MUIButton;
    void Draw(gp::Graphics &g, const gp::Rect &client) override;
    bool selected = false;
    std::unique_ptr<gp::Bitmap> offImage, onImage;
};

class MUIText : public IMUIChild {
public:
    using IMUIChild::IMUIChild;
    void Draw(gp::Graphics &g, const gp::Rect &client) override;
    void SetText(const QString &text) override { SetText(text, true); }
    virtual void SetText(const QString &text, bool resize);
    virtual uint32_t GetTextColour() const { return textColor; }
    int alignment = 0, lineAlignment = 0;
};

class MUILink : public MUIText {
public:
    explicit MUILink(MUIWin *owner);
    bool OnMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;
    uint32_t GetTextColour() const override { return stateColors[size_t(state & 3)]; }
    std::array<uint32_t, 4> stateColors{0x00000000u, 0xFF000000u, 0xFF000000u, 0xFF000000u};
    int state = 0;
    bool pressed = false;
};

class MUIMultilineText : public IMUIChild {
public:
    using IMUIChild::IMUIChild;
    void Draw(gp::Graphics &g, const gp::Rect &client) override;
    // The wrapped text for the control's width; its height.
    int MakeTextImage();
    uint32_t backColor = 0xFFFFFFFFu;
    std::unique_ptr<gp::Bitmap> textImage;
    float scroll = 0;
};

class MUICheckBox : public IMUIChild {
public:
    using IMUIChild::IMUIChild;
    void Draw(gp::Graphics &g, const gp::Rect &client) override;
    bool OnMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;
    void SetText(const QString &text) override;
    void SetImages(const gp::Bitmap &strip);
    void SetDefaultImages();
    int state = 0;
    bool pressed = false;
    int boxWidth = 16, boxHeight = 16;
    bool imagesFlag = false;
    std::array<std::unique_ptr<gp::Bitmap>, 8> images;
    int checked = 0;
    int gap = 8;
};

class MUIEdit : public IMUIChild {
public:
    using IMUIChild::IMUIChild;
    void Draw(gp::Graphics &g, const gp::Rect &client) override;
    void SetImage(const gp::Bitmap &image);
    // The text as drawn in the box: "..." and its end when it is too wide.
    QString ShownText() const;
    std::array<std::unique_ptr<gp::Bitmap>, 4> images;
    bool imagesFlag = false;
};

class MUIImage : public IMUIChild {
public:
    using IMUIChild::IMUIChild;
    void Draw(gp::Graphics &g, const gp::Rect &client) override;
    void SetImage(unsigned resourceId);
    std::unique_ptr<gp::Bitmap> image;
    unsigned imageId = 0;
};

class MUIProgressbar : public IMUIChild {
public:
    using IMUIChild::IMUIChild;
    void Draw(gp::Graphics &g, const gp::Rect &client) override;
    float maximum = 100;
    float value = 0;
    uint32_t barColor = 0xFF00A971u;
    uint32_t trackColor = 0xFFFFFFFFu;
};

} // namespace mui
