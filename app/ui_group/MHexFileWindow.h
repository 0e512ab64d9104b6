// A found file's bytes in the hex view: opened from the scan window's item
// menu ("Preview item in HEX mode"). It only reads, through the engine, the
// lines on screen; the window deletes itself when closed.
#pragma once

#include <QDialog>

#include "krinto/KrintoTypes.h"

class MHex;
class QLabel;

class MHexFileWindow : public QDialog {
    Q_OBJECT
public:
    // `name` is the file's name as found on the disk (shown, never used as a path).
    MHexFileWindow(MFileID id, const QString &name, QWidget *parent = nullptr);

    // False when the engine knows no such file (the window then shows why).
    bool isBound() const { return m_bound; }
    MHex *hex() const { return m_hex; }

private:
    MHex *m_hex;
    QLabel *m_caption;
    bool m_bound = false;
};
