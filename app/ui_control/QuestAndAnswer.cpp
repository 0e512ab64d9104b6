/*
 * Builds a row of question buttons from a bundled text resource. loadQuestions hands the file to
 * parseQuestions, keeps the pairs in m_entries and adds one button per pair, so the index of a
 * button is the index of its answer. A click looks its sender up by that index and sends the
 * answer out through showMsg. A different resource has to be set before loadQuestions runs.
 */
#include "QuestAndAnswer.h"

#include <QFile>
#include <QPushButton>
#include <QTextStream>

#include "FlowLayout.h"
#include "FmResources.h"
#include "HelpLink.h"
#include "MFun.h"

namespace {
const char *const kButtonStyle =
    "QPushButton { font-size: 12px; color: #111111; padding-left: 10px; padding-right: 10px;"
    " border: 1px solid #DCDCDC; border-radius: 3px; background: #FFFFFF; }"
    "QPushButton:hover { border-color: #23D6A0; background: #E9FBF5; }"
    "QPushButton:pressed { border-color: #23D6A0; background: #23D6A0; color: white; }";

QPushButton *makeButton(const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    button->setStyleSheet(QString::fromLatin1(kButtonStyle));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}
} // namespace

QuestAndAnswer::QuestAndAnswer(QWidget *parent)
    : QWidget(parent), m_resource(QStringLiteral(":/txt/question_and_answer_utf8.txt"))
{
    // Runs before loadQuestions opens the ":/" path held in m_resource.
    FmInitResources();
    m_moreButton = makeButton(tr("More"), this);
    connect(m_moreButton, &QPushButton::clicked, this, &QuestAndAnswer::onMoreBtnClicked);
    auto *layout = new FlowLayout(this, 30, 10, 10);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setTrailingWidget(m_moreButton);
}

// A line "Q: How?", then "A: First." and "Second.", gives the pair ("How?", "First.\nSecond."). A
// pair is stored when both parts have text.
QList<QuestAndAnswer::Entry> QuestAndAnswer::parseQuestions(QTextStream &stream)
{
    QList<Entry> entries;
    QString question, answer;
    bool inQuestion = false;
    // A continuation line joins its part on a new line; a part that is still
    // empty (a bare "Q:") takes the line as its first line.
    const auto append = [](QString &part, const QString &line) {
        part = part.isEmpty() ? line.trimmed() : part + QLatin1Char('\n') + line.trimmed();
    };
    while (!stream.atEnd()) {
        const QString line = stream.readLine();
        if (line == QLatin1String("----")) {
            if (!question.isEmpty() && !answer.isEmpty()) {
                entries.append({question, answer});
                question.clear();
                answer.clear();
            }
            inQuestion = false;
        } else if (line.startsWith(QLatin1String("Q:"))) {
            question = line.mid(2).trimmed();
            inQuestion = true;
        } else if (line.startsWith(QLatin1String("A:"))) {
            answer = line.mid(2).trimmed();
            inQuestion = false;
        } else {
            append(inQuestion ? question : answer, line);
        }
    }
    // The last entry needs no closing "----": the end of the text closes it too.
    if (!question.isEmpty() && !answer.isEmpty())
        entries.append({question, answer});
    return entries;
}

void QuestAndAnswer::loadQuestions()
{
    QFile file(m_resource);
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream stream(&file);
        // Set before the first read, because a Qt 5 text stream otherwise decodes with the
        // system's locale codec.
        stream.setCodec("UTF-8");
        m_entries = parseQuestions(stream);
        file.close();
    }
    // A file that did not open leaves m_entries as it was; with none, no button is added. qAsConst
    // keeps the loop from detaching the shared list.
    for (const Entry &entry : qAsConst(m_entries)) {
        QPushButton *button = makeButton(entry.first, this);
        layout()->addWidget(button);
        m_questionButtons.append(button);
        connect(button, &QPushButton::clicked, this, &QuestAndAnswer::onQuestBtnClicked);
    }
}

void QuestAndAnswer::onQuestBtnClicked()
{
    // indexOf gives -1 for a sender that is not in the list, which the range check below drops.
    const int i = m_questionButtons.indexOf(qobject_cast<QPushButton *>(sender()));
    if (i >= 0 && i < m_entries.size())
        emit showMsg(m_entries.at(i).second);
}

void QuestAndAnswer::onMoreBtnClicked()
{
    // A configured address wins over the built-in one.
    QString address = MFun::GetConfigValue(HelpLink::moreArticleKey());
    if (address.isEmpty())
        address = HelpLink::defaultMoreArticle();
    HelpLink::open(address);
}
