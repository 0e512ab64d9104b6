// The custom-format page: step 1 ticks the file types to look for (built-in
// types by category, or types learnt from a folder of samples), step 2 lists
// the partitions; a click on one hands the ticked extensions to the engine as
// the only types to carve and asks the main window for a carving scan
// (ScanType_Feature) of that partition.
#pragma once

#include <QStringList>
#include <functional>

#include "TabPageBase.h"

class CustomRecoCustomFmt;
class CustomRecoDefaultFmt;
class GroupNormalDiskList;
class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;
class QTabWidget;

class TabPageCustomFmtReco : public TabPageBase {
    Q_OBJECT
public:
    explicit TabPageCustomFmtReco(QWidget *parent = nullptr);

    void onHide() override;
    QString contentTitle() override;
    void refreshContent() override;
    bool usesDiskList() override { return false; }
    void retranslate() override;

    bool isFirstStep() const { return m_firstStep; }
    QTabWidget *tabWidget() const { return m_tabs; }
    CustomRecoDefaultFmt *defaultFormats() const { return m_default; }
    CustomRecoCustomFmt *userFormats() const { return m_user; }
    QScrollArea *scrollArea() const { return m_scroll; }
    GroupNormalDiskList *diskList() const { return m_diskList; }
    QPushButton *nextButton() const { return m_next; }
    QFrame *tipContainer() const { return m_tipContainer; }

    // The kind-tips box, replaceable in tests.
    static std::function<void(TabPageCustomFmtReco *, const QString &text)> showTip;
    // Where the ticked types go before the scan request (the engine's filter by default).
    static std::function<void(const QStringList &types)> setScanFileType;

public slots:
    void onTabChanged(int index);
    void onUpdateNextBtnStatus();
    void on_nextStepBtn_clicked();
    void onClickPartitionsSlots(QList<const SdkWrapper::PartitionInfo *> partitions, MScanType type);

private:
    CustomRecoCustomFmt *currentContent() const;

    bool m_firstStep = true;
    int m_currentTab = 1;
    bool m_nothingChecked = true;
    QTabWidget *m_tabs;
    CustomRecoDefaultFmt *m_default;
    CustomRecoCustomFmt *m_user;
    QScrollArea *m_scroll;
    GroupNormalDiskList *m_diskList;
    QFrame *m_tipContainer;
    QLabel *m_tip;
    QPushButton *m_next;
};
