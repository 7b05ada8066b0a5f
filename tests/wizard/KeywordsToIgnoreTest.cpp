/*
 * Drives the main wizard through its pages to check the list of keywords to ignore. Leaving the
 * levels page (page 3) fills the list from the first line of each input, lower-cased, with
 * repeats, one-letter words and "the" left out. initTestCase writes the four inputs once for all
 * tests, while init and cleanup give each test a fresh wizard and fresh scripted prompts.
 * LeaveTheLevelsPage brings the wizard to page 3 when it is still on page 1 and leaves it at a
 * chosen level. Most tests compare both the wizard's CExceptionList and the list box that shows
 * it, which must stay in step.
 */
#include "WizardTestSupport.h"

#include "editor/ExceptionsDialog.h"
#include "editor/PageExceptions.h"
#include "processing/ProcessingDlg.h"
#include "text/ExceptionList.h"
#include "wizard/GradientListBox.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using namespace WizardTest;

namespace {

// Collects the visible texts in row order, to be compared with the entries of the list the box
// shows.
QStringList Rows(const QListWidget* list)
{
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        rows << list->item(i)->text();
    return rows;
}

// Converts each std::string entry to QString in list order; with Rows this lets a test check that
// the box and its list agree.
QStringList Entries(const CExceptionList& list)
{
    QStringList entries;
    for (int i = 0; i < list.GetCount(); ++i)
        entries << QString::fromStdString(list.GetAt(i));
    return entries;
}

} // namespace

// Each slot runs against a new wizard built in init, so no test sees another test's page or list
// state.
class KeywordsToIgnoreTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void leavingTheLevelsPageFillsTheListFromTheTitles();
    void handChangesSurviveBackAndNext();
    // Qt Test runs changedInputsOrTitlesRefillTheList once for each row added here.
    void changedInputsOrTitlesRefillTheList_data();
    void changedInputsOrTitlesRefillTheList();
    void levelZeroPreparesTheListAlthoughThePageIsSkipped();
    void singleFileUsesItsTitleWithoutProgressWindow();
    void addingAWord_data();
    void addingAWord();
    void selectingARowLetsItBeChanged();
    void removeAndRemoveAll();
    void exceptionsDialogEditsTheSameList();

private:
    // The default "level1" is the object name of the level button clicked on page 3.
    void LeaveTheLevelsPage(const char* choice = "level1");
    void EditByHand();
    // A reference to the wizard's own list, so edits made through the page show up here at once.
    CExceptionList& List() { return m_pWizard->IgnoreList(); }
    CGradientListBox* ListBox() { return Find<CGradientListBox>(m_pWizard, "exceptionList"); }

    // m_settings keeps the settings of the whole run apart from the user's, and m_files holds the
    // "in" and "out" folders shared by every test.
    QTemporaryDir m_settings;
    QTemporaryDir m_files;
    // Both are made in init and deleted in cleanup.
    CScriptedPrompts* m_pPrompts = nullptr;
    CMainWizardDlg* m_pWizard = nullptr;
};

void KeywordsToIgnoreTest::initTestCase()
{
    QVERIFY(m_settings.isValid());
    // Redirected before any wizard is built, so no test reads or writes real settings.
    RedirectSettings(m_settings);
    QDir root(m_files.path());
    QVERIFY(root.mkpath(QStringLiteral("in")));
    QVERIFY(root.mkpath(QStringLiteral("out")));
    // Only the first line of each file counts as its title; the body lines never reach the list.
    WriteBytes(m_files.filePath(QStringLiteral("in/1.txt")), "Growing Tomatoes Indoors\r\nBody text.\r\n");
    WriteBytes(m_files.filePath(QStringLiteral("in/2.txt")), "The Best Tomatoes, a Guide\r\nMore text.\r\n");
    WriteBytes(m_files.filePath(QStringLiteral("in/3.txt")), "Winter Garden\r\nLast text.\r\n");
    WriteBytes(m_files.filePath(QStringLiteral("in/4.txt")), ""); // adds nothing
}

void KeywordsToIgnoreTest::init()
{
    // Clears what the previous test stored, so each wizard starts from the same defaults.
    ClearSettings();
    m_pPrompts = new CScriptedPrompts;
    m_pWizard = new CMainWizardDlg(*m_pPrompts);
}

