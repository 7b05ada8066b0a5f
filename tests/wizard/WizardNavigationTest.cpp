/*
 * Drives the whole CMainWizardDlg through its buttons, keys and fields, with CScriptedPrompts as
 * the prompt interface. Folder picks are queued in its picks list, and the messages it shows are
 * checked through its messages list. init gives each test a fresh wizard and prompts object over a
 * temporary folder holding in/a.txt and an empty out folder. Settings are redirected to another
 * temporary folder once, before any test, and cleared before each one. Pages are numbered 1 to 9.
 * The tests check the page each step reaches, the page widget shown, the state of back, next and
 * Process, what Enter, Tab and Esc do, and how the pages grow with the window.
 */
#include "WizardTestSupport.h"

#include "wizard/PageFiles.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QScopeGuard>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace WizardTest;

namespace {

// Maps a page number to the object name of that page's widget, the name ShownPage is compared
// with. Any other number gives an empty string.
const char* PageName(int page)
{
    switch (page) {
    case 1: return "filesPage";
    case 2: return "synonymsPage";
    case 3: return "levelsPage";
    case 4: return "exceptionsPage";
    case 5: return "headersPage";
    case 6: return "textBlocksPage";
    case 7: return "formatPage";
    case 8: return "summaryPage";
    case 9: return "resultsPage";
    default: return "";
    }
}

} // namespace

class WizardNavigationTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void freshStartShowsTheFilesPage();
    void nextSaysWhatIsMissingOnTheFilesPage_data();
    void nextSaysWhatIsMissingOnTheFilesPage();
    void typedFieldsAreTakenWhenTheFilesPageIsLeft_data();
    void typedFieldsAreTakenWhenTheFilesPageIsLeft();
    void copiesAreCheckedWhenTheLevelsPageIsLeft_data();
    void copiesAreCheckedWhenTheLevelsPageIsLeft();
    void pagesRunInOrderForEachLevelAndMode_data();
    void pagesRunInOrderForEachLevelAndMode();
    void buttonsFollowTheShownPage_data();
    void buttonsFollowTheShownPage();
    void newWorkReturnsToTheFirstPageKeepingTheChoices();
    void enterPressesTheDefaultButton();
    void tabFollowsTheVisualOrder();
    void escapeInsideAPageDoesNothing();
    void escapeOnAButtonAndTheCloseBoxEndTheWizard_data();
    void escapeOnAButtonAndTheCloseBoxEndTheWizard();
    void theWindowResizesWithItsPagesAndTheyStayWhite();

private:
    void SetFolders();
    void PressNextTo(int page);

    // Holds the redirected settings for the whole run; it is checked and used once, in
    // initTestCase.
    QTemporaryDir m_settings;
    // One folder serves every test; init makes in and out again and rewrites a.txt each time.
    QTemporaryDir m_files;
    // Made in init and deleted in cleanup. The wizard takes the prompts by reference, so the
    // wizard is deleted first.
    CScriptedPrompts* m_pPrompts = nullptr;
    CMainWizardDlg* m_pWizard = nullptr;
};

void WizardNavigationTest::initTestCase()
{
    QVERIFY(m_settings.isValid());
    RedirectSettings(m_settings);
}

void WizardNavigationTest::init()
{
    ClearSettings();
    QDir(m_files.path()).mkpath(QStringLiteral("in"));
    QDir(m_files.path()).mkpath(QStringLiteral("out"));
    WriteBytes(m_files.filePath(QStringLiteral("in/a.txt")), "Big news\r\nA big house.\r\n");
    m_pPrompts = new CScriptedPrompts;
    // The wizard is built last, after the files and settings are in place.
    m_pWizard = new CMainWizardDlg(*m_pPrompts);
}

void WizardNavigationTest::cleanup()
{
    delete m_pWizard;
    delete m_pPrompts;
}

