// The document: its file name and its modified mark in the caption, and the commands that open,
// design, save and close it, with the question about unsaved changes before any of them.
#pragma once

#include <QObject>
#include <QString>

class TZyFileDialog;
class TZyPuzzle;
struct TWindowParts;

class TDocumentCommands : public QObject {
    Q_OBJECT
public:
    // Makes the open and save dialogs.
    explicit TDocumentCommands(TWindowParts& Parts);

    // The document's file: its full path, or "<no name>".
    static const QString NoName;
    const QString& FileName() const { return FFileName; }
    void SetFileName(const QString& Name);
    // Whether it changed since it was created, loaded or saved. The mark follows the undo
    // stack: undoing back to the state last saved or loaded shows it unmodified again. A change
    // that is no step (a middle press, a new design, an import) marks the document modified
    // until it is saved. SetModified(false) takes the stack's current state as the saved one.
    bool Modified() const { return FModified; }
    void SetModified(bool Value);
    // The undo stack moved: the mark follows it.
    void UpdateModified();
    // The part of a path after its last delimiter.
    static QString ExtractFileName(const QString& Path);
    // Whether a file name is a template's: the extension of its last path component (from the
    // last "." on) is exactly ".zyt"; "x.ZYT" is a document.
    static bool IsTemplateName(const QString& Name);

    // CheckSaved asks whether to save a modified document first and answers whether the
    // caller may go on and discard or replace it. SaveDocument and SaveDocumentAs answer
    // whether the document was saved. OpenDocument runs the open dialog with filter entry
    // FilterIndex (1 documents, 2 templates) and loads the chosen file with LoadDocument.
    bool CheckSaved();
    bool SaveDocument(bool AskTemplate);
    bool SaveDocumentAs();
    // What the Save as dialog says when the puzzle has credits, which a document cannot hold.
    static QString CreditsLostNote();
    void OpenDocument(int FilterIndex);
    // Loads the puzzle file FileName (a full path) into the game, as Open does with the chosen
    // file: a template becomes a new document without a name; a file that cannot be read or
    // parsed is reported in a warning box and leaves the open puzzle as it was. Asks nothing
    // about unsaved changes.
    void LoadDocument(const QString& FileName);
    // Opens the file FileName as File | Open (documents, templates, a name of no other kind)
    // or File | Import (.non, webpbn .xml, pictures) would, without asking about unsaved
    // changes: the command line comes here.
    void OpenPuzzleFile(const QString& FileName);
    // A recent file was chosen or a file dropped: it opens once unsaved changes are seen to.
    void OpenAskedFile(const QString& FileName);
    // A puzzle from elsewhere (the wizard, an import) replaces the open one: no steps, no
    // marks, the board laid out anew and the play clock started; the document has no file yet
    // and is not saved, so Save asks for a name and closing asks first.
    void TakeNewPuzzle(const TZyPuzzle& Puzzle);
    // File | New | Design with wizard, and File | Redesign, which starts the wizard from the
    // open puzzle's title and clues; the result is a plain design, every cell gray.
    void DesignNew();
    void Redesign();
    // File | Exit: the application ends once the changes are saved or given up.
    void Exit();
    // The caption: the mark and the name of what is on the board.
    void UpdateCaption();
    // Closing the window asks first (an event filter on the window's close events).
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // The steps after another puzzle came into the game.
    void PuzzleArrived();

    TWindowParts& FParts;
    QString FFileName;
    bool FModified = false;
    bool FModifiedApart = false; // changed by something that is no step, since the last save
    TZyFileDialog* dlgOpen = nullptr;
    TZyFileDialog* dlgSave = nullptr;
};
