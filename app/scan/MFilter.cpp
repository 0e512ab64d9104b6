/*
 * Decides whether a found file passes the type, state, date and size criteria, and clears those
 * criteria. An unset criterion is skipped, and the first one that fails ends the test. The
 * overload for a record turns null fields into empty text or 0 and calls the other one. The
 * keyword takes no part in the test.
 */
#include "MFilter.h"

#include "MKrintoSDK.h"
#include "krinto/KrintoTypes.h"

// The text after the last dot: "a.tar.gz" gives "gz", while "name." and "name" both give an empty
// suffix.
QString MFilterCriteria::suffixOf(const QString &name)
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1);
}

bool MFilterCriteria::passes(const QString &name, quint32 attribute, qint64 changeTime, quint64 size) const
{
    if (!suffixList.isEmpty()) {
        const QString s = suffixOf(name);
        if (s.isEmpty()) {
            // Only the first entry is compared, so whoever fills the list must put this entry in
            // front.
            if (suffixList.first() != QLatin1String(MFilter::kNoSuffix))
                return false;
        } else {
            bool any = false;
            for (const QString &entry : suffixList)
                if (entry.compare(s, Qt::CaseInsensitive) == 0) {
                    any = true;
                    break;
                }
            if (!any)
                return false;
        }
    }
    if (state != 0) {
        const bool deleted = attribute & MATTR_DELETED;
        if (state == 1 ? !deleted : deleted)
            return false;
    }
    if (dateFrom > 0 && dateTo > 0 && dateTo >= dateFrom && (changeTime < dateFrom || changeTime > dateTo))
        return false;
    if (sizeTo != 0 && sizeTo >= sizeFrom && (size < sizeFrom || size > sizeTo))
        return false;
    return true;
}

bool MFilterCriteria::passes(const MFileInfo &info) const
{
    static const QString empty;
    return passes(info.name ? *info.name : empty, info.attribute ? *info.attribute : 0,
                  info.changeTime ? *info.changeTime : 0, info.size ? *info.size : 0);
}

MFilter::MFilter(QObject *parent) : QObject(parent) {}

void MFilter::clear(int which)
{
    if (which < 0 || which > 2)
        return;
    if (which == 0 || which == 2)
        keyword.clear();
    if (which == 1 || which == 2) {
        state = 0;
        suffixList.clear();
        dateFrom = dateTo = 0;
        sizeFrom = sizeTo = 0;
    }
    emit dataChange();
}

// Assigns through the base type, so the QObject part and its connections stay untouched.
void MFilter::reset() { static_cast<MFilterCriteria &>(*this) = MFilterCriteria(); }

bool MFilter::isEmpty() const
{
    return keyword.isEmpty() && state == 0 && suffixList.isEmpty() && dateFrom <= 0 && sizeFrom >= sizeTo;
}
