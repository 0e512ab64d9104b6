/*
 * Maps locales to translation files, loads the chosen one into a single translator, and derives
 * web addresses and logo paths from the same current locale. Translations are registered first;
 * setLocale() then picks from that table. A numeric language id links the two halves: webUrl()
 * turns the current locale into an id and the id into a web tag.
 */
#include "MLanguage.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTranslator>
#include <QUrl>

#include "AppGlobals.h"
#include "FmResources.h"
#include "InstallId.h"
#include "MFun.h"
#include "ServerHost.h"

#ifndef FM_SITE_BASE
#define FM_SITE_BASE "https://www.fennmark.com"
#endif

namespace {

struct TagEntry {
    QLocale::Language language;
    int id;
    const char *tag;
};

// Chinese has no row because its script decides between ids 0 and 3, which languageId() and
// webTag() handle before searching here. A language added here also needs a row in
// builtInTranslations().
const TagEntry kTags[] = {
    {QLocale::English, 1, ""},        {QLocale::Japanese, 2, "ja"},  {QLocale::Czech, 4, "cs"},
    {QLocale::Danish, 5, "da"},       {QLocale::German, 6, "de"},    {QLocale::Greek, 7, "el"},
    {QLocale::Spanish, 8, "es"},      {QLocale::Finnish, 9, "fi"},   {QLocale::French, 10, "fr"},
    {QLocale::Hindi, 11, "hi"},       {QLocale::Hungarian, 12, "hu"}, {QLocale::Italian, 13, "it"},
    {QLocale::Korean, 14, "ko"},      {QLocale::Dutch, 15, "nl"},    {QLocale::NorwegianBokmal, 16, "no"},
    {QLocale::Polish, 17, "pl"},      {QLocale::Portuguese, 18, "pt"}, {QLocale::Romanian, 19, "ro"},
    {QLocale::Russian, 20, "ru"},     {QLocale::Swedish, 21, "sv"},  {QLocale::Thai, 22, "th"},
    {QLocale::Turkish, 23, "tr"},     {QLocale::Vietnamese, 24, "vi"},
};

// Query values go into the address percent-encoded.
QString item(const char *name, const QString &value)
{
    // Encoding keeps a value from breaking the query apart: "a&b" becomes "a%26b". The name is
    // inserted as it is.
    return QString::fromLatin1(name) + "=" + QString::fromLatin1(QUrl::toPercentEncoding(value));
}

} // namespace

MLanguage *MLanguage::instance()
{
    static MLanguage *language = new MLanguage; // lives until the process ends
    return language;
}

MLanguage::MLanguage() : translator(new QTranslator(this))
{
    // The first instance() call belongs after the application object is created, since the
    // translator is installed only at this point.
    if (QCoreApplication::instance())
        QCoreApplication::installTranslator(translator);
}

// Only records the path; the file is read by a later setLocale(). Registering an equal locale
// again replaces its path.
void MLanguage::addTranslation(const QLocale &locale, const QString &filePath) { translations.insert(locale, filePath); }

void MLanguage::setLocale(const QLocale &locale)
{
    currentLocale = locale;
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
        currentLocale = QLocale::system();
    // Locales compare by language, script and country, so Austrian German does not equal the
    // registered German key and goes through the search below.
    if (!translations.contains(currentLocale)) {
        // A country variant of a registered language takes that language's
        // translation (German in Austria reads German); only a language
        // without one falls back to English.
        QLocale match(QLocale::English);
        for (auto it = translations.begin(); it != translations.end(); ++it) {
            const QLocale &k = it.key();
            // Chinese must also match in script, or a simplified reader could get the traditional
            // text. Hash order is arbitrary, so registered keys should not share a language
            // otherwise.
            if (k.language() == currentLocale.language() &&
                (k.language() != QLocale::Chinese || k.script() == currentLocale.script())) {
                match = k;
                break;
            }
        }
        // From here on locale() reports the registered key, not the variant that was asked for.
        currentLocale = match;
    }
    // With an empty table the lookup finds nothing and the translator keeps its content.
    const auto it = translations.constFind(currentLocale);
    if (it != translations.constEnd())
        translator->load(it.value()); // replaces the content; every translated text follows
}

int MLanguage::languageId(const QLocale &locale)
{
    // Any Chinese script other than simplified counts as traditional, id 3. Languages without a
    // row give -1, which webTag() turns into an empty tag.
    if (locale.language() == QLocale::Chinese)
        return locale.script() == QLocale::SimplifiedHanScript ? 0 : 3;
    for (const TagEntry &e : kTags)
        if (e.language == locale.language())
            return e.id;
    return -1;
}

QString MLanguage::webTag(int id)
{
    if (id == 0)
        return QStringLiteral("zh-CN");
    if (id == 3)
        return QStringLiteral("zh-TW");
    for (const TagEntry &e : kTags)
        if (e.id == id)
            return QString::fromLatin1(e.tag);
    return QString();
}

QString MLanguage::siteBase() { return QStringLiteral(FM_SITE_BASE); }