void WizardNavigationTest::SetFolders()
{
    // Chooses in and out as the two folders, which the files page needs before it can be left.
    ChooseFolders(*m_pWizard, *m_pPrompts, m_files.filePath(QStringLiteral("in")),
                  m_files.filePath(QStringLiteral("out")));
}

void WizardNavigationTest::PressNextTo(int page)
{
    // Stops at page 8 at the latest: from the summary only Process goes on, and page 9 is reached
    // only by running.
    while (m_pWizard->GetPage() < page && m_pWizard->GetPage() < 8)
        Click(m_pWizard, "nextButton");
}

void WizardNavigationTest::freshStartShowsTheFilesPage()
{
    QCOMPARE(m_pWizard->windowTitle(), QStringLiteral("Quillmere"));
    QCOMPARE(m_pWizard->GetPage(), 1);
    QCOMPARE(ShownPage(*m_pWizard), QStringLiteral("filesPage"));
    QCOMPARE(Find<QPushButton>(m_pWizard, "backButton")->text(), QStringLiteral("< back"));
    QCOMPARE(Find<QPushButton>(m_pWizard, "nextButton")->text(), QStringLiteral("next >"));
    QCOMPARE(Find<QPushButton>(m_pWizard, "processButton")->text(), QStringLiteral("Process"));
    QCOMPARE(Find<QPushButton>(m_pWizard, "exitButton")->text(), QStringLiteral("Exit"));
    // A fresh wizard has no manual-edit pages.
    QCOMPARE(m_pWizard->GetManualPageCount(), 0);
}

void WizardNavigationTest::nextSaysWhatIsMissingOnTheFilesPage_data()
{
    QTest::addColumn<bool>("withInput");
    QTest::addColumn<bool>("withOutput");
    QTest::addColumn<int>("pageAfterNext");
    QTest::addColumn<QString>("message");
    // The input is asked for before the output, so with neither chosen only the input message
    // shows.
    QTest::newRow("neither") << false << false << 1 << "Please choose the input folder.";
    QTest::newRow("input only") << true << false << 1 << "Please choose the output folder.";
    QTest::newRow("output only") << false << true << 1 << "Please choose the input folder.";
    // An empty message means no message may be shown at all.
    QTest::newRow("both") << true << true << 2 << QString();
}

void WizardNavigationTest::nextSaysWhatIsMissingOnTheFilesPage()
{
    QFETCH(bool, withInput);
    QFETCH(bool, withOutput);
    QFETCH(int, pageAfterNext);
    QFETCH(QString, message);
    // Each browse click takes the next queued pick as the chosen folder.
    if (withInput) {
        m_pPrompts->picks.push_back(m_files.filePath(QStringLiteral("in")));
        Click(m_pWizard, "inputBrowse");
    }
    if (withOutput) {
        m_pPrompts->picks.push_back(m_files.filePath(QStringLiteral("out")));
        Click(m_pWizard, "outputBrowse");
    }
    Click(m_pWizard, "nextButton");
    QCOMPARE(m_pWizard->GetPage(), pageAfterNext);
    QCOMPARE(ShownPage(*m_pWizard), QString::fromLatin1(PageName(pageAfterNext)));
    QCOMPARE(m_pPrompts->messages, message.isEmpty() ? QStringList() : QStringList{message});
}

