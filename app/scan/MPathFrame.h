// The breadcrumb bar above the scan window's file list: one flat button per
// folder of the shown path. When the path does not fit, the leading folders
// move into a menu behind a double-arrow button; very long names are cut to
// 180 pixels with an ellipsis. Clicking a folder (button or menu entry)
// reports its tree node through pathChange.
#pragma once

#include <QFrame>
#include <QList>
#include <QPair>
#include <QPixmap>
#include <QString>
#include <QStringList>

class FileNodeFT;
class FileSystemMgr;
class MMenu;
class QPushButton;

// The full text and place of one path component, attached as a child to the
// button or menu action that shows it.
class MPathButtonData : public QObject {
    Q_OBJECT
public:
    MPathButtonData(const QString &text, int index, QObject *parent)
        : QObject(parent), text(text), index(index) {}
    QString text;
    int index;
};

class MPathFrame : public QFrame {
    Q_OBJECT
public:
    // Widest a component button's text may be before it is elided.
    static constexpr int kMaxComponentWidth = 180;
    // Room beside a component's text inside its button.
    static constexpr int kTextMargin = 8;

    explicit MPathFrame(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~MPathFrame() override;

    void setRootIcon(const QString &file);
    void setFolderIcon(const QString &file);
    void setSeparatorIcon(const QString &file);
    // The manager asked for node paths when a component is clicked.
    void setPathSource(FileSystemMgr *source) { m_source = source; }

    // Shows `path` (either slash kind) for `node` and lays the bar out anew;
    // a later resize does not rearrange it until the next setPath.
    void setPath(FileNodeFT *node, const QString &path);
    void resetPath() { setPath(nullptr, QString()); }
    // Removes every button and label; the components and node stay.
    void clearPath();

    QString path() const { return m_path; }
    QStringList components() const { return m_components; }
    FileNodeFT *currentNode() const { return m_node; }
    // How many trailing components have buttons when the path overflows.
    int shownCount() const { return m_shownCount; }
    QPushButton *overflowButton() const { return m_overflowButton; }
    MMenu *overflowMenu() const { return m_menu; }
    QList<QPushButton *> componentButtons() const;

    // '\' and '/' become the native separator; one trailing separator goes.
    static void normalizePath(QString &path);

signals:
    void pathChange(FileNodeFT *node);

public slots:
    void slotShowMenu();
    void slotClickedButton();
    void slotMenu();

    // Fills the overflow menu with the hidden leading components (done by
    // slotShowMenu before the menu opens).
    void fillMenu();

protected:
    void rebuildButtons();

private:
    void activateCrumb(MPathButtonData *data);
    QPushButton *addComponentButton(int index, const QString &label, int x, int width, const QFont &font);
    QWidget *addSeparator(int x);

    QString m_path;
    QStringList m_components;
    int m_shownCount = 0;
    MMenu *m_menu;
    QPushButton *m_overflowButton = nullptr;
    QString m_pathStyle;
    QPixmap m_rootIcon;
    QPixmap m_folderIcon;
    QPixmap m_separatorIcon;
    QPixmap m_overflowIcon;
    QList<QPair<QPushButton *, MPathButtonData *>> m_crumbs;
    FileNodeFT *m_node = nullptr;
    FileSystemMgr *m_source = nullptr;
    QList<QWidget *> m_widgets;
};
