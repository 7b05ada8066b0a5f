/*
 * Qt Test cases that drive the main wizard dialog through its pages with scripted prompts, then
 * check what it writes to the settings' Data section and what a fresh wizard shows from those
 * values. initTestCase points settings at a temporary folder and makes the input and output
 * folders, and init clears the settings and the prompt script before each case. A typical case
 * builds a wizard with Start, walks to a page with GoTo, and processes on the summary page with
 * GoToSummaryAndProcess. It then destroys the wizard so its exit-time writes happen, reads the
 * keys through Stored, and starts a second wizard to check what is restored. Answers are queued in
 * m_prompts before the click that asks for them, and the messages, questions and picker titles it
 * records are compared afterwards.
 */
#include "WizardTestSupport.h"

#include "synonyms/SynonymList.h"
#include "wizard/GradientListBox.h"
#include "wizard/PageInfo.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <memory>

using namespace WizardTest;

// QTest runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name without that suffix.
class WizardSettingsTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before any test.
    void initTestCase();
    // Runs before every test function and before each of its data rows.
    void init();

    void firstStartShowsEmptyChoicesAndTheBuiltInList();
    void processStoresTheChoicesAndTheNextStartShowsThem();
    void blankParagraphsAreStoredEmpty_data();
    void blankParagraphsAreStoredEmpty();
    void replaceLevelAndCopiesComeBackAtTheNextStart_data();
    void replaceLevelAndCopiesComeBackAtTheNextStart();
    void storedLevelOrCopiesOutOfRangeGiveTheDefaults_data();
    void storedLevelOrCopiesOutOfRangeGiveTheDefaults();
    void exitWithoutProcessStoresNoChoices();
    void startUpLoadsTheSynonymFile_data();
    void startUpLoadsTheSynonymFile();
    void exitAsksBeforeSavingAChangedList_data();
    void exitAsksBeforeSavingAChangedList();
    void unchangedListIsNotAskedFor();
    void exitAsksForAFileForAChangedBuiltInList_data();
    void exitAsksForAFileForAChangedBuiltInList();
    void browsingRemembersTheFolders();
    void spintaxInputIsStoredAndRestored();
    void fitCheckIsTickedByDefaultAndRemembered();
    void aModelThatCannotBeLoadedTurnsTheFitCheckOffAndSaysWhyOnce();

private:
    // Every wizard shares m_prompts, so a test can queue answers before acting and read back what
    // was shown.
    std::unique_ptr<CMainWizardDlg> Start();
    void SetFolders(CMainWizardDlg& wizard);
    void GoTo(CMainWizardDlg& wizard, int page);
    void GoToSummaryAndProcess(CMainWizardDlg& wizard);
    // Returns an invalid QVariant when the key was never written, which the tests use to prove
    // that nothing was stored.
    QVariant Stored(const char* key) const;

    // Created once for the whole run; init clears its values, so every test starts from empty
    // settings.
    QTemporaryDir m_settings;
    // Holds in/a.txt, the out folder and the synonym files that single tests write.
    QTemporaryDir m_files;
    // Replaced by a fresh script in init, and again mid-test before a second start whose prompts
    // are checked on their own.
    CScriptedPrompts m_prompts;
};

void WizardSettingsTest::initTestCase()
{
    // A temporary folder that failed to create would leave settings with nowhere to go.
    QVERIFY(m_settings.isValid());
    RedirectSettings(m_settings);
    QVERIFY(QDir(m_files.path()).mkpath(QStringLiteral("in")));
    QVERIFY(QDir(m_files.path()).mkpath(QStringLiteral("out")));
    // The input file has CRLF endings. Because a.txt is a file, the pick "in/a.txt/kept.txt" in
    // the save tests cannot be written.
    WriteBytes(m_files.filePath(QStringLiteral("in/a.txt")), "Title\r\nA big house.\r\n");
}

void WizardSettingsTest::init()
{
    ClearSettings();
    // Drops queued answers and recorded messages left over from the previous test.
    m_prompts = CScriptedPrompts();
}

std::unique_ptr<CMainWizardDlg> WizardSettingsTest::Start()
{
    return std::make_unique<CMainWizardDlg>(m_prompts);
}

QVariant WizardSettingsTest::Stored(const char* key) const
{
    // For example, Stored("HF1") reads "Data/HF1".
    return DataSection().value(QStringLiteral("Data/") + QLatin1String(key));
}

void WizardSettingsTest::SetFolders(CMainWizardDlg& wizard)
{
    ChooseFolders(wizard, m_prompts, m_files.filePath(QStringLiteral("in")), m_files.filePath(QStringLiteral("out")));
}

