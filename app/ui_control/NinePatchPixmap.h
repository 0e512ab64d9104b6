// A picture with a corner size, drawn into any rectangle as nine pieces:
// corners at their own size, edges stretched along one axis, the centre in
// both, so a shadow or a frame fits any size without distorted corners.
// (MWin has its own painter with four border sizes and tiling.)
#pragma once

#include <QPixmap>
#include <QString>

class QPainter;
class QRect;

class NinePatchPixmap {
public:
    // False when the file does not load or is smaller than the corners; the
    // image is null afterwards in the second case.
    bool load(const QString &file, int cornerWidth, int cornerHeight);
    // False, changing nothing, for a null pixmap or one smaller than the corners.
    bool setPixmap(const QPixmap &pixmap, int cornerWidth, int cornerHeight);
    // False, painting nothing, for a null painter or image or an empty target.
    bool draw(QPainter *painter, const QRect &target) const;

    const QPixmap &pixmap() const { return m_image; }
    int cornerWidth() const { return m_cornerWidth; }
    int cornerHeight() const { return m_cornerHeight; }

private:
    QPixmap m_image;
    int m_cornerWidth = 0;
    int m_cornerHeight = 0;
};
