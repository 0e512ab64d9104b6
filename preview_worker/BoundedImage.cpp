/*
 * Reads a picture's size before decoding it, so the pixel limit is applied while no pixels are
 * allocated, and scales pictures to the preview box.
 */
#include "BoundedImage.h"

#include <QBuffer>
#include <QImageReader>

#include "MFun.h"

qint64 PreviewPixelBound()
{
    // A missing, non-numeric, zero or negative setting falls back to 100; "25" gives 25,000,000.
    bool ok = false;
    const qint64 mp = MFun::GetConfigValue(QStringLiteral("preview_max_megapixels")).toLongLong(&ok);
    return (ok && mp > 0 ? mp : 100) * 1000000LL;
}

QImage DecodeBoundedImage(const QByteArray &data, qint64 maxPixels, bool *overBound)
{
    if (overBound)
        *overBound = false;
    if (data.isEmpty())
        return {};
    QByteArray bytes = data;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    // A reader that cannot tell the size first is not trusted with the bytes.
    if (!size.isValid() || qint64(size.width()) * qint64(size.height()) > maxPixels) {
        // An unknown size leaves the flag false, so true means too large and nothing else.
        if (overBound)
            *overBound = size.isValid();
        return {};
    }
    return reader.read();
}

QImage FitPreviewBox(const QImage &picture)
{
    const int w = picture.width();
    const int h = picture.height();
    if (w < 1 || h < 1)
        return picture;
    // 1920 x 1080 becomes 654 x 368; 3000 x 1000 would be 1104 wide, so it becomes 900 x 300.
    qint64 tw = 368LL * w / h;
    qint64 th = 368;
    if (tw > 900) {
        tw = 900;
        th = 900LL * h / w;
    }
    return picture.scaled(int(tw), int(qMax<qint64>(th, 1)), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
}

