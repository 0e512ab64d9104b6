#include "MOfficeLoader.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QProcess>

#include <atomic>
#include <memory>
#include <minizip/unzip.h>
#include <poppler/qt5/poppler-qt5.h>

#include "DovrantRules.h"
#include "MOfficeAutomation.h"
#include "TextEncoding.h"
#include "system/TrustedFile.h"
#include "system/TestSettings.h"

namespace {

QMutex g_pathMutex;
QString g_helperPath;
std::atomic<int> g_helperStarts{0};
// One lock for every PDF rendering of the process, Office path and PDF path alike.
QMutex g_renderLock;

const QByteArray kCompoundSignature("\xD0\xCF\x11\xE0", 4);
const QByteArray kZipSignature("PK\x03\x04", 4);

bool endsWithAny(const QString &lower, std::initializer_list<const char *> endings)
{
    for (const char *e : endings)
        if (lower.endsWith(QLatin1String(e)))
            return true;
    return false;
}

bool renderDocument(Poppler::Document *document, QImage &picture, int page)
{
    if (!document || document->isLocked())
        return false;
    if (page < 0 || page >= document->numPages())
        return false;
    std::unique_ptr<Poppler::Page> p(document->page(page));
    if (!p)
        return false;
    document->setPaperColor(Qt::white);
    const QImage image = p->renderToImage(72.0, 72.0);
    if (image.isNull())
        return false;
    picture = image.convertToFormat(QImage::Format_ARGB32);
    return true;
}

} // namespace

MOfficeLoader *MOfficeLoader::instance()
{
    static MOfficeLoader loader;
    return &loader;
}

QString MOfficeLoader::helperPath()
{
    QMutexLocker lock(&g_pathMutex);
    if (g_helperPath.isEmpty())
        g_helperPath = QCoreApplication::applicationDirPath() + "/dovrant_kit/Dovrant";
    return g_helperPath;
}

void MOfficeLoader::setHelperPath(const QString &path)
{
    QMutexLocker lock(&g_pathMutex);
    g_helperPath = path;
}

int MOfficeLoader::helperStarts() { return g_helperStarts.load(); }

int ZipEntryCount(const QString &path)
{
    unzFile zip = unzOpen64(QFile::encodeName(path).constData());
    if (!zip)
        return -1;
    unz_global_info64 info{};
    const int rc = unzGetGlobalInfo64(zip, &info);
    unzClose(zip);
    return rc == UNZ_OK ? int(qMin<quint64>(info.number_entry, INT_MAX)) : -1;
}

bool MOfficeLoader::checkRealType(const QString &path, int &outcome)
{
    const QString lower = path.toLower();
    if (endsWithAny(lower, {".vsdx", ".vsd"}))
        return false;
    outcome = office::kNothing;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(512);
    file.close();
    const QByteArray four = head.left(4);
    if (endsWithAny(lower, {".docx", ".xlsx", ".pptx"})) {
        if (four == kZipSignature) {
            if (ZipEntryCount(path) > 0)
                outcome = office::kConverted;
        } else if (four == kCompoundSignature) {
            outcome = office::kEncrypted;
            return false;
        }
    } else if (endsWithAny(lower, {".doc", ".xls", ".ppt", ".wps", ".et", ".dps"})) {
        if (four == kCompoundSignature)
            outcome = office::kConverted;
    } else if (lower.endsWith(".pdf")) {
        outcome = office::kConverted;
    } else if (lower.endsWith(".dwg") && head.startsWith("AC")) {
        outcome = office::kConverted;
    }
    if (outcome == office::kNothing && DetectTextEncoding(head) != 0)
        outcome = office::kConverted;
    return outcome == office::kConverted;
}

QString MOfficeLoader::convertToImage(const QString &path, bool &produced, int &outcome)
{
    const QString lower = path.toLower();
    int kind = 0;
    if (endsWithAny(lower, {"doc", "docx", "wps"}))
        kind = 1;
    else if (endsWithAny(lower, {"xls", "xlsx", "et"}))
        kind = 2;
    else if (endsWithAny(lower, {"ppt", "pptx", "dps"}))
        kind = 3;
    produced = kind != 0;
    if (!produced)
        return {};
    const QString bitmap = runHelper(path, outcome);
    if (!bitmap.isEmpty() || !m_officeThread)
        return bitmap;
    return automationConvert(path, kind, outcome);
}

void MOfficeLoader::startOfficeThread()
{
    if (!m_officeThread)
        m_officeThread = new MOfficePreviewThread;
}