// Paths typed by hand, never passed through a picker. "@" stands for the
// test's folder.
void WizardNavigationTest::typedFieldsAreTakenWhenTheFilesPageIsLeft_data()
{
    QTest::addColumn<bool>("singleFile");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("takenInput"); // with the file list, in folder mode
    QTest::addColumn<QString>("takenOutput");

    // Folders are taken with a trailing separator. In folder mode the input is followed by the
    // folder's files, a.txt and b.txt.
    QTest::newRow("folders without a trailing /")
        << false << "@/in" << "@/out" << QString() << "@/in/ a.txt b.txt" << "@/out/";
    // Doubled separators are collapsed.
    QTest::newRow("doubled separators") << false << "@//in//" << "@/out//" << QString() << "@/in/ a.txt b.txt"
                                        << "@/out/";
    // An output folder that does not exist yet is accepted.
    QTest::newRow("output folder still to be made")
        << false << "@/in" << "@/new/out" << QString() << "@/in/ a.txt b.txt" << "@/new/out/";
    QTest::newRow("single file") << true << "@/in/b.txt" << "@/out" << QString() << "@/in/b.txt" << "@/out/";
    // When a check fails, the message names the path and the wizard stays on page 1.
    QTest::newRow("input folder missing") << false << "@/gone" << "@/out"
                                          << "The input folder @/gone does not exist." << "" << "";
    QTest::newRow("file in folder mode") << false << "@/in/a.txt" << "@/out" << "The input @/in/a.txt is not a folder."
                                         << "" << "";
    QTest::newRow("single file missing") << true << "@/in/z.txt" << "@/out"
                                         << "The input file @/in/z.txt does not exist." << "" << "";
    QTest::newRow("folder in single-file mode") << true << "@/in" << "@/out" << "The input @/in is not a file." << ""
                                                << "";
    QTest::newRow("output is a file") << false << "@/in" << "@/in/a.txt"
                                      << "The output @/in/a.txt is not a folder." << "" << "";
    QTest::newRow("no input file") << true << "" << "@/out" << "Please choose the input file." << "" << "";
    // The home folder is the test's folder here.
    QTest::newRow("~ for the home folder") << false << "~/in" << "~/new" << QString() << "@/in/ a.txt b.txt"
                                           << "@/new/";
    // "~" alone as the output becomes the home folder with a trailing separator.
    QTest::newRow("~ alone") << true << "~/in/b.txt" << "~" << QString() << "@/in/b.txt" << "@/";
    QTest::newRow("~ folder missing") << false << "~/gone" << "@/out" << "The input folder @/gone does not exist."
                                      << "" << "";
    // Refused here with the message Process would give, not seven pages later.
    QTest::newRow("output under a regular file")
        << false << "@/in" << "@/in/a.txt/out" << "Cannot write to the output folder @/in/a.txt/out/: Not a directory"
        << "" << "";
    // A path two levels down, typed with "~" and a trailing separator, gives the same message with
    // the expanded path.
    QTest::newRow("output two levels under a regular file")
        << false << "@/in" << "~/in/a.txt/x/y/" << "Cannot write to the output folder @/in/a.txt/x/y/: Not a directory"
        << "" << "";
}

void WizardNavigationTest::typedFieldsAreTakenWhenTheFilesPageIsLeft()
{
    QFETCH(bool, singleFile);
    QFETCH(QString, input);
    QFETCH(QString, output);
    QFETCH(QString, message);
    QFETCH(QString, takenInput);
    QFETCH(QString, takenOutput);
    const QString root = m_files.path();
    // Every "@" in the row, expected values included, becomes the temporary folder.
    for (QString* text : {&input, &output, &message, &takenInput, &takenOutput})
        text->replace(QLatin1Char('@'), root);
    const QByteArray home = qgetenv("HOME");
    // HOME points at the test's folder so that "~" expands there. The guard restores the old value
    // even when a check fails and returns early.
    qputenv("HOME", root.toLocal8Bit());
    const auto restoreHome = qScopeGuard([&home] { qputenv("HOME", home); });
    // b.txt is written here so that folder mode lists two files.
    WriteBytes(m_files.filePath(QStringLiteral("in/b.txt")), "More news\r\nA big garden.\r\n");
    if (singleFile)
        Click(m_pWizard, "singleFile");
    // Typed with key clicks, so the fields receive the same edits a user makes.
    QTest::keyClicks(Find<QLineEdit>(m_pWizard, "inputEdit"), input);
    QTest::keyClicks(Find<QLineEdit>(m_pWizard, "outputEdit"), output);
    Click(m_pWizard, "nextButton");

    const CPageFiles* files = Find<CPageFiles>(m_pWizard, "filesPage");
    if (!message.isEmpty()) {
        QCOMPARE(m_pPrompts->messages, QStringList{message});
        QCOMPARE(m_pWizard->GetPage(), 1);
        // A refused page must not make the output folder; "new" is the folder two of the rows
        // would make.
        QVERIFY(!QFileInfo::exists(root + "/new"));
        return;
    }
    QVERIFY(m_pPrompts->messages.isEmpty());
    QCOMPARE(m_pWizard->GetPage(), 2);
    // The taken input is followed by the file names, joined with spaces as in the row.
    QStringList taken = {QString::fromStdString(files->GetInput())};
    for (const std::string& name : files->GetFileNames())
        taken << QString::fromStdString(name);
    QCOMPARE(taken.join(QLatin1Char(' ')), takenInput);
    QCOMPARE(QString::fromStdString(files->GetOutput()), takenOutput);
    // The field is rewritten with the taken path, trailing separator included.
    QCOMPARE(Find<QLineEdit>(m_pWizard, "outputEdit")->text(), takenOutput);
    if (singleFile)
        QCOMPARE(files->GetFileName(), std::string("b.txt"));
}

