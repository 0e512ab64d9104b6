// Media files for the player tests, made with the ffmpeg command-line tool
// (lavfi test pictures and a sine tone) once into the fixture folder, and the
// ALSA null device as default output so that sound starts without a card.
#pragma once

#include <QString>

namespace playertest {

// "clip3.mp4" (3 s, 160x120, sound), "clip10.mp4", "clip12.mp4", "tone.m4a",
// "tone.wav" (sound only), "silent.mp4" (pictures only), "broken.mp4" (the
// first 40 % of clip3.mp4, its index lost). Empty when ffmpeg is missing.
QString Media(const QString &name);
// Points ALSA at a configuration whose default PCM is the null device.
void UseNullAudio();

} // namespace playertest

#include <QProcess>

namespace playertest {

// A private X server (Xvfb) any local user may draw on, for the player's
// window and its embedding; ended on destruction.
class XDisplay {
public:
    XDisplay();
    ~XDisplay();
    bool ok() const { return !m_name.isEmpty(); }
    QString name() const { return m_name; }

private:
    QProcess m_server;
    QString m_name;
};

// A FAT32 image (mkfs.vfat + mcopy) holding the named media files at its root.
QString MediaVolume(const QStringList &names, QString *why);

} // namespace playertest
