// Shared pieces of the toolkit tests: a fixture program folder that the
// toolkit reads its settings, skins and pictures from, a 32-bit surface to
// draw on and probe, and small pictures made on the spot (colour strips whose
// frames are told apart by colour).
#pragma once

#include "VxBitmap.h"
#include "VxResources.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <initializer_list>

namespace tktest {

using namespace vx;

// A fresh folder below the build's fixture folder, made the program folder
// and the skin folder of the toolkit.
inline QString UseProgramFolder(const QString &name)
{
    const QString dir = QStringLiteral(FM_FIXTURE_DIR "/upwell_toolkit/") + name;
    QDir(dir).removeRecursively();
    QDir().mkpath(dir);
    VxResourceSettings &s = VxResourceSettings::Instance();
    s.programFolder = dir;
    s.skinFolder = dir;
    s.programName = QStringLiteral("upwelltest");
    s.moduleName = QStringLiteral("upwell");
    return dir;
}

inline void WriteFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(bytes);
}

// A strip of frames side by side, frame i filled with colours[i] (0xAARRGGBB).
inline QImage Strip(int frameWidth, int height, std::initializer_list<QRgb> colours)
{
    QImage img(frameWidth * int(colours.size()), height, QImage::Format_ARGB32);
    int i = 0;
    for (QRgb c : colours) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < frameWidth; ++x)
                img.setPixel(i * frameWidth + x, y, c);
        ++i;
    }
    return img;
}

inline void SaveImage(const QImage &img, const QString &path, const char *format)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    ASSERT_TRUE(img.save(path, format)) << path.toStdString();
}

// A memory context over a 32-bit surface filled with one colour.
struct Surface {
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bmp = nullptr;
    HGDIOBJ old = nullptr;
    Surface(int w, int h, QRgb fill = 0xFFFFFFFFu)
    {
        bmp = CreateDIBSection(w, h, 32, nullptr);
        bmp->image.fill(fill);
        old = SelectObject(dc, bmp);
    }
    ~Surface()
    {
        SelectObject(dc, old);
        DeleteObject(bmp);
        DeleteDC(dc);
    }
    QRgb px(int x, int y) const { return bmp->image.pixel(x, y); }
    // The colour without alpha (0xRRGGBB).
    QRgb rgb(int x, int y) const { return px(x, y) & 0xFFFFFFu; }
};

} // namespace tktest
