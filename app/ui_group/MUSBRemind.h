// "Check device connections": shown instead of a scan when the chosen device
// is a USB card reader or slot without a medium. Two hint cards tell how to
// connect a card or a USB device; the dialog closes by itself at the first
// device-list update that finds no empty reader.
#pragma once

#include <QStringList>
#include <functional>

#include "ShadowDialogBase.h"

class QLabel;

class DetailWidget : public QWidget {
    Q_OBJECT
public:
    explicit DetailWidget(QWidget *parent = nullptr);
    void setContent(const QString &title, const QString &text, const QString &picture);
    QString title() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *m_title;
    QLabel *m_desc;
    QLabel *m_image;
};

class MUSBRemind : public ShadowDialogBase {
    Q_OBJECT
public:
    explicit MUSBRemind(QWidget *parent = nullptr);
    ~MUSBRemind() override;

    // The query for USB removable devices without a medium
    // (MDeviceInfo::usbRemovableDevicePaths unless replaced).
    using EmptyReaderQuery = std::function<QStringList()>;
    static void setEmptyReaderQuery(EmptyReaderQuery query);
    static QStringList emptyReaders();

    DetailWidget *card(int i) const { return i == 0 ? m_first : m_second; }

public slots:
    void retranslateUi();
    void slotDeviceListUpdated();
    void on_CloseButton_clicked();

private:
    QLabel *m_title1;
    QLabel *m_title2;
    QLabel *m_foot;
    DetailWidget *m_first;
    DetailWidget *m_second;
};
