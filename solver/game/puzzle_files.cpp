/*
 * Chooses the reader or writer of a puzzle file from its name's extension alone; the contents play
 * no part in the choice. Loading and saving both ask PuzzleFormatOf, so an extension means the
 * same format to both, and a name that neither can handle ends in RaiseUnknown.
 */
#include "solver/game/puzzle_files.h"

#include "model/atomic_file.h"
#include "model/byte_source.h"
#include "model/non_file.h"
#include "model/webpbn_xml.h"
#include "model/zy_definition.h"
#include "model/zy_error.h"
#include "solver/game/zy_game.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace {

std::string LowerExtension(const std::string& FileName) {
    // The extension keeps its dot. It is empty for a file named just ".non", which therefore
    // counts as Unknown.
    std::string Ext = std::filesystem::path(FileName).extension().string();
    // The lambda takes unsigned char because tolower is undefined for the negative values a plain
    // char can hold.
    std::transform(Ext.begin(), Ext.end(), Ext.begin(),
                   [](unsigned char C) { return static_cast<char>(std::tolower(C)); });
    return Ext;
}

[[noreturn]] void RaiseUnknown(const std::string& FileName, const char* Known) {
    const std::string Ext = std::filesystem::path(FileName).extension().string();
    // A name without an extension is quoted whole, since an empty quote would tell the user
    // nothing.
    throw EZyError(ZyFormat("Unknown puzzle file type \"%s\": use %s",
                            QuoteInput(Ext.empty() ? FileName : Ext).c_str(), Known));
}

} // namespace

TPuzzleFormat PuzzleFormatOf(const std::string& FileName) {
    const std::string Ext = LowerExtension(FileName);
    if (Ext == ".zyd" || Ext == ".zyt")
        return TPuzzleFormat::Document;
    if (Ext == ".non")
        return TPuzzleFormat::Non;
    if (Ext == ".xml")
        return TPuzzleFormat::WebpbnXml;
    return TPuzzleFormat::Unknown;
}

void LoadPuzzleFile(const std::string& FileName, TZyGame& Game, TOtherNames Others) {
    const TPuzzleFormat Format = PuzzleFormatOf(FileName);
    switch (Format) {
    case TPuzzleFormat::Document:
        Game.LoadFromFile(FileName);
        return;
    case TPuzzleFormat::Non:
    case TPuzzleFormat::WebpbnXml: {
        // Read into a local first, so that a reader's error leaves Game as it was; Source is gone
        // before Assign runs.
        TZyDefinition Definition;
        {
            TFileSource Source(FileName);
            if (Format == TPuzzleFormat::Non)
                ReadNon(Source, Definition);
            else
                ReadWebpbnXml(Source, Definition);
        }
        Game.Assign(&Definition);
        return;
    }
    case TPuzzleFormat::Unknown:
        if (Others == TOtherNames::ReadAsDocument) {
            Game.LoadFromFile(FileName);
            return;
        }
        break;
    }
    RaiseUnknown(FileName, ".zyd, .zyt, .non or .xml");
}

void SavePuzzleFile(const std::string& FileName, const TZyGame& Game) {
    switch (PuzzleFormatOf(FileName)) {
    case TPuzzleFormat::Document:
        Game.SaveToFile(FileName);
        return;
    case TPuzzleFormat::Non:
        // NonText finishes before the writer is called, so an error while making the text leaves
        // an existing file alone.
        WriteFileAtomically(FileName, NonText(Game, Game.Board()));
        return;
    case TPuzzleFormat::WebpbnXml:
        WriteFileAtomically(FileName, WebpbnXmlText(Game, Game.Board()));
        return;
    case TPuzzleFormat::Unknown:
        break;
    }
    RaiseUnknown(FileName, ".zyd, .zyt, .non or .xml");
}
