// The standard message box of Veskar: a frameless window with a title, an
// optional icon, a word-wrapped text, Cancel and Ok buttons and a close
// button in the title bar. Its answer is true only when Ok closed it.
#pragma once

#include "MWin.h"

class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;

class MMessageDlg : public MWin {
    Q_OBJECT
public:
    explicit MMessageDlg(QWidget *parent);
    void setTitle(const QString &text);
    // Sets the button texts only when they are not empty.
    void setMessage(const QString &message, const QString &cancelText = QString(), const QString &okText = QString());
    void setIcon(const QString &file);
    void setIconSize(const QSize &size);
    void setTextAlignment(Qt::Alignment alignment);
    void setButtonHeight(int height);
    void hideCancelButton();
    void hideCloseButton();
    void setBackground(const QString &file, const QMargins &shadow);
    // Centres the box on its parent, runs it modally; true only for Ok.
    bool ask();
    bool result() const { return m_result; }

    // Test seam, set only by test programs: every box that opens afterwards
    // presses this button by itself once it is up.
    enum class TestAnswer { None, Ok, Cancel };
    static void setTestAnswer(TestAnswer answer);

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void on_Close_clicked();
    void on_Ok_clicked();
    void on_Cancel_clicked();

private:
    void fitText();
    QLabel *m_title;
    QPushButton *m_close;
    QFrame *m_imageFrame;
    QLabel *m_image;
    QLabel *m_text;
    QScrollArea *m_textScroll;
    QPushButton *m_cancel;
    QPushButton *m_ok;
    QWidget *m_parent;
    bool m_result = false;
};