void WizardSettingsTest::GoTo(CMainWizardDlg& wizard, int page)
{
    // Folders are chosen only while on page 1, so calling GoTo again on a wizard that is already
    // past page 1 does not browse a second time.
    if (wizard.GetPage() == 1)
        SetFolders(wizard);
    // Clicks Next one page at a time; the QCOMPARE after the loop fails if a click lands past the
    // requested page.
    while (wizard.GetPage() < page)
        Click(&wizard, "nextButton");
    QCOMPARE(wizard.GetPage(), page);
}

void WizardSettingsTest::GoToSummaryAndProcess(CMainWizardDlg& wizard)
{
    // Page 8 is the summary page, which holds the Process button.
    GoTo(wizard, 8);
    Click(&wizard, "processButton");
    // Makes sure the run finished, because the choices are stored with it.
    QVERIFY(wizard.IsRunDone());
}

void WizardSettingsTest::firstStartShowsEmptyChoicesAndTheBuiltInList()
{
    auto wizard = Start();
    // On empty settings none of the four boxes is ticked; the box name is the failure text.
    for (const char* box : {"headerCheck", "middleCheck", "footerCheck", "headerBelowTitleCheck"})
        QVERIFY2(!Find<QCheckBox>(wizard.get(), box)->isChecked(), box);
    for (const char* edit : {"headerEdit", "middleEdit", "footerEdit"}) {
        // Each paragraph edit stays disabled while its box is unticked.
        QVERIFY2(!Find<QPlainTextEdit>(wizard.get(), edit)->isEnabled(), edit);
        QVERIFY(Find<QPlainTextEdit>(wizard.get(), edit)->toPlainText().isEmpty());
    }
    // Below-title needs the header box ticked first, as the later restore test shows it enabled
    // once the header is on.
    QVERIFY(!Find<QCheckBox>(wizard.get(), "headerBelowTitleCheck")->isEnabled());
    QVERIFY(Find<QLineEdit>(wizard.get(), "keywordEdit")->text().isEmpty());
    QVERIFY(Find<QRadioButton>(wizard.get(), "level1")->isChecked());
    QCOMPARE(Find<QLineEdit>(wizard.get(), "copiesEdit")->text(), QStringLiteral("1"));
    QVERIFY(Find<QRadioButton>(wizard.get(), "formatTxt")->isChecked());
    // With no file name, the list is the non-empty built-in one.
    QVERIFY(wizard->Synonyms().GetCount() > 0);
    QVERIFY(wizard->Synonyms().GetFileName().empty());
    QVERIFY(m_prompts.messages.isEmpty());
    // Destroying the wizard runs its exit, which is where the synonym file name is written.
    wizard.reset();
    // Nothing but the (empty) synonym file name is written at exit.
    QCOMPARE(DataSection().allKeys(), QStringList{"Data/SynFile"});
    QCOMPARE(Stored("SynFile").toString(), QString());
}

