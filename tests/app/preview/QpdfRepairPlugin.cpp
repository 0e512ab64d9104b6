// A PDF repair plug-in for the tests, on the qpdf library: a PDF is damaged
// when qpdf cannot read it without its recovery (a lost cross-reference table
// or trailer), and the repair is qpdf's recovery written out as a new file.
// qpdf 11: the std::shared_ptr interfaces only.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

#include <cstdlib>
#include <cstring>
#include <exception>

namespace {

bool readsClean(const char *data, long long size)
{
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        pdf.setAttemptRecovery(false);
        pdf.processMemoryFile("found.pdf", data, size_t(size));
        pdf.getAllPages();
        return !pdf.anyWarnings();
    } catch (const std::exception &) {
        return false;
    }
}

} // namespace

extern "C" __attribute__((visibility("default"))) bool fm_pdf_needs_repair(const char *data, long long size)
{
    return size > 0 && !readsClean(data, size);
}

extern "C" __attribute__((visibility("default"))) bool fm_pdf_repair(const char *data, long long size, char **out,
                                                                      long long *outSize)
{
    *out = nullptr;
    *outSize = 0;
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        pdf.processMemoryFile("found.pdf", data, size_t(size));
        if (pdf.getAllPages().empty())
            return false;
        QPDFWriter writer(pdf);
        writer.setOutputMemory();
        writer.write();
        std::shared_ptr<Buffer> buffer = writer.getBufferSharedPointer();
        if (!buffer || buffer->getSize() == 0)
            return false;
        *out = static_cast<char *>(std::malloc(buffer->getSize()));
        if (!*out)
            return false;
        std::memcpy(*out, buffer->getBuffer(), buffer->getSize());
        *outSize = (long long)buffer->getSize();
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

extern "C" __attribute__((visibility("default"))) void fm_pdf_free(char *p) { std::free(p); }
