// Small pieces the three recovery dialogs share: named labels, the title bar
// with its close button, a frame that acts as a button, the wrapped path
// text and opening a folder in the desktop user's file manager.
#pragma once

#include <QFrame>
#include <QLayout>
#include <QList>
#include <QMargins>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace recoveryui {

QLabel *label(QWidget *parent, const char *name, const QString &text = QString());
// A title strip of the given height with a title label and a 32 x 32 close
// button named "CloseButton".
QFrame *titleBar(QWidget *parent, const char *name, const QString &title, const QMargins &margins);
// The text as it is when it fits `width`, else cut in the middle with "...".
QString elideMiddle(const QString &text, const QFont &font, int width);
// A path in lines of at most `width` pixels, at most maxLines of them: each
// broken after a '/' or a blank (or, where that would leave the line less
// than half full, where it ends); when that needs more lines, filled lines;
// when those are still too many, the last line ends in "…" and *cut is set.
QStringList wrapPath(const QString &text, const QFont &font, int width, int maxLines, bool *cut);
// A short stylesheet for the green action buttons.
QString actionButtonStyle(const QString &selector, bool withDisabled);

// Opens a folder in the file manager of the desktop user (xdg-open started as
// that user, never as root). False when no desktop user can be named or the
// program did not start.
bool openFolderAsDesktopUser(const QString &folder);
enum class FolderOpening { Opened, NoDesktopUser, NotStarted };
// The same, telling why a folder did not open.
FolderOpening openFolderForDesktopUser(const QString &folder);

} // namespace recoveryui

// Labels that read as one sentence ("Restored", "126", "files, Total size
// (", ...), laid left to right and carried to the next line where the room
// ends, so a long translation wraps instead of being cut. Neighbours are
// parted by a blank, except inside brackets.
class MSentenceRow : public QLayout {
public:
    explicit MSentenceRow(QWidget *parent = nullptr);
    ~MSentenceRow() override;
    void addItem(QLayoutItem *item) override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    int count() const override { return m_items.size(); }
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    void setGeometry(const QRect &rect) override;

private:
    int place(const QRect &rect, bool apply) const;
    int gapBefore(int index) const;
    QList<QLayoutItem *> m_items;
};

// A frame the user clicks like a button (the save-path fields).
class MClickFrame : public QFrame {
    Q_OBJECT
public:
    explicit MClickFrame(QWidget *parent);
signals:
    void click();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};
