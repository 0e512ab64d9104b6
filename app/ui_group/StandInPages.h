// The page of an expert tool that has not arrived yet (custom file types):
// the tab keeps its id and its place in the sidebar, and the page says in one
// line that the tool comes later. It lists no devices.
#pragma once

#include "TabButton.h"
#include "TabPageBase.h"

class QLabel;

class StandInPage : public TabPageBase {
    Q_OBJECT
public:
    StandInPage(TabButton tab, QWidget *parent);
    static QString titleOf(TabButton tab);
    QString contentTitle() override { return titleOf(tabID()); }
    void refreshContent() override {}
    bool usesDiskList() override { return false; }
    void retranslate() override;
    QString noteText() const;

private:
    QLabel *m_note;
};
