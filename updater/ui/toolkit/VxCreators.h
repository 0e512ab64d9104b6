// The control creator chain of the updater's windows. A container asks its
// creator for every tag it does not know itself; each creator tries its own
// tags (exact, case-sensitive) and otherwise asks the next one.
// - CVxControlCreator: the extended controls (shapes, rich text, linear
//   layout, owner-event dialogs, ...); the containers it makes get it as
//   their own creator, so their children reach the same chain.
// - KCreateVxControl: the three progress widgets; it ends every chain.
#pragma once

#include "VxContainer.h"

#include <memory>

namespace vx {

class CVxControlCreator : public IVxControlCreator {
public:
    explicit CVxControlCreator(IVxControlCreator *next = nullptr) : m_next(next) {}
    std::unique_ptr<CVxWindow> CreateControl(const char *tag) override;
    void SetNext(IVxControlCreator *next) { m_next = next; }
    IVxControlCreator *Next() const { return m_next; }

    // The tags this creator answers itself, in the order it tries them.
    static const char *const *Tags(int *count);

private:
    IVxControlCreator *m_next = nullptr;
};

class KCreateVxControl : public IVxControlCreator {
public:
    std::unique_ptr<CVxWindow> CreateControl(const char *tag) override;
};

} // namespace vx
