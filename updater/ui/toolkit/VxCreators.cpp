#include "VxCreators.h"

#include "VxControls.h"
#include "VxLayout.h"

namespace vx {

namespace {

// The tags of CVxControlCreator in the order they are tried. The controls
// themselves are made by the toolkit's creator (one table of tag to class);
// this list only says which of them the updater's chain answers and in what
// order.
const char *const kTags[] = {
    "listwnd",       // 1 (container)
    "listitem",      // 2 (container)
    "rundrect",      // 3
    "rundrectpath",  // 4
    "expendimg",     // 5
    "realwndex",     // 6
    "shadowtext",    // 7
    "richtextex",    // 8
    "imgex2",        // 9
    "hrex",          // 10
    "listscrollbar", // 11
    "dlgbtnEx2",     // 12
    "richtext2",     // 13
    "lineviewex",    // 14
    "drawableview",  // 15
    "ownereventdlg", // 16 (container)
    "syncstatusbtn", // 17 (container)
    "sliderviewex",  // 18 (container)
    "linearlayout",  // 19 (container)
    "lineargradient", // 20
};

bool OwnsChildCreator(const char *tag)
{
    return attr::Is(tag, "listwnd") || attr::Is(tag, "listitem") || attr::Is(tag, "ownereventdlg") || attr::Is(tag, "syncstatusbtn") || attr::Is(tag, "sliderviewex") || attr::Is(tag, "linearlayout");
}

} // namespace

const char *const *CVxControlCreator::Tags(int *count)
{
    if (count)
        *count = int(std::size(kTags));
    return kTags;
}

std::unique_ptr<CVxWindow> CVxControlCreator::CreateControl(const char *tag)
{
    for (const char *known : kTags) {
        if (!attr::Is(tag, known))
            continue;
        std::unique_ptr<CVxWindow> control = VxToolkitCreator::Instance().CreateControl(tag);
        if (!control)
            break;
        // Containers hand this chain on to their children.
        if (OwnsChildCreator(tag))
            if (auto *container = dynamic_cast<CVxDialog *>(control.get()))
                container->SetCreator(this);
        return control;
    }
    return m_next ? m_next->CreateControl(tag) : nullptr;
}

std::unique_ptr<CVxWindow> KCreateVxControl::CreateControl(const char *tag)
{
    if (attr::Is(tag, "vxprogress") || attr::Is(tag, "vxoptimizedlightprogress") || attr::Is(tag, "vxcolorprogress"))
        return VxToolkitCreator::Instance().CreateControl(tag);
    return nullptr;
}

} // namespace vx
