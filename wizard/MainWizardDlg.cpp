/*
 * Runs the program's main window: a stack of fixed wizard pages plus one manual-edit page per
 * article, walked with back, next, Process and Exit. m_nPage holds the current page, and OnNext
 * and OnBack skip pages depending on the replacement level and on manual editing. Manual pages are
 * built after the exceptions page from the chosen files; each page has its own article processor
 * and a snapshot of the text last built or written. Process reads every page into
 * ProcessingOptions, runs a CProcessCommand and shows the results page; the next press of the same
 * button starts new work. Closing asks about unwritten manual edits and an unsaved synonym list,
 * and a busy flag blocks input while a long step runs.
 */
#include "MainWizardDlg.h"

#include "DialogUnits.h"
#include "GroupEditorDialogs.h"
#include "LanguageModelSource.h"
#include "ManualPageFactory.h"
#include "PageFiles.h"
#include "PageFormat.h"
#include "PageHeaders.h"
#include "PageInfo.h"
#include "PageLevels.h"
#include "PageSynonyms.h"
#include "PageTextBlocks.h"
#include "Paths.h"
#include "Prompts.h"
#include "SettingsStore.h"
#include "TextCodec.h"
#include "WizardPage.h"
#include "editor/PageExceptions.h"
#include "editor/ProcessExceptions.h"
#include "engine/ArticleProcessor.h"
#include "engine/ProcessingOptions.h"
#include "fit/FitCheck.h"
#include "fit/SphinxLanguageModel.h"
#include "processing/LongStep.h"
#include "processing/ProcessCommand.h"
#include "processing/ProcessingDlg.h"
#include "processing/PromptsMessageSink.h"
#include "run/ProcessingRun.h"
#include "synonyms/SynonymList.h"
#include "text/ExceptionList.h"
#include "text/HyperlinkTable.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The article's token texts, in order, to tell an edited article from
// the one last built or written.
std::string ArticleText(const CArticleProcessor& processor)
{
    std::string text;
    for (int i = 0; i < processor.GetTokenCount(); ++i) {
        text += processor.GetToken(i)->GetText();
        // The NUL after each token keeps token boundaries in the comparison: tokens "ab","c" give
        // "ab\0c\0" and "a","bc" give "a\0bc\0", which differ.
        text += '\0';
    }
    return text;
}

} // namespace

// While a long step works inside a handler, the window takes no input:
// only the step's progress window acts.
class CMainWizardDlg::CBusyScope
{
public:
    // The focus is held in a QPointer, so a widget deleted during the step reads as null and
    // RestoreFocus falls back to the default button. m_bBusy makes OnNext, OnBack, OnProcess,
    // reject, closeEvent and key presses do nothing even when events are pumped during the step.
    explicit CBusyScope(CMainWizardDlg& dialog) : m_dialog(dialog), m_pFocus(dialog.focusWidget())
    {
        m_dialog.m_bBusy = true;
        m_dialog.setEnabled(false);
    }
    // Disabling took the focus away: it comes back where it was, or to the
    // default button when that place is gone (Enter then still works).
    ~CBusyScope()
    {
        // The window is enabled again before RestoreFocus, which checks isEnabled; while the
        // window is disabled that check fails for every child.
        m_dialog.setEnabled(true);
        m_dialog.m_bBusy = false;
        m_dialog.RestoreFocus(m_pFocus);
    }
    // A copy would run the destructor twice and re-enable the window too early.
    CBusyScope(const CBusyScope&) = delete;
    CBusyScope& operator=(const CBusyScope&) = delete;

private:
    CMainWizardDlg& m_dialog;
    QPointer<QWidget> m_pFocus;
};

