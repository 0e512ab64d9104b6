// A window's picture as a person sees it on the desktop: its drop shadow
// (the layered shadow window beside it) first, the window on top, over a
// plain desktop colour. Windows without a shown shadow get a plain margin.
#pragma once

#include "WinUi.h"

#include <QImage>
#include <QPainter>

namespace fmtest {

inline QImage WindowWithShadow(fmwin::HWND window, fmwin::HWND shadow, QRgb desk = 0xFF5A6B7Cu, int margin = 20)
{
    const QImage front = fmwin::headless::surface(window);
    if (front.isNull())
        return QImage();
    fmwin::RECT wr{}, sr{};
    fmwin::GetWindowRect(window, &wr);
    const bool withShadow = shadow && fmwin::IsWindowVisible(shadow) && fmwin::GetWindowRect(shadow, &sr)
        && sr.width() > 0 && sr.height() > 0;
    const int left = withShadow ? std::min(sr.left, wr.left) - margin : wr.left - margin;
    const int top = withShadow ? std::min(sr.top, wr.top) - margin : wr.top - margin;
    const int right = withShadow ? std::max(sr.right, wr.right) + margin : wr.right + margin;
    const int bottom = withShadow ? std::max(sr.bottom, wr.bottom) + margin : wr.bottom + margin;
    QImage out(right - left, bottom - top, QImage::Format_ARGB32_Premultiplied);
    out.fill(desk);
    QPainter p(&out);
    if (withShadow)
        p.drawImage(sr.left - left, sr.top - top, fmwin::headless::surface(shadow));
    p.drawImage(wr.left - left, wr.top - top, front);
    p.end();
    return out;
}

} // namespace fmtest
