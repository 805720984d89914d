// The window's translations and Qt's, loaded once at start-up for the user's locale.

#include "translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>

namespace {

// The translator lives as long as the application, which owns it.
bool Install(QCoreApplication& application, const QLocale& locale, const QString& name,
             const QString& folder) {
    auto* translator = new QTranslator(&application);
    if (!translator->load(locale, name, QStringLiteral("_"), folder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

}  // namespace

bool InstallTranslations(QCoreApplication& application, const QLocale& locale,
                         const QString& folder) {
    // English is the source language: nothing to load, not even Qt's. The first language the
    // user reads decides, as it does for the translators' own search.
    const QStringList languages = locale.uiLanguages();
    if (languages.isEmpty() || languages.front() == u"C" || languages.front().startsWith(u"en")) {
        return false;
    }
    Install(application, locale, QStringLiteral("qtbase"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return Install(application, locale, QStringLiteral("quorvane"), folder);
}

QString TranslationsFolder() {
    return QDir(QCoreApplication::applicationDirPath())
        .absoluteFilePath(QStringLiteral("../share/quorvane/translations"));
}
