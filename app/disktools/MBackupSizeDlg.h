// "Back up the disk": how many bytes of the device the image holds, chosen
// with a slider from nothing to the whole device.
#pragma once

#include "MWin.h"

class QLabel;
class QSlider;

class MBackupSizeDlg : public MWin {
    Q_OBJECT
public:
    explicit MBackupSizeDlg(QWidget *parent = nullptr);
    void setTotalSize(qint64 total);
    bool accepted = false;
    qint64 totalSize = 0;
    qint64 chosenSize = 0;
    QSlider *slider() const { return m_slider; }

private slots:
    void on_Ok_clicked();
    void on_Cancel_clicked();
    void on_closeBtn_clicked();
    void on_SizeSlider_valueChanged(int value);

private:
    void showSize();
    QLabel *m_size;
    QSlider *m_slider;
};