void WizardSettingsTest::processStoresTheChoicesAndTheNextStartShowsThem()
{
    auto wizard = Start();
    // Level and copies are set on page 3; the keyword and paragraphs are on page 5; the text
    // blocks are on page 6.
    GoTo(*wizard, 3);
    Click(wizard.get(), "level3");
    Find<QLineEdit>(wizard.get(), "copiesEdit")->setText(QStringLiteral("7"));
    GoTo(*wizard, 5);
    QTest::keyClicks(Find<QLineEdit>(wizard.get(), "keywordEdit"), QStringLiteral("gardening"));
    Click(wizard.get(), "headerCheck");
    // Clicked after the header box, because it is disabled until the header is on.
    Click(wizard.get(), "headerBelowTitleCheck");
    QTest::keyClicks(Find<QPlainTextEdit>(wizard.get(), "headerEdit"), QStringLiteral("Top line"));
    // Return puts "\n" into the edit, which is stored as "\r\n": "Top line\nsecond" is stored as
    // "Top line\r\nsecond" and read back as "\n".
    QTest::keyClick(Find<QPlainTextEdit>(wizard.get(), "headerEdit"), Qt::Key_Return);
    QTest::keyClicks(Find<QPlainTextEdit>(wizard.get(), "headerEdit"), QStringLiteral("second"));
    // The middle is switched on, typed into and switched off again: its
    // text is kept and stored although it is not used.
    Click(wizard.get(), "middleCheck");
    QTest::keyClicks(Find<QPlainTextEdit>(wizard.get(), "middleEdit"), QStringLiteral("Kept middle"));
    Click(wizard.get(), "middleCheck");
    // The footer is switched on with no text, so HF3 becomes 1 while HD3 stays empty.
    Click(wizard.get(), "footerCheck");
    GoTo(*wizard, 6);
    QTest::keyClicks(Find<QPlainTextEdit>(wizard.get(), "textBlock1"), QStringLiteral("One"));
    // The accented text is inserted directly rather than typed as key clicks.
    Find<QPlainTextEdit>(wizard.get(), "textBlock3")->insertPlainText(QString::fromUtf8("Thr\u00e9e"));
    QTest::keyClick(Find<QPlainTextEdit>(wizard.get(), "textBlock3"), Qt::Key_Return);
    GoToSummaryAndProcess(*wizard);

    QCOMPARE(Stored("RepLevel").toInt(), 3);
    QCOMPARE(Stored("RepCopy").toInt(), 7);
    // HF1 to HF4 follow the header, middle, footer and below-title boxes: 1, 0 (middle switched
    // off again), 1, 1.
    QCOMPARE(Stored("HF1").toInt(), 1);
    QCOMPARE(Stored("HF2").toInt(), 0);
    QCOMPARE(Stored("HF3").toInt(), 1);
    QCOMPARE(Stored("HF4").toInt(), 1);
    QCOMPARE(Stored("HD1").toString(), QStringLiteral("Top line\r\nsecond"));
    QCOMPARE(Stored("HD2").toString(), QStringLiteral("Kept middle"));
    QCOMPARE(Stored("HD3").toString(), QString());
    QCOMPARE(Stored("KeyWord").toString(), QStringLiteral("gardening"));
    QCOMPARE(Stored("Txt1").toString(), QStringLiteral("One"));
    // A block that was never typed into is stored as an empty string.
    QCOMPARE(Stored("Txt2").toString(), QString());
    QCOMPARE(Stored("Txt3").toString(), QString::fromUtf8("Thr\u00e9e\r\n"));
    // A block the test never touched is still written as a key.
    QVERIFY(Stored("Txt5").isValid());
    wizard.reset();

    auto next = Start();
    QCOMPARE(Find<QLineEdit>(next.get(), "keywordEdit")->text(), QStringLiteral("gardening"));
    QVERIFY(Find<QCheckBox>(next.get(), "headerCheck")->isChecked());
    QVERIFY(Find<QCheckBox>(next.get(), "headerBelowTitleCheck")->isChecked());
    QVERIFY(Find<QCheckBox>(next.get(), "headerBelowTitleCheck")->isEnabled());
    QVERIFY(Find<QPlainTextEdit>(next.get(), "headerEdit")->isEnabled());
    QCOMPARE(Find<QPlainTextEdit>(next.get(), "headerEdit")->toPlainText(), QStringLiteral("Top line\nsecond"));
    QVERIFY(!Find<QCheckBox>(next.get(), "middleCheck")->isChecked());
    QVERIFY(!Find<QPlainTextEdit>(next.get(), "middleEdit")->isEnabled());
    QCOMPARE(Find<QPlainTextEdit>(next.get(), "middleEdit")->toPlainText(), QStringLiteral("Kept middle"));
    QVERIFY(Find<QCheckBox>(next.get(), "footerCheck")->isChecked());
    QVERIFY(Find<QPlainTextEdit>(next.get(), "footerEdit")->isEnabled());
    QCOMPARE(Find<QPlainTextEdit>(next.get(), "textBlock1")->toPlainText(), QStringLiteral("One"));
    QCOMPARE(Find<QPlainTextEdit>(next.get(), "textBlock3")->toPlainText(), QString::fromUtf8("Thr\u00e9e\n"));
    // So are the level and the copies.
    QVERIFY(Find<QRadioButton>(next.get(), "level3")->isChecked());
    QCOMPARE(Find<QLineEdit>(next.get(), "copiesEdit")->text(), QStringLiteral("7"));
}

void WizardSettingsTest::blankParagraphsAreStoredEmpty_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("check");
    QTest::addColumn<QString>("key");
    // Each row pairs a paragraph edit with its check box and its storage key.
    QTest::newRow("header") << "headerEdit" << "headerCheck" << "HD1";
    QTest::newRow("middle") << "middleEdit" << "middleCheck" << "HD2";
    QTest::newRow("footer") << "footerEdit" << "footerCheck" << "HD3";
}

