// The darkening overlay of the frameless windows: requesters are counted and
// the overlay goes when the last one withdraws.
#pragma once

class QWidget;

class MWinFrameBase {
public:
    static void setDarkened(QWidget *window, const void *requester, bool on);
    static bool isDarkened(QWidget *window);
};
