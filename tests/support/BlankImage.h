// Whether a screenshot came out blank: null, or one colour everywhere
// inside a 16-pixel margin (sampled every third pixel). Header only.
#pragma once

#include <QImage>

namespace fmtest {

inline bool BlankImage(const QImage &image)
{
    if (image.isNull())
        return true;
    const QRgb first = image.pixel(image.width() / 2, image.height() / 2);
    for (int y = 16; y < image.height() - 16; y += 3)
        for (int x = 16; x < image.width() - 16; x += 3)
            if (image.pixel(x, y) != first)
                return false;
    return true;
}

} // namespace fmtest