void WizardSettingsTest::blankParagraphsAreStoredEmpty()
{
    QFETCH(QString, edit);
    QFETCH(QString, check);
    QFETCH(QString, key);
    auto wizard = Start();
    GoTo(*wizard, 5);
    Click(wizard.get(), check.toLatin1().constData());
    auto* text = Find<QPlainTextEdit>(wizard.get(), edit.toLatin1().constData());
    // Only whitespace is typed: three spaces, a line break, then a tab and a space.
    QTest::keyClicks(text, QStringLiteral("   "));
    QTest::keyClick(text, Qt::Key_Return);
    QTest::keyClicks(text, QStringLiteral("\t "));
    GoToSummaryAndProcess(*wizard);
    // Whitespace-only text is stored as empty rather than as it was typed.
    QCOMPARE(Stored(key.toLatin1().constData()).toString(), QString());
    wizard.reset();
    auto next = Start();
    QCOMPARE(Find<QPlainTextEdit>(next.get(), edit.toLatin1().constData())->toPlainText(), QString());
}

void WizardSettingsTest::replaceLevelAndCopiesComeBackAtTheNextStart_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("copies");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("levelText"); // on the summary
    // Manual edit is stored as 99, and copies stays "1" because its field is disabled for that
    // choice.
    QTest::newRow("level 0") << "level0" << "1" << 0 << "Level 0 (no replacement)";
    QTest::newRow("level 5, 50 copies") << "level5" << "50" << 5 << "Level 5 (75%)";
    QTest::newRow("manual edit") << "manualEdit" << "1" << 99 << "manual edit";
}

void WizardSettingsTest::replaceLevelAndCopiesComeBackAtTheNextStart()
{
    QFETCH(QString, choice);
    QFETCH(QString, copies);
    QFETCH(int, stored);
    QFETCH(QString, levelText);
    auto wizard = Start();
    GoTo(*wizard, 3);
    Click(wizard.get(), choice.toLatin1().constData());
    // For manualEdit the copies field is disabled, so it keeps its default "1", which matches the
    // row's copies value.
    if (Find<QLineEdit>(wizard.get(), "copiesEdit")->isEnabled())
        Find<QLineEdit>(wizard.get(), "copiesEdit")->setText(copies);
    GoToSummaryAndProcess(*wizard);
    QCOMPARE(Stored("RepLevel").toInt(), stored);
    QCOMPARE(Stored("RepCopy").toInt(), copies.toInt());
    wizard.reset();

    auto next = Start();
    QVERIFY(Find<QRadioButton>(next.get(), choice.toLatin1().constData())->isChecked());
    QCOMPARE(Find<QLineEdit>(next.get(), "copiesEdit")->text(), copies);
    // Copies is editable for every level choice except manual edit.
    QCOMPARE(Find<QLineEdit>(next.get(), "copiesEdit")->isEnabled(), choice != QLatin1String("manualEdit"));
    GoTo(*next, 8);
    // The summary line is "Replace level:" padded with spaces, then the row's text. On failure all
    // summary lines are printed, joined by '|'.
    QVERIFY2(Find<CPageInfo>(next.get(), "summaryPage")->Lines().contains("Replace level:     " + levelText),
             qPrintable(Find<CPageInfo>(next.get(), "summaryPage")->Lines().join(QLatin1Char('|'))));
}

void WizardSettingsTest::storedLevelOrCopiesOutOfRangeGiveTheDefaults_data()
{
    QTest::addColumn<QVariant>("level");
    QTest::addColumn<QVariant>("copies");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QString>("shownCopies");
    // Levels 0, 5 and 99 come back in the test above, but 6 and -1 fall back to level1. Copies of
    // 0 and 51 fall back to 1, while 50 comes back.
    QTest::newRow("level 6, copies 0") << QVariant(6) << QVariant(0) << "level1" << "1";
    QTest::newRow("level -1, copies 51") << QVariant(-1) << QVariant(51) << "level1" << "1";
    QTest::newRow("not numbers") << QVariant("high") << QVariant("many") << "level1" << "1";
    // A valid level with no copies key keeps that level and shows the default copies of 1.
    QTest::newRow("level 4 only") << QVariant(4) << QVariant() << "level4" << "1";
}