void WizardNavigationTest::copiesAreCheckedWhenTheLevelsPageIsLeft_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("copies");
    QTest::addColumn<QString>("message");
    const QString integer = QStringLiteral("Please enter an integer for the number of copies.");
    const QString range = QStringLiteral("Please enter an integer between 1 and 50 for the number of copies.");
    QTest::newRow("abc") << "level2" << "abc" << integer;
    QTest::newRow("0") << "level2" << "0" << range;
    // Both 0 and 99 lie outside 1 to 50.
    QTest::newRow("99") << "level2" << "99" << range;
    QTest::newRow("7") << "level2" << "7" << QString();
    // The copies play no part in manual editing; their field is switched off.
    QTest::newRow("manual edit") << "manualEdit" << "abc" << QString();
}

void WizardNavigationTest::copiesAreCheckedWhenTheLevelsPageIsLeft()
{
    QFETCH(QString, choice);
    QFETCH(QString, copies);
    QFETCH(QString, message);
    // Shown so that the focus can be checked after a message.
    m_pWizard->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pWizard));
    SetFolders();
    PressNextTo(3);
    // The mode's radio button is clicked by its object name.
    Click(m_pWizard, choice.toLatin1().constData());
    auto* edit = Find<QLineEdit>(m_pWizard, "copiesEdit");
    // setText changes the field without typing; the value is checked only when next is pressed.
    edit->setText(copies);
    Click(m_pWizard, "nextButton");
    if (message.isEmpty()) {
        QVERIFY(m_pPrompts->messages.isEmpty());
        QCOMPARE(m_pWizard->GetPage(), 4);
        return;
    }
    QCOMPARE(m_pPrompts->messages, QStringList{message});
    QCOMPARE(m_pWizard->GetPage(), 3);
    // The focus goes back to the refused field.
    QCOMPARE(Focused(), QStringLiteral("copiesEdit"));
    // The page stays until the value is valid.
    Click(m_pWizard, "nextButton");
    QCOMPARE(m_pWizard->GetPage(), 3);
    edit->setText(QStringLiteral("12"));
    Click(m_pWizard, "nextButton");
    QCOMPARE(m_pWizard->GetPage(), 4);
    // Two messages, one from each refused press, and none from the valid one.
    QCOMPARE(m_pPrompts->messages.size(), 2);
}

