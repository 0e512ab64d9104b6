/*
 * Makes a click on an unchecked box skip the partial state; from the other states Qt's own cycle
 * already leads to checked or unchecked.
 */
#include "MCheckBox.h"

void MCheckBox::nextCheckState()
{
    if (checkState() == Qt::Unchecked)
        setCheckState(Qt::Checked);
    else
        QCheckBox::nextCheckState();
}