CMainWizardDlg::CMainWizardDlg(IPrompts& prompts, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      m_prompts(prompts), m_pMessages(std::make_unique<CPromptsMessageSink>(prompts, this)),
      m_pGroupEditor(std::make_unique<CGroupEditorDialogs>(this)), m_pSynonyms(std::make_unique<CSynonymList>()),
      m_pIgnoreList(std::make_unique<CExceptionList>())
{
    setObjectName(QStringLiteral("mainWizard"));
    // The model starts loading here so it is read on its own thread while the user fills the first
    // pages; CheckLanguageModel and ChosenFitCheck then wait on that load.
    LanguageModelSource::Start();
    m_pSynonyms->SetGroupEditor(m_pGroupEditor.get());
    setWindowTitle(QStringLiteral("Quillmere"));
    // Every page and the window itself draw on one white background.
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    setStyleSheet(CWizardPage::FrameStyle(QStringLiteral("pageFrame")));

    m_bRebuildManualPages = true;
    m_bRunDone = false;
    m_nManualPages = 0;

    auto* layout = new QVBoxLayout(this);
    m_pPageArea = new QStackedWidget(this);
    m_pPageArea->setObjectName(QStringLiteral("pageArea"));
    layout->addWidget(m_pPageArea, 1);

    // m_pNoPage is what PageWidget returns for a page number with nothing behind it, so the stack
    // always has a widget to show.
    m_pNoPage = new QWidget(m_pPageArea);
    m_pPageArea->addWidget(m_pNoPage);
    m_pFiles = std::make_unique<CPageFiles>(prompts, m_pPageArea);
    m_pFiles->setObjectName(QStringLiteral("filesPage"));
    m_pFormat = std::make_unique<CPageFormat>(m_pPageArea);
    m_pFormat->setObjectName(QStringLiteral("formatPage"));
    m_pLevels = std::make_unique<CPageLevels>(prompts, m_pPageArea);
    m_pLevels->setObjectName(QStringLiteral("levelsPage"));
    m_pExceptions =
        std::make_unique<CPageExceptions>(m_pIgnoreList.get(), CPageExceptions::Form::WizardPage, m_pPageArea);
    m_pExceptions->setObjectName(QStringLiteral("exceptionsPage"));
    m_pSynonymsPage = std::make_unique<CPageSynonyms>(m_pSynonyms.get(), prompts, m_pPageArea);
    m_pSynonymsPage->setObjectName(QStringLiteral("synonymsPage"));
    m_pHeaders = std::make_unique<CPageHeaders>(m_pPageArea);
    m_pHeaders->setObjectName(QStringLiteral("headersPage"));
    m_pSummary = std::make_unique<CPageInfo>(m_pPageArea);
    m_pSummary->setObjectName(QStringLiteral("summaryPage"));
    m_pTextBlocks = std::make_unique<CPageTextBlocks>(m_pPageArea);
    m_pTextBlocks->setObjectName(QStringLiteral("textBlocksPage"));
    m_pResults = std::make_unique<CPageInfo>(m_pPageArea);
    m_pResults->setObjectName(QStringLiteral("resultsPage"));
    // The order of addWidget does not decide which page shows: PageWidget maps page numbers to
    // widgets, and ShowPage selects the widget by pointer.
    for (QWidget* page : std::initializer_list<QWidget*>{m_pFiles.get(), m_pFormat.get(), m_pLevels.get(),
                                                         m_pExceptions.get(), m_pSynonymsPage.get(), m_pHeaders.get(),
                                                         m_pSummary.get(), m_pTextBlocks.get(), m_pResults.get()})
        m_pPageArea->addWidget(page);

    auto* buttons = new QHBoxLayout;
    m_pBack = AddButton(QStringLiteral("< back"), QStringLiteral("backButton"));
    m_pNext = AddButton(QStringLiteral("next >"), QStringLiteral("nextButton"));
    m_pProcess = AddButton(QStringLiteral("Process"), QStringLiteral("processButton"));
    m_pExit = AddButton(QStringLiteral("Exit"), QStringLiteral("exitButton"));
    buttons->addStretch(4);
    buttons->addWidget(m_pBack);
    buttons->addWidget(m_pNext);
    buttons->addStretch(2);
    buttons->addWidget(m_pProcess);
    buttons->addStretch(3);
    buttons->addWidget(m_pExit);
    layout->addLayout(buttons);
    connect(m_pBack, &QPushButton::clicked, this, &CMainWizardDlg::OnBack);
    connect(m_pNext, &QPushButton::clicked, this, &CMainWizardDlg::OnNext);
    connect(m_pProcess, &QPushButton::clicked, this, &CMainWizardDlg::OnProcess);
    // Exit goes through reject, like Esc, so it gets the same busy check and the same questions
    // about edits and the synonym list.
    connect(m_pExit, &QPushButton::clicked, this, &CMainWizardDlg::reject);

    // Opens at 328 x 274 dialog units in the dialog font, or more if the
    // pages need it; the pages' layouts follow when the user resizes or
    // maximises the window, but it never gets smaller than they need.
    setMinimumSize(minimumSizeHint());
    // expandedTo keeps each side at least as large as the pages need when the dialog-unit size is
    // smaller.
    resize(DialogUnitsToPixels(fontMetrics(), 328, 274).expandedTo(minimumSizeHint()));

    // Stored choices fill the pages before the first ShowPage, and the synonym list loads last
    // because it refreshes the synonyms page, which must exist.
    LoadStoredChoices();
    m_nPage = PAGE_FILES;
    ShowPage(PAGE_FILES);
    LoadSynonymList();
}

CMainWizardDlg::~CMainWizardDlg()
{
    // Stores the list's current file name, which is empty when the list has no file.
    StoreSynonymFileName();
    // Manual pages go before their processors; the destructor cannot rely on member order for
    // this.
    DestroyManualPages();
}

QPushButton* CMainWizardDlg::AddButton(const QString& caption, const QString& objectName)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(objectName);
    // With autoDefault off, only the button that SetDefaultButton marks answers Enter.
    button->setAutoDefault(false);
    // The width fits "New work" plus 24 pixels, so the Process button keeps its size when it is
    // relabelled.
    button->setMinimumWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("New work")) + 24);
    return button;
}

