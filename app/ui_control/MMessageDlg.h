// The standard message box of the main application: a frameless dialog with a
// title, a message and Cancel / Ok buttons.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

class MMessageDlg : public QDialog {
    Q_OBJECT
public:
    explicit MMessageDlg(QWidget *parent);
    void setTitle(const QString &text);
    // Sets the button texts only when they are not empty.
    void setMessage(const QString &message, const QString &cancelText = QString(), const QString &okText = QString());
    void setMessageAlignment(Qt::Alignment alignment);
    void hideCancelButton();
    // Runs the box modally; true only when the Ok button closed it.
    bool ask();

    // Test seam, set only by test programs: every box that opens afterwards
    // presses this button by itself once it is up.
    enum class TestAnswer { None, Ok, Cancel };
    static void setTestAnswer(TestAnswer answer);

public slots:
    void slotMoveToCentre();

private:
    QLabel *m_title;
    QLabel *m_message;
    QPushButton *m_cancel;
    QPushButton *m_ok;
    bool m_okClicked = false;
};
