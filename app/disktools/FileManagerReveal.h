// "Show in folder": asks the desktop's file manager over the session bus
// (org.freedesktop.FileManager1.ShowItems) to open the folder with the file
// selected; without such a file manager the folder is opened instead.
#pragma once

#include <QString>

// True when the file manager took the request over D-Bus.
bool ShowInFileManager(const QString &path);
