/*
 * Walks the window trees of the X screens for a window whose title and _NET_WM_PID both match.
 * FindWindowOfProcess opens its own connection to the display, resolves the atoms once and passes
 * them down through search. It closes the connection before it returns, so only the plain window
 * id, or 0, leaves.
 */
#include "PlayerWindowFinder.h"

#include <QByteArray>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace playerhost {

namespace {

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    // The 1 asks for an existing atom only: a name no client has used yet gives XCB_ATOM_NONE,
    // which property() turns into an empty value.
    xcb_intern_atom_reply_t *r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, uint16_t(strlen(name)), name), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(r);
    return a;
}

QByteArray property(xcb_connection_t *c, xcb_window_t w, xcb_atom_t prop, xcb_atom_t type)
{
    if (prop == XCB_ATOM_NONE)
        return {};
    // The length counts 32-bit units, so at most 4096 bytes are read. A property of another type
    // comes back with no value bytes and ends up empty.
    xcb_get_property_reply_t *r = xcb_get_property_reply(c, xcb_get_property(c, 0, w, prop, type, 0, 1024), nullptr);
    QByteArray out;
    if (r && r->type != XCB_ATOM_NONE)
        out = QByteArray(static_cast<const char *>(xcb_get_property_value(r)), xcb_get_property_value_length(r));
    free(r);
    return out;
}

struct Atoms {
    xcb_atom_t pid, netName, utf8;
};

// Qt's top-levels sit directly under the root without a window manager, and
// under the manager's frame with one: two levels are searched.
quint32 search(xcb_connection_t *c, xcb_window_t parent, const Atoms &a, const QByteArray &title, qint64 pid,
               int depth)
{
    xcb_query_tree_reply_t *tree = xcb_query_tree_reply(c, xcb_query_tree(c, parent), nullptr);
    if (!tree)
        return 0;
    const xcb_window_t *children = xcb_query_tree_children(tree);
    const int count = xcb_query_tree_children_length(tree);
    quint32 found = 0;
    for (int i = 0; i < count && !found; ++i) {
        const xcb_window_t w = children[i];
        QByteArray name = property(c, w, a.netName, a.utf8);
        if (name.isEmpty())
            name = property(c, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING);
        if (name == title) {
            const QByteArray p = property(c, w, a.pid, XCB_ATOM_CARDINAL);
            quint32 owner = 0;
            // A missing pid leaves owner at 0, which no pid above 0 equals.
            if (p.size() == 4)
                memcpy(&owner, p.constData(), 4);
            if (pid > 0 && qint64(owner) == pid)
                found = w;
        }
        if (!found && depth > 0)
            found = search(c, w, a, title, pid, depth - 1);
    }
    free(tree);
    return found;
}

} // namespace

quint32 FindWindowOfProcess(const QString &title, qint64 pid)
{
    if (pid <= 0 || qEnvironmentVariableIsEmpty("DISPLAY"))
        return 0;
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (!c || xcb_connection_has_error(c)) {
        // A connection in error still has to be released with xcb_disconnect.
        if (c)
            xcb_disconnect(c);
        return 0;
    }
    const Atoms a{atom(c, "_NET_WM_PID"), atom(c, "_NET_WM_NAME"), atom(c, "UTF8_STRING")};
    quint32 found = 0;
    for (xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c)); it.rem && !found;
         xcb_screen_next(&it))
        found = search(c, it.data->root, a, title.toUtf8(), pid, 1);
    xcb_disconnect(c);
    return found;
}

} // namespace playerhost
