// The preview control channel's receive step: a 32 MiB reply frame arriving
// in 64 KiB reads (what a local socket hands over per readyRead) against the
// same frame parsed in one piece. Receiving in pieces must cost about what
// one piece costs, whatever the frame's size (frames reach 128 MiB).
#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <cstdio>

#include "PreviewChannel.h"

using namespace preview;

namespace {

QByteArray replyFrame(int imageBytes)
{
    PreviewTaskResponseData data;
    data.taskId = 7;
    data.image = QByteArray(imageBytes, 'p');
    return BuildReplyFrame(kPreview, kOk, SerializeTaskResponse(data));
}

// Milliseconds to receive frame in reads of chunk bytes (the whole frame when chunk is 0).
double receive(const QByteArray &frame, int chunk, int *frames)
{
    QElapsedTimer clock;
    clock.start();
    FrameReader reader;
    QList<TaskResponse> replies;
    *frames = 0;
    const int step = chunk > 0 ? chunk : frame.size();
    for (int at = 0; at < frame.size(); at += step) {
        if (!reader.receiveResponses(frame.constData() + at, qMin(step, frame.size() - at), &replies)) {
            std::fprintf(stderr, "framing error\n");
            return -1;
        }
        *frames += replies.size();
    }
    return double(clock.nsecsElapsed()) / 1e6;
}

} // namespace

int main()
{
    const int sizes[] = {8 << 20, 32 << 20, 64 << 20};
    std::printf("%-10s %14s %16s %8s\n", "frame", "one piece ms", "64 KiB reads ms", "ratio");
    for (int size : sizes) {
        const QByteArray frame = replyFrame(size);
        double best[2] = {1e18, 1e18};
        for (int round = 0; round < 3; ++round) {
            int n0 = 0, n1 = 0;
            best[0] = qMin(best[0], receive(frame, 0, &n0));
            best[1] = qMin(best[1], receive(frame, 64 * 1024, &n1));
            if (n0 != 1 || n1 != 1) {
                std::fprintf(stderr, "expected one frame, got %d and %d\n", n0, n1);
                return 1;
            }
        }
        std::printf("%4d MiB   %14.1f %16.1f %8.1f\n", size >> 20, best[0], best[1], best[1] / best[0]);
    }
    return 0;
}