QString MLanguage::webUrl(int kind) const
{
    const QString tag = webTag(languageId(currentLocale));
    // Japanese gives "/ja/feedback" and "privacy_ja.html"; an empty tag gives "/feedback" with no
    // language segment, but "privacy_en-US.html", as the document names always carry a tag.
    const QString page = tag.isEmpty() ? QStringLiteral("en-US") : tag;
    const QString base = tag.isEmpty() ? siteBase() : siteBase() + "/" + tag;
    switch (kind) {
    case HomePage: return appendQuery(base, Uuid | Host | IsClient);
    case FeedbackPage: return appendQuery(base + "/feedback", Uuid | Version | AppId | Host | IsClient);
    case StepGuide: return appendQuery(base + "/query-steps", Uuid | Host | IsClient);
    case PrivacyPolicy: return siteBase() + "/privacy/privacy_" + page + ".html";
    case UserAgreement: return siteBase() + "/userAgreement/userAgreement_" + page + ".html";
    default: return QString();
    }
}

// The items are bit flags, and their order in the query is fixed by the tests below. The address
// must not contain a "?" already, because one is added whenever a part is present.
QString MLanguage::appendQuery(const QString &address, int items) const
{
    // Fetched once, on the first call, and reused until the process ends.
    static const QString uuid = []() {
        QString id;
        GetInstallUuid(&id);
        return id;
    }();
    QStringList parts;
    if (items & Uuid)
        parts << item("uuid", uuid);
    if (items & Version)
        parts << item("version", AppGlobals::instance().appVersion);
    if (items & AppId) {
        const QString appId = MFun::GetConfigValue("AppID");
        parts << item("app_id", appId.isEmpty() ? QStringLiteral("81") : appId);
    }
    if (items & Host)
        parts << item("host", ServerHost::instance()->currentGroup().tag);
    if (items & IsClient)
        parts << QStringLiteral("isClient=1");
    return parts.isEmpty() ? address : address + "?" + parts.join('&');
}

QString MLanguage::localizedLogoPath(const QString &resourcePath) const
{
    // Splits at the first dot, so folder names in the path must not contain one. For German,
    // ":/images/logo.png" is tried as "logo_de_DE.png", then "logo_de.png"; a path without a dot
    // comes back unchanged.
    const int dot = resourcePath.indexOf('.', 1);
    if (dot < 1)
        return resourcePath;
    const QString stem = resourcePath.left(dot);
    const QString ext = resourcePath.mid(dot);
    const QString byName = stem + "_" + currentLocale.name() + ext;
    if (QFile::exists(byName))
        return byName;
    const QString byBcp = stem + "_" + currentLocale.bcp47Name() + ext;
    if (QFile::exists(byBcp))
        return byBcp;
    return QStringLiteral(":/images/logo_text_en.png");
}

QList<QPair<QLocale, QString>> MLanguage::builtInTranslations()
{
    struct Translation {
        QLocale locale;
        const char *file;
    };
    // These keys are what setLocale() matches against: one per language, except Chinese, which has
    // one per script.
    const Translation table[] = {
        {QLocale(QLocale::Chinese, QLocale::SimplifiedHanScript, QLocale::AnyCountry), ":/ml/translation_zh_CN.qm"},
        {QLocale(QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::AnyCountry), ":/ml/translation_zh_TW.qm"},
        {QLocale(QLocale::English), ":/ml/translation_en.qm"},
        {QLocale(QLocale::Japanese), ":/ml/translation_ja.qm"},
        {QLocale(QLocale::Czech), ":/ml/translation_cs.qm"},
        {QLocale(QLocale::Danish), ":/ml/translation_da.qm"},
        {QLocale(QLocale::German), ":/ml/translation_de.qm"},
        {QLocale(QLocale::Greek), ":/ml/translation_el.qm"},
        {QLocale(QLocale::Spanish), ":/ml/translation_es.qm"},
        {QLocale(QLocale::Finnish), ":/ml/translation_fi.qm"},
        {QLocale(QLocale::French), ":/ml/translation_fr.qm"},
        {QLocale(QLocale::Hindi), ":/ml/translation_hi.qm"},
        {QLocale(QLocale::Hungarian), ":/ml/translation_hu.qm"},
        {QLocale(QLocale::Italian), ":/ml/translation_it.qm"},
        {QLocale(QLocale::Korean), ":/ml/translation_ko.qm"},
        {QLocale(QLocale::Dutch), ":/ml/translation_nl.qm"},
        {QLocale(QLocale::NorwegianBokmal), ":/ml/translation_no.qm"},
        {QLocale(QLocale::Polish), ":/ml/translation_pl.qm"},
        {QLocale(QLocale::Portuguese), ":/ml/translation_pt.qm"},
        {QLocale(QLocale::Romanian), ":/ml/translation_ro.qm"},
        {QLocale(QLocale::Russian), ":/ml/translation_ru.qm"},
        {QLocale(QLocale::Swedish), ":/ml/translation_sv.qm"},
        {QLocale(QLocale::Thai), ":/ml/translation_th.qm"},
        {QLocale(QLocale::Turkish), ":/ml/translation_tr.qm"},
        {QLocale(QLocale::Vietnamese), ":/ml/translation_vi.qm"},
    };
    QList<QPair<QLocale, QString>> list;
    for (const Translation &t : table)
        list.append({t.locale, QString::fromLatin1(t.file)});
    return list;
}

// Call this before setLocale(). Repeating it is harmless, as equal keys are overwritten.
void MLanguage::addBuiltInTranslations()
{
    FmInitResources();
    for (const auto &t : builtInTranslations())
        addTranslation(t.first, t.second);
}
