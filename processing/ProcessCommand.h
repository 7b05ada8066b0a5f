#pragma once

#include <string>
#include <vector>

class CArticleProcessor;
class CExceptionList;
class CFitCheck;
class CPageInfo;
class CSynonymList;
class IMessageSink;
struct ProcessingOptions;

// The Process command once the wizard's choices are read: stores them in
// the settings, runs the engine over every input and lists each result; a
// failed input's line carries the reason in its tooltip, a done one the
// figures of its outputs (changed words, resemblance), and a line of figures
// for the whole run follows them. In multiple-files mode a progress window
// shows the current file and offers Cancel, which takes effect after the
// file being processed.
class CProcessCommand
{
public:
    // Nothing is owned; messages may be null (standard error).
    CProcessCommand(CSynonymList* synonyms, CExceptionList* ignoreList, IMessageSink* messages);

    // The check replacements must pass when the options ask for it (not
    // owned; null: none is available and none is made).
    void SetFitCheck(const CFitCheck* check) { m_pFitCheck = check; }

    // Makes the output folder when it is missing and checks that it can be
    // written to. Otherwise shows one message naming it and returns false:
    // the run must not start.
    bool PrepareOutputFolder(const std::string& folder);

    // In manual-edit mode manualProcessors[k] holds the edited article of
    // input k (the single input's is element 0); an input without one
    // fails. Blank header, middle and footer texts of options are cleared.
    // Returns, per input, whether it was done (false for inputs that a
    // Cancel left out).
    std::vector<bool> Run(ProcessingOptions& options, const std::vector<CArticleProcessor*>& manualProcessors,
                          CPageInfo& results);

    // The settings key of the Files page's "Inputs contain spintax" (0 or 1).
    static constexpr const char* SPINTAX_INPUT_KEY = "SpintaxIn";
    // The settings key of the Replace levels page's "Only replacements that
    // fit the sentence" (0 or 1; 1 when missing).
    static constexpr const char* FIT_CHECK_KEY = "FitCheck";

    // Writes the run's choices to the settings store, in the store's order.
    static void StoreSettings(const ProcessingOptions& options);

private:
    CSynonymList* m_pSynonyms;
    CExceptionList* m_pIgnoreList;
    IMessageSink* m_pMessages;
    const CFitCheck* m_pFitCheck = nullptr;
};
