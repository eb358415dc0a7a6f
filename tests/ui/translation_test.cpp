// The window in Dutch and German: the build's .qm files loaded from where the program looks
// for them, the menus, hints, caption and wizard in the language, every menu's access keys
// distinct, and the English texts back once the translation is gone.
#include "model/picture_puzzle.h"
#include "model/zy_definition.h"
#include "solver/game/hint.h"
#include "solver/generator.h"
#include "tests/ui/ui_test_support.h"
#include "ui/dialogs/translations.h"
#include "ui/dialogs/zy_wizard.h"
#include "ui/window/main_window.h"
#include "ui/window/play_session.h"
#include "ui/window/translated_hint_words.h"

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
#include <random>
#include <set>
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

namespace {

// Cells of a line from text: '#' black, '-' white, '.' gray.
std::vector<TCellState> LineCells(const std::string& Text) {
    std::vector<TCellState> Cells;
    for (char Ch : Text)
        Cells.push_back(Ch == '#' ? csBlack : Ch == '-' ? csWhite : csGray);
    return Cells;
}

} // namespace

// Without a translation the window's hint words are the English ones, phrase for phrase: on
// lines that show every kind of reason, and on random boards with every kind of hint.
TEST(HintWords, UntranslatedAreTheEnglishWords) {
    const TTranslatedHintWords Window;
    struct TLine {
        std::vector<std::int32_t> Clusters;
        const char* Cells;
    };
    const TLine Lines[] = {
        {{}, "....."},      // no block
        {{3}, "....."},     // cover
        {{2}, "..#.."},     // unreachable
        {{1, 1}, "#...#"},  // between
        {{2, 2}, "......"}, // the first and the second 2
        {{1, 1}, "..#.."},  // every way
        {{1, 1}, "#.#"},    // one cell between
        {std::vector<std::int32_t>(12, 1), "#-#-#-#-#-#-#-#-#-#-#-.#."}, // numbered
    };
    std::set<std::string> Seen;
    for (const TLine& Line : Lines) {
        SCOPED_TRACE(Line.Cells);
        const auto English = ExplainLine(Line.Clusters, LineCells(Line.Cells));
        const auto Translated = ExplainLine(Line.Clusters, LineCells(Line.Cells), Window);
        ASSERT_FALSE(English.empty());
        ASSERT_EQ(Translated.size(), English.size());
        for (std::size_t i = 0; i < English.size(); ++i) {
            EXPECT_EQ(Translated[i].Reason, English[i].Reason);
            Seen.insert(English[i].Reason);
        }
    }
    for (const char* Phrase :
         {"there is no block", "must cover", "no block can reach", " lie between ",
          " lies between ", "the second 2", "every way", "numbered 12", "cells ", "cell "}) {
        bool Found = false;
        for (const std::string& Reason : Seen)
            Found = Found || Reason.find(Phrase) != std::string::npos;
        EXPECT_TRUE(Found) << "no reason says \"" << Phrase << "\"";
    }

    std::set<TZyHint::TKind> Kinds;
    // Either diagonal of a 2 x 2 board needs a guess; the 4 x 4 board a probe.
    const struct {
        int Size;
        std::vector<std::uint8_t> Picture;
    } Boards[] = {{2, {1, 0, 0, 1}}, {4, {0, 0, 1, 0, 0, 1, 0, 1, 1, 1, 0, 0, 0, 0, 1, 1}}};
    for (const auto& Board : Boards) {
        TZyDefinition Puzzle;
        SetPictureClues(Puzzle, Board.Size, Board.Size, Board.Picture);
        const std::vector<TCellState> Gray(Board.Picture.size(), csGray);
        const TZyHint English = FindHint(Puzzle, Gray);
        EXPECT_EQ(FindHint(Puzzle, Gray, Window).Text, English.Text);
        Kinds.insert(English.Kind);
    }
    std::mt19937 Random(77);
    for (int Round = 0; Round < 300; ++Round) {
        const int Rows = 2 + static_cast<int>(Random() % 5);
        const int Cols = 2 + static_cast<int>(Random() % 5);
        std::vector<std::uint8_t> Picture(static_cast<std::size_t>(Rows * Cols));
        for (auto& Cell : Picture)
            Cell = Random() % 2;
        TZyDefinition Puzzle;
        SetPictureClues(Puzzle, Rows, Cols, Picture);
        std::vector<TCellState> Board(Picture.size(), csGray);
        for (std::size_t i = 0; i < Board.size(); ++i) {
            const unsigned Pick = Random() % 10;
            if (Pick < 3 || Round % 20 == 0) // every 20th board is the whole picture
                Board[i] = Picture[i] ? csBlack : csWhite;
            else if (Pick == 3 && Round % 5 == 1) // some are wrong somewhere
                Board[i] = Picture[i] ? csWhite : csBlack;
        }
        const TZyHint English = FindHint(Puzzle, Board);
        const TZyHint Translated = FindHint(Puzzle, Board, Window);
        ASSERT_EQ(Translated.Text, English.Text) << "round " << Round;
        Kinds.insert(English.Kind);
    }
    EXPECT_EQ(Kinds.size(), 5u) << "every kind of hint should come up";
}

// With a translation the hint's sentence is in the language, from the line's name on.
TEST(HintWords, HintsSpeakTheLanguage) {
    TZyDefinition Puzzle;
    // Row 2 is "4" of 5 cells: its overlap is the largest step on the empty board.
    SetPictureClues(Puzzle, 5, 5,
                    {1, 0, 0, 0, 0, 1, 1, 1, 1, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 1});
    const std::vector<TCellState> Empty(25, csGray);
    ASSERT_EQ(FindHint(Puzzle, Empty).Text,
              "Row 2: the 4 must cover cells 2 to 4 wherever it lies");
    const struct {
        const char* Language;
        const char* Text;
    } Cases[] = {
        {"nl", "Rij 2: de 4 moet cellen 2 tot en met 4 bedekken, waar die ook ligt"},
        {"de", "Zeile 2: die 4 muss Zellen 2 bis 4 bedecken, wo sie auch liegt"},
    };
    for (const auto& Case : Cases) {
        const TTranslation Translation(QString::fromLatin1(Case.Language));
        ASSERT_TRUE(Translation.Loaded()) << Case.Language;
        EXPECT_EQ(FindHint(Puzzle, Empty, TTranslatedHintWords()).Text, Case.Text);
    }
}

// A random puzzle's title is in the window's language; untranslated it is `zy generate`'s.
TEST(Translation, RandomPuzzleTitlesAreInTheLanguage) {
    TGenerateOptions Options;
    Options.Rows = 15;
    Options.Cols = 20;
    Options.Seed = 1234;
    for (TSolveDifficulty Difficulty :
         {TSolveDifficulty::Line, TSolveDifficulty::Probing, TSolveDifficulty::Search}) {
        Options.Difficulty = Difficulty;
        EXPECT_EQ(TPlaySession::RandomPuzzleTitle(Options).toStdString(), GeneratedTitle(Options));
    }
    Options.Difficulty = TSolveDifficulty::Probing;
    const TTranslation Dutch(QStringLiteral("nl"));
    ASSERT_TRUE(Dutch.Loaded());
    EXPECT_EQ(TPlaySession::RandomPuzzleTitle(Options),
              QStringLiteral("Willekeurig 20 x 15, vraagt uitproberen, startgetal 1234"));
}
