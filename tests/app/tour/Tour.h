// The screenshot tour: one program that opens each window or widget of Veskar
// with fixture data and writes <output folder>/<name>.png. A window joins the
// tour with one function in any .cpp file of this folder:
//
//     FM_TOUR_WINDOW(scan_window) { return new MScanDialog(...); }
//
// The tour shows the returned widget, lets it settle (timers, deferred
// layouts), grabs it, checks that the picture is not blank and deletes it.
#pragma once

#include <QWidget>

namespace tour {
using MakeWindow = QWidget *(*)();
// Called by FM_TOUR_WINDOW at start-up; returns a dummy for the static.
int registerWindow(const char *name, MakeWindow make);
// Steps run once after the application object exists and before the first
// window, for fixtures that must be in place before anything lists devices.
using Setup = void (*)();
int registerSetup(Setup setup);
} // namespace tour

#define FM_TOUR_SETUP(name)                                                                   \
    static void fmTourSetup_##name();                                                         \
    [[maybe_unused]] static const int fmTourSetupRegistered_##name =                          \
        tour::registerSetup(&fmTourSetup_##name);                                             \
    static void fmTourSetup_##name()

#define FM_TOUR_WINDOW(name)                                                                  \
    static QWidget *fmTourWindow_##name();                                                    \
    [[maybe_unused]] static const int fmTourRegistered_##name =                               \
        tour::registerWindow(#name, &fmTourWindow_##name);                                    \
    static QWidget *fmTourWindow_##name()
