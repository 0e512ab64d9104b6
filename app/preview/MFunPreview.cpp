// The preview's extension sets as the settings extend them ("preview_ext", or
// "test_preview_ext" when present): a JSON object of category -> extensions.
#include "MFun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "PreviewExtensionTable.h"

void MFun::LoadPreviewExtensions()
{
    // The test key replaces the normal one entirely; the two sets are not merged, even when the
    // test value is empty.
    const QString key = HasConfigValue("test_preview_ext") ? QStringLiteral("test_preview_ext")
                                                            : QStringLiteral("preview_ext");
    const QString value = GetConfigValue(key);
    if (value.isEmpty())
        return;
    const QJsonDocument doc = QJsonDocument::fromJson(value.toUtf8());
    // Malformed JSON gives a null document, which is not an object, so it ends here and adds
    // nothing.
    if (!doc.isObject() || doc.object().isEmpty())
        return;
    const QJsonObject object = doc.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        // Bad entries are skipped one by one: {"a": ["x", 5], "b": "y"} adds only "x" to category
        // "a".
        if (!it.value().isArray())
            continue;
        QStringList texts;
        for (const QJsonValue &element : it.value().toArray())
            if (element.isString())
                texts << element.toString();
        if (!texts.isEmpty())
            AddPreviewExtensions(it.key(), texts);
    }
}

void MFun::AddPreviewExtensions(const QString &category, const QStringList &texts)
{
    PreviewExtensionTable::instance().add(category, texts);
}
