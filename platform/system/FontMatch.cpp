/*
 * Asks fontconfig which installed family it would pick for a requested name. The optional
 * configuration file is loaded afresh on each call, and a file that fails to load falls back to
 * the default rules.
 */
#include "system/FontMatch.h"

#include <QFile>
#include <QFileInfo>

#include <fontconfig/fontconfig.h>

namespace fmplat {

QString MatchFontFamily(const QString &family, const QString &configFile)
{
    // Null means fontconfig's current configuration in the calls below, so the fallback needs no
    // branch of its own.
    FcConfig *config = nullptr;
    if (!configFile.isEmpty() && QFileInfo(configFile).isFile()) {
        config = FcConfigCreate();
        const QByteArray path = QFile::encodeName(configFile);
        if (!config || !FcConfigParseAndLoad(config, reinterpret_cast<const FcChar8 *>(path.constData()), FcTrue) ||
            !FcConfigBuildFonts(config)) {
            if (config)
                FcConfigDestroy(config);
            config = nullptr; // the system's rules
        }
    }
    QString found;
    if (FcPattern *pattern = FcPatternCreate()) {
        const QByteArray name = family.toUtf8();
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8 *>(name.constData()));
        // The rules are applied before the defaults fill what is still unset; FcFontMatch expects
        // a pattern prepared by both.
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        if (FcPattern *match = FcFontMatch(config, pattern, &result)) {
            FcChar8 *matched = nullptr;
            // The string belongs to the match, so it is copied before the match is destroyed.
            if (FcPatternGetString(match, FC_FAMILY, 0, &matched) == FcResultMatch && matched)
                found = QString::fromUtf8(reinterpret_cast<const char *>(matched));
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
    }
    if (config)
        FcConfigDestroy(config);
    return found;
}

} // namespace fmplat