void WizardNavigationTest::pagesRunInOrderForEachLevelAndMode_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QList<int>>("forward");
    QTest::addColumn<QList<int>>("backward");
    const QList<int> all = {2, 3, 4, 5, 6, 7, 8};
    const QList<int> allBack = {7, 6, 5, 4, 3, 2, 1};
    // Level 0 alone leaves out page 4, both forward and back.
    QTest::newRow("level 0 skips the keywords") << "level0" << QList<int>{2, 3, 5, 6, 7, 8}
                                                << QList<int>{7, 6, 5, 3, 2, 1};
    // Levels 1 to 5 visit every page from 2 to 8 and back.
    for (int level = 1; level <= 5; ++level)
        QTest::addRow("level %d", level) << QStringLiteral("level%1").arg(level) << all << allBack;
    // No manual-edit page exists: the keywords page leads straight on to
    // the headers page and back.
    QTest::newRow("manual edit without pages") << "manualEdit" << all << allBack;
}

void WizardNavigationTest::pagesRunInOrderForEachLevelAndMode()
{
    QFETCH(QString, choice);
    QFETCH(QList<int>, forward);
    QFETCH(QList<int>, backward);
    SetFolders();
    QList<int> seen;
    // The first two presses leave pages 1 and 2, so the level is chosen on page 3.
    Click(m_pWizard, "nextButton");
    seen << m_pWizard->GetPage();
    Click(m_pWizard, "nextButton");
    seen << m_pWizard->GetPage();
    Click(m_pWizard, choice.toLatin1().constData());
    // Stops at the summary, or after 20 steps, so a loop in the page order cannot hang the test.
    while (m_pWizard->GetPage() != 8 && seen.size() < 20) {
        Click(m_pWizard, "nextButton");
        seen << m_pWizard->GetPage();
        // Each step also checks that the shown widget matches the page number.
        QCOMPARE(ShownPage(*m_pWizard), QString::fromLatin1(PageName(seen.last())));
    }
    QCOMPARE(seen, forward);

    seen.clear();
    while (m_pWizard->GetPage() != 1 && seen.size() < 20) {
        Click(m_pWizard, "backButton");
        seen << m_pWizard->GetPage();
        QCOMPARE(ShownPage(*m_pWizard), QString::fromLatin1(PageName(seen.last())));
    }
    QCOMPARE(seen, backward);
}

void WizardNavigationTest::buttonsFollowTheShownPage_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("back");
    QTest::addColumn<bool>("next");
    QTest::addColumn<bool>("process");
    QTest::addColumn<QString>("processCaption");
    // On page 1 only next can be pressed.
    QTest::newRow("1 files") << 1 << false << true << false << "Process";
    for (int page = 2; page <= 7; ++page)
        QTest::addRow("%d %s", page, PageName(page)) << page << true << true << false << "Process";
    // On the summary next is off and Process is on.
    QTest::newRow("8 summary") << 8 << true << false << true << "Process";
    // After a run the results page has neither back nor next, and Process reads "New work".
    QTest::newRow("9 results") << 9 << false << false << true << "New work";
}

void WizardNavigationTest::buttonsFollowTheShownPage()
{
    QFETCH(int, page);
    QFETCH(bool, back);
    QFETCH(bool, next);
    QFETCH(bool, process);
    QFETCH(QString, processCaption);
    SetFolders();
    PressNextTo(page);
    // Process on the summary runs the work; from then on the results page is shown while GetPage()
    // reports 1.
    if (page == 9) {
        Click(m_pWizard, "processButton");
        QCOMPARE(m_pWizard->GetPage(), 1);
    }
    QCOMPARE(ShownPage(*m_pWizard), QString::fromLatin1(PageName(page)));
    QCOMPARE(Find<QPushButton>(m_pWizard, "backButton")->isEnabled(), back);
    QCOMPARE(Find<QPushButton>(m_pWizard, "nextButton")->isEnabled(), next);
    auto* processButton = Find<QPushButton>(m_pWizard, "processButton");
    QCOMPARE(processButton->isEnabled(), process);
    QCOMPARE(processButton->text(), processCaption);
    // Enter's button: "next >" while it can be pressed, else Process.
    QCOMPARE(Find<QPushButton>(m_pWizard, "nextButton")->isDefault(), next);
    // Process is the default only when next cannot be pressed and Process can, which is on the
    // summary and on the results page.
    QCOMPARE(processButton->isDefault(), !next && process);
}