void KeywordsToIgnoreTest::cleanup()
{
    // The wizard goes first because it was built with a reference to the prompts.
    delete m_pWizard;
    delete m_pPrompts;
}

void KeywordsToIgnoreTest::LeaveTheLevelsPage(const char* choice)
{
    // Only on page 1 are the folders chosen and pages 2 and 3 reached; a caller that came back to
    // page 3 with Back keeps the folders it already has.
    if (m_pWizard->GetPage() == 1) {
        ChooseFolders(*m_pWizard, *m_pPrompts, m_files.filePath(QStringLiteral("in")),
                      m_files.filePath(QStringLiteral("out")));
        Click(m_pWizard, "nextButton");
        Click(m_pWizard, "nextButton");
    }
    // On failure QCOMPARE returns from this helper only, so the calling test carries on and
    // reports later failures as well.
    QCOMPARE(m_pWizard->GetPage(), 3);
    Click(m_pWizard, choice);
    Click(m_pWizard, "nextButton");
}

void KeywordsToIgnoreTest::leavingTheLevelsPageFillsTheListFromTheTitles()
{
    // A zero-interval timer fires whenever the event loop runs, including while the progress
    // window is up, and records each visible processing dialog it finds.
    QStringList progress;
    QTimer watcher;
    connect(&watcher, &QTimer::timeout, this, [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<CProcessingDlg*>(window);
            if (dialog && dialog->isVisible()) {
                progress << dialog->windowTitle();
                // The dialog offers no cancel button, and the wizard stays disabled while it is
                // shown.
                QVERIFY(!Find<QPushButton>(dialog, "cancelButton")->isVisible());
                QVERIFY(!m_pWizard->isEnabled());
            }
        }
    });
    watcher.start(0);
    LeaveTheLevelsPage();
    watcher.stop();
    // The title is expected four times, as many times as there are input files.
    QCOMPARE(progress, QStringList(4, QStringLiteral("Processing exceptions")));
    QCOMPARE(ShownPage(*m_pWizard), QStringLiteral("exceptionsPage"));
    // Worked from the titles: "growing", "tomatoes", "indoors" from 1.txt; "best" and "guide" from
    // 2.txt, where "tomatoes" repeats and "The" and "a" are dropped; "winter" and "garden" from
    // 3.txt; nothing from the empty 4.txt.
    const QStringList expected = {"growing", "tomatoes", "indoors", "best", "guide", "winter", "garden"};
    QCOMPARE(Entries(List()), expected);
    QCOMPARE(Rows(ListBox()), expected);
    QVERIFY(m_pWizard->isEnabled());
}

// Edits the list by hand: "extra" added, the first entry removed.
void KeywordsToIgnoreTest::EditByHand()
{
    // A typed word is appended at the end of the list, and row 0 ("growing") is then selected and
    // removed.
    Find<QLineEdit>(m_pWizard, "wordEdit")->setText(QStringLiteral("extra"));
    Click(m_pWizard, "addOrApply");
    ListBox()->setCurrentRow(0);
    Click(m_pWizard, "remove");
    QCOMPARE(Entries(List()), (QStringList{"tomatoes", "indoors", "best", "guide", "winter", "garden", "extra"}));
}

void KeywordsToIgnoreTest::handChangesSurviveBackAndNext()
{
    LeaveTheLevelsPage();
    EditByHand();
    const QStringList edited = Entries(List());
    // Back from page 4 leads to page 3; leaving it again with the same inputs and titles must not
    // refill the list and lose the hand edits.
    Click(m_pWizard, "backButton");
    LeaveTheLevelsPage();
    QCOMPARE(Entries(List()), edited);
    QCOMPARE(Rows(ListBox()), edited);
    // Also on the way back from the first page, the inputs unchanged.
    while (m_pWizard->GetPage() > 1)
        Click(m_pWizard, "backButton");
    // With the wizard back on page 1 and the folders still chosen, two Next clicks reach page 3,
    // so LeaveTheLevelsPage does not choose folders again.
    Click(m_pWizard, "nextButton");
    Click(m_pWizard, "nextButton");
    LeaveTheLevelsPage();
    QCOMPARE(Entries(List()), edited);
}

