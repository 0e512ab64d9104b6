// A check box whose clicks only alternate between checked and unchecked; the
// partially checked state ("some of these are selected") is set by the
// program only, and a click on it selects all.
#pragma once

#include <QCheckBox>

class MCheckBox : public QCheckBox {
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;

protected:
    void nextCheckState() override;
};
