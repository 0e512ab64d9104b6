// Where the toolkit's data comes from: XML texts, image blobs and bitmaps by
// numeric id, from the program's own resources (the compiled-in table and the
// container appended to the program file) and, where configured, from files
// named "<id>.<type>" in a skin folder. Also the program folder and name that
// the DPI settings, pre-scaled images and file skins are found by.
#pragma once

#include "VxBase.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace vx {

// Resource types of the toolkit's data.
inline const char kTypeXml[] = "xml";
inline const char kTypePng[] = "png";
inline const char kTypeJpg[] = "jpg";
inline const char kTypeBitmap[] = "bitmap";

struct VxResourceSettings {
    static VxResourceSettings &Instance();

    QString skinFolder;   // files "<skin folder>/<id>.<type>"
    QString secondFolder; // a further folder for such files
    bool foldersFirst = false;
    QString moduleName;   // name in the paths of pre-scaled images; empty: the program's name
    // The program folder and the program's name (without folder and
    // extension); empty: the running program's. Tests point them at fixtures.
    QString programFolder;
    QString programName;

    QString ProgramFolder() const;
    QString ProgramName() const;
    QString ModuleName() const;
};

// The first source that has the resource: (folders first: skin folder file,
// second folder file), the program's own resource, (else: skin folder file).
bool GetResourceData(std::uint32_t id, QByteArray *out, const char *type, bool useProvider = false);
// Every source's text of type "xml" for the id, in source order.
bool GetXmlResources(std::uint32_t id, std::vector<QByteArray> *list);
// A bitmap for the id: the program's "bitmap" resource, else "<skin folder>/<id>.bmp".
// A picture without alpha becomes a 24-bit bitmap, one with alpha a 32-bit one.
bool LoadBitmapResource(std::uint32_t id, HBITMAP *out);
// A bitmap handle of a decoded picture, keeping 24 bits when it has no alpha.
HBITMAP BitmapFromPicture(const QByteArray &bytes);

// A file read whole; an empty file or a short read does not count.
bool ReadWholeFile(const QString &path, QByteArray *out);

} // namespace vx
