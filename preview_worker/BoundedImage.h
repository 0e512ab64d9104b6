// Decoding a picture from a found file's bytes without trusting its header:
// the dimensions are read first and a picture whose decoded size passes the
// bound is left undecoded (a failed decode), so a small crafted file cannot
// make the decoder allocate gigabytes. Only the preview worker decodes found
// pictures; Veskar never links this.
#pragma once

#include <QByteArray>
#include <QImage>

// The bound in pixels: setting "preview_max_megapixels" (default 100) x 1,000,000.
qint64 PreviewPixelBound();
// The picture, or a null image when it cannot be decoded or is over maxPixels
// (*overBound then true). The format is guessed from the bytes; EXIF turns apply.
QImage DecodeBoundedImage(const QByteArray &data, qint64 maxPixels, bool *overBound = nullptr);
// The picture scaled into 900 x 368 keeping its aspect ratio: height 368, or
// width 900 when that is wider; small pictures are enlarged.
QImage FitPreviewBox(const QImage &picture);