void KeywordsToIgnoreTest::changedInputsOrTitlesRefillTheList_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("refilled");
    // Changing the title of 3.txt to "Spring Garden" swaps "winter" for "spring"; removing the
    // first input drops 1.txt, so the refill starts from 2.txt with "best", "tomatoes", "guide".
    // Either way the hand edits are gone.
    QTest::newRow("a title edited") << "title" << QStringList{"growing", "tomatoes", "indoors", "best", "guide", "spring", "garden"};
    QTest::newRow("an input removed") << "remove" << QStringList{"best", "tomatoes", "guide", "winter", "garden"};
}

void KeywordsToIgnoreTest::changedInputsOrTitlesRefillTheList()
{
    QFETCH(QString, change);
    QFETCH(QStringList, refilled);
    const QString third = m_files.filePath(QStringLiteral("in/3.txt"));
    // 3.txt is shared by all tests, so its bytes are kept and written back at 189, before the
    // comparisons that could end the test.
    const QByteArray thirdBytes = ReadBytes(third);
    LeaveTheLevelsPage();
    EditByHand();
    while (m_pWizard->GetPage() > 1)
        Click(m_pWizard, "backButton");
    if (change == QLatin1String("title")) {
        WriteBytes(third, "Spring Garden\r\nLast text.\r\n");
    } else {
        // Row 0 of the file list on page 1 is 1.txt, whose title words then leave the list.
        Find<CGradientListBox>(m_pWizard, "fileList")->setCurrentRow(0);
        Click(m_pWizard, "removeSelected");
    }
    Click(m_pWizard, "nextButton");
    Click(m_pWizard, "nextButton");
    LeaveTheLevelsPage();
    WriteBytes(third, thirdBytes);
    QCOMPARE(Entries(List()), refilled);
    QCOMPARE(Rows(ListBox()), refilled);
}

void KeywordsToIgnoreTest::levelZeroPreparesTheListAlthoughThePageIsSkipped()
{
    // At level 0 the wizard goes from page 3 straight to page 5, but the list still gets all seven
    // words.
    LeaveTheLevelsPage("level0");
    QCOMPARE(m_pWizard->GetPage(), 5);
    QCOMPARE(List().GetCount(), 7);
}

void KeywordsToIgnoreTest::singleFileUsesItsTitleWithoutProgressWindow()
{
    // With one input file there is no progress window, and the list comes from that file's title
    // alone.
    Click(m_pWizard, "singleFile");
    // Each path is queued before the click whose browse dialog takes it.
    m_pPrompts->picks.push_back(m_files.filePath(QStringLiteral("in/3.txt")));
    Click(m_pWizard, "inputBrowse");
    m_pPrompts->picks.push_back(m_files.filePath(QStringLiteral("out")));
    Click(m_pWizard, "outputBrowse");
    Click(m_pWizard, "nextButton");
    Click(m_pWizard, "nextButton");
    bool progressShown = false;
    QTimer watcher;
    connect(&watcher, &QTimer::timeout, this, [&] {
        // Uses |= so a single sighting during the whole run is enough to fail the check.
        for (QWidget* window : QApplication::topLevelWidgets())
            progressShown |= qobject_cast<CProcessingDlg*>(window) != nullptr && window->isVisible();
    });
    watcher.start(0);
    LeaveTheLevelsPage();
    watcher.stop();
    QVERIFY(!progressShown);
    QCOMPARE(Rows(ListBox()), (QStringList{"winter", "garden"}));
}

void KeywordsToIgnoreTest::addingAWord_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("added");
    QTest::addColumn<bool>("byEnter"); // Enter in the word field, or a click on "Add new"
    // Every case runs twice, once for each way of adding.
    for (const bool byEnter : {false, true}) {
        const char* how = byEnter ? "Enter" : "click";
        QTest::addRow("lowered, %s", how) << "Basil" << "basil" << byEnter;
        // An empty "added" means the list must not change: "x" is one letter, "THE" is refused
        // whatever its case, and "Garden" lower-cased is already in the list.
        QTest::addRow("one letter refused, %s", how) << "x" << QString() << byEnter;
        QTest::addRow("'the' refused, %s", how) << "THE" << QString() << byEnter;
        QTest::addRow("present already, %s", how) << "Garden" << QString() << byEnter;
    }
}

