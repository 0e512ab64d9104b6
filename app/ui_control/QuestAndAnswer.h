// The frequently asked questions of the feedback dialog: one button per
// question, flowing over at most two rows, then a "More" button that opens
// the help article. A click on a question hands its answer to the dialog
// through showMsg.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>

class QPushButton;
class QTextStream;

class QuestAndAnswer : public QWidget {
    Q_OBJECT
public:
    using Entry = QPair<QString, QString>; // question, answer

    explicit QuestAndAnswer(QWidget *parent = nullptr);

    // Reads the questions resource once and adds one button per entry.
    void loadQuestions();
    // Entries of the questions text: "----" closes an entry, "Q:" and "A:"
    // start its parts, other lines continue the part begun last.
    static QList<Entry> parseQuestions(QTextStream &stream);

    const QList<Entry> &entries() const { return m_entries; }
    const QList<QPushButton *> &questionButtons() const { return m_questionButtons; }
    QPushButton *moreButton() const { return m_moreButton; }
    void setQuestionsResource(const QString &path) { m_resource = path; }

signals:
    void showMsg(QString answer);

private slots:
    void onQuestBtnClicked();
    void onMoreBtnClicked();

private:
    QList<Entry> m_entries;
    QList<QPushButton *> m_questionButtons;
    QPushButton *m_moreButton = nullptr;
    QString m_resource;
};
