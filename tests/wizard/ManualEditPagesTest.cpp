/*
 * Checks the manual-edit path of the wizard: choosing manual edit on page 3 adds one page per
 * input, numbered from 100, between the keywords page 4 and page 5. Pages come from a factory that
 * counts what it builds and keeps each page's article processor. Tests change words through those
 * processors or through the editor's synonym menu, then check when pages are rebuilt or kept, what
 * a run writes and reports, and that closing with unwritten edits asks first. init writes the
 * three inputs anew and installs the counting factory before any page is built.
 */
#include "WizardTestSupport.h"

#include "editor/EditorWindow.h"
#include "editor/ManualEditPageFactory.h"
#include "editor/PageManualEdit.h"
#include "engine/ArticleProcessor.h"
#include "text/HyperlinkTable.h"
#include "text/WordToken.h"
#include "wizard/InfoListBox.h"
#include "wizard/PageInfo.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>

using namespace WizardTest;

namespace {

// The program's manual pages, counted as they are made.
class CCountingManualPages : public IManualPageFactory
{
public:
    // Records the processor and the count, then hands the work to the program's own factory, so
    // the pages behave as they do in the program.
    std::unique_ptr<QWidget> CreatePage(QWidget* parent, CSynonymList* synonyms, CArticleProcessor* processor,
                                        const std::string& path) override
    {
        processors.push_back(processor);
        ++built;
        return m_pages.CreatePage(parent, synonyms, processor, path);
    }

    // In build order: entries 0 to 2 are the first three pages, and a rebuild adds entries 3 to 5.
    std::vector<CArticleProcessor*> processors;
    int built = 0;

private:
    CManualEditPageFactory m_pages;
};

// The first token of processor whose text is text, or -1.
int TokenIndex(const CArticleProcessor& processor, const std::string& text)
{
    for (int i = 0; i < processor.GetTokenCount(); ++i) {
        if (processor.GetToken(i)->GetText() == text)
            return i;
    }
    return -1;
}

} // namespace

class ManualEditPagesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pagesRunThroughOneManualPagePerInput();
    void manualPagesShowTheirInputsInListOrder();
    void pageSaysWhatToDoAndItsTextGrowsWithTheWindow();
    void pagesAreKeptUntilTheInputChoiceChanges_data();
    void pagesAreKeptUntilTheInputChoiceChanges();
    void singleFileGivesOnePage();
    void runWritesTheEditedArticlesOnce();
    void newWorkKeepsTheLinksOfEditedArticles();
    void pagesFollowListChangesMadeMeanwhile();
    void failedLinesOfAManualRunSayWhy();
    void closingWithUnwrittenEditsAsksFirst_data();
    void closingWithUnwrittenEditsAsksFirst();

private:
    void GoToManualPages();
    void ReplaceDurableOnTheShownPage(QByteArray& member);
    QString ShownPath() const;

    QTemporaryDir m_settings;
    // Reset in each init, so every test starts with fresh input and output folders.
    CWorkFolders m_files;
    CScriptedPrompts* m_pPrompts = nullptr;
    // Handed to the wizard in init and deleted in cleanup after the wizard.
    CCountingManualPages* m_pPages = nullptr;
    CMainWizardDlg* m_pWizard = nullptr;
};

void ManualEditPagesTest::initTestCase()
{
    QVERIFY(m_settings.isValid());
    RedirectSettings(m_settings);
}

void ManualEditPagesTest::init()
{
    ClearSettings();
    QVERIFY(m_files.Reset());
    WriteBytes(m_files.In(QStringLiteral("a.txt")), "First title\r\nA durable house.\r\n");
    WriteBytes(m_files.In(QStringLiteral("B.txt")), "Second title\r\nSee http://example.com/page for a durable house.\r\n");
    WriteBytes(m_files.In(QStringLiteral("c.txt")), "Third title\r\nA small house.\r\n");
    // Clears the stored links before each test, so none is left over from an earlier one.
    ClearHyperlinks();
    m_pPrompts = new CScriptedPrompts;
    m_pPages = new CCountingManualPages;
    m_pWizard = new CMainWizardDlg(*m_pPrompts);
    // Installed before any navigation, so every manual page the wizard builds is counted.
    m_pWizard->SetManualPageFactory(m_pPages);
}

