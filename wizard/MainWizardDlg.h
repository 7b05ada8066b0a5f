#pragma once

#include "editor/ProcessExceptions.h"
#include "engine/ProcessingOptions.h"

#include <QDialog>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class CArticleProcessor;
class CExceptionList;
class CFitCheck;
class CGroupEditorDialogs;
class CPageExceptions;
class CPageFiles;
class CPageFormat;
class CPageHeaders;
class CPageInfo;
class CPageLevels;
class CPageSynonyms;
class CPageTextBlocks;
class CSynonymList;
class IManualPageFactory;
class IMessageSink;
class IPrompts;
class QPushButton;
class QStackedWidget;

// The program's window "Quillmere": one page at a time above the buttons
// "< back", "next >", "Process" and "Exit"; it may be resized and
// maximised, the pages following with their layouts. Enter presses "next >"
// or, on the summary and results pages, "Process" ("New work"). It owns the
// pages, the one synonym list, the one list of keywords to ignore and the
// manual-edit pages with their article processors.
//
// Page numbers: 1 Files, 2 Synonym List, 3 Replace levels, 4 Keywords to
// ignore, 5 Headers, 6 Text blocks, 7 Output format, 8 summary, 9 results
// (only ever shown: the current page is then 1), 100 + i manual-edit page i.
class CMainWizardDlg : public QDialog
{
    Q_OBJECT

public:
    static constexpr int PAGE_FILES = 1;
    static constexpr int PAGE_SYNONYMS = 2;
    static constexpr int PAGE_LEVELS = 3;
    static constexpr int PAGE_EXCEPTIONS = 4;
    static constexpr int PAGE_HEADERS = 5;
    static constexpr int PAGE_TEXT_BLOCKS = 6;
    static constexpr int PAGE_FORMAT = 7;
    static constexpr int PAGE_SUMMARY = 8;
    static constexpr int PAGE_RESULTS = 9;
    static constexpr int FIRST_MANUAL_PAGE = 100;

    // Builds the pages, loads the stored choices and the synonym list.
    explicit CMainWizardDlg(IPrompts& prompts, QWidget* parent = nullptr);
    // Stores the synonym list's file name and discards the manual pages.
    // The list itself is saved only when the user said so on closing.
    ~CMainWizardDlg() override;

    void ShowPage(int page);
    int GetPage() const { return m_nPage; }
    int GetManualPageCount() const { return m_nManualPages; }
    bool IsRunDone() const { return m_bRunDone; }
    // True while a long step works: the window then takes no input.
    bool IsBusy() const { return m_bBusy; }

    // The maker of the manual-edit pages (not owned). Without one, manual-edit
    // mode builds no page and goes from the Keywords to ignore page straight
    // on to the Headers page.
    void SetManualPageFactory(IManualPageFactory* factory) { m_pManualPageFactory = factory; }

    CSynonymList& Synonyms() { return *m_pSynonyms; }
    // The check of "Only replacements that fit the sentence" when the box
    // is ticked and the language model could be read; null otherwise.
    const CFitCheck* ChosenFitCheck();
    CExceptionList& IgnoreList() { return *m_pIgnoreList; }

    // "Exit", Esc on the buttons and the close box: asks before unwritten
    // manual edits are lost and before a changed synonym list is saved (or,
    // without a file, lost).
    void reject() override;

public slots:
    void OnNext();
    void OnBack();
    void OnProcess();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    class CBusyScope;

    QPushButton* AddButton(const QString& caption, const QString& objectName);
    QWidget* PageWidget(int page) const;
    void SetDefaultButton();
    void PressDefaultButton();
    void FocusDefaultButton();
    // Gives focus back to the widget that had it (if it can still take it),
    // otherwise to the default button.
    void RestoreFocus(QWidget* focus);
    void LoadStoredChoices();
    void LoadSynonymList();
    void StoreSynonymFileName();
    bool ConfirmLosingManualEdits();
    bool SaveSynonymListIfWanted();
    bool SaveUnfiledSynonymListIfWanted();
    // Every choice of the pages as Process applies it (the copies as last
    // taken from their field).
    ProcessingOptions ReadOptions() const;
    // True when the run may go on: it replaces no original article, or the
    // user says Yes to replacing them.
    bool ConfirmReplacingOriginals(const ProcessingOptions& options);
    void ProcessExceptions();
    // The first time the levels page shows: when the language model cannot
    // be read, the fit check's box goes off and the user is told once.
    void CheckLanguageModel();
    // The summary's words for the fit check.
    QString FitCheckText() const;
    void BuildManualPages();
    void DestroyManualPages();
    bool CheckInputs();
    void StartRun();
    void NewWork();

    IPrompts& m_prompts;
    IManualPageFactory* m_pManualPageFactory = nullptr;

    bool m_bRunDone = false;
    bool m_bRebuildManualPages = true;
    int m_nPage = PAGE_FILES;
    int m_nManualPages = 0;
    bool m_bBusy = false;

    std::unique_ptr<IMessageSink> m_pMessages;
    QStackedWidget* m_pPageArea = nullptr;
    // An empty panel shown for a page number that matches no page.
    QWidget* m_pNoPage = nullptr;
    std::unique_ptr<CPageInfo> m_pSummary;
    std::unique_ptr<CPageInfo> m_pResults;
    std::unique_ptr<CPageFiles> m_pFiles;
    std::unique_ptr<CPageFormat> m_pFormat;
    std::unique_ptr<CPageLevels> m_pLevels;
    std::unique_ptr<CPageSynonyms> m_pSynonymsPage;
    std::unique_ptr<CPageHeaders> m_pHeaders;
    std::unique_ptr<CPageTextBlocks> m_pTextBlocks;
    // Manual-edit page i and processor i belong to input file i.
    std::vector<std::unique_ptr<QWidget>> m_manualPages;
    std::vector<std::unique_ptr<CArticleProcessor>> m_manualProcessors;
    // Per manual processor, its text as last built or written by a run:
    // what differs holds edits that no run has written.
    std::vector<std::string> m_writtenTexts;
    // The inputs the keywords to ignore were last filled from.
    std::optional<IgnoreListSource> m_ignoreListSource;
    // The group editor of the synonym list's NewGroup and EditGroup; made
    // before the list and destroyed after it.
    std::unique_ptr<CGroupEditorDialogs> m_pGroupEditor;
    std::unique_ptr<CSynonymList> m_pSynonyms;
    std::unique_ptr<CExceptionList> m_pIgnoreList;
    std::unique_ptr<CPageExceptions> m_pExceptions;
    std::unique_ptr<CFitCheck> m_pFitCheck; // made when the model is first needed
    bool m_bLanguageModelChecked = false;

    QPushButton* m_pBack = nullptr;
    QPushButton* m_pNext = nullptr;
    QPushButton* m_pProcess = nullptr;
    QPushButton* m_pExit = nullptr;
};