void CMainWizardDlg::LoadStoredChoices()
{
    using namespace SettingsStore;
    CPageHeaders::Values headers;
    // Any non-zero stored value turns a header or footer flag on.
    headers.m_bHeader = GetProfileInt("HF1") != 0;
    headers.m_bMiddle = GetProfileInt("HF2") != 0;
    headers.m_bFooter = GetProfileInt("HF3") != 0;
    headers.m_bHeaderBelowTitle = GetProfileInt("HF4") != 0;
    headers.m_strHeader = GetProfileString("HD1");
    headers.m_strMiddle = GetProfileString("HD2");
    headers.m_strFooter = GetProfileString("HD3");
    headers.m_strKeyword = GetProfileString("KeyWord");
    m_pHeaders->LoadValues(headers);

    CPageTextBlocks::Texts texts;
    // The keys follow the order of the text blocks, so this table needs at least as many entries
    // as Texts holds.
    static const char* const TEXT_KEYS[] = {"Txt1", "Txt2", "Txt3", "Txt4", "Txt5"};
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = GetProfileString(TEXT_KEYS[i]);
    m_pTextBlocks->LoadTexts(texts);

    // Level and copies both default to 1, and the fit check to on, when nothing is stored.
    m_pLevels->ShowStoredChoice(GetProfileInt("RepLevel", 1), GetProfileInt("RepCopy", 1));
    m_pFiles->SetSpintaxInput(GetProfileInt(CProcessCommand::SPINTAX_INPUT_KEY) != 0);
    m_pLevels->SetFitCheck(GetProfileInt(CProcessCommand::FIT_CHECK_KEY, 1) != 0);
}

void CMainWizardDlg::CheckLanguageModel()
{
    // Runs once per window: the first visit to the Levels page waits for the model, and a failure
    // is reported only once.
    if (m_bLanguageModelChecked)
        return;
    m_bLanguageModelChecked = true;
    QString failure;
    if (LanguageModelSource::Model(&failure))
        return;
    // The page first records why the check is off, so FitCheckText can tell "cannot be loaded"
    // from a plain off.
    m_pLevels->DisableFitCheck(failure);
    m_prompts.ShowMessage(this,
                          QStringLiteral("The language model cannot be loaded, so replacements are not checked "
                                         "against their sentence:\n\n") +
                              failure,
                          IPrompts::Icon::Warning);
}

QString CMainWizardDlg::FitCheckText() const
{
    // IsFitCheck is the check in effect, while IsFitCheckWanted is the user's choice; wanted but
    // not in effect means the model failed.
    if (m_pLevels->IsFitCheck())
        return QStringLiteral("on: only replacements that fit the sentence");
    return m_pLevels->IsFitCheckWanted() ? QStringLiteral("off: the language model cannot be loaded")
                                         : QStringLiteral("off");
}

const CFitCheck* CMainWizardDlg::ChosenFitCheck()
{
    if (!m_pLevels->IsFitCheck())
        return nullptr;
    // One CFitCheck is built on first use and shared by every manual processor and every run. It
    // is null when the check is off or the model failed, and Model may wait for the load to
    // finish.
    if (!m_pFitCheck) {
        const CSphinxLanguageModel* model = LanguageModelSource::Model();
        if (!model)
            return nullptr;
        m_pFitCheck = std::make_unique<CFitCheck>(*model, CFitCheck::DEFAULT_MARGIN);
    }
    return m_pFitCheck.get();
}

