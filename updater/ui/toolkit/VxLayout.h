// The linear layout: a container that stacks its children in one row or one
// column by their layout parameters (sizes, margins, place holding, floating),
// optionally from the far edge and optionally growing with its children; and
// the drawable view, whose painting and natural size come from an attached
// drawable object.
#pragma once

#include "VxContainer.h"

#include <atomic>

namespace vx {

namespace VxWin {

class VxLinearLayout : public CVxDialog {
public:
    VX_DECLARE_CLASS("linearlayout")
    HRESULT SetAttribute(const char *name, const char *value, BOOL loading) override;
    BOOL RedrawRegion(HDC dc, HRGN region) override;
    void RepositionChildren() override;
    void RepositionChild(CVxWindow *child) override;
    void OnChildChanged(CVxWindow *child, const char *name) override;

    // How many row or column passes ran (each lays out every child once).
    int PassCount() const { return m_passes; }

private:
    void Pass();

    int m_clip = 1;
    int m_orientation = 0;
    int m_reverse = 0;
    int m_space = 0;
    int m_wrapContent = 0;
    int m_passes = 0;
};

} // namespace VxWin

// A drawable object shared by reference count.
class VxDrawable {
public:
    virtual ~VxDrawable() = default;
    void AddRef() { ++m_refs; }
    void Release()
    {
        if (--m_refs == 0)
            delete this;
    }
    virtual void Draw(HDC dc, CVxWindow *view) = 0;
    virtual SIZE GetSize() = 0;
    virtual int GetStateCount() { return 1; }

private:
    std::atomic<int> m_refs{1};
};

class VxDrawableView : public CVxWindow {
public:
    VX_DECLARE_CLASS("drawableview")
    ~VxDrawableView() override;
    // Takes one reference of the drawable (the view keeps its own).
    void SetDrawable(VxDrawable *drawable);
    BOOL NeedRedrawOnStateChange() override;
    BOOL ProcessMessage(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result) override;

private:
    VxDrawable *m_drawable = nullptr;
};

// The creator of the toolkit's own extended tags ("linearlayout",
// "drawableview", ...); a program's creator chain can end with it.
class VxToolkitCreator : public IVxControlCreator {
public:
    static VxToolkitCreator &Instance();
    std::unique_ptr<CVxWindow> CreateControl(const char *tag) override;
};

} // namespace vx