void WizardNavigationTest::newWorkReturnsToTheFirstPageKeepingTheChoices()
{
    SetFolders();
    PressNextTo(3);
    Click(m_pWizard, "level4");
    PressNextTo(8);
    // The first press runs the work; the second, now "New work", starts again.
    Click(m_pWizard, "processButton");
    QVERIFY(m_pWizard->IsRunDone());
    Click(m_pWizard, "processButton");
    QVERIFY(!m_pWizard->IsRunDone());
    QCOMPARE(ShownPage(*m_pWizard), QStringLiteral("filesPage"));
    QCOMPARE(Find<QPushButton>(m_pWizard, "processButton")->text(), QStringLiteral("Process"));
    QVERIFY(!Find<QPushButton>(m_pWizard, "processButton")->isEnabled());
    // The input folder is kept, with the trailing separator the files page adds.
    QCOMPARE(Find<QLineEdit>(m_pWizard, "inputEdit")->text(), m_files.filePath(QStringLiteral("in")) + "/");
    // The level chosen before the run is kept as well.
    QVERIFY(Find<QRadioButton>(m_pWizard, "level4")->isChecked());
    // The choices lead to the summary again.
    PressNextTo(8);
    QCOMPARE(ShownPage(*m_pWizard), QStringLiteral("summaryPage"));
}

// Enter presses the default button, "next >" or "Process" ("New work"
// after a run), wherever the focus is but in the fields that take Enter
// themselves; a button with the focus takes Enter as its own.
void WizardNavigationTest::enterPressesTheDefaultButton()
{
    m_pWizard->show();
    m_pWizard->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_pWizard));
    // Enter goes to whichever widget holds the focus, as a user's key press would.
    const auto pressEnter = [this] { QTest::keyClick(m_pWizard->focusWidget(), Qt::Key_Return); };
    // Typed paths: Enter in the field takes them and goes on.
    auto* input = Find<QLineEdit>(m_pWizard, "inputEdit");
    input->setFocus();
    QTest::keyClicks(input, m_files.filePath(QStringLiteral("in")));
    auto* output = Find<QLineEdit>(m_pWizard, "outputEdit");
    output->setFocus();
    QTest::keyClicks(output, m_files.filePath(QStringLiteral("out")));
    // Enter in the output field takes both typed paths and moves on to page 2.
    pressEnter();
    QCOMPARE(m_pWizard->GetPage(), 2);
    QVERIFY(m_pPrompts->messages.isEmpty());
    // The focus left with its page: the next Enter goes on again.
    QCOMPARE(m_pWizard->focusWidget()->objectName(), QStringLiteral("nextButton"));

    // A focused button takes Enter itself.
    Find<QPushButton>(m_pWizard, "backButton")->setFocus();
    pressEnter();
    QCOMPARE(m_pWizard->GetPage(), 1);
    // Enter on the focused next button moves on; the focus stays there, so the next Enter moves on
    // again.
    Find<QPushButton>(m_pWizard, "nextButton")->setFocus();
    pressEnter();
    QCOMPARE(m_pWizard->GetPage(), 2);
    pressEnter();
    QCOMPARE(m_pWizard->GetPage(), 3);

    // A radio button, the keyword field: Enter goes on.
    auto* level = Find<QRadioButton>(m_pWizard, "level4");
    level->setFocus();
    // Space checks the radio button, and Enter then moves on instead of toggling it.
    QTest::keyClick(level, Qt::Key_Space);
    QVERIFY(level->isChecked());
    pressEnter();
    QCOMPARE(m_pWizard->GetPage(), 4);
    PressNextTo(5);
    auto* keyword = Find<QLineEdit>(m_pWizard, "keywordEdit");
    // A single-line field passes Enter on: from the keyword field on page 5 it moves to page 6.
    keyword->setFocus();
    pressEnter();
    QCOMPARE(m_pWizard->GetPage(), 6);

    // A multi-line edit takes Enter as a line break.
    auto* block = Find<QPlainTextEdit>(m_pWizard, "textBlock1");
    block->setFocus();
    QTest::keyClicks(block, QStringLiteral("one"));
    pressEnter();
    QTest::keyClicks(block, QStringLiteral("two"));
    // The page stays and the line break goes into the text.
    QCOMPARE(m_pWizard->GetPage(), 6);
    QCOMPARE(block->toPlainText(), QStringLiteral("one\ntwo"));

    // On the summary Enter presses Process, after the run "New work"; the
    // focus left on "next >" as it was switched off goes to Process, never
    // on to "Exit".
    Find<QPushButton>(m_pWizard, "nextButton")->setFocus();
    // Two presses from page 6 reach the summary.
    pressEnter();
    pressEnter();
    QCOMPARE(m_pWizard->GetPage(), 8);
    QCOMPARE(m_pWizard->focusWidget()->objectName(), QStringLiteral("processButton"));
    pressEnter();
    QVERIFY(m_pWizard->IsRunDone());
    QCOMPARE(ShownPage(*m_pWizard), QStringLiteral("resultsPage"));
    pressEnter();
    QVERIFY(!m_pWizard->IsRunDone());
    QCOMPARE(ShownPage(*m_pWizard), QStringLiteral("filesPage"));
    // New work does not close the window.
    QVERIFY(m_pWizard->isVisible());
}

