#pragma once

#include <QLocale>
#include <QString>

class QCoreApplication;

// Installs into `application` the window's translation for `locale` from `folder`, and Qt's own
// (standard buttons and dialogs) from Qt's translations folder. A language without a file of
// ours, English among them, keeps the source texts. Returns whether ours was found.
bool InstallTranslations(QCoreApplication& application, const QLocale& locale,
                         const QString& folder);

// The folder of the window's translations beside an installed or built program:
// <program folder>/../share/quorvane/translations.
QString TranslationsFolder();