void ManualEditPagesTest::cleanup()
{
    delete m_pWizard;
    delete m_pPages;
    delete m_pPrompts;
}

void ManualEditPagesTest::GoToManualPages()
{
    if (m_pWizard->GetPage() == 1) {
        ChooseFolders(*m_pWizard, *m_pPrompts, m_files.In(), m_files.Out());
        Click(m_pWizard, "nextButton");
        Click(m_pWizard, "nextButton");
    }
    // From page 3, manual edit plus two Next clicks pass page 4 and land on the first manual page,
    // 100.
    Click(m_pWizard, "manualEdit");
    Click(m_pWizard, "nextButton");
    Click(m_pWizard, "nextButton");
}

QString ManualEditPagesTest::ShownPath() const
{
    // The frame title of a manual page is its input path; any other page gives an empty string.
    QWidget* shown = Find<QStackedWidget>(m_pWizard, "pageArea")->currentWidget();
    auto* page = qobject_cast<CPageManualEdit*>(shown);
    return page ? page->Frame()->title() : QString();
}

void ManualEditPagesTest::pagesRunThroughOneManualPagePerInput()
{
    GoToManualPages();
    QCOMPARE(m_pWizard->GetManualPageCount(), 3);
    QList<int> seen = {m_pWizard->GetPage()};
    while (m_pWizard->GetPage() != 8) {
        Click(m_pWizard, "nextButton");
        seen << m_pWizard->GetPage();
    }
    // Three inputs give pages 100 to 102, which come after page 4 and before 5.
    QCOMPARE(seen, (QList<int>{100, 101, 102, 5, 6, 7, 8}));
    seen.clear();
    while (m_pWizard->GetPage() != 1) {
        Click(m_pWizard, "backButton");
        seen << m_pWizard->GetPage();
        // On manual pages both Back and Next are enabled and the process button is not.
        if (m_pWizard->GetPage() >= 100) {
            QVERIFY(Find<QPushButton>(m_pWizard, "backButton")->isEnabled());
            QVERIFY(Find<QPushButton>(m_pWizard, "nextButton")->isEnabled());
            QVERIFY(!Find<QPushButton>(m_pWizard, "processButton")->isEnabled());
        }
    }
    QCOMPARE(seen, (QList<int>{7, 6, 5, 102, 101, 100, 4, 3, 2, 1}));
}

void ManualEditPagesTest::manualPagesShowTheirInputsInListOrder()
{
    GoToManualPages();
    QStringList paths;
    for (int i = 0; i < 3; ++i) {
        paths << ShownPath();
        Click(m_pWizard, "nextButton");
    }
    // In byte order "B.txt" would come before "a.txt", so the expected order is that of the input
    // list.
    QCOMPARE(paths, (QStringList{m_files.In("a.txt"), m_files.In("B.txt"), m_files.In("c.txt")}));
    QCOMPARE(ShownPage(*m_pWizard), QStringLiteral("headersPage"));
}

// One line of instruction above the article; a larger window gives the
// article wider lines and a taller view, laid out afresh.
void ManualEditPagesTest::pageSaysWhatToDoAndItsTextGrowsWithTheWindow()
{
    // Sixty sentences make the article longer than the view, so a resize changes where its lines
    // break.
    QByteArray article = "Long title\r\n";
    for (int i = 0; i < 60; ++i)
        article += "A durable house stands here, and a small house too. ";
    WriteBytes(m_files.In(QStringLiteral("a.txt")), article + "\r\n");
    m_pWizard->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pWizard));
    GoToManualPages();
    auto* page = qobject_cast<CPageManualEdit*>(Find<QStackedWidget>(m_pWizard, "pageArea")->currentWidget());
    QVERIFY(page);
    auto* instruction = Find<QLabel>(page, "instruction");
    QCOMPARE(instruction->text(),
             QStringLiteral("Click a coloured word to choose a synonym; dark red words are keywords to ignore"));
    QVERIFY(instruction->isVisible());
    CEditorWindow* editor = page->Editor();
    QVERIFY(instruction->geometry().bottom() < editor->geometry().top());
    const QSize before = editor->size();
    const int charsBefore = editor->CharsPerLine();
    const int last = m_pPages->processors.at(0)->GetTokenCount() - 2;
    // Rectangles are only known once the editor has painted, hence the QTRY wait.
    QTRY_VERIFY(editor->RectOf(last).top > 0); // laid out when painted
    const int lastTopBefore = editor->RectOf(last).top;

    // The editor grows by exactly as much as the window, gets more characters per line, and the
    // late token moves up.
    m_pWizard->resize(m_pWizard->size() + QSize(300, 200));
    QTRY_COMPARE(editor->size(), before + QSize(300, 200));
    QVERIFY(editor->CharsPerLine() > charsBefore);
    QTRY_VERIFY(editor->RectOf(last).top < lastTopBefore);
    // The whole article can still be scrolled into view.
    QVERIFY(editor->DocumentHeight() >= editor->RectOf(last).bottom);
}

