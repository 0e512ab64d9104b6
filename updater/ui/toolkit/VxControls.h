// The plain display controls: static text and links, skin images (clipped,
// tiled, scrolled), images the program registered under an id, image files,
// and the two progress bars. None reacts to the mouse itself: the view reports
// clicks for any control with an id.
#pragma once

#include "VxWindow.h"

#include <cstring>

#include <initializer_list>
#include <map>
#include <memory>
#include <vector>

namespace vx {

class CVxSkinBase;

// Attribute helpers the controls share.
namespace attr {
inline bool Is(const char *a, const char *b) { return a && b && std::strcmp(a, b) == 0; }
inline const char *Text(const char *v) { return v ? v : ""; }
struct Int {
    const char *name;
    int *field;
};
// Stores the decimal value in the field named; false when no name matches.
bool SetInt(std::initializer_list<Int> table, const char *name, const char *value);
// The skin of a name; null for an empty or unknown name.
CVxSkinBase *Skin(const std::string &name);
} // namespace attr

// Images the program hands to "memimage" and "hicon" controls. A layout names
// an id, never an address: an unknown id draws nothing. An image is either
// owned by the table (Adopt) or borrowed from the program (Lend), which keeps
// it alive while a control shows it; Release frees only an owned one.
class VxImageTable {
public:
    static VxImageTable &Instance();
    void Adopt(int id, std::unique_ptr<plus::Bitmap> image);
    void Lend(int id, const plus::Bitmap *image);
    const plus::Bitmap *Find(int id) const;
    bool Owns(int id) const;
    // Drops an owned image (true); a borrowed image stays registered (false).
    bool Release(int id);
    void Clear() { m_entries.clear(); }

private:
    struct Entry {
        std::unique_ptr<plus::Bitmap> owned;
        const plus::Bitmap *image = nullptr;
    };
    std::map<int, Entry> m_entries;
};

class CVxStatic : public CVxWindow {
public:
    VX_DECLARE_CLASS("text")
};

class CVxLink : public CVxWindow {
public:
    VX_DECLARE_CLASS("link")
};

class CVxImageWnd : public CVxWindow {
public:
    VX_DECLARE_CLASS("img")
    ~CVxImageWnd() override;
    BOOL Load(const TiXmlElement *element) override;
    HRESULT SetAttribute(const char *name, const char *value, BOOL loading) override;
    BOOL ProcessMessage(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result) override;

    const std::string &Group() const { return m_group; }

protected:
    void PaintImage(HDC dc);
    LRESULT CalcImageSize(WPARAM wParam, SIZE *size);

    std::string m_skin, m_ico, m_group, m_mask;
    int m_icoTop = -1;
    WString m_caption;
    int m_captionTop = -1;
    int m_sub = -1;
    int m_clipType = 0;
    std::vector<int> m_clipParam;
    int m_alpha = -1;
    int m_usePosSize = 0;
    bool m_inGroup = false;
};

class CVxImageBg : public CVxWindow {
public:
    VX_DECLARE_CLASS("imgbg")
    HRESULT SetAttribute(const char *name, const char *value, BOOL loading) override;
    BOOL ProcessMessage(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result) override;

private:
    std::string m_skin;
    int m_fill = 0, m_cx = 0, m_cy = 0;
};

class CVxImageScroll : public CVxWindow {
public:
    VX_DECLARE_CLASS("scrollimg")
    HRESULT SetAttribute(const char *name, const char *value, BOOL loading) override;
    BOOL ProcessMessage(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result) override;

private:
    std::string m_skin;
    int m_hscroll = 0, m_vscroll = 0, m_cx = 0, m_cy = 0, m_hpos = 0, m_vpos = 0;
};

// "mempointer" names an id of the image table.
class CVxMemoryImage : public CVxWindow {
public:
    VX_DECLARE_CLASS("memimage")
    HRESULT SetAttribute(const char *name, const char *value, BOOL loading) override;
    BOOL ProcessMessage(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result) override;
    // The rectangle an image of w x h takes in the control with "adaptwindow".
    RECT FittedRect(int w, int h);

private:
    int m_imageId = 0;
    int m_adaptWindow = 0;
};

class CVxStorageImage : public CVxWindow {
public:
    VX_DECLARE_CLASS("storageimage")
    HRESULT SetAttribute(const char *name, const char *value, BOOL loading) override;
    BOOL ProcessMessage(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result) override;

protected:
    // Draws the file (whole, or frame "sub" of "subwidth") with optional attributes.
    void PaintFile(HDC dc, const plus::ImageAttributes *attributes);
    WString m_path;
    int m_subWidth = 0, m_sub = 0;
};

class CVxProgress : public CVxWindow {
public:
    VX_DECLARE_CLASS("progress")
    HRESULT SetAttribute(const char *name, const char *value, BOOL loading) override;
    BOOL ProcessMessage(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result) override;

    int Min() const { return m_min; }
    int Max() const { return m_max; }
    int Value() const { return m_value; }
    // The percentage text the bar shows.
    virtual WString PercentText(int percent) const;

protected:
    void PaintBar(HDC dc);
    // The filled band with a "posskin" frame of height ph, and the default fill.
    virtual RECT SkinBand(int ph) const;
    virtual RECT DefaultFill() const;

    std::string m_bgSkin, m_posSkin;
    int m_skinPosX = 2;
    int m_min = 0, m_max = 0, m_value = 0;
    int m_showPercent = 0, m_progressBar = 0;
    RECT m_block;
    int m_blockStart = 0;
    bool m_restart = true;
};

class CVxProgressEx : public CVxProgress {
public:
    VX_DECLARE_CLASS("progressex")
    HRESULT SetAttribute(const char *name, const char *value, BOOL loading) override;
    WString PercentText(int percent) const override;

protected:
    RECT SkinBand(int ph) const override;
    RECT DefaultFill() const override;

private:
    WString m_extendText;
    int m_posImgLeft = 2;
};

// Comma-separated decimal numbers, empty pieces skipped, at most max of them.
std::vector<int> ParseIntList(const char *text, std::size_t max);

} // namespace vx
