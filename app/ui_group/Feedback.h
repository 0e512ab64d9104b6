// The "Contact Us" dialog: ways to reach support on the left, questions and
// answers, the feedback text and a contact on the right. A submitted feedback
// leaves only as a usage record; nothing is stored.
#pragma once

#include "MWin.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QuestAndAnswer;

class Feedback : public MWin {
    Q_OBJECT
public:
    static constexpr int kMaxFeedbackLength = 200;
    static constexpr int kMaxContactLength = 30;

    explicit Feedback(QWidget *parent = nullptr);
    // The support account shown and copied (a build setting).
    static QString supportAccount();
    // The dialog's notice box (tests catch it through MMessageDlg's test answer).
    void showNotice(const QString &text, const QString &iconPath);
    // The text of the last notice shown (for tests and the log).
    QString lastNotice() const { return m_lastNotice; }

public slots:
    void on_closeBtn_clicked();
    void on_closeBtn_2_clicked();
    void on_submitBtn_clicked();
    void on_onlineBtn_clicked();
    void onShowAnswer(const QString &answer);

private:
    QPlainTextEdit *m_feedback;
    QComboBox *m_kind;
    QLineEdit *m_contact;
    QLabel *m_answer;
    QuestAndAnswer *m_faq;
    QString m_lastNotice;
};