void ManualEditPagesTest::pagesAreKeptUntilTheInputChoiceChanges_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("rebuilt");
    // A page is rebuilt when the input folder is chosen again or the keywords page is left at a
    // level; going back without changes, or level 0, keeps the pages.
    QTest::newRow("back to the files page untouched") << "none" << false;
    QTest::newRow("input folder chosen again") << "files" << true;
    QTest::newRow("keywords page left at a level") << "level" << true;
    QTest::newRow("level 0 skips the keywords page") << "level0" << false;
}

void ManualEditPagesTest::pagesAreKeptUntilTheInputChoiceChanges()
{
    QFETCH(QString, change);
    QFETCH(bool, rebuilt);
    GoToManualPages();
    QCOMPARE(m_pPages->built, 3);
    CArticleProcessor* first = m_pPages->processors.at(0);
    // The changed token marks the first article, so the end of the test can tell whether that
    // article was kept or rebuilt.
    first->GetToken(TokenIndex(*first, "durable"))->SetTextKeepCase("little");
    while (m_pWizard->GetPage() != 3)
        Click(m_pWizard, "backButton");
    if (change == QLatin1String("level") || change == QLatin1String("level0")) {
        Click(m_pWizard, change == QLatin1String("level") ? "level2" : "level0");
        while (m_pWizard->GetPage() != 5)
            Click(m_pWizard, "nextButton");
        while (m_pWizard->GetPage() != 3)
            Click(m_pWizard, "backButton");
    } else {
        while (m_pWizard->GetPage() != 1)
            Click(m_pWizard, "backButton");
        if (change == QLatin1String("files")) {
            // Picking the same folder again still counts as a new input choice.
            m_pPrompts->picks.push_back(m_files.In());
            Click(m_pWizard, "inputBrowse");
        }
        Click(m_pWizard, "nextButton");
        Click(m_pWizard, "nextButton");
    }
    GoToManualPages();
    // A rebuild makes three more pages, 6 in all, and the new first article is processors entry 3.
    QCOMPARE(m_pPages->built, rebuilt ? 6 : 3);
    QCOMPARE(m_pWizard->GetPage(), 100);
    // A rebuild starts from the files again; otherwise the edit is kept.
    const CArticleProcessor* shown = m_pPages->processors.at(rebuilt ? 3 : 0);
    QCOMPARE(TokenIndex(*shown, "little") != -1, !rebuilt);
}

void ManualEditPagesTest::singleFileGivesOnePage()
{
    Click(m_pWizard, "singleFile");
    m_pPrompts->picks.push_back(m_files.In(QStringLiteral("c.txt")));
    Click(m_pWizard, "inputBrowse");
    m_pPrompts->picks.push_back(m_files.Out());
    Click(m_pWizard, "outputBrowse");
    Click(m_pWizard, "nextButton");
    Click(m_pWizard, "nextButton");
    GoToManualPages();
    // One input gives one page, and Next from page 100 goes straight to page 5.
    QCOMPARE(m_pWizard->GetManualPageCount(), 1);
    QCOMPARE(ShownPath(), m_files.In("c.txt"));
    Click(m_pWizard, "nextButton");
    QCOMPARE(m_pWizard->GetPage(), 5);
}