void WizardSettingsTest::storedLevelOrCopiesOutOfRangeGiveTheDefaults()
{
    QFETCH(QVariant, level);
    QFETCH(QVariant, copies);
    QFETCH(QString, checked);
    QFETCH(QString, shownCopies);
    // Written before Start, so the new wizard reads them when it is built.
    DataSection().setValue(QStringLiteral("Data/RepLevel"), level);
    if (copies.isValid())
        DataSection().setValue(QStringLiteral("Data/RepCopy"), copies);
    auto wizard = Start();
    QVERIFY(Find<QRadioButton>(wizard.get(), checked.toLatin1().constData())->isChecked());
    QCOMPARE(Find<QLineEdit>(wizard.get(), "copiesEdit")->text(), shownCopies);
    // None of these stored values selects manual edit.
    QVERIFY(!Find<QRadioButton>(wizard.get(), "manualEdit")->isChecked());
}

void WizardSettingsTest::exitWithoutProcessStoresNoChoices()
{
    // A value from an earlier run, which exiting without processing must leave in place.
    DataSection().setValue(QStringLiteral("Data/KeyWord"), QStringLiteral("before"));
    auto wizard = Start();
    GoTo(*wizard, 5);
    Find<QLineEdit>(wizard.get(), "keywordEdit")->setText(QStringLiteral("typed"));
    Click(wizard.get(), "headerCheck");
    Click(wizard.get(), "exitButton");
    wizard.reset();
    QCOMPARE(Stored("KeyWord").toString(), QStringLiteral("before"));
    // The header flag is never written, although the box was ticked.
    QVERIFY(!Stored("HF1").isValid());
}

void WizardSettingsTest::startUpLoadsTheSynonymFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("loads");
    QTest::newRow("readable file") << "good.txt" << QByteArray("one/two\r\nthree/four/five\r\n") << true;
    QTest::newRow("empty file") << "empty.txt" << QByteArray() << false;
    // "-" marks a file that must not exist, so nothing is written for that row.
    QTest::newRow("missing file") << "missing.txt" << QByteArray("-") << false;
}

void WizardSettingsTest::startUpLoadsTheSynonymFile()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(bool, loads);
    const QString path = m_files.filePath(file);
    // m_files is shared by all tests, so a file left from an earlier row is removed first.
    QFile::remove(path);
    if (content != "-")
        WriteBytes(path, content);
    DataSection().setValue(QStringLiteral("Data/SynFile"), path);

    auto wizard = Start();
    auto* list = Find<CGradientListBox>(wizard.get(), "synonymList");
    auto* caption = Find<QLabel>(wizard.get(), "fileCaption");
    wizard->show();
    QVERIFY(QTest::qWaitForWindowExposed(wizard.get()));
    ChooseFolders(*wizard, m_prompts, m_files.filePath(QStringLiteral("in")), m_files.filePath(QStringLiteral("out")));
    // One Next from the folder page leads to the synonyms page.
    Click(wizard.get(), "nextButton");
    QCOMPARE(ShownPage(*wizard), QStringLiteral("synonymsPage"));
    if (loads) {
        QVERIFY(m_prompts.messages.isEmpty());
        // Two lines in the file give two groups, shown in file order.
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->item(1)->text(), QStringLiteral("three/four/five"));
        QCOMPARE(caption->text(), "FILE " + path);
    } else {
        // A failed load gives one Stop message naming the path, and the built-in list is shown
        // instead.
        QCOMPARE(m_prompts.messages,
                 QStringList{"Failed to load synonym file:\n\n" + path + "\n\nSoftware will use the default synonym list"});
        QCOMPARE(m_prompts.icons.front(), IPrompts::Icon::Stop);
        QCOMPARE(list->count(), wizard->Synonyms().GetCount());
        QVERIFY(list->count() > 2);
        QCOMPARE(list->item(0)->text(), QString::fromStdString(wizard->Synonyms().GetGroupLine(0)));
        QCOMPARE(caption->text(),
                 QStringLiteral("Built-in synonym list - click \"Save\" to keep a copy you can edit"));
    }
    wizard.reset();
    // A failed file is forgotten: the next start loads the built-in list quietly.
    QCOMPARE(Stored("SynFile").toString(), loads ? path : QString());
}