void CMainWizardDlg::LoadSynonymList()
{
    const QString file = SettingsStore::GetProfilePath("SynFile");
    bool loaded = false;
    // An empty setting and a failed load both end on the default list; only a named file that
    // fails shows a message.
    if (!file.isEmpty()) {
        loaded = m_pSynonyms->LoadFromFile(TextCodec::PathFromDisplay(file));
        if (!loaded)
            m_prompts.ShowMessage(this,
                                  QStringLiteral("Failed to load synonym file:\n\n") + file +
                                      QStringLiteral("\n\nSoftware will use the default synonym list"),
                                  IPrompts::Icon::Stop);
    }
    if (!loaded)
        m_pSynonyms->LoadDefault();
    m_pSynonymsPage->Refresh();
}

void CMainWizardDlg::StoreSynonymFileName()
{
    SettingsStore::WriteProfilePath("SynFile", TextCodec::PathToDisplay(m_pSynonyms->GetFileName()));
}

// True when the program may close: no manual-edit page holds edits that
// no run has written, or the user lets them go.
bool CMainWizardDlg::ConfirmLosingManualEdits()
{
    bool edited = false;
    // Stops at the first processor whose text differs from its snapshot; with no manual pages
    // nothing is asked.
    for (std::size_t k = 0; k < m_manualProcessors.size() && !edited; ++k)
        edited = ArticleText(*m_manualProcessors[k]) != m_writtenTexts[k];
    if (!edited)
        return true;
    return m_prompts.AskYesNo(this,
                              QStringLiteral("The manual edits have not been written.\n\n"
                                             "Close Quillmere and lose them?"),
                              IPrompts::Icon::Warning);
}

// True when the program may close. A changed list that has a file is saved
// only on Yes; Cancel, or a save that fails, keeps the program open.
bool CMainWizardDlg::SaveSynonymListIfWanted()
{
    const std::string& file = m_pSynonyms->GetFileName();
    if (!m_pSynonyms->IsChanged())
        return true;
    // A list without a file has nowhere to be saved, so it gets the Save/Discard/Cancel question
    // instead.
    if (file.empty())
        return SaveUnfiledSynonymListIfWanted();
    const QString shownFile = TextCodec::PathToDisplay(file);
    // Emptying the file is never what Enter does.
    const bool empty = m_pSynonyms->GetCount() == 0;
    const QString question =
        empty ? QStringLiteral("The synonym list is empty.\n\nSave the empty list to %1?").arg(shownFile)
              : QStringLiteral("The synonym list has changed.\n\nSave the changes to %1?").arg(shownFile);
    // The default answer is No when the list is empty, so Enter never writes an empty list.
    switch (m_prompts.AskYesNoCancel(this, question, IPrompts::Icon::Warning,
                                     empty ? IPrompts::Answer::No : IPrompts::Answer::Yes)) {
    case IPrompts::Answer::Yes:
        break;
    case IPrompts::Answer::No:
        return true;
    case IPrompts::Answer::Cancel:
        return false;
    }
    if (m_pSynonyms->Save(file))
        return true;
    m_prompts.ShowMessage(this, QStringLiteral("Cannot save the synonym list to %1.").arg(shownFile),
                          IPrompts::Icon::Stop);
    return false;
}

// A list without a file that holds more or less than the built-in groups
// would be lost: Save... names a file for it (kept for the next start),
// Discard lets it go, Cancel keeps the program open.
bool CMainWizardDlg::SaveUnfiledSynonymListIfWanted()
{
    if (m_pSynonyms->HoldsDefault())
        return true;
    switch (m_prompts.AskSaveDiscardCancel(this, QStringLiteral("The synonym list has changed. Save it to a file?"),
                                           IPrompts::Icon::Warning)) {
    case IPrompts::SaveAnswer::Save:
        break;
    case IPrompts::SaveAnswer::Discard:
        return true;
    case IPrompts::SaveAnswer::Cancel:
        return false;
    }
    const QString chosen = m_pSynonymsPage->SaveToChosenFile();
    // An empty name means the user cancelled the file choice, so the program stays open.
    if (chosen.isEmpty())
        return false;
    // Whether the save worked is read from the list's changed flag, which a good save clears.
    if (!m_pSynonyms->IsChanged())
        return true;
    m_prompts.ShowMessage(this, QStringLiteral("Cannot save the synonym list to %1.").arg(chosen),
                          IPrompts::Icon::Stop);
    return false;
}

