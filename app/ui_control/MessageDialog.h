// The second message box: a fixed-size white card with a drop shadow, an icon
// by kind, a main button and an optional second button. showMessage() tells
// which way the user left it.
#pragma once

#include "ShadowDialogBase.h"

class QLabel;
class QPushButton;

class MessageDialog : public ShadowDialogBase {
    Q_OBJECT
public:
    enum IconKind { Error = 1, Warning = 2, Information = 3 };
    enum Result { MainButton = 0, SubButton = 1, CloseButton = 2, Otherwise = 3 };

    // Runs a box modally over `parent`; buttonTexts[0] is the main button's
    // text, buttonTexts[1] the second button's. Returns a Result.
    static int showMessage(QWidget *parent, int iconKind, const QString &title, const QString &text,
                           bool showSubButton, const QStringList &buttonTexts);
    // The same with details under the text: a scrollable, selectable box
    // (one item a line) for what does not fit a sentence; the box grows to
    // hold it.
    static int showMessage(QWidget *parent, int iconKind, const QString &title, const QString &text,
                           const QString &details, const QStringList &buttonTexts);

    explicit MessageDialog(QWidget *parent);
    int result() const { return m_result; }
    // Sets the icon, button styles and texts as showMessage does, without running the box.
    void configure(int iconKind, const QString &title, const QString &text, bool showSubButton,
                   const QStringList &buttonTexts);
    // Shows details under the text (nothing for an empty text).
    void setDetails(const QString &details);

private slots:
    void on_closeBtn_clicked();
    void on_mainBtn_clicked();
    void on_subButton_clicked();

private:
    QLabel *m_title;
    QLabel *m_icon;
    QWidget *m_root;
    QLabel *m_content;
    class QPlainTextEdit *m_details;
    QPushButton *m_close;
    QPushButton *m_sub;
    QPushButton *m_main;
    int m_result = Otherwise;
};
