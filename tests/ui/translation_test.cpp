// The window in Dutch and German: the build's .qm files loaded from where the program looks
// for them, the menus, hints, caption and wizard in the language, every menu's access keys
// distinct, and the English texts back once the translation is gone.
#include "tests/ui/ui_test_support.h"
#include "ui/dialogs/translations.h"
#include "ui/dialogs/zy_wizard.h"
#include "ui/window/main_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTranslator>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// The program's translation for Language, installed for the life of the object.
class TTranslation {
public:
    explicit TTranslation(const QString& Language) {
        for (const QString& Folder : ZyTranslationFolders())
            if (FTranslator.load(QStringLiteral("durovaza_") + Language, Folder)) {
                FLoaded = QCoreApplication::installTranslator(&FTranslator);
                break;
            }
    }
    ~TTranslation() { QCoreApplication::removeTranslator(&FTranslator); }
    TTranslation(const TTranslation&) = delete;
    TTranslation& operator=(const TTranslation&) = delete;
    bool Loaded() const { return FLoaded; }

private:
    QTranslator FTranslator;
    bool FLoaded = false;
};

// The access key of a caption ('&' before it, "&&" being a plain ampersand), or 0.
QChar AccessKey(const QString& Caption) {
    for (qsizetype i = 0; i + 1 < Caption.size(); ++i) {
        if (Caption[i] != QLatin1Char('&'))
            continue;
        if (Caption[i + 1] != QLatin1Char('&'))
            return Caption[i + 1].toLower();
        ++i;
    }
    return QChar();
}

// The captions in Captions that share an access key with an earlier one.
QStringList SharedKeys(const QStringList& Captions) {
    std::map<QChar, QString> Seen;
    QStringList Shared;
    for (const QString& Caption : Captions) {
        const QChar Key = AccessKey(Caption);
        if (Key.isNull())
            continue;
        const auto [Where, New] = Seen.emplace(Key, Caption);
        if (!New)
            Shared << Where->second + QStringLiteral(" / ") + Caption;
    }
    return Shared;
}

QStringList Captions(const QList<QAction*>& Actions) {
    QStringList Result;
    for (const QAction* Action : Actions)
        if (!Action->isSeparator())
            Result << Action->text();
    return Result;
}

// Every menu of the window, the menu bar among them, with two items on the same key.
QStringList MenusWithSharedKeys(TfrmDuRovaza& Window) {
    QStringList Faults;
    const QStringList Bar = SharedKeys(Captions(Window.menuBar()->actions()));
    if (!Bar.isEmpty())
        Faults << QStringLiteral("menu bar: ") + Bar.join(QStringLiteral(", "));
    for (const QMenu* Menu : Window.findChildren<QMenu*>()) {
        const QStringList Shared = SharedKeys(Captions(Menu->actions()));
        if (!Shared.isEmpty())
            Faults << Menu->objectName() + QStringLiteral(": ") + Shared.join(QStringLiteral(", "));
    }
    return Faults;
}

QString ActionText(TfrmDuRovaza& Window, const char* Name) {
    const auto* Action = Window.findChild<QAction*>(QString::fromLatin1(Name));
    return Action ? Action->text() : QStringLiteral("(no %1)").arg(QString::fromLatin1(Name));
}
QString ActionHint(TfrmDuRovaza& Window, const char* Name) {
    const auto* Action = Window.findChild<QAction*>(QString::fromLatin1(Name));
    return Action ? Action->statusTip() : QString();
}

template <typename T> QString PartText(const QWidget& Parent, const char* Name) {
    const auto* Part = Parent.findChild<T*>(QString::fromLatin1(Name));
    return Part ? Part->text() : QStringLiteral("(no %1)").arg(QString::fromLatin1(Name));
}

// The captions with access keys of what the wizard shows on its active page and below it.
QStringList WizardCaptions(const TfrmZyWizard& Wizard) {
    QStringList Result;
    for (const QLabel* Label : Wizard.findChildren<QLabel*>())
        if (Label->isVisible())
            Result << Label->text();
    for (const QAbstractButton* Button : Wizard.findChildren<QAbstractButton*>())
        if (Button->isVisible())
            Result << Button->text();
    return Result;
}

// What one language shows where the tests look.
struct TLanguageCase {
    const char* Language; // "" for English, the source language
    std::vector<std::string> MenuBar;
    QString OpenCaption;
    QString OpenHint;
    QString ReDesignCaption;
    QString NoName;
    QString Welcome;
    QString Next;
    QString RowCount;
    QString RowData;
    // The items sharing a key: the English texts of the wizard are the program's own and keep
    // theirs; Qt then cycles between the two.
    std::string SharedMenuKeys;
    std::string SharedWizardKeys;
};

const TLanguageCase LanguageCases[] = {
    {"",
     {"&File", "&Edit", "&Game", "&View", "&Help"},
     "&Open",
     "Open an existing puzzle",
     "&Redesign",
     "<no name>",
     "Welcome to the ZY Wizard.",
     "&Next >",
     "Number of &rows",
     "Row data",
     "",
     "page 1: Number of &columns / &Cancel"},
    {"nl",
     {"&Bestand", "Be&werken", "&Spel", "Beel&d", "&Help"},
     "&Openen",
     "Een bestaande puzzel openen",
     "Opnieuw ont&werpen",
     "<geen naam>",
     "Welkom bij de ZY-wizard.",
     "&Verder >",
     "Aantal &rijen",
     "Rijgegevens",
     "",
     ""},
    {"de",
     {"&Datei", "&Bearbeiten", "&Spiel", "&Ansicht", "&Hilfe"},
     "Ö&ffnen",
     "Ein vorhandenes Rätsel öffnen",
     "&Umgestalten",
     "<kein Name>",
     "Willkommen beim ZY-Assistenten.",
     "&Weiter >",
     "Anzahl Zei&len",
     "Zeilendaten",
     "",
     ""},
};

