#pragma once

class QWidget;

// Restores a minimised window and brings it to the foreground with focus.
void forceForegroundWindow(QWidget *widget);
