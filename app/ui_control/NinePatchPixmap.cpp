/*
 * Holds a picture with one corner size and paints it as a grid of up to nine pieces. load() and
 * setPixmap() store picture and corners together once their checks pass, and draw() cuts source
 * and target with the same corner sizes.
 */
#include "NinePatchPixmap.h"

#include <QPainter>
#include <QRect>

bool NinePatchPixmap::load(const QString &file, int cornerWidth, int cornerHeight)
{
    QPixmap image;
    // Loading goes into a local pixmap, so a file that cannot be read leaves the earlier picture
    // in place.
    if (!image.load(file))
        return false;
    if (cornerWidth < 0 || cornerHeight < 0 || image.width() < cornerWidth || image.height() < cornerHeight) {
        m_image = QPixmap();
        return false;
    }
    m_image = image;
    m_cornerWidth = cornerWidth;
    m_cornerHeight = cornerHeight;
    return true;
}

bool NinePatchPixmap::setPixmap(const QPixmap &pixmap, int cornerWidth, int cornerHeight)
{
    if (pixmap.isNull() || cornerWidth < 0 || cornerHeight < 0 || pixmap.width() < cornerWidth ||
        pixmap.height() < cornerHeight)
        return false;
    m_image = pixmap;
    m_cornerWidth = cornerWidth;
    m_cornerHeight = cornerHeight;
    return true;
}

bool NinePatchPixmap::draw(QPainter *painter, const QRect &target) const
{
    if (!painter || m_image.isNull() || target.width() < 1 || target.height() < 1)
        return false;
    const int W = m_image.width(), H = m_image.height();
    const int cw = m_cornerWidth, ch = m_cornerHeight;
    const int TW = target.width(), TH = target.height();
    // Targets are laid out from 0,0 and moved to the real position when painted. With corners of
    // 10, a target 100 wide gets a middle column of 80.
    const struct {
        QRect source;
        QRect target;
    } pieces[] = {
        {{0, 0, cw, ch}, {0, 0, cw, ch}},
        {{cw, 0, W - 2 * cw, ch}, {cw, 0, TW - 2 * cw, ch}},
        {{W - cw, 0, cw, ch}, {TW - cw, 0, cw, ch}},
        {{0, ch, cw, H - 2 * ch}, {0, ch, cw, TH - 2 * ch}},
        {{cw, ch, W - 2 * cw, H - 2 * ch}, {cw, ch, TW - 2 * cw, TH - 2 * ch}},
        {{W - cw, ch, cw, H - 2 * ch}, {TW - cw, ch, cw, TH - 2 * ch}},
        {{0, H - ch, cw, ch}, {0, TH - ch, cw, ch}},
        {{cw, H - ch, W - 2 * cw, ch}, {cw, TH - ch, TW - 2 * cw, ch}},
        {{W - cw, H - ch, cw, ch}, {TW - cw, TH - ch, cw, ch}},
    };
    for (const auto &piece : pieces) {
        // A picture 20 wide with corners of 10 has no middle column. Such pieces must be skipped,
        // as Qt takes an empty source size to mean the rest of the picture.
        if (piece.source.width() > 0 && piece.source.height() > 0 && piece.target.width() > 0 &&
            piece.target.height() > 0)
            painter->drawPixmap(piece.target.translated(target.topLeft()), m_image, piece.source);
    }
    return true;
}
