// A decoder plug-in for the tests only: the operation table the worker calls,
// on libraw (camera raw) and libjxl (JPEG XL), so that the plug-in road runs
// on real files. The product ships no plug-in.
#include "GlimmetLoader.h"

#include <jxl/decode.h>
#include <libraw/libraw.h>

#include <memory>
#include <vector>

namespace {
// Decodes camera raw and JPEG XL data from memory into a QImage for the worker, which obtains the
// one shared instance through GetLoader. Both decoders return false on failure and give the caller
// an image that owns its pixels, independent of the library's buffers. PDF repair is declined.
class TestLoader : public GlimmetLoader {
public:
    bool decodeRaw(const QString &, const uchar *data, quint32 size, QImage *out) override
    {
        auto raw = std::make_unique<LibRaw>();
        if (raw->open_buffer(const_cast<uchar *>(data), size) != LIBRAW_SUCCESS || raw->unpack() != LIBRAW_SUCCESS)
            return false;
        // Has to be set before processing: the RGB888 image below takes one byte per channel.
        raw->imgdata.params.output_bps = 8;
        if (raw->dcraw_process() != LIBRAW_SUCCESS)
            return false;
        int err = 0;
        libraw_processed_image_t *img = raw->dcraw_make_mem_image(&err);
        if (!img || img->type != LIBRAW_IMAGE_BITMAP || img->colors != 3 || img->bits != 8) {
            LibRaw::dcraw_clear_mem(img);
            return false;
        }
        // This QImage only borrows LibRaw's memory, hence the deep copy before it is freed. The
        // row length is given because LibRaw's rows are unpadded: 101 pixels take 303 bytes, where
        // QImage would assume 304.
        QImage rgb(img->data, img->width, img->height, img->width * 3, QImage::Format_RGB888);
        *out = rgb.copy();
        LibRaw::dcraw_clear_mem(img);
        return !out->isNull();
    }
    bool decodeJxl(const uchar *data, quint32 size, QImage *out) override
    {
        JxlDecoder *dec = JxlDecoderCreate(nullptr);
        if (!dec)
            return false;
        JxlDecoderSubscribeEvents(dec, JXL_DEC_BASIC_INFO | JXL_DEC_FULL_IMAGE);
        JxlDecoderSetInput(dec, data, size);
        // Says that no more data will follow, so a cut-off file ends in an error instead of a
        // request for more.
        JxlDecoderCloseInput(dec);
        JxlBasicInfo info{};
        const JxlPixelFormat format{4, JXL_TYPE_UINT8, JXL_NATIVE_ENDIAN, 0};
        QImage image;
        bool ok = false;
        for (;;) {
            const JxlDecoderStatus s = JxlDecoderProcessInput(dec);
            if (s == JXL_DEC_BASIC_INFO) {
                // Bounds the size before it is cast to int and allocated; 20000 itself still
                // passes.
                if (JxlDecoderGetBasicInfo(dec, &info) != JXL_DEC_SUCCESS || info.xsize > 20000 || info.ysize > 20000)
                    break;
                image = QImage(int(info.xsize), int(info.ysize), QImage::Format_RGBA8888);
            } else if (s == JXL_DEC_NEED_IMAGE_OUT_BUFFER) {
                size_t need = 0;
                // A failed allocation shows up here as a null image. The sizes must agree exactly,
                // since the decoder writes straight into it: 100 by 50 pixels need 20000 bytes on
                // both sides.
                if (image.isNull() || JxlDecoderImageOutBufferSize(dec, &format, &need) != JXL_DEC_SUCCESS ||
                    need != size_t(image.sizeInBytes()) ||
                    JxlDecoderSetImageOutBuffer(dec, &format, image.bits(), need) != JXL_DEC_SUCCESS)
                    break;
            } else if (s == JXL_DEC_FULL_IMAGE) {
                // The loop goes on until the decoder reports success, so an animation leaves its
                // last frame.
                ok = true;
            } else if (s == JXL_DEC_SUCCESS) {
                break;
            } else {
                // An error after a complete frame still rejects the file.
                ok = false;
                break;
            }
        }
        JxlDecoderDestroy(dec);
        if (ok)
            *out = image;
        return ok;
    }
    bool repairPdf(const QByteArray &, QByteArray *) override { return false; }
    bool pdfIsDamaged(const QByteArray &) override { return false; }
    QStringList supportedSuffixes() override { return {"cr2", "dng", "nef", "jxl"}; }
};
} // namespace

// C linkage keeps the name unmangled, so it can be looked up in the loaded library.
extern "C" __attribute__((visibility("default"))) GlimmetLoader *GetLoader()
{
    // Owned by the library; the caller must not delete it.
    static TestLoader loader;
    return &loader;
}