void WizardSettingsTest::exitAsksBeforeSavingAChangedList_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("answer"); // IPrompts::Answer
    QTest::addColumn<QString>("how");
    QTest::addColumn<QByteArray>("fileAfter");
    QTest::addColumn<bool>("closed");
    // The file as written before each run; rows that do not save expect it unchanged.
    const QByteArray unchanged = "one/two\r\nthree/four\r\n";
    const int yes = int(IPrompts::Answer::Yes);
    const int no = int(IPrompts::Answer::No);
    const int cancel = int(IPrompts::Answer::Cancel);
    QTest::newRow("delete all, No") << "delete all" << no << "exit" << unchanged << true;
    // Yes after "delete all" writes an empty file.
    QTest::newRow("delete all, Yes") << "delete all" << yes << "exit" << QByteArray() << true;
    QTest::newRow("delete all, Cancel") << "delete all" << cancel << "exit" << unchanged << false;
    QTest::newRow("delete all, close box, No") << "delete all" << no << "close" << unchanged << true;
    // The new word is added to the end of group 0, so "one/two" becomes "one/two/five".
    QTest::newRow("new word, Yes") << "new word" << yes << "exit" << QByteArray("one/two/five\r\nthree/four\r\n")
                                   << true;
    QTest::newRow("new word, No") << "new word" << no << "exit" << unchanged << true;
}

// "Delete all" on the Synonym List page, or a word added to a group, then
// "Exit" or the close box: the list's own file is written only on Yes.
void WizardSettingsTest::exitAsksBeforeSavingAChangedList()
{
    QFETCH(QString, change);
    QFETCH(int, answer);
    QFETCH(QString, how);
    QFETCH(QByteArray, fileAfter);
    QFETCH(bool, closed);
    const QString path = m_files.filePath(QStringLiteral("mine.txt"));
    WriteBytes(path, "one/two\r\nthree/four\r\n");
    DataSection().setValue(QStringLiteral("Data/SynFile"), path);
    auto wizard = Start();
    wizard->show();
    QVERIFY(QTest::qWaitForWindowExposed(wizard.get()));
    if (change == QLatin1String("delete all")) {
        SetFolders(*wizard);
        Click(wizard.get(), "nextButton");
        // This answer confirms the delete-all prompt, so it must be queued before the click.
        m_prompts.answers.push_back(true); // "This will delete the entire contents..."
        Click(wizard.get(), "deleteAllButton");
        QCOMPARE(wizard->Synonyms().GetCount(), 0);
    } else {
        wizard->Synonyms().AddWordToGroup(0, "five");
    }
    // The answer to the save question asked on exit.
    m_prompts.threeWayAnswers.push_back(IPrompts::Answer(answer));
    if (how == QLatin1String("exit"))
        Click(wizard.get(), "exitButton");
    else
        wizard->close();

    // The question depends on whether the list was emptied or changed.
    const QString question = change == QLatin1String("delete all")
                                 ? "The synonym list is empty.\n\nSave the empty list to " + path + "?"
                                 : "The synonym list has changed.\n\nSave the changes to " + path + "?";
    QCOMPARE(m_prompts.questions.last(), question);
    // Enter never empties the file.
    QCOMPARE(m_prompts.threeWayDefaults,
             std::vector<IPrompts::Answer>{change == QLatin1String("delete all") ? IPrompts::Answer::No
                                                                                  : IPrompts::Answer::Yes});
    // The window stays open only when the question is answered with Cancel.
    QCOMPARE(wizard->isVisible(), !closed);
    QCOMPARE(ReadBytes(path), fileAfter);
    wizard.reset();
    QCOMPARE(ReadBytes(path), fileAfter); // nothing more is written as the window goes
    // The list's own file name is kept in every row, even after No or Cancel.
    QCOMPARE(Stored("SynFile").toString(), path);
}

void WizardSettingsTest::unchangedListIsNotAskedFor()
{
    const QString path = m_files.filePath(QStringLiteral("mine.txt"));
    WriteBytes(path, "one/two\r\n");
    DataSection().setValue(QStringLiteral("Data/SynFile"), path);
    auto wizard = Start();
    // A list loaded from a file and left unchanged closes without asking.
    Click(wizard.get(), "exitButton");
    QVERIFY(!wizard->isVisible());
    // The built-in list as it came, even after "Reset to default" marked it
    // changed: there is nothing to lose and nothing to ask.
    DataSection().remove(QStringLiteral("Data/SynFile"));
    auto builtIn = Start();
    // Reloading the default marks the list changed, as the next line asserts.
    builtIn->Synonyms().LoadDefault();
    QVERIFY(builtIn->Synonyms().IsChanged());
    Click(builtIn.get(), "exitButton");
    QVERIFY(!builtIn->isVisible());
    // Neither of the two exits asked a question.
    QVERIFY(m_prompts.questions.isEmpty());
}