// Tab follows what the eye sees: down the page, along each row (a field,
// then its "..." button), then the buttons below the page.
void WizardNavigationTest::tabFollowsTheVisualOrder()
{
    m_pWizard->show();
    m_pWizard->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_pWizard));
    // Starts from the first control of the files page.
    Find<QRadioButton>(m_pWizard, "multipleFiles")->setFocus();
    QStringList visited = {m_pWizard->focusWidget()->objectName()};
    // Ten presses visit eleven widgets, ending on Exit.
    for (int i = 0; i < 10; ++i) {
        QTest::keyClick(m_pWizard->focusWidget(), Qt::Key_Tab);
        visited << m_pWizard->focusWidget()->objectName();
    }
    // "< back" and Process are off on the first page.
    QCOMPARE(visited, (QStringList{"multipleFiles", "singleFile", "inputEdit", "inputBrowse", "outputEdit",
                                   "outputBrowse", "fileList", "removeSelected", "spintaxInput", "nextButton",
                                   "exitButton"}));
}

void WizardNavigationTest::escapeInsideAPageDoesNothing()
{
    m_pWizard->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pWizard));
    auto* input = Find<QLineEdit>(m_pWizard, "inputEdit");
    input->setFocus();
    // Esc pressed in a page's field must leave the wizard open.
    QTest::keyClick(input, Qt::Key_Escape);
    QVERIFY(m_pWizard->isVisible());
}

void WizardNavigationTest::escapeOnAButtonAndTheCloseBoxEndTheWizard_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Esc on next") << "escape";
    QTest::newRow("Exit button") << "exit";
    QTest::newRow("close box") << "close";
}

void WizardNavigationTest::escapeOnAButtonAndTheCloseBoxEndTheWizard()
{
    QFETCH(QString, how);
    m_pWizard->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pWizard));
    if (how == QLatin1String("escape")) {
        auto* next = Find<QPushButton>(m_pWizard, "nextButton");
        next->setFocus();
        // Esc on a button, by contrast, ends the wizard.
        QTest::keyClick(next, Qt::Key_Escape);
    } else if (how == QLatin1String("exit")) {
        Click(m_pWizard, "exitButton");
    } else {
        // close() returns true when the window accepts being closed.
        QVERIFY(m_pWizard->close());
    }
    QVERIFY(!m_pWizard->isVisible());
    // Every way of ending gives Rejected.
    QCOMPARE(m_pWizard->result(), int(QDialog::Rejected));
}

