#include "ui/dialogs/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace {

// The application owns the translator from here on, and uses it.
void Install(QCoreApplication& Application, std::unique_ptr<QTranslator> Translator) {
    Translator->setParent(&Application);
    QCoreApplication::installTranslator(Translator.release());
}

} // namespace

QStringList ZyTranslationFolders() {
    const QString Here = QCoreApplication::applicationDirPath();
    QStringList Folders{QDir::cleanPath(Here + QStringLiteral("/../share/durovaza/translations"))};
#ifdef ZY_BUILD_TRANSLATIONS
    Folders << QStringLiteral(ZY_BUILD_TRANSLATIONS);
#endif
    return Folders;
}

QString ZyInstallTranslations(QCoreApplication& Application) {
    const QLocale Locale;
    // Qt's own texts: the buttons of message boxes and file dialogs, the context menus of edits.
    auto Qt = std::make_unique<QTranslator>();
    if (Qt->load(Locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        Install(Application, std::move(Qt));

    for (const QString& Folder : ZyTranslationFolders()) {
        auto Own = std::make_unique<QTranslator>();
        if (Own->load(Locale, QStringLiteral("durovaza"), QStringLiteral("_"), Folder)) {
            const QString Language = Own->language();
            Install(Application, std::move(Own));
            return Language;
        }
    }
    return {};
}