void WizardSettingsTest::exitAsksForAFileForAChangedBuiltInList_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("answer"); // IPrompts::SaveAnswer
    QTest::addColumn<QString>("pick"); // the file chosen in the save dialog; empty: cancelled
    QTest::addColumn<bool>("closed");
    const int save = int(IPrompts::SaveAnswer::Save);
    const int discard = int(IPrompts::SaveAnswer::Discard);
    const int cancel = int(IPrompts::SaveAnswer::Cancel);
    QTest::newRow("Save..., a file chosen") << "exit" << save << "kept.txt" << true;
    QTest::newRow("Save..., close box, a file chosen") << "close" << save << "kept.txt" << true;
    QTest::newRow("Save..., the dialog cancelled") << "exit" << save << "" << false;
    // a.txt is a file, not a folder, so this path cannot be created.
    QTest::newRow("Save..., a file that cannot be written") << "exit" << save << "in/a.txt/kept.txt" << false;
    QTest::newRow("Discard") << "exit" << discard << "" << true;
    QTest::newRow("Cancel, close box") << "close" << cancel << "" << false;
}

// The built-in list with a new group: Exit and the close box ask for a file
// for it. Save... keeps the file for the next start; Discard loses the
// group; Cancel, a cancelled dialog or a failed save keep the window open.
void WizardSettingsTest::exitAsksForAFileForAChangedBuiltInList()
{
    QFETCH(QString, how);
    QFETCH(int, answer);
    QFETCH(QString, pick);
    QFETCH(bool, closed);
    // An empty pick stands for a cancelled save dialog.
    const QString path = pick.isEmpty() ? QString() : m_files.filePath(pick);
    auto wizard = Start();
    wizard->show();
    QVERIFY(QTest::qWaitForWindowExposed(wizard.get()));
    wizard->Synonyms().NewGroupWithWord("zebra");
    // Both a save answer and a pick are queued; the pick is used only when Save is chosen.
    m_prompts.saveAnswers.push_back(IPrompts::SaveAnswer(answer));
    m_prompts.picks.push_back(path);
    if (how == QLatin1String("exit"))
        Click(wizard.get(), "exitButton");
    else
        wizard->close();

    QCOMPARE(m_prompts.questions, QStringList{"The synonym list has changed. Save it to a file?"});
    QCOMPARE(m_prompts.questionIcons, std::vector<IPrompts::Icon>{IPrompts::Icon::Warning});
    QCOMPARE(wizard->isVisible(), !closed);
    // A file counts as saved only when Save was chosen and the window closed, which a cancelled
    // dialog or failed write prevents.
    const bool saved = closed && answer == int(IPrompts::SaveAnswer::Save);
    if (answer == int(IPrompts::SaveAnswer::Save))
        QCOMPARE(m_prompts.pickerTitles, QStringList{"Select where to save synonym file"});
    // The only case with a message is Save with a file chosen while the window stays open, which
    // means the write failed.
    if (answer == int(IPrompts::SaveAnswer::Save) && !pick.isEmpty() && !closed)
        QCOMPARE(m_prompts.messages, QStringList{"Cannot save the synonym list to " + path + "."});
    else
        QVERIFY(m_prompts.messages.isEmpty());
    if (!closed)
        return;
    wizard.reset();
    // Discard, like a save that did not happen, leaves no synonym file name for the next start.
    QCOMPARE(Stored("SynFile").toString(), saved ? path : QString());
    if (!saved)
        return;
    // The new group is written as the last line, with CRLF.
    QVERIFY(ReadBytes(path).endsWith("zebra\r\n"));
    // The next start loads the saved list without asking anything.
    m_prompts = CScriptedPrompts();
    auto next = Start();
    QCOMPARE(next->Synonyms().GetFileName(), path.toStdString());
    // The group added before saving comes back as the last group.
    QCOMPARE(next->Synonyms().GetGroupLine(next->Synonyms().GetCount() - 1), std::string("zebra"));
    QVERIFY(m_prompts.messages.isEmpty());
}

void WizardSettingsTest::browsingRemembersTheFolders()
{
    auto wizard = Start();
    const QString in = m_files.filePath(QStringLiteral("in"));
    const QString out = m_files.filePath(QStringLiteral("out"));
    ChooseFolders(*wizard, m_prompts, in, out);
    // Folders are stored with a trailing "/".
    QCOMPARE(Stored("InitDir").toString(), in + "/");
    QCOMPARE(Stored("OutDir").toString(), out + "/");
    wizard.reset();

    // The next start shows empty fields, but the pickers start in the folders.
    m_prompts = CScriptedPrompts();
    auto next = Start();
    // The folder fields start empty, although the folders are remembered.
    QVERIFY(Find<QLineEdit>(next.get(), "inputEdit")->text().isEmpty());
    Click(next.get(), "inputBrowse");
    Click(next.get(), "outputBrowse");
    QCOMPARE(m_prompts.pickerTitles, (QStringList{"Select input folder", "Select output folder"}));
    // Each picker opens in its stored folder, "/" included.
    QCOMPARE(m_prompts.pickerStarts, (QStringList{in + "/", out + "/"}));

    // A single file stores its folder without the trailing separator.
    Click(next.get(), "singleFile");
    // The file handed back by the input picker in single-file mode.
    m_prompts.picks.push_back(in + "/a.txt");
    Click(next.get(), "inputBrowse");
    QCOMPARE(m_prompts.pickerTitles.last(), QStringLiteral("Select file to be processed"));
    // The folder of the chosen file is stored without the trailing "/", unlike a folder pick.
    QCOMPARE(Stored("InitDir").toString(), in);
}

