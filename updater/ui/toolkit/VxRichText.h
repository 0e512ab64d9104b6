// Rich text: our own line breaking on the platform's text measurement (never
// a text engine's own wrapping). "richtext2" lays out runs of styled text,
// forced breaks and gaps described by child elements; "richtext" walks a small
// markup of bold, italic, sizes, colours, breaks, gaps and links. Both break
// lines between any two characters, and both report link clicks to the host.
#pragma once

#include "VxWindow.h"

#include <functional>
#include <memory>
#include <vector>

namespace vx {

struct FloatRect {
    float left = 0, top = 0, right = 0, bottom = 0;
    float width() const { return right - left; }
};

// The size of the first n characters of a text on one line.
using MeasureFn = std::function<void(const char16_t *text, int n, float *width, float *height)>;

// One line piece of a run.
struct RichFragment {
    FloatRect rect;
    WString text;
};

// Lays a run out from the cursor (x, y) inside bounds with lines of height
// lineHeight: pieces as long as fit on the current line, a piece ending
// exactly at the right edge or one character wider than the whole line ends
// the line. textMode places a piece shorter than the line (DT_BOTTOM,
// DT_VCENTER). Always makes progress, also in an area narrower than one
// character.
std::vector<RichFragment> BreakRun(const WString &text, float *x, float *y, const FloatRect &bounds, float lineHeight,
                                   UINT textMode, bool gdiplus, const MeasureFn &measure);
// The cursor after a horizontal gap of length that wraps over the lines it
// fills; in an area of width 0 nothing moves.
void AdvanceOffset(int length, float *x, float *y, const FloatRect &bounds, float lineHeight);

// Notice of a rich text object or link (WM_NOTIFY to the host window).
constexpr UINT kNotifyRichClick = 1, kNotifyRichHover = 3, kNotifyRichLeave = 4;
struct VxNmRichText {
    VxNmHdr hdr;
    std::int32_t objectId = 0;
};
// The command notice of a link of "richtext" (the view's command record).
struct VxNmCommand {
    VxNmHdr hdr;
    std::uint32_t cmdId = 0;
    const char *itemClass = nullptr;
};

class CVxRichText2Wnd : public CVxWindow {
public:
    VX_DECLARE_CLASS("richtext2")
    // Object kinds of the paragraph.
    enum class Kind { Text, Break, Offset };
    struct Object {
        Kind kind = Kind::Text;
        int id = 0, notifyMsg = 0;
        WString text;
        std::string styleName;
        int adjust = 0, length = 0;
        std::uint32_t state = 0;
        std::vector<RichFragment> fragments;
        int NotifyMsg() const { return id ? notifyMsg : 0; }
    };

    ~CVxRichText2Wnd() override = default;
    BOOL Load(const TiXmlElement *element) override;
    HRESULT SetAttribute(const char *name, const char *value, BOOL loading) override;
    void OnSetCursor() override;
    BOOL ProcessMessage(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result) override;

    const std::vector<std::unique_ptr<Object>> &Objects() const { return m_objects; }
    // Lays the paragraph out now (painting does it when needed).
    void Layout(HDC dc);
    void SetObjectText(Object *object, const WString &text);

private:
    const VxStyle *ObjectStyle(const Object &o) const;
    bool HasStateLooks(const Object &o) const;
    Object *HitObject(POINT pt);
    void Notify(const Object &o, UINT code);
    void ChangeState(Object *o, std::uint32_t add, std::uint32_t remove);
    void Paint(HDC dc);
    float LineHeight();

    std::vector<std::unique_ptr<Object>> m_objects;
    bool m_relayout = true;
    int m_checkViewOrg = 0, m_broadcast = 0;
    Object *m_pressed = nullptr, *m_hover = nullptr;
    const VxStyle *m_current = nullptr;
};

class CVxRichText : public CVxWindow {
public:
    VX_DECLARE_CLASS("richtext")
    BOOL Load(const TiXmlElement *element) override;
    HRESULT SetAttribute(const char *name, const char *value, BOOL loading) override;
    void OnSetCursor() override;
    BOOL ProcessMessage(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result) override;

    struct Link {
        RECT rect;
        int id = 0;
        WString text;
        COLORREF colour = CLR_INVALID, hoverColour = CLR_INVALID;
        std::uint16_t font = 0;
    };
    const std::vector<Link> &Links() const { return m_links; }
    // Where each text piece was drawn at the last paint (for tests and tools).
    struct Piece {
        POINT at;
        WString text;
    };
    const std::vector<Piece> &Pieces() const { return m_pieces; }

private:
    struct Walk;
    void WalkNodes(const TiXmlElement *parent, Walk &w, std::uint16_t font, int valign);
    void PlaceText(const WString &text, Walk &w, std::uint16_t font, int valign);

protected:
    // The pointer's work on the links, shared by both kinds of rich text.
    virtual void Paint(HDC dc);
    virtual int LinkAt(POINT pt) const;
    virtual void InvalidateLink(int i);
    virtual void ClickLink(int i);
    virtual void ForgetLayout(); // the control moved or changed size
    RECT TextArea() const; // the control less the style's margins
    static std::uint16_t FontFlag(const char *tag); // "b", "i", "u": the font flag, else 0


    std::unique_ptr<TiXmlElement> m_content;
    std::uint16_t m_defaultFont = 0;
    std::string m_linkClass;
    int m_forceCursor = 0, m_adjustPos = 0, m_autoYaHei = 1;
    std::vector<Link> m_links;
    std::vector<Piece> m_pieces;
    bool m_laidOut = false;
    int m_hover = -1, m_pressed = -1;
};

// "richtextex": the "richtext" markup drawn with GDI+ at fractional
// positions, with inline pictures: "img" names a picture file by "src"; one
// taller than the line spacing is scaled down to it, keeping its aspect.
// "s" and "g" are not known here (their children are walked as they are);
// links take their colours from the link style alone, and a link click goes
// to the container window itself as VXNM_COMMAND with the tag "richtextex".
class CVxRichTextEx : public CVxRichText {
public:
    VX_DECLARE_CLASS("richtextex")

    struct LinkEx {
        FloatRect rect;
        int id = 0;
        WString text;
    };
    const std::vector<LinkEx> &LinksEx() const { return m_linksEx; }
    // Where each picture was drawn at the last paint (for tests and tools).
    struct Picture {
        FloatRect rect;
        QString path;
    };
    const std::vector<Picture> &Pictures() const { return m_pictures; }

private:
    struct Walk;
    void WalkNodes(const TiXmlElement *parent, Walk &w, std::uint16_t font);
    void PlaceText(const WString &text, Walk &w, std::uint16_t font);
    void PlacePicture(const TiXmlElement *e, Walk &w);
    void Paint(HDC dc) override;
    int LinkAt(POINT pt) const override;
    void InvalidateLink(int i) override;
    void ClickLink(int i) override;
    void ForgetLayout() override;

    std::vector<LinkEx> m_linksEx;
    std::vector<Picture> m_pictures;
    bool m_laidOutEx = false;
};

} // namespace vx
