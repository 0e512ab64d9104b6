// Helpers the windows of the main application share: size, duration and
// percentage texts, the interface language, font and style sheets, path
// comparisons, reading a found file through the engine, picture scaling.
#pragma once

#include <QFileInfo>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

#include "krinto/KrintoTypes.h"

class QAbstractButton;

class QScrollArea;

class QtHelper {
public:
    static QString FormatSize(qint64 bytes, bool decimals);
    static QString FormatDuration(qint64 ms);
    static int DisplayPercent(int percent);

    static int GetLanguageID();
    static void SetLanguageID(int id, bool save);
    // The locale of a language id (0..24; -1 the system language); invalid otherwise.
    static bool LocaleForLanguageID(int id, QLocale *locale);

    static void SetAppFont();
    static QString LoadStyleSheets(const QStringList &paths);
    // The style rules of a title bar's close button (the pictures under
    // ":/images/title_bar/", no border) for the given selector.
    static QString CloseButtonStyle(const QString &selector);
    // A frameless scroll area named `name` that lets the window's own
    // background show (no scroll bars until asked for, none across).
    static QScrollArea *NewPlainScrollArea(QWidget *parent, const QString &name);
    // The product's name in the current language: the title of a window
    // that has no name of its own (the task bar and window list show it).
    static QString ProductName();
    // Shows text on a label or button whose width a fixed layout decides:
    // cut with "…" to the room the widget has (again whenever it is
    // resized or restyled), the whole text in its tooltip when cut.
    static void SetElidedText(QWidget *widget, const QString &text);
    // The whole text a widget was given through SetElidedText (its own text may be cut).
    static QString ElidedFullText(const QWidget *widget);
    // Makes a button at least wide enough for its (translated) text with its
    // style's padding, never narrower than minimum; fixed keeps it that wide.
    static void WidenToText(QAbstractButton *button, int minimum, bool fixed);

    static bool IsSamePath(const QString &a, const QString &b);
    static bool IsPathInside(const QString &folder, const QString &path);
    static bool PathExists(const QString &path);
    static bool FileInfoExists(const QFileInfo &info);
    static QString FileModifiedTime(const QString &path);
    static bool IsPngGifSvgFile(const QString &name);

    static quint64 GetFileSize(MFileID id);
    static bool ReadFileData(MFileID id, char *buffer, quint64 capacity);
    static bool ReadWholeFile(MFileID id, QByteArray *out);
    static bool ReadFileHead(MFileID id, quint64 limit, QByteArray *out);

    static QPixmap ScalePixmap(const QPixmap &pixmap, const QSize &size);
    static QSize FitSize(const QSize &size, const QSize &bound);

    static void ShowFileInExpoloer(const QString &path);

    static QString AppendUrlQuery(const QString &address, const QString &key, const QString &value);
    static QString AppendUrlQuery(const QString &address, const QString &key, quint64 value);
};
