/*
 * Shows help texts in a modal window with a scrolling memo above a panel with the logo and a Close
 * button. The texts are tables of English paragraphs; ZyPuzzleHelpLines and ZyProgramHelpLines
 * translate them through TranslatedLines and return them as single lines. A caller passes such a
 * list to ShowZyHelp, which fills the memo by SetLines before running the dialog. The text lives
 * in the memo's document alone, and Lines reads it back from there.
 */
#include "ui/dialogs/zy_help.h"

#include "ui/dialogs/anchor_layout.h"
#include "ui/dialogs/dialog_font.h"
#include "ui/dialogs/on_screen.h"
#include "ui/dialogs/zy_logo.h"

#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {

// The client area as designed: the memo above a bottom panel of 61 pixels.
const QSize DesignClientSize(335, 317);
// In design pixels, so it is scaled where it sets a real height. Of the 317 pixels of the design,
// 317 - 61 = 256 are left for the memo.
constexpr int BottomHeight = 61;

} // namespace

TfrmZyHelp::TfrmZyHelp(QWidget* Parent) : QDialog(Parent) {
    setObjectName(QStringLiteral("frmZyHelp"));
    setWindowTitle(tr("ZY help"));
    setWindowIcon(ZyProgramIcon());
    setFont(ZyDialogFont());

    memHelp = new QPlainTextEdit(this);
    memHelp->setObjectName(QStringLiteral("memHelp"));
    // The help texts carry their own line breaks, so the memo adds none; a line wider than the
    // window is reached with the horizontal scroll bar.
    memHelp->setLineWrapMode(QPlainTextEdit::NoWrap);
    memHelp->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memHelp->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Stays in the memo only until SetLines replaces it.
    memHelp->setPlainText(QStringLiteral("memHelp"));

    auto* pnlBottom = new QWidget(this);
    pnlBottom->setObjectName(QStringLiteral("pnlBottom"));
    pnlBottom->setFixedHeight(ZyScaled(BottomHeight, ZyDialogScale(*this)));
    // The layout is given the unscaled design size, the same measure as the rectangles passed to
    // Place below, whereas the panel's own height above is already scaled.
    auto* Bottom = new TZyAnchorLayout(pnlBottom, QSize(DesignClientSize.width(), BottomHeight));
    auto* imgLogo = new QLabel(pnlBottom);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setPixmap(ZyLogoPixmap(TZyLogoKind::Plain, *this));
    butClose = new QPushButton(tr("&Close"), pnlBottom);
    butClose->setObjectName(QStringLiteral("butClose"));
    butClose->setDefault(true);
    Bottom->Place(imgLogo, QRect(8, 8, ZyLogoWidth, ZyLogoHeight));
    // In the design the button ends at 247 + 75 = 322, which leaves 13 pixels to the right edge of
    // the 335 wide panel.
    Bottom->Place(butClose, QRect(247, 16, 75, 33), akTop | akRight);
    connect(butClose, &QPushButton::clicked, this, [this] { butCloseClick(); });

    auto* Layout = new QVBoxLayout(this);
    // Without margins or spacing the memo and the panel fill the whole client area; the stretch of
    // 1 below gives the memo the height gained when the window grows, as the panel's is fixed.
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);
    Layout->addWidget(memHelp, 1);
    Layout->addWidget(pnlBottom);

    resize(ZyScaled(DesignClientSize, ZyDialogScale(*this)));
    move(17, 213);
    // Comes last because it concerns the final size and position, which the two calls above set.
    ZyKeepOnScreen(*this);
}

void TfrmZyHelp::butCloseClick() {
    // Ends the exec in ShowZyHelp, just as Esc does; that caller ignores the result.
    reject();
}

void TfrmZyHelp::SetLines(const QStringList& Value) {
    // Replaces the old text instead of adding to it. Each entry is appended as a paragraph of its
    // own, so an entry should hold one line: one with a line break inside would come back from
    // Lines as two.
    memHelp->clear();
    for (const QString& Line : Value)
        memHelp->appendPlainText(Line);
    // Appending scrolls along; the reader starts at the top.
    memHelp->moveCursor(QTextCursor::Start);
    memHelp->ensureCursorVisible();
}

QStringList TfrmZyHelp::Lines() const {
    QStringList Result;
    // Walks the paragraphs of the document, not the visible rows, so the result includes what the
    // user typed and does not depend on scrolling. A document has at least one block, so an empty
    // memo gives a list with one empty string.
    for (QTextBlock Block = memHelp->document()->begin(); Block.isValid(); Block = Block.next())
        Result.append(Block.text());
    return Result;
}

