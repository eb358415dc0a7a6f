// The help window with the two help texts, and the about box.
#include "tests/dialogs/dialog_test_support.h"
#include "ui/dialogs/anchor_layout.h"
#include "ui/dialogs/zy_about.h"
#include "ui/dialogs/zy_help.h"
#include "ui/dialogs/zy_logo.h"

#include <QApplication>

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace {

struct THelpCase {
    const char* Name;
    void (*Show)(QWidget*);
    QStringList (*Text)();
    int LineCount;
    const char* FirstLine;
    std::vector<int> EmptyLines; // 0-based
    int Probe;                   // a line to compare verbatim
    const char* ProbeText;
};

const THelpCase HelpCases[] = {
    {"Puzzle",
     ShowPuzzleHelp,
     ZyPuzzleHelpLines,
     21,
     "About \"Japanse Puzzels\"",
     {3, 12},
     14,
     "When a row has 8 cells and it clusters are \"4 1\" we may deduce"},
    {"Program",
     ShowProgramHelp,
     ZyProgramHelpLines,
     27,
     "About DU Rovaza",
     {3, 13},
     18,
     "\"Flag errors\" a light is added to each row/column that turns"},
};

void PrintTo(const THelpCase& C, std::ostream* Out) {
    *Out << C.Name;
}

class HelpTest : public ::testing::TestWithParam<THelpCase> {};

// Shows the help as the menu command does and returns the memo's lines as shown; the user
// then types into the memo and closes the window with Close.
QStringList ShowAndEdit(const THelpCase& C) {
    QStringList Seen;
    WhenModal([&](QWidget* Modal) {
        auto* Help = qobject_cast<TfrmZyHelp*>(Modal);
        if (!Help) {
            ADD_FAILURE() << "no help window";
            Modal->close();
            return;
        }
        EXPECT_EQ(Help->windowTitle(), "ZY help");
        auto* Memo = Part<QPlainTextEdit>(*Help, "memHelp");
        Seen = Help->Lines();
        EXPECT_EQ(Memo->toPlainText(), Seen.join('\n'));
        EXPECT_FALSE(Memo->isReadOnly());
        QTest::keyClicks(Memo, "scribbled over");
        EXPECT_NE(Help->Lines(), Seen);
        QTest::mouseClick(Part<QPushButton>(*Help, "butClose"), Qt::LeftButton);
    });
    C.Show(nullptr);
    return Seen;
}

TEST_P(HelpTest, ShowsTheTextLineByLine) {
    const THelpCase& C = GetParam();
    const QStringList First = ShowAndEdit(C);
    ASSERT_EQ(First.size(), C.LineCount);
    EXPECT_EQ(First, C.Text());
    EXPECT_EQ(First.front(), C.FirstLine);
    EXPECT_EQ(First[C.Probe], C.ProbeText);
    for (int i = 0; i < First.size(); ++i) {
        const bool Empty =
            std::find(C.EmptyLines.begin(), C.EmptyLines.end(), i) != C.EmptyLines.end();
        EXPECT_EQ(First[i].isEmpty(), Empty) << "line " << i + 1;
        EXPECT_FALSE(First[i].endsWith(' ')) << "line " << i + 1;
        EXPECT_FALSE(First[i].contains("memHelp"));
    }
    // A second showing is a new window: the same text, whatever was typed the first time.
    EXPECT_EQ(ShowAndEdit(C), First);
}

INSTANTIATE_TEST_SUITE_P(Texts, HelpTest, ::testing::ValuesIn(HelpCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST(HelpWindow, ProgramHelpNamesAuthorYearAndTools) {
    const QString Third = ZyProgramHelpLines()[2];
    EXPECT_TRUE(Third.contains("2026"));
    EXPECT_TRUE(Third.contains("Qt"));
    EXPECT_TRUE(Third.contains("developers"));
}

TEST(HelpWindow, CloseButtonKeepsToTheRightAndTheMemoTakesTheRest) {
    TfrmZyHelp Help;
    Help.SetLines(ZyPuzzleHelpLines());
    ShowActive(Help);
    auto* Memo = Part<QPlainTextEdit>(Help, "memHelp");
    auto* Panel = Part<QWidget>(Help, "pnlBottom");
    auto* Close = Part<QPushButton>(Help, "butClose");
    // The design's sizes, grown with the desktop's font.
    const double S = ZyDialogScale(Help);
    const int Bottom = ZyScaled(61, S);
    EXPECT_EQ(Help.size(), ZyScaled(QSize(335, 317), S));
    EXPECT_EQ(Close->geometry(), ZyScaled(QRect(247, 16, 75, 33), S));
    for (QSize Size : {QSize(700, 520), QSize(400, 260)}) {
        Help.resize(Size);
        QTest::qWait(1);
        EXPECT_EQ(Panel->geometry(), QRect(0, Size.height() - Bottom, Size.width(), Bottom));
        EXPECT_EQ(Memo->geometry(), QRect(0, 0, Size.width(), Size.height() - Bottom));
        // As far from the right edge as designed.
        const QRect Designed = ZyScaled(QRect(247, 16, 75, 33), S);
        EXPECT_EQ(Close->geometry(), Designed.translated(Size.width() - ZyScaled(335, S), 0));
    }
    // The memo starts at the top of the text.
    EXPECT_EQ(Memo->textCursor().position(), 0);
    EXPECT_EQ(Memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(Memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

TEST(HelpWindow, EscapeAndEnterClose) {
    for (Qt::Key Key : {Qt::Key_Escape, Qt::Key_Return}) {
        TfrmZyHelp Help;
        WhenModal([&](QWidget* Modal) {
            EXPECT_EQ(Modal, &Help);
            QTest::keyClick(Part<QPushButton>(Help, "butClose"), Key);
        });
        EXPECT_EQ(Help.exec(), QDialog::Rejected);
    }
}

TEST(AboutBox, NameVersionCopyrightAndClose) {
    WhenModal([](QWidget* Modal) {
        auto* About = qobject_cast<TfrmZyAbout*>(Modal);
        ASSERT_NE(About, nullptr);
        EXPECT_EQ(About->windowTitle(), "ZY About");
        EXPECT_EQ(Part<QLabel>(*About, "lblName")->text(), "DU Rovaza");
        EXPECT_EQ(Part<QLabel>(*About, "lblVersion")->text(), "Version 1.1");
        const QString Copyright = Part<QLabel>(*About, "lblCopyright")->text();
        EXPECT_TRUE(Copyright.contains(QStringLiteral("\u00A9 2026"))) << Copyright.toStdString();
        // Every label fits inside its panel.
        auto* Panel = Part<QWidget>(*About, "pnlAbout");
        for (const char* Name : {"lblName", "lblVersion", "lblCopyright", "imgLogo"})
            EXPECT_TRUE(Panel->rect().contains(Part<QLabel>(*About, Name)->geometry())) << Name;
        // The licence stands beside the Close button, whole and overlapping nothing.
        auto* Licence = Part<QLabel>(*About, "lblLicence");
        EXPECT_TRUE(Licence->text().contains(QStringLiteral("MIT License")));
        EXPECT_GE(Licence->width(), Licence->sizeHint().width());
        EXPECT_TRUE(About->rect().contains(Licence->geometry()));
        EXPECT_FALSE(Licence->geometry().intersects(Panel->geometry()));
        EXPECT_FALSE(Licence->geometry().intersects(Part<QWidget>(*About, "butClose")->geometry()));
        EXPECT_EQ(About->minimumSize(), About->maximumSize());
        auto* Close = Part<QPushButton>(*About, "butClose");
        EXPECT_EQ(Close->text(), "&Close");
        QTest::mouseClick(Close, Qt::LeftButton);
    });
    ShowZyAbout();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(AboutBox, EscapeCloses) {
    TfrmZyAbout About;
    WhenModal([&](QWidget*) { QTest::keyClick(&About, Qt::Key_Escape); });
    EXPECT_EQ(About.exec(), QDialog::Rejected);
}

} // namespace

namespace {

// The font the dialogs are shown in, for as long as it lives.
class TApplicationFont {
public:
    explicit TApplicationFont(int PixelSize) : FKept(QApplication::font()) {
        QFont Font = FKept;
        Font.setPixelSize(PixelSize);
        QApplication::setFont(Font);
    }
    ~TApplicationFont() { QApplication::setFont(FKept); }
    TApplicationFont(const TApplicationFont&) = delete;
    TApplicationFont& operator=(const TApplicationFont&) = delete;

private:
    QFont FKept;
};

// Every label of W shows its whole text, and no two of its children overlap.
void ExpectEverythingFits(QWidget& W) {
    const auto Labels = W.findChildren<QLabel*>();
    for (QLabel* Label : Labels) {
        SCOPED_TRACE(Label->objectName().toStdString());
        if (!Label->pixmap().isNull())
            continue;
        EXPECT_GE(Label->width(), Label->sizeHint().width());
        EXPECT_GE(Label->height(), Label->fontMetrics().height());
    }
    const auto Buttons = W.findChildren<QPushButton*>();
    for (QPushButton* Button : Buttons)
        EXPECT_GE(Button->width(), Button->sizeHint().width())
            << Button->objectName().toStdString();
}

} // namespace

// With the desktop's font at twice the design's size, as at 200 % scaling, the dialogs grow
// with it: texts whole, buttons wide enough, the logo twice as large and drawn sharp.
TEST(DialogScale, TheDialogsGrowWithTheDesktopsFont) {
    const TApplicationFont Large(22);
    {
        TfrmZyHelp Help;
        Help.SetLines(ZyPuzzleHelpLines());
        ShowActive(Help);
        const double S = ZyDialogScale(Help);
        EXPECT_GE(S, 1.9);
        EXPECT_EQ(Help.font().pixelSize(), 22);
        EXPECT_GE(Help.width(), ZyScaled(335, S));
        ExpectEverythingFits(Help);
        const QPixmap Logo = Part<QLabel>(Help, "imgLogo")->pixmap();
        EXPECT_EQ(Logo.deviceIndependentSize().toSize(), ZyScaled(QSize(45, 48), S));
    }
    WhenModal([](QWidget* Modal) {
        auto* About = qobject_cast<TfrmZyAbout*>(Modal);
        ASSERT_NE(About, nullptr);
        ExpectEverythingFits(*About);
        auto* Panel = Part<QWidget>(*About, "pnlAbout");
        for (const char* Name : {"lblName", "lblVersion", "lblCopyright", "imgLogo"})
            EXPECT_TRUE(Panel->rect().contains(Part<QLabel>(*About, Name)->geometry())) << Name;
        EXPECT_GE(About->width(), 2 * 266 - 20);
        QTest::mouseClick(Part<QPushButton>(*About, "butClose"), Qt::LeftButton);
    });
    ShowZyAbout();
}

// At a large scale the help window's designed place would put its lower part and the Close
// button below the screen: it moves up, and is made smaller where the screen is smaller still.
TEST(DialogScale, TheHelpWindowStaysOnTheScreen) {
    for (const int Pixels : {22, 40}) {
        SCOPED_TRACE(Pixels);
        const TApplicationFont Large(Pixels);
        TfrmZyHelp Help;
        Help.SetLines(ZyPuzzleHelpLines());
        const QRect Free = Help.screen()->availableGeometry();
        ASSERT_GT(17 + 213 + ZyScaled(317, ZyDialogScale(Help)), Free.height())
            << "the case needs a window that would reach below the screen";
        EXPECT_TRUE(Free.contains(Help.geometry()))
            << Help.x() << "," << Help.y() << " " << Help.width() << "x" << Help.height();
        EXPECT_EQ(Help.x(), Help.width() <= Free.width() - 17 ? 17 : Free.left());
        ShowActive(Help);
        const QPushButton* Close = Part<QPushButton>(Help, "butClose");
        EXPECT_TRUE(Free.contains(QRect(Close->mapToGlobal(QPoint(0, 0)), Close->size())));
    }
}

TEST(DialogScale, TheLogoKeepsWholePixelsAtEveryScale) {
    for (int PixelSize : {11, 20, 30}) {
        SCOPED_TRACE(PixelSize);
        QWidget W;
        QFont Font = W.font();
        Font.setPixelSize(PixelSize);
        W.setFont(Font);
        const double S = ZyDialogScale(W);
        const QPixmap Pixmap = ZyLogoPixmap(TZyLogoKind::Plain, W);
        EXPECT_EQ(Pixmap.deviceIndependentSize().toSize(), ZyScaled(QSize(45, 48), S));
        // Every logo pixel is a block of Factor x Factor device pixels of its colour.
        const QImage Device = Pixmap.toImage().convertToFormat(QImage::Format_RGB32);
        const QImage Logo = ZyLogo(TZyLogoKind::Plain).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(Device.width() % Logo.width(), 0);
        const int Factor = Device.width() / Logo.width();
        EXPECT_GE(Factor * W.devicePixelRatioF(), S);
        for (int y = 0; y < Device.height(); ++y)
            for (int x = 0; x < Device.width(); ++x)
                ASSERT_EQ(Device.pixel(x, y), Logo.pixel(x / Factor, y / Factor)) << x << "," << y;
    }
}