QWidget* CMainWizardDlg::PageWidget(int page) const
{
    switch (page) {
    case PAGE_FILES:
        return m_pFiles.get();
    case PAGE_SYNONYMS:
        return m_pSynonymsPage.get();
    case PAGE_LEVELS:
        return m_pLevels.get();
    case PAGE_EXCEPTIONS:
        return m_pExceptions.get();
    case PAGE_HEADERS:
        return m_pHeaders.get();
    case PAGE_TEXT_BLOCKS:
        return m_pTextBlocks.get();
    case PAGE_FORMAT:
        return m_pFormat.get();
    case PAGE_SUMMARY:
        return m_pSummary.get();
    case PAGE_RESULTS:
        return m_pResults.get();
    default:
        break;
    }
    // Manual pages count from FIRST_MANUAL_PAGE: with three built, FIRST_MANUAL_PAGE + 2 is the
    // third and FIRST_MANUAL_PAGE + 3 gives m_pNoPage.
    const int manual = page - FIRST_MANUAL_PAGE;
    if (manual >= 0 && manual < static_cast<int>(m_manualPages.size()))
        return m_manualPages[static_cast<std::size_t>(manual)].get();
    return m_pNoPage;
}

void CMainWizardDlg::ShowPage(int page)
{
    if (page == PAGE_SUMMARY) {
        // The summary is rebuilt on every visit from the controls, so edits made on the headers
        // and text-block pages show without pressing next there.
        m_pHeaders->ReadControls();
        m_pTextBlocks->ReadControls();
        m_pSummary->FillSummary(ReadOptions(), m_pLevels->GetLevelText(), FitCheckText());
    }
    QWidget* shown = PageWidget(page);
    // Enter clicks a page's button only while it has the focus (pages added
    // later included); otherwise the default button takes it.
    for (QPushButton* button : shown->findChildren<QPushButton*>())
        button->setAutoDefault(false);
    // The focus is taken before the switch, because hiding the old page moves the focus elsewhere.
    QWidget* focusBefore = focusWidget();
    const bool focusOnOtherPage =
        focusBefore && m_pPageArea->isAncestorOf(focusBefore) && !shown->isAncestorOf(focusBefore);
    m_pPageArea->setCurrentWidget(shown);
    // The model check runs after the switch, so its warning appears over the Levels page.
    if (page == PAGE_LEVELS)
        CheckLanguageModel();

    // On the summary page Back and Process are on and next is off; on the results page only
    // Process (as "New work") is on.
    m_pBack->setEnabled(page != PAGE_FILES && page != PAGE_RESULTS);
    m_pNext->setEnabled(page != PAGE_SUMMARY && page != PAGE_RESULTS);
    m_pProcess->setEnabled(page == PAGE_SUMMARY || page == PAGE_RESULTS);
    if (page == PAGE_RESULTS)
        m_pProcess->setText(QStringLiteral("New work"));
    // This must follow the enabling above, because SetDefaultButton reads isEnabled.
    SetDefaultButton();
    // A navigation button just switched off would hand the focus on to the
    // next one, which may be "Exit": the default button takes it instead.
    const bool navigating = focusBefore == m_pBack || focusBefore == m_pNext || focusBefore == m_pProcess;
    if (navigating && !focusBefore->isEnabled())
        FocusDefaultButton();
    // Enter in a field that leaves its page goes on to the default button
    // rather than to whatever control of the new page comes next, so that
    // Enter, Enter, ... walks through the pages.
    if (focusOnOtherPage && isVisible())
        FocusDefaultButton();
}

void CMainWizardDlg::FocusDefaultButton()
{
    // SetDefaultButton marks at most one of the two, so at most one takes the focus; with neither
    // marked the focus stays where it is.
    for (QPushButton* button : {m_pNext, m_pProcess}) {
        if (button->isDefault())
            button->setFocus(Qt::TabFocusReason);
    }
}

void CMainWizardDlg::RestoreFocus(QWidget* focus)
{
    if (focus && focus->isVisible() && focus->isEnabled())
        focus->setFocus(Qt::OtherFocusReason);
    else
        FocusDefaultButton();
}

// "next >" while it can be pressed, else "Process" ("New work").
void CMainWizardDlg::SetDefaultButton()
{
    // On the results page next is off and Process is on, so Process becomes the default; with both
    // off there is no default button.
    QPushButton* byDefault = m_pNext->isEnabled() ? m_pNext : m_pProcess->isEnabled() ? m_pProcess : nullptr;
    for (QPushButton* button : {m_pNext, m_pProcess}) {
        if (button != byDefault)
            button->setDefault(false);
    }
    if (byDefault)
        byDefault->setDefault(true);
}

