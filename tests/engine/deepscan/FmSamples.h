// Sample files of every family for the carving tests: made once per build
// folder with real tools (make_samples.py, Qt's image and PDF writers).
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

struct FmSample {
    QString path;
    QString ext;
    bool exact = false; // a format walk or end finder defines the file's end
    QByteArray bytes;
};

// Empty when python3 is missing. large adds files of several MiB (made for
// the benchmark; they take minutes to make and memory to place).
QList<FmSample> FmMakeSamples(bool large = false);

// An image with the samples at known sectors between noise and zero gaps.
struct FmPlaced {
    FmSample sample;
    quint64 sector = 0;
};
QByteArray FmBuildImage(const QList<FmSample> &samples, QList<FmPlaced> *placed, quint32 seed = 7,
                        quint64 minBytes = 0);