void WizardSettingsTest::spintaxInputIsStoredAndRestored()
{
    auto wizard = Start();
    QVERIFY(!Find<QCheckBox>(wizard.get(), "spintaxInput")->isChecked());
    // Ticked on page 1, before GoTo chooses the folders and moves on.
    Click(wizard.get(), "spintaxInput");
    GoToSummaryAndProcess(*wizard);
    QCOMPARE(Stored("SpintaxIn").toInt(), 1);
    wizard.reset();

    auto next = Start();
    QVERIFY(Find<QCheckBox>(next.get(), "spintaxInput")->isChecked());
    Click(next.get(), "spintaxInput");
    GoToSummaryAndProcess(*next);
    QCOMPARE(Stored("SpintaxIn").toInt(), 0);
    next.reset();
    // The third wizard is a temporary that is destroyed at the end of this statement.
    QVERIFY(!Find<QCheckBox>(Start().get(), "spintaxInput")->isChecked());
}

void WizardSettingsTest::fitCheckIsTickedByDefaultAndRemembered()
{
    auto wizard = Start();
    GoTo(*wizard, 3);
    auto* box = Find<QCheckBox>(wizard.get(), "fitCheckBox");
    QVERIFY(box->isEnabled());
    QVERIFY(box->isChecked());
    // The box carries a tooltip when the model loads.
    QVERIFY(!box->toolTip().isEmpty());
    Click(wizard.get(), "fitCheckBox");
    GoToSummaryAndProcess(*wizard);
    // Unticking is stored as 0 and shown unticked at the next start.
    QCOMPARE(Stored("FitCheck").toInt(), 0);
    wizard.reset();

    auto next = Start();
    QVERIFY(!Find<QCheckBox>(next.get(), "fitCheckBox")->isChecked());
}

void WizardSettingsTest::aModelThatCannotBeLoadedTurnsTheFitCheckOffAndSaysWhyOnce()
{
    const QString missing = m_files.filePath(QStringLiteral("no-such-model.lm.bin"));
    // Points the model at a file that does not exist, with the check switched on.
    DataSection().setValue(QStringLiteral("Data/LanguageModel"), missing);
    DataSection().setValue(QStringLiteral("Data/FitCheck"), 1);
    // Message count before this start, so only what the start adds is counted.
    const qsizetype messagesBefore = m_prompts.messages.size();
    auto wizard = Start();
    GoTo(*wizard, 3);
    auto* box = Find<QCheckBox>(wizard.get(), "fitCheckBox");
    QVERIFY(!box->isEnabled());
    QVERIFY(!box->isChecked());
    // The tooltip gives the missing path and the system's "No such file or directory" text.
    QVERIFY2(box->toolTip().contains(missing) && box->toolTip().contains(QStringLiteral("No such file or directory")),
             qPrintable(box->toolTip()));
    // Reaching page 3 adds exactly one message naming the path.
    QCOMPARE(m_prompts.messages.size(), messagesBefore + 1);
    QVERIFY(m_prompts.messages.last().contains(missing));
    // Back and forth: it is said once.
    Click(wizard.get(), "backButton");
    Click(wizard.get(), "nextButton");
    QCOMPARE(m_prompts.messages.size(), messagesBefore + 1);
    // The run goes on without the check, and the user's choice is kept for
    // when the model is there again.
    GoToSummaryAndProcess(*wizard);
    // The stored choice stays 1, although the box is disabled and unticked.
    QCOMPARE(Stored("FitCheck").toInt(), 1);
    DataSection().remove(QStringLiteral("Data/LanguageModel"));
}

// QTEST_MAIN creates the application and runs every slot. The .moc include is needed because this
// Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(WizardSettingsTest)
#include "WizardSettingsTest.moc"
