// The four editors of the result filter bar, each shown in the menu of its
// bar button: file state, file type (a check tree of categories and suffixes
// with counts), change date (presets or a custom day range from two
// calendars) and size (presets or a custom range with units). Each writes its
// criterion into the scan window's MFilter, marks its bar button active or
// inactive and emits MFilter::dataChange.
#pragma once

#include <QCalendarWidget>
#include <QDate>
#include <QPixmap>
#include <QWidget>
#include <functional>

class FileTypeMgr;
class MFilter;
class MFilterWidget;
class MMenu;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

// What every popup shares: the filter, the bar button, the language flag and
// the refresh 30 ms after showing.
class MFilterPopupBase : public QWidget {
    Q_OBJECT
public:
    MFilterPopupBase(MFilterWidget *bar, MFilter *filter, QWidget *parent);

    static constexpr int kUpdateDelayMs = 30;

public slots:
    virtual void slotClear() = 0;
    virtual void slotUpdateUI() = 0;
    void retranslateUi() { m_languageChanged = true; }

protected:
    // Whether showing the popup refreshes its controls.
    virtual bool updatesOnShow() const { return true; }
    virtual void setTexts() = 0;
    // Ends every slotUpdateUI: new texts after a language change.
    void finishUpdate();
    void showEvent(QShowEvent *event) override;
    QRadioButton *addRadio(const char *name, QWidget *parent);
    // Closes the menu the popup lives in.
    void closeWindow();

    MFilter *m_filter;
    MFilterWidget *m_bar;
    bool m_languageChanged = false;
};

class MFilterState : public MFilterPopupBase {
    Q_OBJECT
public:
    MFilterState(MFilterWidget *bar, MFilter *filter, QWidget *parent = nullptr);

public slots:
    void slotClear() override;
    void slotUpdateUI() override;
    void on_DeleteRadio_clicked();
    void on_ExistRadio_clicked();
    void on_AllFiles_clicked();

protected:
    void setTexts() override;

private:
    void choose(int state);
    QRadioButton *m_delete, *m_exist, *m_all;
};

class MFilterType : public MFilterPopupBase {
    Q_OBJECT
public:
    MFilterType(FileTypeMgr *typeManager, MFilterWidget *bar, MFilter *filter, QWidget *parent = nullptr);

    QTreeWidget *tree() const { return m_tree; }

public slots:
    void slotClear() override;
    void slotUpdateUI() override;
    void on_TypeTree_itemClicked(QTreeWidgetItem *item, int column);
    void on_Ok_clicked();
    void on_Cancel_clicked();

protected:
    void setTexts() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void rebuildTree();

    FileTypeMgr *m_typeManager;
    QTreeWidgetItem *m_noSuffixItem = nullptr;
    QPixmap m_folderIcon;
    QTreeWidget *m_tree;
    QPushButton *m_cancel, *m_ok;
};

// A month calendar drawn in the product's colours, without week numbers.
class FmCalendarWidget : public QCalendarWidget {
    Q_OBJECT
public:
    explicit FmCalendarWidget(QWidget *parent = nullptr);

protected:
    void paintCell(QPainter *painter, const QRect &rect, const QDate &date) const override;
};

class MFilterDate : public MFilterPopupBase {
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;

    MFilterDate(MFilterWidget *bar, MFilter *filter, QWidget *parent = nullptr);

    // The clock the presets read (the system clock unless set).
    void setClock(Clock clock) { m_clock = std::move(clock); }
    QDate beginDate() const { return m_beginDate; }
    QDate endDate() const { return m_endDate; }
    FmCalendarWidget *startCalendar() const { return m_startCalendar; }
    FmCalendarWidget *endCalendar() const { return m_endCalendar; }
    MMenu *startMenu() const { return m_startMenu; }
    MMenu *endMenu() const { return m_endMenu; }

public slots:
    void slotClear() override;
    void slotUpdateUI() override;
    void on_Today_clicked() { preset(0); }
    void on_Yesterday_clicked() { preset(-1); }
    void on_Past7Days_clicked() { preset(-7); }
    void on_Past30Days_clicked() { preset(-30); }
    void on_Customize_clicked();
    void on_AllFiles_clicked();
    void on_datePickBtnStart_clicked();
    void on_datePickBtnEnd_clicked();
    void slotClickedBegin(const QDate &date);
    void slotClickedEng(const QDate &date);
    void on_CustomizeOK_clicked();

protected:
    void setTexts() override;
    bool updatesOnShow() const override;

private:
    void preset(int days);
    void showCalendar(MMenu *menu);

    Clock m_clock;
    QDate m_beginDate, m_endDate;
    FmCalendarWidget *m_startCalendar, *m_endCalendar;
    MMenu *m_startMenu, *m_endMenu;
    QRadioButton *m_today, *m_yesterday, *m_past7, *m_past30, *m_customize, *m_all;
    QFrame *m_customizeFrame;
    QPushButton *m_startBtn, *m_endBtn, *m_customizeOk;
    QLabel *m_dateError;
};

class MFilterSize : public MFilterPopupBase {
    Q_OBJECT
public:
    MFilterSize(MFilterWidget *bar, MFilter *filter, QWidget *parent = nullptr);

    // Bytes per unit of the unit boxes (KB, MB, GB); 0 outside.
    static quint64 unitBytes(int index);
    // Reads a custom range. False (with *why) for a range that would filter
    // nothing while the bar shows it as set, or that cannot be stored.
    static bool parseRange(const QString &begin, int beginUnit, const QString &end, int endUnit, quint64 *from,
                           quint64 *to, QString *why);

    QLineEdit *beginEdit() const { return m_begin; }
    QLineEdit *endEdit() const { return m_end; }
    QComboBox *beginUnit() const { return m_beginUnit; }
    QComboBox *endUnit() const { return m_endUnit; }
    QLabel *errorLabel() const { return m_error; }

public slots:
    void slotClear() override;
    void slotUpdateUI() override;
    void on_Less1MB_clicked();
    void on_Size1MB_100MB_clicked();
    void on_Size100MB_1GB_clicked();
    void on_Greater1GB_clicked();
    void on_AllFiles_clicked();
    void on_SizeCustomize_clicked();
    void on_CustomizeOK_clicked();

protected:
    void setTexts() override;
    bool updatesOnShow() const override;

private:
    void preset(quint64 from, quint64 to, int active);

    QRadioButton *m_less1, *m_1to100, *m_100to1g, *m_greater1g, *m_customize, *m_all;
    QFrame *m_customizeFrame;
    QLineEdit *m_begin, *m_end;
    QComboBox *m_beginUnit, *m_endUnit;
    QPushButton *m_customizeOk;
    QLabel *m_error;
};