// The user clicks "durable" (in one group of the built-in list) in the first
// article and picks a synonym; member is the word picked.
void ManualEditPagesTest::ReplaceDurableOnTheShownPage(QByteArray& member)
{
    // The word is clicked one pixel inside its rectangle after layout, and the synonym picked from
    // its menu goes into the first article.
    auto* page = qobject_cast<CPageManualEdit*>(Find<QStackedWidget>(m_pWizard, "pageArea")->currentWidget());
    QVERIFY(page);
    CEditorWindow* editor = page->Editor();
    const int wordIndex = TokenIndex(*m_pPages->processors.at(0), "durable");
    QTRY_VERIFY(editor->RectOf(wordIndex).right > editor->RectOf(wordIndex).left); // laid out when first painted
    const TokenRect word = editor->RectOf(wordIndex);
    QTest::mouseClick(editor->viewport(), Qt::LeftButton, {}, QPoint(word.left + 1, word.top + 1));
    QVERIFY(editor->Menu());
    const QList<QAction*> items = editor->Menu()->actions();
    QVERIFY(items.size() > 4);
    member = items.at(3)->text().toLatin1(); // the group's last member
    editor->Menu()->close();
    items.at(3)->trigger();
}

void ManualEditPagesTest::runWritesTheEditedArticlesOnce()
{
    m_pWizard->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pWizard));
    GoToManualPages();
    QByteArray member;
    ReplaceDurableOnTheShownPage(member);
    QVERIFY(!member.isEmpty());
    while (m_pWizard->GetPage() != 8)
        Click(m_pWizard, "nextButton");
    Click(m_pWizard, "processButton");
    // Each edited article's changed words follow the results; links are no words.
    QCOMPARE(Find<CPageInfo>(m_pWizard, "resultsPage")->Lines(),
             (QStringList{"Processed files:", "done   :" + m_files.Out("a.txt"), "done   :" + m_files.Out("B.txt"),
                          "done   :" + m_files.Out("c.txt"), "changed words: 1 of 5 (20.0%), a.txt",
                          "changed words: 0 of 7 (0.0%), B.txt", "changed words: 0 of 5 (0.0%), c.txt"}));
    // a.txt counts first, title, a, durable, house: 5 words, 1 changed gives 20.0%; B.txt counts
    // second, title, see, for, a, durable, house: 7.
    const QListWidget* rows = Find<CPageInfo>(m_pWizard, "resultsPage")->List();
    QCOMPARE(rows->item(1)->toolTip(),
             QStringLiteral("a.txt: 5 words, 1 changed (20.0%); resemblance to the input 0.000"));
    // The changed-words row of a.txt carries the same tooltip as its "done" row.
    QCOMPARE(rows->item(4)->toolTip(), rows->item(1)->toolTip());
    QCOMPARE(rows->item(6)->toolTip(),
             QStringLiteral("c.txt: 5 words, 0 changed (0.0%); resemblance to the input 1.000"));
    QCOMPARE(ReadBytes(m_files.Out(QStringLiteral("a.txt"))), "First title\r\nA " + member + " house.\r\n");
    QCOMPARE(ReadBytes(m_files.Out(QStringLiteral("c.txt"))), QByteArray("Third title\r\nA small house.\r\n"));
    // Exactly three outputs are written, one per input.
    QCOMPARE(QDir(m_files.Out()).entryList(QDir::Files).size(), 3);
}

void ManualEditPagesTest::newWorkKeepsTheLinksOfEditedArticles()
{
    GoToManualPages();
    while (m_pWizard->GetPage() != 8)
        Click(m_pWizard, "nextButton");
    Click(m_pWizard, "processButton");
    const QByteArray expected = "Second title\r\nSee http://example.com/page for a durable house.\r\n";
    QCOMPARE(ReadBytes(m_files.Out(QStringLiteral("B.txt"))), expected);
    // The second click on the process button starts new work; B.txt is then deleted so the next
    // run has to write it again.
    Click(m_pWizard, "processButton"); // "New work"
    QFile::remove(m_files.Out(QStringLiteral("B.txt")));
    while (m_pWizard->GetPage() != 8)
        Click(m_pWizard, "nextButton");
    Click(m_pWizard, "processButton");
    // The edited articles were kept, and so were the links they point to.
    QCOMPARE(m_pPages->built, 3);
    QCOMPARE(ReadBytes(m_files.Out(QStringLiteral("B.txt"))), expected);
}

