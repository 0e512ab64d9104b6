// One button of the result filter bar: the drop-down button with its title
// and chevron, and a small clear button shown while the filter is set. The
// popup editor of the filter lives in the button's menu (setPopup).
#pragma once

#include <QWidget>

class IconButton;
class MMenu;
class QPushButton;

class MFilterWidget : public QWidget {
    Q_OBJECT
public:
    explicit MFilterWidget(QWidget *parent = nullptr);
    ~MFilterWidget() override;

    void setText(const QString &text);
    // Puts the popup into this button's menu (the menu owns it from then on).
    void setPopup(QWidget *popup);
    // Non-zero while the filter is set: the clear button shows.
    void setActive(int active);
    int active() const { return m_active; }

    IconButton *button() const { return m_btn; }
    QPushButton *clearButton() const { return m_clearBtn; }
    QWidget *clearButtonContainer() const { return m_clearBtnContainer; }
    MMenu *popupMenu() const { return m_popupMenu; }

signals:
    void clicked();
    void clear();

public slots:
    void on_Btn_clicked();
    void slotClear();
    void slotSetPos();
    void onMenuClose();

protected:
    void showEvent(QShowEvent *event) override;

private:
    IconButton *m_btn = nullptr;
    QWidget *m_clearBtnContainer = nullptr;
    QPushButton *m_clearBtn = nullptr;
    MMenu *m_popupMenu = nullptr;
    int m_active = 0;
};
