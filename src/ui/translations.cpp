#include "ui/translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace {

const char *const kGameTranslations = ":/i18n";

// Loads the game's translation for `locale` into `translator`, trying the
// locale's languages in the player's order of preference.
bool LoadGameTranslation(QTranslator &translator, const QLocale &locale)
{
    // A C locale means the player asked for the program's own texts, even
    // where LANGUAGE names others (as gettext programs behave).
    if (locale.language() == QLocale::C)
        return false;
    return translator.load(locale, QStringLiteral("kelvo"), QStringLiteral("_"), QString::fromLatin1(kGameTranslations));
}

// The language a loaded translation is for, from its file's name
// (":/i18n/kelvo_pt_BR.qm" is "pt_BR").
QString LanguageOf(const QTranslator &translator)
{
    const QString name = QFileInfo(translator.filePath()).completeBaseName();
    return name.mid(name.indexOf(u'_') + 1);
}

} // namespace

QString TranslationLanguage(const QLocale &locale)
{
    QTranslator translator;
    return LoadGameTranslation(translator, locale) ? LanguageOf(translator) : QString();
}

QString InstallTranslations(QCoreApplication &app, const QLocale &locale)
{
    auto game = std::make_unique<QTranslator>(&app);
    if (!LoadGameTranslation(*game, locale))
        return {};
    const QString language = LanguageOf(*game);
    app.installTranslator(game.release());

    // Qt's own texts only in the game's language, never in a third one.
    auto qt = std::make_unique<QTranslator>(&app);
    if (qt->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(qt.release());
    return language;
}