void ManualEditPagesTest::pagesFollowListChangesMadeMeanwhile()
{
    m_pWizard->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pWizard));
    GoToManualPages();
    const CArticleProcessor* first = m_pPages->processors.at(0);
    // The token pointer stays valid as long as the page is not rebuilt.
    const CWordToken* word = first->GetToken(TokenIndex(*first, "durable"));
    QVERIFY(word->HasSynonyms());
    while (m_pWizard->GetPage() != 2)
        Click(m_pWizard, "backButton");
    // Deleting every synonym group on page 2 must reach the kept pages too, not just the pages
    // built later.
    Click(m_pWizard, "deleteAllButton");
    while (m_pWizard->GetPage() != 100)
        Click(m_pWizard, "nextButton");
    // The same page, whose words no longer point at groups that are gone.
    QCOMPARE(m_pPages->built, 3);
    QVERIFY(!word->HasSynonyms());
}

void ManualEditPagesTest::failedLinesOfAManualRunSayWhy()
{
    // An empty c.txt and a folder named a.txt in the output make the writes of those two articles
    // fail.
    WriteBytes(m_files.In(QStringLiteral("c.txt")), QByteArray());
    QVERIFY(QDir(m_files.Out()).mkdir(QStringLiteral("a.txt")));
    GoToManualPages();
    while (m_pWizard->GetPage() != 8)
        Click(m_pWizard, "nextButton");
    // Called directly, not through the process button.
    m_pWizard->OnProcess();
    const CInfoListBox* list = Find<CPageInfo>(m_pWizard, "resultsPage")->List();
    QCOMPARE(list->count(), 5); // and the changed words of the one written
    QVERIFY(list->item(4)->text().startsWith(QStringLiteral("changed words: ")));
    QCOMPARE(list->item(1)->text(), "failed :" + m_files.Out("a.txt"));
    QCOMPARE(list->item(1)->toolTip(), "Cannot write " + m_files.Out("a.txt") + ": Is a directory");
    QCOMPARE(list->item(2)->text(), "done   :" + m_files.Out("B.txt"));
    QCOMPARE(list->item(3)->text(), "failed :" + m_files.Out("c.txt"));
    QCOMPARE(list->item(3)->toolTip(), QStringLiteral("The input is empty or cannot be read."));
    // Two messages are shown, the write error first.
    QCOMPARE(m_pPrompts->messages,
             (QStringList{"Cannot write " + m_files.Out("a.txt") + ": Is a directory", "wCnt<1"}));
}

void ManualEditPagesTest::closingWithUnwrittenEditsAsksFirst_data()
{
    QTest::addColumn<bool>("edit");
    QTest::addColumn<bool>("process");
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("closed");
    // A question comes only when edits exist that no run has written; the wizard closes on Yes or
    // when nothing is asked.
    QTest::newRow("edited, Exit, No stays") << true << false << "exit" << false << true << false;
    QTest::newRow("edited, Exit, Yes closes") << true << false << "exit" << true << true << true;
    QTest::newRow("edited, close box, No stays") << true << false << "close" << false << true << false;
    QTest::newRow("edited and written") << true << true << "exit" << false << false << true;
    QTest::newRow("not edited") << false << false << "exit" << false << false << true;
}

void ManualEditPagesTest::closingWithUnwrittenEditsAsksFirst()
{
    QFETCH(bool, edit);
    QFETCH(bool, process);
    QFETCH(QString, how);
    QFETCH(bool, answer);
    QFETCH(bool, asked);
    QFETCH(bool, closed);
    m_pWizard->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pWizard));
    GoToManualPages();
    if (edit) {
        QByteArray member;
        ReplaceDurableOnTheShownPage(member);
        QVERIFY(!member.isEmpty());
    }
    if (process) {
        while (m_pWizard->GetPage() != 8)
            Click(m_pWizard, "nextButton");
        Click(m_pWizard, "processButton");
    }
    // The answer is queued even when no question is expected.
    m_pPrompts->answers.push_back(answer);
    if (how == QLatin1String("exit"))
        Click(m_pWizard, "exitButton");
    else
        m_pWizard->close();
    // Expects either exactly this one question or none at all.
    QCOMPARE(m_pPrompts->questions,
             asked ? QStringList{"The manual edits have not been written.\n\nClose Quillmere and lose them?"}
                   : QStringList());
    // Closing hides the wizard, so visibility tells whether it closed.
    QCOMPARE(m_pWizard->isVisible(), !closed);
}

// main() comes from QTEST_MAIN, and the .moc include serves the Q_OBJECT class declared in this
// file.
QTEST_MAIN(ManualEditPagesTest)
#include "ManualEditPagesTest.moc"