namespace {

// Paragraphs, each translated as one text; an empty text is an empty line.
const char* const PuzzleHelp[] = {
    QT_TRANSLATE_NOOP("TfrmZyHelp", "About \"Japanse Puzzels\""),
    QT_TRANSLATE_NOOP("TfrmZyHelp",
                      "The aim of a Japanese puzzle is to paint the cells of a grid black\n"
                      "and white according to some rules. The result is an image."),
    "",
    QT_TRANSLATE_NOOP("TfrmZyHelp", "The rules for painting"),
    QT_TRANSLATE_NOOP("TfrmZyHelp",
                      "Numbers are given to the left of the rows and above the columns\n"
                      "of a grid. The numbers indicate how many clusters of black cells\n"
                      "there are and how many black cells there are in each cluster. For\n"
                      "example, \"3 4\" above a column means that the column starts with\n"
                      "zero or more white cells, followed by a cluster of 3 black cells,\n"
                      "followed by one or more white cells, followed by a cluster of 4\n"
                      "black cells, followed by zero or more white cells."),
    "",
    QT_TRANSLATE_NOOP("TfrmZyHelp", "Tip for solving a puzzle"),
    QT_TRANSLATE_NOOP("TfrmZyHelp",
                      "When a row has 8 cells and it clusters are \"4 1\" we may deduce\n"
                      "two fix points. The cluster of four blacks has as left-most position\n"
                      "cells 1..4 and as right-most position cells 3..6 (because that leaves\n"
                      "cell 7 as white and cell 8 for the second cluster of one black).\n"
                      "consequently cells 3 and 4 must be black. This information usually\n"
                      "restricts the possibilties for columns 3 and 4 leading to fix points\n"
                      "in those columns."),
};

// QT_TRANSLATE_NOOP only marks a text for the translation tools and leaves the English in the
// table; the lookup comes later, in TranslatedLines. The context must stay "TfrmZyHelp", since
// TfrmZyHelp::tr searches under that name.
const char* const ProgramHelp[] = {
    QT_TRANSLATE_NOOP("TfrmZyHelp", "About DU Rovaza"),
    QT_TRANSLATE_NOOP("TfrmZyHelp",
                      "DU Rovaza is an editor and solver for so-called \"Japanse Puzzels\".\n"
                      "Written in 2026 by the DU Rovaza developers with C++ and Qt 6."),
    "",
    QT_TRANSLATE_NOOP("TfrmZyHelp", "Document"),
    QT_TRANSLATE_NOOP("TfrmZyHelp",
                      "DU Rovaza will always have one document open. This document is\n"
                      "a puzzle. A puzzle has a size (rows and columns) a title, a grid\n"
                      "of cells to be painted and for each row and column the clusters.\n"
                      "A puzzle can be saved; completely blank, or partially or completely\n"
                      "solved. Blank puzzles are typically saved as template (.zyt).\n"
                      "A new puzzle can be designed with a wizard (File|New|Wizard),\n"
                      "and the wizard can be used to change an existing puzzle\n"
                      "(File|Redesign)."),
    "",
    QT_TRANSLATE_NOOP("TfrmZyHelp", "Game solving"),
    QT_TRANSLATE_NOOP("TfrmZyHelp",
                      "To solve a game, simply click on a cell: left for black, right for\n"
                      "white (and another clivk to change back to gray again). The most\n"
                      "exciting features are found in the Game menu. By checking\n"
                      "\"Flag errors\" a light is added to each row/column that turns\n"
                      "red when the painted black and white cells do not match the\n"
                      "given clusters. By checking \"Flag fix points\" the light turns yellow\n"
                      "when a row/column has a fixed point. A fixed point is a gray cell\n"
                      "whose color can be determined from the other cells in the\n"
                      "row/column and the clusters for that row/column. Note that yellow\n"
                      "lights can be clicked, revealing the fixed points. The automatic\n"
                      "completion option in the Game menu is like clicking yellow lights\n"
                      "until there are no more, effectively solving the puzzle."),
};

// The help's lines in the user's language, as they show in the window.
template <std::size_t N> QStringList TranslatedLines(const char* const (&Texts)[N]) {
    // Each paragraph is looked up whole and split afterwards, so a translation may break its lines
    // elsewhere or have more or fewer of them. The aim of the puzzle, for example, is one entry in
    // the table and two lines in English.
    QStringList Lines;
    for (const char* Text : Texts) {
        // An empty entry has nothing to translate and adds exactly one blank line.
        if (*Text)
            Lines += TfrmZyHelp::tr(Text).split(QLatin1Char('\n'));
        else
            Lines += QString();
    }
    return Lines;
}

} // namespace

// Translates anew at each call, so the translators have to be installed before it is called; a
// list fetched earlier keeps its language.
QStringList ZyPuzzleHelpLines() {
    return TranslatedLines(PuzzleHelp);
}

QStringList ZyProgramHelpLines() {
    return TranslatedLines(ProgramHelp);
}

void ShowZyHelp(QWidget* Parent, const QStringList& Lines) {
    // The window lives for this one command; what the user typed into it goes with it.
    TfrmZyHelp Help(Parent);
    // Has to come before exec, which returns only once the window is closed.
    Help.SetLines(Lines);
    Help.exec();
}