class TranslationTest : public ::testing::TestWithParam<TLanguageCase> {};

TEST_P(TranslationTest, MenusCaptionAndWizardShowTheLanguage) {
    const TLanguageCase& Case = GetParam();
    std::unique_ptr<TTranslation> Translation;
    if (*Case.Language) {
        Translation = std::make_unique<TTranslation>(QString::fromLatin1(Case.Language));
        ASSERT_TRUE(Translation->Loaded()) << "no durovaza_" << Case.Language << ".qm in "
                                           << ZyTranslationFolders().join(", ").toStdString();
    }
    const auto Window = ShowMainWindow();
    std::vector<std::string> Bar;
    for (const QAction* Action : Window->menuBar()->actions())
        Bar.push_back(Action->text().toStdString());
    EXPECT_EQ(Bar, Case.MenuBar);
    EXPECT_EQ(ActionText(*Window, "mnuFileOpen"), Case.OpenCaption);
    EXPECT_EQ(ActionHint(*Window, "mnuFileOpen"), Case.OpenHint);
    EXPECT_EQ(ActionText(*Window, "mnuFileRedesign"), Case.ReDesignCaption);
    // A document without a file shows the translated "no name"; the name stays the sentinel.
    EXPECT_TRUE(Window->windowTitle().contains(Case.NoName)) << Window->windowTitle().toStdString();
    EXPECT_EQ(MenusWithSharedKeys(*Window).join(QStringLiteral("; ")).toStdString(),
              Case.SharedMenuKeys);

    TfrmZyWizard Wizard;
    Wizard.show();
    EXPECT_EQ(PartText<QLabel>(Wizard, "lblWelcome"), Case.Welcome);
    EXPECT_EQ(PartText<QPushButton>(Wizard, "butNext"), Case.Next);
    EXPECT_EQ(PartText<QLabel>(Wizard, "lblRowCount"), Case.RowCount);
    EXPECT_EQ(PartText<QLabel>(Wizard, "lblRowData"), Case.RowData);
    // Each page's labels and buttons, the navigation below them included, on keys of their own.
    auto* Pages = Wizard.findChild<QStackedWidget*>(QStringLiteral("pgsMain"));
    ASSERT_NE(Pages, nullptr);
    QStringList Shared;
    for (int Page = 0; Page < Pages->count(); ++Page) {
        Pages->setCurrentIndex(Page);
        for (const QString& Pair : SharedKeys(WizardCaptions(Wizard)))
            Shared << QStringLiteral("page %1: %2").arg(Page).arg(Pair);
    }
    EXPECT_EQ(Shared.join(QStringLiteral("; ")).toStdString(), Case.SharedWizardKeys);
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationTest, ::testing::ValuesIn(LanguageCases),
                         [](const auto& Info) {
                             return std::string(*Info.param.Language ? Info.param.Language : "en");
                         });

// Once the translation is removed, a new window has the English texts again: nothing of the
// language stays behind in the tables the menus are built from.
TEST(Translation, EnglishComesBackWithoutTheTranslation) {
    {
        TTranslation Dutch(QStringLiteral("nl"));
        ASSERT_TRUE(Dutch.Loaded());
        const auto Window = ShowMainWindow();
        ASSERT_EQ(ActionText(*Window, "mnuFileOpen"), "&Openen");
    }
    const auto Window = ShowMainWindow();
    EXPECT_EQ(ActionText(*Window, "mnuFileOpen"), "&Open");
    EXPECT_EQ(ActionHint(*Window, "mnuGameSolve"),
              "Solves the puzzle completely, taking the painted cells as given");
    TfrmZyWizard Wizard;
    EXPECT_EQ(PartText<QLabel>(Wizard, "lblWelcome"), "Welcome to the ZY Wizard.");
}

// The language comes from the user's locale as the program starts: German for a German
// locale, English where the program has no translation.
TEST(Translation, TheLocaleChoosesTheLanguage) {
    const QLocale Before;
    struct TCase {
        QLocale Locale;
        QString Language;
        QString Open;
    };
    for (const TCase& Case : {TCase{QLocale(QLocale::German, QLocale::Austria), "de", "Ö&ffnen"},
                              TCase{QLocale(QLocale::Dutch, QLocale::Belgium), "nl", "&Openen"},
                              TCase{QLocale(QLocale::Finnish, QLocale::Finland), "", "&Open"}}) {
        QLocale::setDefault(Case.Locale);
        EXPECT_EQ(ZyInstallTranslations(*qApp), Case.Language) << Case.Locale.name().toStdString();
        {
            const auto Window = ShowMainWindow();
            EXPECT_EQ(ActionText(*Window, "mnuFileOpen"), Case.Open)
                << Case.Locale.name().toStdString();
        }
        // The application owns what was installed; deleting a translator takes it out.
        qDeleteAll(qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly));
    }
    QLocale::setDefault(Before);
}

} // namespace
