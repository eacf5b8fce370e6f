#pragma once

#include <QLocale>
#include <QString>

class QCoreApplication;

// The window speaks the player's language where it has a translation for
// it: the game's own texts from the translations built into the program
// (":/i18n/kelvo_LANG.qm") and Qt's standard texts (the buttons of its
// message boxes and file dialogs) from Qt's translations in the same
// language. A C or English locale, or a language without a translation,
// leaves every text as it stands in the code.
//
// Installs the translators into `app` (they live as long as it does) and
// returns the language loaded ("de", "pt_BR"), or an empty text.
QString InstallTranslations(QCoreApplication &app, const QLocale &locale);

// The language of the game's translation that `locale` picks, or an empty
// text when none fits.
QString TranslationLanguage(const QLocale &locale);
