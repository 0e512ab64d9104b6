// The start-up job that runs the preview worker's conversion mode once.
#pragma once

#include <QRunnable>

class MLoadOfficeFile : public QRunnable {
public:
    MLoadOfficeFile() { setAutoDelete(true); }
    void run() override;
};