// Enter outside the fields that take it themselves (the multi-line edits,
// the word fields): a button with the focus is pressed, otherwise the
// default button.
void CMainWizardDlg::PressDefaultButton()
{
    // A focused Back or Exit is pressed too, not only next or Process; a disabled button is never
    // clicked.
    if (auto* focused = qobject_cast<QPushButton*>(focusWidget()); focused && focused->isEnabled()) {
        focused->click();
        return;
    }
    for (QPushButton* button : {m_pNext, m_pProcess}) {
        if (button->isDefault() && button->isEnabled()) {
            button->click();
            return;
        }
    }
}

void CMainWizardDlg::OnNext()
{
    if (m_bBusy)
        return;
    // Manual editing is read once, so every step below follows the same mode even if a step
    // changes the controls.
    const bool manualEdit = m_pLevels->IsManualEdit();
    if (m_nPage == PAGE_FILES) {
        // A field that cannot be taken keeps the user on the files page.
        if (!m_pFiles->TakeTypedFields())
            return;
        if (m_pFiles->IsFilesChanged()) {
            // Different files need new manual pages; they are rebuilt when the exceptions page is
            // next left.
            m_bRebuildManualPages = true;
            m_pFiles->ClearFilesChanged();
        }
    }
    if (m_nPage == PAGE_LEVELS) {
        // The copies play no part in manual editing, where their field is off.
        if (!manualEdit && !m_pLevels->ReadCopies())
            return;
        // The keywords to ignore are prepared whatever the level, also when
        // their page is then skipped.
        ProcessExceptions();
        // The fit check may have been switched on the Levels page, so processors built earlier get
        // the current choice.
        for (const auto& processor : m_manualProcessors)
            processor->SetFitCheck(ChosenFitCheck());
    }
    if (m_nPage == PAGE_EXCEPTIONS) {
        if (manualEdit) {
            if (m_bRebuildManualPages) {
                BuildManualPages();
                m_bRebuildManualPages = false;
            }
            // Set one below the first manual page, so the increment below lands on it.
            m_nPage = FIRST_MANUAL_PAGE - 1;
        } else {
            // Marked for rebuilding, so a later switch to manual editing builds pages from the
            // current files and ignore list.
            m_bRebuildManualPages = true;
        }
    }
    ++m_nPage;
    if (manualEdit) {
        // Past the last manual page comes the headers page: with 2 pages, FIRST_MANUAL_PAGE + 2
        // equals m_nManualPages + FIRST_MANUAL_PAGE. With no manual pages the first increment
        // already matches, so the walk goes straight to the headers page.
        if (m_nPage == m_nManualPages + FIRST_MANUAL_PAGE)
            m_nPage = PAGE_HEADERS;
    } else {
        // Level 0 skips the exceptions page.
        if (m_pLevels->GetLevel() == 0 && m_nPage == PAGE_EXCEPTIONS)
            m_nPage = PAGE_HEADERS;
        if (m_nPage > PAGE_SUMMARY)
            m_nPage = PAGE_SUMMARY;
    }
    ShowPage(m_nPage);
}

void CMainWizardDlg::OnBack()
{
    if (m_bBusy)
        return;
    --m_nPage;
    if (m_pLevels->IsManualEdit()) {
        // These two checks chain: with no manual pages the first gives FIRST_MANUAL_PAGE - 1,
        // which the second turns into PAGE_EXCEPTIONS.
        if (m_nPage == PAGE_EXCEPTIONS)
            m_nPage = m_nManualPages + FIRST_MANUAL_PAGE - 1;
        if (m_nPage == FIRST_MANUAL_PAGE - 1)
            m_nPage = PAGE_EXCEPTIONS;
    } else {
        // Level 0 skips the exceptions page backwards too, mirroring OnNext.
        if (m_pLevels->GetLevel() == 0 && m_nPage == PAGE_EXCEPTIONS)
            m_nPage = PAGE_LEVELS;
        if (m_nPage < PAGE_FILES)
            m_nPage = PAGE_FILES;
    }
    ShowPage(m_nPage);
}

void CMainWizardDlg::ProcessExceptions()
{
    // The ignore list is prepared from the files while the window takes no input.
    CBusyScope busy(*this);
    ::ProcessExceptions(*m_pFiles, *m_pIgnoreList, *m_pExceptions, m_ignoreListSource);
}

