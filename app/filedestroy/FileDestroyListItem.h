// One row of the shred list: a group header or a target to shred. The list
// creates, owns and deletes these records; the shredder only reads them and
// hands their addresses back with each target's result.
#pragma once

#include <QString>

namespace FileDestroyListItem {

struct Item {
    int kind = 1;          // 0 group header row, 1 shred target
    bool checked = true;
    QString filePath;      // shown path; for a Recycle Bin entry the path it had before deletion
    QString fileName;      // last component of filePath; for a header the group title
    QString realFilePath;  // Recycle Bin entry: its data entry inside the bin; empty for added targets
    QString modifyTime;    // "yyyy-MM-dd hh:mm", empty when the file does not exist

    // The path the shredder works on.
    const QString &targetPath() const { return realFilePath.isEmpty() ? filePath : realFilePath; }
};

} // namespace FileDestroyListItem
