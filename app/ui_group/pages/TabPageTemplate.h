// The shared form of the device pages: a scroll area whose content is one
// column of groups (margins 40, 0, 10, 0), and the retranslation most pages
// share (title, rebuild, re-sent content title).
#pragma once

#include "TabPageBase.h"

class QScrollArea;
class QVBoxLayout;

class TabPageTemplate : public TabPageBase {
    Q_OBJECT
public:
    explicit TabPageTemplate(QWidget *parent = nullptr);
    QScrollArea *scrollArea() const { return m_scroll; }
    void retranslate() override;

protected:
    // The column the page appends its groups to (after the form's first widget).
    QVBoxLayout *contentLayout() const { return m_content; }
    // The page's own layout, holding the scroll area.
    QVBoxLayout *outerLayout() const { return m_outer; }
    QWidget *contentWidget() const { return m_contentWidget; }

private:
    QVBoxLayout *m_outer;
    QScrollArea *m_scroll;
    QWidget *m_contentWidget;
    QVBoxLayout *m_content;
};