void CMainWizardDlg::BuildManualPages()
{
    // Old pages go first, even when no factory exists, which leaves zero manual pages.
    DestroyManualPages();
    if (!m_pManualPageFactory)
        return;
    // The busy scope opens before the progress window, so message pumping between files cannot
    // reach the wizard's handlers.
    CBusyScope busy(*this);
    CProcessingDlg progress;
    progress.ShowCentred(this);
    // The processor, its page and its text snapshot are pushed together, so the three vectors stay
    // index-aligned: entry k of each belongs to one article. The snapshot is taken right after the
    // page is built, so an untouched article counts as unedited.
    const auto addPage = [this](const std::string& path) {
        auto processor = std::make_unique<CArticleProcessor>(m_pSynonyms.get(), m_pIgnoreList.get(), m_pMessages.get());
        processor->SetFitCheck(ChosenFitCheck());
        std::unique_ptr<QWidget> page =
            m_pManualPageFactory->CreatePage(m_pPageArea, m_pSynonyms.get(), processor.get(), path);
        // Pages are named from manualPage0, using the count before this page is added.
        page->setObjectName(QStringLiteral("manualPage%1").arg(m_manualPages.size()));
        m_pPageArea->addWidget(page.get());
        m_writtenTexts.push_back(ArticleText(*processor));
        m_manualProcessors.push_back(std::move(processor));
        m_manualPages.push_back(std::move(page));
    };
    if (m_pFiles->IsMultipleFiles()) {
        for (const std::string& name : m_pFiles->GetFileNames()) {
            CWaitCursor fileCursor;
            const std::string path = CProcessingRun::JoinedToFolder(m_pFiles->GetInput(), name);
            progress.SetCurrentFile(TextCodec::PathToDisplay(path));
            addPage(path);
            // Lets the progress window repaint between articles.
            PumpMessages();
        }
    } else {
        addPage(m_pFiles->GetInput());
    }
    progress.hide();
    // OnNext and OnBack use this cached count to find the last manual page.
    m_nManualPages = static_cast<int>(m_manualPages.size());
}

void CMainWizardDlg::DestroyManualPages()
{
    // A page may still use its processor while it goes: pages first.
    m_manualPages.clear();
    m_manualProcessors.clear();
    m_writtenTexts.clear();
    m_nManualPages = 0;
}

void CMainWizardDlg::OnProcess()
{
    if (m_bBusy)
        return;
    // m_bRunDone is set by StartRun and cleared by NewWork, so the same button runs and then
    // starts over.
    if (m_bRunDone)
        NewWork();
    else
        StartRun();
}

bool CMainWizardDlg::CheckInputs()
{
    // Any one of input, output or a listed file is enough; otherwise the files page is shown
    // without changing m_nPage.
    if (!m_pFiles->GetInput().empty() || !m_pFiles->GetOutput().empty() || m_pFiles->GetFileCount() >= 1)
        return true;
    ShowPage(PAGE_FILES);
    return false;
}

ProcessingOptions CMainWizardDlg::ReadOptions() const
{
    ProcessingOptions options;
    options.m_bMultipleFiles = m_pFiles->IsMultipleFiles();
    options.m_strInput = m_pFiles->GetInput();
    options.m_strFileName = m_pFiles->GetFileName();
    options.m_strOutput = m_pFiles->GetOutput();
    options.m_inputFiles = m_pFiles->GetFileNames();
    options.m_nLevel = m_pLevels->GetLevel();
    options.m_bManualEdit = m_pLevels->IsManualEdit();
    options.m_nCopies = m_pLevels->GetCopies();
    options.m_strFormat = m_pFormat->GetFormat();
    options.m_bSpintaxInput = m_pFiles->IsSpintaxInput();
    // The user's choice is passed, not whether the model loaded.
    options.m_bFitCheck = m_pLevels->IsFitCheckWanted();
    const CPageHeaders::Values& headers = m_pHeaders->GetValues();
    options.m_strKeyword = headers.m_strKeyword;
    options.m_bHeader = headers.m_bHeader;
    options.m_bMiddle = headers.m_bMiddle;
    options.m_bFooter = headers.m_bFooter;
    options.m_bHeaderBelowTitle = headers.m_bHeaderBelowTitle;
    options.m_strHeader = headers.m_strHeader;
    options.m_strMiddle = headers.m_strMiddle;
    options.m_strFooter = headers.m_strFooter;
    const CPageTextBlocks::Texts& texts = m_pTextBlocks->GetTexts();
    // options.m_strText must hold at least as many entries as there are text blocks.
    std::copy(texts.begin(), texts.end(), options.m_strText.begin());
    return options;
}

