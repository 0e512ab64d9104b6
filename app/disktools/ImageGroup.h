// The titled groups of the two image pages: a header with an optional
// refresh button and an optional "select other backup mirror" button, then
// the group's rows (device rows or image rows) one under the other.
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QVBoxLayout;

class ImageGroup : public QWidget {
    Q_OBJECT
public:
    explicit ImageGroup(QWidget *parent = nullptr);
    void setHeader(const QString &title, bool showRefreshButton, bool showSelectMirrorButton);
    void addItem(QWidget *item);
    void removeItem(QWidget *item);
    void clearItems();
    QList<QWidget *> items() const { return m_items; }
    void retranslateUi();

signals:
    void clickedRefresh();
    void clickedSelectFile();

private:
    QLabel *m_title;
    QPushButton *m_refresh;
    QPushButton *m_select;
    QVBoxLayout *m_rows;
    QList<QWidget *> m_items;
};

// The scene-page template of the image pages: a frameless scroll area
// filling the page whose content gets the returned vertical layout.
QVBoxLayout *MakeImagePageTemplate(QWidget *page);

// One disk or partition that can be imaged: icon, name, size and "create now".
class ImageSourceRow : public QWidget {
    Q_OBJECT
public:
    ImageSourceRow(const QString &name, quint64 size, bool disk, QWidget *parent = nullptr);
    QPushButton *button() const { return m_button; }

signals:
    void clicked();

private:
    QPushButton *m_button;
};
