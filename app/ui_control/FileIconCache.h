// Icons of found files by extension. The files exist only inside the scanned
// device, so the icon comes from the desktop's MIME database (by name alone)
// and its icon theme; nothing is created on disk. One icon is kept per
// extension for the life of the process, and an extension for which the
// theme has delivered nothing four times is answered with the default file
// icon without asking again.
#pragma once

#include <QIcon>
#include <QSize>
#include <QString>
#include <functional>

class FileIconCache {
public:
    // Once per process; later calls do nothing. The folder icon follows
    // `size`, the default file icon is made at 32 x 32.
    static void initFileIcons(QSize size);
    // Initialises (16 x 16) when needed. The extension is the text after the
    // last "."; a name without one, or ending in one, gives the default icon.
    static QIcon fileIconForName(const QString &name);
    // Cached per extension exactly as given (JPG and jpg apart). Does not
    // initialise: before the first fileIconForName its fall-back is null.
    static QIcon fileIconForExtension(const QString &extension);
    static QIcon folderIcon();
    static QIcon defaultFileIcon();

    // How an extension is turned into an icon; a null icon counts as a miss.
    using Query = std::function<QIcon(const QString &extension)>;
    // Replaces the query (tests count calls through it); an empty function
    // restores the theme query.
    static void setQuery(Query query);
    // The theme query: the MIME types the database gives for "x.<extension>",
    // each type's icon, then its generic icon.
    static QIcon themeIconForExtension(const QString &extension);
};
