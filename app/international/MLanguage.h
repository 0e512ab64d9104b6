// The interface language: translation table, current locale and the one
// installed translator; the language-specific web links and logo pictures.
#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QLocale>
#include <QObject>
#include <QString>

class QTranslator;

class MLanguage : public QObject {
    Q_OBJECT
public:
    enum LinkKind { HomePage = 1, FeedbackPage = 2, StepGuide = 5, PrivacyPolicy = 6, UserAgreement = 7 };
    enum QueryItem { Uuid = 1, Version = 2, AppId = 4, Host = 8, IsClient = 16 };

    static MLanguage *instance();
    void addTranslation(const QLocale &locale, const QString &filePath);
    // The 25 translations compiled into the program (":/ml/translation_*.qm"),
    // simplified and traditional Chinese first; and registering all of them.
    static QList<QPair<QLocale, QString>> builtInTranslations();
    void addBuiltInTranslations();
    void setLocale(const QLocale &locale);
    QLocale locale() const { return currentLocale; }
    int translationCount() const { return translations.size(); }

    static int languageId(const QLocale &locale);
    // Web tag of a language id ("zh-CN", "ja", ...; empty for English and others).
    static QString webTag(int id);
    static QString siteBase();
    QString webUrl(int kind) const;
    QString appendQuery(const QString &address, int items) const;
    QString localizedLogoPath(const QString &resourcePath) const;

signals:
    void languageChange();

private:
    MLanguage();

    QHash<QLocale, QString> translations;
    QLocale currentLocale;
    QTranslator *translator;
};