// The window opens at its own size, well inside a 1280 x 800 screen, and
// can be made larger (or maximised): every page follows with its layout,
// its lists and fields growing. The pages stay white either way.
void WizardNavigationTest::theWindowResizesWithItsPagesAndTheyStayWhite()
{
    // The window can be maximised and has no maximum size.
    QVERIFY(m_pWizard->windowFlags() & Qt::WindowMaximizeButtonHint);
    QCOMPARE(m_pWizard->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    const QSize opened = m_pWizard->size();
    // 1200 x 720 leaves a margin inside a 1280 x 800 screen; the failure message gives the actual
    // size.
    QVERIFY2(opened.width() <= 1200 && opened.height() <= 720,
             qPrintable(QStringLiteral("%1 x %2").arg(opened.width()).arg(opened.height())));
    // The minimum is the layout's own minimum hint, so no page is forced below it.
    QCOMPARE(m_pWizard->minimumSize(), m_pWizard->minimumSizeHint());
    m_pWizard->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pWizard));
    // The folders are set so that next can reach every page.
    SetFolders();
    auto* fileList = Find<QWidget>(m_pWizard, "fileList");
    auto* input = Find<QWidget>(m_pWizard, "inputEdit");
    // Sizes measured at the opened size, before the window grows.
    const QSize listBefore = fileList->size();
    const int inputBefore = input->width();
    // Two passes, the opened size and then 300 wider and 200 taller; each pass walks pages 1 to 8
    // from the start.
    for (const QSize size : {opened, QSize(opened.width() + 300, opened.height() + 200)}) {
        m_pWizard->resize(size);
        // QTRY_ waits for the window system to apply the new size.
        QTRY_COMPARE(m_pWizard->size(), size);
        // Back to page 1 so that PressNextTo can walk forward again.
        while (m_pWizard->GetPage() > 1)
            Click(m_pWizard, "backButton");
        for (int page = 1; page <= 8; ++page) {
            PressNextTo(page);
            QWidget* shown = Find<QStackedWidget>(m_pWizard, "pageArea")->currentWidget();
            // Every page fits: nothing is squeezed below its minimum.
            QVERIFY2(shown->minimumSizeHint().width() <= shown->width(), PageName(page));
            QVERIFY2(shown->minimumSizeHint().height() <= shown->height(), PageName(page));
            // The page fills the full width of the page area.
            QCOMPARE(shown->width(), Find<QStackedWidget>(m_pWizard, "pageArea")->width());
            // The whole window is grabbed so that its pixels can be read.
            const QImage image = m_pWizard->grab().toImage();
            // Beside the group box's title, above its frame, and inside the
            // frame below its last control: the window's white shows.
            const QPoint besideTitle = shown->mapTo(m_pWizard, QPoint(shown->width() - 4, 3));
            const QPoint insideFrame = shown->mapTo(m_pWizard, QPoint(shown->width() - 4, shown->height() - 4));
            QCOMPARE(image.pixelColor(besideTitle), QColor(Qt::white));
            // The point inside the frame is moved a few pixels further in, away from the frame
            // line.
            QCOMPARE(image.pixelColor(insideFrame + QPoint(-4, -2)), QColor(Qt::white));
        }
    }
    while (m_pWizard->GetPage() > 1)
        Click(m_pWizard, "backButton");
    // After the grown pass the list has grown by exactly the added 300 and 200, and the input
    // field by the added 300.
    QCOMPARE(fileList->width() - listBefore.width(), 300);
    QCOMPARE(fileList->height() - listBefore.height(), 200);
    QCOMPARE(input->width() - inputBefore, 300);
}

// QTEST_MAIN builds the QApplication that the wizard needs.
QTEST_MAIN(WizardNavigationTest)
#include "WizardNavigationTest.moc"
