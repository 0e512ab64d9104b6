// The application's pop-up menu: frameless and translucent with a soft drop
// shadow, styled by ":/qss/menu.qss". Besides actions it can carry whole
// widgets (the result filters put their panels in one).
#pragma once

#include <QMenu>

class QVBoxLayout;

class MMenu : public QMenu {
    Q_OBJECT
public:
    explicit MMenu(QWidget *parent = nullptr);

    // Adds `w` below the widgets added before (the menu takes it as a child).
    void setContentWidget(QWidget *w);
    QWidget *contentWidget() const { return m_content; }

signals:
    // Emitted after every resize, so an owner can keep the menu anchored.
    void resize();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QVBoxLayout *m_layout = nullptr;
    QWidget *m_content = nullptr;
};
