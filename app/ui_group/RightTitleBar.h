// The strip of window buttons at the top right of the frameless windows:
// feedback, the main menu, minimise, maximise or restore, and close. By
// default it acts on its own top-level window; a window that handles the
// buttons itself switches that off and takes the signal alone.
#pragma once

#include <QPointer>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QPushButton;

class RightTitleBar : public QWidget {
    Q_OBJECT
public:
    enum TitleBarBtn {
        TitleBarBtn_Close = 1,
        TitleBarBtn_Min = 2,
        TitleBarBtn_Max = 4,
        TitleBarBtn_Restore = 8,
    };
    Q_ENUM(TitleBarBtn)

    explicit RightTitleBar(QWidget *parent = nullptr);

    void setHandlesOwnButtons(bool on);
    bool handlesOwnButtons() const { return m_handlesOwnButtons; }
    void setSideMargins(int left, int right);
    void setLogoVisible(bool visible);
    // The buttons' tips in the current language.
    void retranslateUi();

signals:
    void onTitleBarBtnClicked(RightTitleBar::TitleBarBtn btn);

public slots:
    void onTitleBarBtnClickedSlot(RightTitleBar::TitleBarBtn btn);

private slots:
    void on_closeBtn_clicked();
    void on_maxBtn_clicked();
    void on_minBtn_clicked();
    void on_menuBtn_clicked();
    void on_feedbackBtn_clicked();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updateMaxButton();

    QHBoxLayout *m_layout;
    QLabel *m_logo;
    QPushButton *m_feedback;
    QPushButton *m_menu;
    QPushButton *m_min;
    QPushButton *m_max;
    QPushButton *m_close;
    bool m_handlesOwnButtons = true;
    QPointer<QWidget> m_openMenu;

public:
    QWidget *openMenu() const { return m_openMenu; }
};

class MWin;
// Runs a dialog modally centred over `over`'s window, darkening that window
// (when it is one of ours) while the dialog runs.
void runDarkenedOver(MWin &dialog, QWidget *over);

// Shows the contact dialog modally over the widget's window, one at a time:
// a call while one is open does nothing.
void showFeedbackDialog(QWidget *widget);