void KeywordsToIgnoreTest::addingAWord()
{
    QFETCH(QString, typed);
    QFETCH(QString, added);
    QFETCH(bool, byEnter);
    LeaveTheLevelsPage();
    QStringList expected = Rows(ListBox());
    if (!added.isEmpty())
        expected << added;
    auto* edit = Find<QLineEdit>(m_pWizard, "wordEdit");
    QTest::keyClicks(edit, typed);
    if (byEnter)
        QTest::keyClick(edit, Qt::Key_Return); // as "Add new", and the page stays
    else
        Click(m_pWizard, "addOrApply");
    // Return adds the word but does not move the wizard on, so it stays on page 4.
    QCOMPARE(m_pWizard->GetPage(), 4);
    QCOMPARE(Rows(ListBox()), expected);
    QCOMPARE(Entries(List()), expected);
    // The field is emptied and keeps the focus, ready for the next word.
    QVERIFY(edit->text().isEmpty());
    QCOMPARE(m_pWizard->focusWidget(), edit);
}

void KeywordsToIgnoreTest::selectingARowLetsItBeChanged()
{
    LeaveTheLevelsPage();
    auto* button = Find<QPushButton>(m_pWizard, "addOrApply");
    auto* edit = Find<QLineEdit>(m_pWizard, "wordEdit");
    QCOMPARE(button->text(), QStringLiteral("Add new"));
    // Row 2 is "indoors". Selecting it copies the word into the field and turns the button into
    // "Apply changes", which replaces that row in place, lower-cased, without adding one.
    ListBox()->setCurrentRow(2);
    QCOMPARE(button->text(), QStringLiteral("Apply changes"));
    QCOMPARE(edit->text(), QStringLiteral("indoors"));
    edit->setText(QStringLiteral("Outdoors"));
    Click(m_pWizard, "addOrApply");
    QCOMPARE(Entries(List()).at(2), QStringLiteral("outdoors"));
    QCOMPARE(ListBox()->item(2)->text(), QStringLiteral("outdoors"));
    QCOMPARE(ListBox()->count(), 7);
    QCOMPARE(button->text(), QStringLiteral("Add new"));
    QVERIFY(edit->text().isEmpty());
}

void KeywordsToIgnoreTest::removeAndRemoveAll()
{
    LeaveTheLevelsPage();
    Click(m_pWizard, "remove"); // nothing selected: nothing happens
    QCOMPARE(List().GetCount(), 7);
    // Row 1 is "tomatoes".
    ListBox()->setCurrentRow(1);
    Click(m_pWizard, "remove");
    QCOMPARE(Entries(List()), (QStringList{"growing", "indoors", "best", "guide", "winter", "garden"}));
    QCOMPARE(Rows(ListBox()), Entries(List()));
    QCOMPARE(Find<QPushButton>(m_pWizard, "addOrApply")->text(), QStringLiteral("Add new"));
    // The removal also clears the selection and puts the button back to "Add new", so the next
    // "remove" does nothing.
    QVERIFY(ListBox()->selectedItems().isEmpty());
    Click(m_pWizard, "remove"); // nothing selected any more
    QCOMPARE(List().GetCount(), 6);
    Click(m_pWizard, "removeAll");
    QCOMPARE(List().GetCount(), 0);
    QCOMPARE(ListBox()->count(), 0);
    // "Remove all" empties both the list and the box without asking a question.
    QVERIFY(m_pPrompts->questions.isEmpty());
}

void KeywordsToIgnoreTest::exceptionsDialogEditsTheSameList()
{
    LeaveTheLevelsPage();
    // The dialog gets a pointer to the wizard's own list, so what it adds lands in that same list.
    CExceptionsDialog dialog(&List(), m_pWizard);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("List of the exceptions"));
    QCOMPARE(Rows(Find<CGradientListBox>(&dialog, "exceptionList")), Entries(List()));
    Find<QLineEdit>(&dialog, "wordEdit")->setText(QStringLiteral("Herbs"));
    Click(&dialog, "addOrApply");
    QCOMPARE(Entries(List()).last(), QStringLiteral("herbs"));
    // Escape leaves the dialog open; only close() ends it, and the result is still Accepted.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(dialog.isVisible());
    dialog.close();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

// QTEST_MAIN supplies main(), and the .moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_MAIN(KeywordsToIgnoreTest)
#include "KeywordsToIgnoreTest.moc"
