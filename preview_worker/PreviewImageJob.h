// One production: from the bytes of a found file to a picture that fits the
// preview box (900 x 368). The producer is chosen from the file name's suffix.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QImage>
#include <QSet>
#include <QString>
#include <QStringList>

#include "BoundedImage.h"

class PreviewImageJob {
public:
    PreviewImageJob(QIODevice *device, const QString &path, qint32 requestType, qint32 requestValue = 0,
                    const QString &token = {}, const QString &openId = {});
    bool load();

    QImage picture;
    QIODevice *device;
    QString path;
    qint32 requestValue;
    QString token;
    QString openId;
    QByteArray data;
    QByteArray repairedData;
    qint32 errorCode = 0;
    qint32 requestType;
    bool repaired = false;
    // Suffixes already found to have an associated program (drawings).
    QSet<QString> associatedSuffixes;

    bool takeRepairedBytes(QByteArray *out) const;
    // A copy of the data in the worker's own temporary folder (empty: none).
    QString writeTempFile() const;

    bool loadText();
    bool loadQtImage();
    bool loadJxl();
    bool loadRaw();
    bool loadVideoFrame();
    bool loadArchive();
    bool loadShellThumbnail();

    // Documents (PreviewDocumentJob.cpp): Office pictures through the helper,
    // PDF pages through poppler, and the two repair paths.
    bool loadDocument();
    bool loadOfficeDocument();
    bool fixOfficeDocument();
    bool loadPdf();
    bool previewPdf();
    bool fixPdf();
    bool pdfNeedsRepair() const;
    bool repairPdf();
};

bool EncodePng(const QImage &picture, QByteArray *out);
bool MatchSuffix(const QString &suffix, const QStringList &names);
// Still-picture formats of the raw photo set that Qt's image plug-ins read
// (qt5-image-formats-plugins, the SVG module, kimageformat-plugins): TIFF,
// Photoshop, HEIF, SVG, WebP, PPM, OpenEXR and Radiance HDR. Camera raw
// files and JPEG XL stay with the optional decoder plug-in.
bool IsQtStillFormat(const QString &lowerSuffix);
// The text after the last dot of the file name ("" without one).
QString PathSuffix(const QString &path);
// A suffix from a damaged disk made safe for a file name: ASCII letters and
// digits only, at most 8 of them ("" when nothing is left).
QString SafeTempSuffix(const QString &suffix);
// The worker's own temporary folder (0700, made once per process).
QString WorkerTempFolder();
void SetWorkerTempFolder(const QString &path);

// Drawings: the program the desktop associates with a type ("" when none),
// and a freedesktop thumbnailer's picture of an existing file.
QString AssociatedProgram(const QString &mimeType);
bool ShellThumbnail(const QString &path, QImage *out);
void SetShellToolLimitMs(int ms);
