// The two type lists of the custom-format page. CustomRecoCustomFmt learns
// types from a folder of sample files (the engine appends one signature per
// extension to the user's "custom.txt") and lists the user's types;
// CustomRecoDefaultFmt lists the engine's built-in types grouped by category.
// Both are checkable trees and report the ticked extensions. Every engine call
// runs on the widget's worker thread; the tree is built on the GUI thread
// when the worker's queued signal arrives.
#pragma once

#include <QFrame>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QStringList>
#include <functional>

#include "MThread.h"

class MCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpacerItem;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;

// One group of the type list: the rows of one type number.
struct FormatGroup {
    QString name;
    QStringList extensions;
};

class CustomRecoCustomFmt : public QFrame {
    Q_OBJECT
public:
    explicit CustomRecoCustomFmt(QWidget *parent = nullptr);
    ~CustomRecoCustomFmt() override;

    virtual void initPage();
    // Ticked extensions: the checked children of every category, or the
    // checked top-level items of a flat list; partial categories add nothing themselves.
    virtual QStringList checkedFileTypes();
    bool hasCheckedItem() const;
    bool isFolderEmpty() const;
    virtual void retranslate();

    // Starts learning from the folder as a chosen folder would (the dialog's part skipped).
    void learnFrom(const QString &folder);
    // True while a worker of this widget runs.
    bool busy() const;

    QTreeWidget *tree() const { return m_tree; }
    MCheckBox *selectAll() const { return m_checkBox; }
    QWidget *treeContainer() const { return m_treeContainer; }
    QPushButton *folderButton() const { return m_pathButton; }
    QLineEdit *pathEdit() const { return m_pathEdit; }

    // Groups type rows (name, description, number) by number; rows of another
    // width are skipped, a number that does not parse counts as 0.
    static QMap<int, FormatGroup> groupRows(const QList<QStringList> &rows);
    // Where the sample folder dialog opens: the desktop user's Documents
    // when it exists, else that user's home.
    static QString firstDocumentsFolder();
    // The folder dialog, opened in start; replaceable in tests; empty for a
    // cancelled dialog.
    static std::function<QString(QWidget *parent, const QString &start)> askFolder;

signals:
    void onExtFileNamesUpdatedSignal0(bool succ, QList<QStringList> *pExtFileNames);
    void onCheckStatusChanged();

public slots:
    void onExtFileNamesUpdatedSlot0(bool succ, QList<QStringList> *pExtFileNames);
    void onTreeCheckedChanged(QTreeWidgetItem *item, int column);
    void onCheckBoxChanged(int state);
    void on_customFormatPathSelectBtn_clicked();

protected:
    void learnWorker();
    void finishWorker();
    static Qt::CheckState combinedState(const QList<Qt::CheckState> &states);

    QVBoxLayout *m_layout;
    QFrame *m_descContainer;
    QLabel *m_pathDesc;
    QWidget *m_editContainer;
    QLineEdit *m_pathEdit;
    QPushButton *m_pathButton;
    QWidget *m_treeContainer;
    MCheckBox *m_checkBox;
    QLabel *m_treeDesc;
    QTreeWidget *m_tree;
    QSpacerItem *m_bottomSpacer = nullptr;
    QThread *m_worker = nullptr;
    QString m_folder;
    QList<QStringList> *m_types = nullptr;
    QMap<int, FormatGroup> m_groups;
};

class CustomRecoDefaultFmt : public CustomRecoCustomFmt {
    Q_OBJECT
public:
    explicit CustomRecoDefaultFmt(QWidget *parent = nullptr);
    ~CustomRecoDefaultFmt() override;

    void initPage() override;
    void retranslate() override;
    static QString categoryName(int typeNumber);

signals:
    void onExtFileNamesUpdatedSignal_1(bool succ, QList<QStringList> *pExtFileNames);

public slots:
    void onExtFileNamesUpdatedSlot_1(bool succ, QList<QStringList> *pExtFileNames);

private:
    void loadWorker();

    QList<QStringList> *m_defaultTypes = nullptr;
    QMap<int, FormatGroup> m_defaultGroups;
};

// Type lists cross from the workers to the GUI thread by pointer.
Q_DECLARE_METATYPE(QList<QStringList> *)
