#include "tests/hardening/file_outcome.h"

#include "model/byte_source.h"
#include "model/zy_error.h"

#include <functional>

const char* const DocumentHeader =
    "This is a \"Japanse Puzzel\" saved by \"DU Rovaza\" written by Orvandel";

std::ostream& operator<<(std::ostream& Out, const TFileOutcome& Outcome) {
    Out << Outcome.Kind;
    if (!Outcome.Message.empty()) {
        // Long messages are shown by their ends, which is where they differ.
        const std::string& M = Outcome.Message;
        Out << " '" << (M.size() > 300 ? M.substr(0, 150) + "[...]" + M.substr(M.size() - 150) : M)
            << "'";
    }
    if (Outcome.Code)
        Out << " code " << Outcome.Code;
    return Out;
}

TFileOutcome Succeeded() {
    return {"succeeded", "", 0};
}
TFileOutcome ModelError(const std::string& Message) {
    return {"EZyError", Message, 0};
}
TFileOutcome ConvertError(const std::string& Message) {
    return {"EConvertError", Message, 0};
}
TFileOutcome InOutError(int Code, const std::string& Message) {
    return {"EInOutError", Message, Code};
}

namespace {

TFileOutcome Outcome(const std::function<void()>& Load) {
    try {
        Load();
        return Succeeded();
    } catch (const EZyError& E) {
        return ModelError(E.what());
    } catch (const EConvertError& E) {
        return ConvertError(E.what());
    } catch (const EInOutError& E) {
        return InOutError(E.ErrorCode(), E.what());
    }
}

} // namespace

TFileOutcome LoadOutcome(TZyGame& Game, const std::string& FileName) {
    return Outcome([&] { Game.LoadFromFile(FileName); });
}

TFileOutcome LoadOutcome(TZyGame& Game, const std::string& FileName,
                         std::chrono::milliseconds SilenceLimit) {
    return Outcome([&] {
        TFileSource Source(FileName, SilenceLimit);
        Game.LoadFromSource(Source);
    });
}

TFileOutcome LoadBytesOutcome(TZyGame& Game, const std::string& Bytes) {
    return Outcome([&] {
        TMemorySource Source(Bytes);
        Game.LoadFromSource(Source);
    });
}

TFileOutcome SaveOutcome(const TZyGame& Game, const std::string& FileName) {
    return Outcome([&] { Game.SaveToFile(FileName); });
}

std::string DocumentText(const std::vector<std::string>& Lines) {
    std::string Text = std::string(DocumentHeader) + "\r\n";
    for (const std::string& Line : Lines)
        Text += Line + "\r\n";
    return Text;
}