bool CMainWizardDlg::ConfirmReplacingOriginals(const ProcessingOptions& options)
{
    const std::size_t count = CProcessingRun::OriginalsReplaced(options).size();
    if (count == 0)
        return true;
    // For several files the folder is the input folder; for one file it is the folder that holds
    // the file.
    const std::string folder = Paths::WithTrailingSeparator(
        options.m_bMultipleFiles ? options.m_strInput : Paths::DirectoryOf(options.m_strInput));
    const QString shownFolder = TextCodec::PathToDisplay(folder);
    const QString question =
        count == 1 ? QStringLiteral("Process will replace 1 original article in %1 with its rewritten copy. "
                                    "Replace it?")
                         .arg(shownFolder)
                   : QStringLiteral("Process will replace %1 original articles in %2 with their rewritten copies. "
                                    "Replace them?")
                         .arg(QString::number(count), shownFolder);
    return m_prompts.AskYesNo(this, question, IPrompts::Icon::Warning);
}

void CMainWizardDlg::StartRun()
{
    if (!CheckInputs())
        return;
    // The controls are read again, so the options carry their latest values.
    m_pHeaders->ReadControls();
    m_pTextBlocks->ReadControls();
    // The copies field is off in manual editing, so it is read only outside it.
    if (!m_pLevels->IsManualEdit())
        m_pLevels->ReadCopies();
    ProcessingOptions options = ReadOptions();
    // No returns to the summary with nothing written.
    if (!ConfirmReplacingOriginals(options))
        return;
    CProcessCommand command(m_pSynonyms.get(), m_pIgnoreList.get(), m_pMessages.get());
    // A folder that cannot be prepared stops here, before m_bRunDone is set, so the button stays
    // Process.
    if (!command.PrepareOutputFolder(m_pFiles->GetOutput()))
        return;
    command.SetFitCheck(ChosenFitCheck());
    // Set before the run, so the next press does NewWork whatever the run reports.
    m_bRunDone = true;

    std::vector<CArticleProcessor*> processors;
    for (const auto& processor : m_manualProcessors)
        processors.push_back(processor.get());

    std::vector<bool> done;
    {
        CBusyScope busy(*this);
        // Only the run is busy: the results page is shown after input comes back.
        done = command.Run(options, processors, *m_pResults);
    }
    // What a manual-edit run wrote is safe from a close.
    if (options.m_bManualEdit) {
        // done follows the order of processors, and the loop stops at the shorter of the two
        // lists.
        for (std::size_t k = 0; k < done.size() && k < m_manualProcessors.size(); ++k) {
            if (done[k])
                m_writtenTexts[k] = ArticleText(*m_manualProcessors[k]);
        }
    }
    // The results page is shown while m_nPage already points at the files page, so new work
    // continues from there.
    m_nPage = PAGE_FILES;
    ShowPage(PAGE_RESULTS);
}

void CMainWizardDlg::NewWork()
{
    // The hyperlink table numbers links from 0 again for new work, but the
    // manual-edit processors keep their edits for the next run and their
    // placeholders point into the table: while any exists the table stays,
    // so every placeholder of an edited article is still restored.
    if (m_manualProcessors.empty())
        ClearHyperlinks();
    m_pProcess->setText(QStringLiteral("Process"));
    ShowPage(PAGE_FILES);
    // Cleared after ShowPage, and that ShowPage never reads this flag.
    m_bRunDone = false;
}

void CMainWizardDlg::reject()
{
    if (m_bBusy)
        return;
    // Unwritten manual edits are asked about first, then the synonym list; a refusal to either
    // keeps the window open.
    if (!ConfirmLosingManualEdits() || !SaveSynonymListIfWanted())
        return;
    QDialog::reject();
}

void CMainWizardDlg::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter is always accepted, so QDialog's own handling cannot press a button a second time.
        event->accept();
        if (!m_bBusy)
            PressDefaultButton();
        return;
    case Qt::Key_Escape: {
        // Esc inside a page does nothing; on the four buttons it closes.
        QWidget* focus = focusWidget();
        // A null focus counts as outside the pages, so Esc then closes.
        if (!m_bBusy && !(focus && m_pPageArea->isAncestorOf(focus)))
            reject();
        event->accept();
        return;
    }
    default:
        QDialog::keyPressEvent(event);
    }
}

void CMainWizardDlg::closeEvent(QCloseEvent* event)
{
    // Ignored while busy, so the window cannot close in the middle of a long step.
    if (m_bBusy) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
