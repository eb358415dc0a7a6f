// The program in the user's language: loads Qt's own translations and the program's for the
// languages the user prefers (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), English where none fits.
#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

// The folders searched for the program's .qm files, in order: the installed folder beside the
// executable (bin/../share/durovaza/translations, also from games/), then the build tree's.
QStringList ZyTranslationFolders();

// Installs the translators into Application, which keeps them for the run. Returns the language
// of the program's translation that was loaded ("nl", "de"), or an empty string for English.
QString ZyInstallTranslations(QCoreApplication& Application);
