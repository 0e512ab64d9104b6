#include "ForegroundWindow.h"

#include <QWidget>

void forceForegroundWindow(QWidget *widget)
{
    if (!widget)
        return;
    if (widget->isMinimized())
        widget->showNormal();
    widget->show();
    widget->raise();
    widget->activateWindow();
    widget->setFocus();
}