void MOfficeLoader::release()
{
    if (!m_officeThread)
        return;
    m_officeThread->quit();
    m_officeThread->wait(5000);
    delete m_officeThread;
    m_officeThread = nullptr;
}

QString MOfficeLoader::automationConvert(const QString &path, int kind, int &outcome)
{
    return m_officeThread ? RunOfficeTask(m_officeThread, path, kind, outcome) : QString();
}

QString MOfficeLoader::runHelper(const QString &path, int &outcome)
{
    const int dot = path.lastIndexOf('.');
    if (dot <= 0 || dot < path.lastIndexOf('/'))
        return {};
    const QString bitmap = path.left(dot) + ".bmp";
    const QString marker = path.left(dot) + ".enc";
    outcome = office::kTimedOut;
    QString program;
    // Only a helper no other user could have placed or changed is run, by argv, never through a shell.
    if (!fmplat::IsTrustedProgram(helperPath(), &program)) {
        qInfo().noquote() << "office helper missing or not trusted:" << helperPath();
        return {};
    }
    QProcess helper;
    helper.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    helper.start(program, {QStringLiteral("-i"), path}, QIODevice::ReadWrite);
    if (!helper.waitForStarted(kHelperWaitMs)) {
        qInfo().noquote() << "office helper did not start:" << program;
        return {};
    }
    ++g_helperStarts;
    bool finished = false;
    bool ok = false;
    const int asked = fmplat::TestSettingInt(fmplat::TestSetting::HelperWaitMs, &ok);
    const int waits = ok && asked > 0 ? qMax(1, asked / kHelperWaitMs) : kHelperWaits;
    for (int i = 0; i < waits && !finished; ++i)
        finished = helper.waitForFinished(kHelperWaitMs) || helper.state() == QProcess::NotRunning;
    if (finished) {
        if (QFileInfo(bitmap).size() > 0) {
            outcome = office::kConverted;
        } else if (QFile::exists(marker)) {
            QFile::remove(marker);
            outcome = office::kEncrypted;
        } else if (helper.exitStatus() != QProcess::NormalExit || helper.exitCode() == dovrant::kExitLate ||
                   helper.exitCode() == dovrant::kExitNoOffice) {
            // The helper gave up at its own limit, had no LibreOffice to run
            // or died: nothing is known about the document, so it is a
            // time-out (an ordinary preview failure), never "damaged".
            outcome = office::kTimedOut;
        } else {
            // LibreOffice ran to its end and made no page: it rejected the document.
            outcome = office::kConverted;
        }
    } else {
        // Late: the helper ends its conversion's process group on SIGTERM; SIGKILL follows.
        helper.terminate();
        if (!helper.waitForFinished(1000)) {
            helper.kill();
            helper.waitForFinished(1000);
        }
        QFile::remove(marker);
    }
    return QFile::exists(bitmap) ? bitmap : QString();
}

bool MOfficeLoader::renderPdfFile(const QString &path, QImage &picture, int page)
{
    QMutexLocker lock(&g_renderLock);
    std::unique_ptr<Poppler::Document> document(Poppler::Document::load(path));
    return renderDocument(document.get(), picture, page);
}

bool MOfficeLoader::renderPdfData(const QByteArray &data, QImage &picture, int page)
{
    QMutexLocker lock(&g_renderLock);
    std::unique_ptr<Poppler::Document> document(Poppler::Document::loadFromData(data));
    return renderDocument(document.get(), picture, page);
}

bool MakeOfficePreview(const QString &path, int &outcome, QImage &picture, int page)
{
    MOfficeLoader *loader = MOfficeLoader::instance();
    if (!loader->checkRealType(path, outcome))
        return false;
    bool produced = false;
    const QString result = loader->convertToImage(path, produced, outcome);
    bool loaded = false;
    if (!result.isEmpty()) {
        const QString lower = result.toLower();
        if (endsWithAny(lower, {"bmp", "png", "jpg"})) {
            QImage image;
            loaded = image.load(result);
            if (loaded)
                picture = image;
        } else if (lower.endsWith("pdf")) {
            loaded = loader->renderPdfFile(result, picture, page);
        }
    }
    if (produced && !result.isEmpty())
        QFile::remove(result);
    return loaded;
}

bool PdfDataIsLocked(const QByteArray &data)
{
    QMutexLocker lock(&g_renderLock);
    std::unique_ptr<Poppler::Document> document(Poppler::Document::loadFromData(data));
    return document && document->isLocked();
}

bool RenderPdfDataPage(const QByteArray &data, QImage &picture, int page)
{
    return MOfficeLoader::instance()->renderPdfData(data, picture, page);
}
