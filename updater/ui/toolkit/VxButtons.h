// Buttons, choice controls and frame images: image buttons that toggle within
// a group, skin buttons, lines, check and radio boxes, frame images with alpha
// or rotation, file images with alpha, small two-skin buttons, grey images,
// icons registered by the program, and the slider.
#pragma once

#include "VxControls.h"

namespace vx {

// Slider notices (WM_NOTIFY to the container window).
constexpr UINT kNotifySliderMoving = 11, kNotifySliderReleased = 12;
struct VxNmSlider {
    VxNmHdr hdr;
    std::int32_t id = 0;
    std::int32_t oldPos = 0;
    std::int32_t newPos = 0;
    std::int32_t result = 0; // non-zero from the owner vetoes a move
};

class CVxImageBtnWnd : public CVxImageWnd {
public:
    VX_DECLARE_CLASS("imgbtn")
    BOOL NeedRedrawOnStateChange() override { return 1; }
    BOOL ProcessMessage(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result) override;

private:
    void Paint(HDC dc);
};

class CVxSkinBtnWnd : public CVxWindow {
public:
    VX_DECLARE_CLASS("skinbtn")
    HRESULT SetAttribute(const char *name, const char *value, BOOL loading) override;
    BOOL NeedRedrawOnStateChange() override { return 1; }
    BOOL ProcessMessage(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result) override;

private:
    std::string SkinName() const;
    std::string m_skin;
};

class CVxLine : public CVxWindow {
public:
    VX_DECLARE_CLASS("hr")
    HRESULT SetAttribute(const char *name, const char *value, BOOL loading) override;
    BOOL ProcessMessage(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result) override;

protected:
    int m_penStyle = 0;
    int m_size = 1;
};

// The shared part of the check and radio boxes: a box skin at the left edge
// and the text after it.
class CVxChoiceBox : public CVxWindow {
public:
    ~CVxChoiceBox() override;
    BOOL Load(const TiXmlElement *element) override;
    HRESULT SetAttribute(const char *name, const char *value, BOOL loading) override;
    BOOL NeedRedrawOnStateChange() override { return 1; }
    BOOL ProcessMessage(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result) override;
    bool Checked() const { return (m_state & kStateChecked) != 0; }
    int CheckAttribute() const { return m_check; }
    int UniqueId() const { return m_uniqueId; }

protected:
    CVxChoiceBox(const char *skin, const char *skinCheck, int boxSize, int spacing, bool radio, bool yaheiShift);
    virtual RECT BoxRect() const;
    void OnButtonUp(POINT pt);

    int m_check = 0;
    std::string m_skinName, m_skinCheck;
    int m_boxSize, m_boxHeight = 0, m_spacing;
    int m_uniqueId = 0;
    std::string m_group;
    bool m_radio, m_yaheiShift, m_inGroup = false;
};

class CVxCheckBox : public CVxChoiceBox {
public:
    VX_DECLARE_CLASS("check")
    CVxCheckBox() : CVxChoiceBox("cmn_checkbox", "cmn_checkbox_check", 13, 4, false, false) {}
};

// A radio's label keeps 8 px from its circle: the label then starts where the
// layouts indent the rows that belong to a choice (box 12 + 8 = 20 px), and a
// round mark does not run into the first letter as it did with 2 px.
inline constexpr int kRadioTextSpacing = 8;

class CVxRadioBox : public CVxChoiceBox {
public:
    VX_DECLARE_CLASS("radio")
    CVxRadioBox() : CVxChoiceBox("cmn_radio", "cmn_radio_check", 12, kRadioTextSpacing, true, true) {}
};

class CVxSelfDefineRadioBox : public CVxChoiceBox {
public:
    VX_DECLARE_CLASS("customradio")
    CVxSelfDefineRadioBox() : CVxChoiceBox("cmn_radio", "cmn_radio_check", 12, kRadioTextSpacing, true, false) {}
};

// Frame images: "imgex" (alpha), "imgrotale" (rotation), "imggray" (grey),
// "imgbtnsized" (two skins by state); each takes its skin's frame size.
class CVxFrameImage : public CVxWindow {
public:
    HRESULT SetAttribute(const char *name, const char *value, BOOL loading) override;
    BOOL ProcessMessage(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result) override;

protected:
    virtual void Paint(HDC dc) = 0;
    virtual bool ScaledSize() const { return true; }
    CVxSkinBase *Skin() const;
    std::string m_skin;
    int m_sub = 0;
    int m_alpha = 255;
};

class CVxImageEx : public CVxFrameImage {
public:
    VX_DECLARE_CLASS("imgex")

protected:
    void Paint(HDC dc) override;
};

class CVxImageRotale : public CVxFrameImage {
public:
    VX_DECLARE_CLASS("imgrotale")
    HRESULT SetAttribute(const char *name, const char *value, BOOL loading) override;

protected:
    void Paint(HDC dc) override;
    bool ScaledSize() const override { return false; }

private:
    int m_angle = 0;
};

class CVxImgGray : public CVxFrameImage {
public:
    VX_DECLARE_CLASS("imggray")
    HRESULT SetAttribute(const char *name, const char *value, BOOL loading) override;

protected:
    void Paint(HDC dc) override;
    bool ScaledSize() const override { return false; }

private:
    int m_gray = 0;
};

class CVxImgbtnsized : public CVxFrameImage {
public:
    VX_DECLARE_CLASS("imgbtnsized")
    HRESULT SetAttribute(const char *name, const char *value, BOOL loading) override;
    BOOL NeedRedrawOnStateChange() override { return 1; }

protected:
    void Paint(HDC dc) override;
    bool ScaledSize() const override { return false; }

private:
    std::string m_skinMid;
    int m_left = 0;
};

class CVxStorageImageEx : public CVxStorageImage {
public:
    VX_DECLARE_CLASS("storageimageex")
    HRESULT SetAttribute(const char *name, const char *value, BOOL loading) override;
    BOOL ProcessMessage(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result) override;

private:
    int m_alpha = 255;
};

// "handle" names an id of the image table; "autodel" 1 lets the control free
// the table's own image when it lets go of it.
class CVxHIcon : public CVxWindow {
public:
    VX_DECLARE_CLASS("hicon")
    ~CVxHIcon() override;
    HRESULT SetAttribute(const char *name, const char *value, BOOL loading) override;
    BOOL ProcessMessage(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result) override;

private:
    int m_autoDel = 0;
    int m_imageId = 0;
};

class VxSlider : public CVxWindow {
public:
    VX_DECLARE_CLASS("slider")
    HRESULT SetAttribute(const char *name, const char *value, BOOL loading) override;
    std::uint32_t ModifyState(std::uint32_t add, std::uint32_t remove) override;
    BOOL ProcessMessage(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result) override;

    int Position() const { return m_pos; }
    const RECT &Thumb() const { return m_thumb; }
    // The percentage of a thumb whose left edge is at x.
    int PercentAt(int thumbLeft) const;

private:
    int ThumbWidth() const;
    void PlaceThumb();
    // Moves the thumb to left x; false when the owner vetoed it.
    bool MoveThumbTo(int left);
    LRESULT Notify(UINT code, int oldPos, int newPos);
    void Paint(HDC dc);

    int m_pos = 0;
    std::string m_skinBg, m_skin;
    int m_bgLeft = 0, m_bgRight = 0, m_bgTop = 0, m_bgBottom = 0;
    RECT m_thumb;
    bool m_dragging = false, m_overThumb = false;
    int m_grab = 0;
};

} // namespace vx
