/*
 * Drives the main wizard from start to finish with scripted prompts, then checks what a processing
 * run writes to disk, lists on the results page and reports through messages and questions. Before
 * every test, init writes three articles and a synonym list into fresh work folders, and builds a
 * new wizard on a new CScriptedPrompts; cleanup deletes both. GoToSummary and
 * TypeFoldersAndGoToSummary click through to the summary page, 8. Each test then clicks
 * processButton and reads the outcome through Results, Rows and FailedRowTips. WordsOf and
 * ChangedWords work out each copy's figures from the files on their own, so the tooltips can be
 * checked against them.
 */
#include "WizardTestSupport.h"

#include "processing/ProcessingDlg.h"
#include "text/HyperlinkTable.h"
#include "wizard/InfoListBox.h"
#include "wizard/PageInfo.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QWindow>

#include <sys/stat.h>

using namespace WizardTest;

namespace {

// Three synonym groups, one per CRLF-ended line, with slashes between the words. ARTICLE_A's "big
// house" hits two groups, and ARTICLE_B's "quick" and "home" hit two.
const QByteArray SYNONYMS = "big/large/huge\r\nhouse/home/residence\r\nquick/fast/rapid\r\n";
// Replacements start above 100 candidate words: these articles have 150.
const QByteArray ARTICLE_A = "Garden news\r\n" + QByteArray("A big house. ").repeated(75) + "It stands here.\r\n";
// The repeated phrase ends with a space, so this article has a space before its final CRLF. The
// UTF-16 test expects its level 0 output to lose that space.
const QByteArray ARTICLE_B = "Kitchen tips\r\n" + QByteArray("A quick meal at home. ").repeated(75) + "\r\n";
// No word of this article is in the synonym list.
const QByteArray ARTICLE_C = "Plain words\r\nNothing to see.\r\n";

// The figures row starts with this prefix. Results and FailedRowTips drop such rows, so expected
// lists hold only the heading and one row per input.
const QString FIGURES_LABEL = QStringLiteral("changed words: ");

// The runs of letters of a text.
QList<QByteArray> WordsOf(const QByteArray& text)
{
    // Only ASCII letters build a word, so digits, punctuation, spaces and any byte above 0x7F all
    // end one. For example, "A big house." gives A, big and house.
    QList<QByteArray> words;
    QByteArray word;
    // The appended space ends the text with a non-letter, so a word that runs to the very end is
    // still pushed.
    for (const char c : text + ' ') {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            word += c;
        } else if (!word.isEmpty()) {
            words << word;
            word.clear();
        }
    }
    return words;
}

// Words of output that differ from input's, the first letter's case aside.
int ChangedWords(const QByteArray& input, const QByteArray& output)
{
    const QList<QByteArray> before = WordsOf(input);
    const QList<QByteArray> after = WordsOf(output);
    // Words are compared position by position over the shorter list. A word counts once when its
    // tail differs or its first letters differ after lowering, so "Big" against "big" counts
    // nothing, while "big" against "large" counts one.
    int changed = 0;
    for (qsizetype i = 0; i < before.size() && i < after.size(); ++i)
        changed += before[i].mid(1) != after[i].mid(1) || before[i].left(1).toLower() != after[i].left(1).toLower();
    // Each word one list has beyond the other counts as changed. For example, "A big house"
    // against "A large home today" gives 2 from the loop plus 1 here, so 3.
    return changed + static_cast<int>(std::abs(before.size() - after.size()));
}

// Returns the first visible CProcessingDlg among the top-level widgets, or null when none is
// shown. Tests call it during a run to find the window and after a run to check that it closed.
CProcessingDlg* ShownProgressWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* progress = qobject_cast<CProcessingDlg*>(window); progress && progress->isVisible())
            return progress;
    }
    return nullptr;
}

} // namespace

// A Qt Test case. Each slot ending in _data fills the rows for the slot of the same name, which
// runs once per row. initTestCase runs once; init and cleanup run around every test.
class WizardProcessTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void runWritesEveryInputAndListsTheResults_data();
    void runWritesEveryInputAndListsTheResults();
    void insertsReachTheOutput();
    void progressWindowCountsTheFilesDone();
    void cancelStopsAfterTheCurrentFile();
    void cancelActsWhileTheWizardRunsModally();
    void singleFileRunNamesItsOutputFile();
    void typedFoldersJoinTheNamesWithOneSlash_data();
    void typedFoldersJoinTheNamesWithOneSlash();
    void outputFolderIsMadeOrRefusedBeforeTheRun_data();
    void outputFolderIsMadeOrRefusedBeforeTheRun();
    void copyThatCannotBeWrittenFailsItsInput();
    void failedRowsCarryTheirReason_data();
    void failedRowsCarryTheirReason();
    void manualEditWithoutEditedArticlesFailsEveryInput();
    void newWorkNumbersLinksFromZeroAgain();
    void everyLinkOfManyLinkedArticlesIsIntact();
    void automaticRunEndsWithItsFiguresAndEachRowHoldsItsOwn();
    void spintaxInputsAreExpandedForEveryCopy();
    void spintaxFormatWritesOneFilePerInputAndNoFigures();
    void fitCheckKeepsOutWhatDoesNotFitTheSentence();
    void inPlaceRunNeverWritesOverAnotherInput();
    void processAsksBeforeReplacingOriginals_data();
    void processAsksBeforeReplacingOriginals();
    void utf16InputsAreReadAsTheirText();
    void twoInputsWithTheSameOutputNeverOverwriteEachOther();

private:
    void GoToSummary(const char* choice, const char* format, const QString& copies);
    void TypeFoldersAndGoToSummary(const QString& input, const QString& output);
    // The heading and the rows of the inputs, without the figures' rows.
    QStringList Results() const;
    QStringList FailedRowTips() const;
    QList<QListWidgetItem*> Rows() const;

    // Holds the redirected settings for the whole case. It must stay valid from initTestCase to
    // the end.
    QTemporaryDir m_settings;
    // The input and output folders plus a root for other files, emptied again by Reset before each
    // test.
    CWorkFolders m_files;
    // Owned raw pointers, made in init and deleted in cleanup. The wizard is built on a reference
    // to the prompts, so cleanup deletes the wizard first.
    CScriptedPrompts* m_pPrompts = nullptr;
    CMainWizardDlg* m_pWizard = nullptr;
};

void WizardProcessTest::initTestCase()
{
    // A failed QVERIFY here stops the whole case, so no test runs against the real settings.
    QVERIFY(m_settings.isValid());
    RedirectSettings(m_settings);
}

void WizardProcessTest::init()
{
    // Settings are cleared before the files are reset, so choices stored by an earlier test's run,
    // such as Data/RepLevel, do not carry over.
    ClearSettings();
    QVERIFY(m_files.Reset());
    WriteBytes(m_files.In(QStringLiteral("a.txt")), ARTICLE_A);
    // The capital B checks that the results list sorts without regard to letter case: a, B, c.
    WriteBytes(m_files.In(QStringLiteral("B.txt")), ARTICLE_B);
    WriteBytes(m_files.In(QStringLiteral("c.txt")), ARTICLE_C);
    WriteBytes(m_files.Path(QStringLiteral("synonyms.txt")), SYNONYMS);
    // Points the run at the synonym list just written.
    DataSection().setValue(QStringLiteral("Data/SynFile"), m_files.Path(QStringLiteral("synonyms.txt")));
    // These tests are about the run; the fit check has tests of its own.
    DataSection().setValue(QStringLiteral("Data/FitCheck"), 0);
    // The link table is global, so an earlier test's links would otherwise still be counted by
    // this one.
    ClearHyperlinks();
    m_pPrompts = new CScriptedPrompts;
    m_pWizard = new CMainWizardDlg(*m_pPrompts);
}

void WizardProcessTest::cleanup()
{
    delete m_pWizard;
    delete m_pPrompts;
}

// Picks the work folders on page 1, stops on page 3 to click the rewrite choice, then stops on
// page 7 to click the format. It ends on page 8, the summary. copies is typed only when the copies
// box is enabled, so a choice that disables it ignores the value.
void WizardProcessTest::GoToSummary(const char* choice, const char* format, const QString& copies)
{
    ChooseFolders(*m_pWizard, *m_pPrompts, m_files.In(), m_files.Out());
    while (m_pWizard->GetPage() < 3)
        Click(m_pWizard, "nextButton");
    Click(m_pWizard, choice);
    auto* copiesEdit = Find<QLineEdit>(m_pWizard, "copiesEdit");
    if (copiesEdit->isEnabled())
        copiesEdit->setText(copies);
    while (m_pWizard->GetPage() < 7)
        Click(m_pWizard, "nextButton");
    Click(m_pWizard, format);
    Click(m_pWizard, "nextButton");
    QCOMPARE(m_pWizard->GetPage(), 8);
}

// The folders typed by hand on the Files page; level 1, one copy, ".txt".
void WizardProcessTest::TypeFoldersAndGoToSummary(const QString& input, const QString& output)
{
    QTest::keyClicks(Find<QLineEdit>(m_pWizard, "inputEdit"), input);
    QTest::keyClicks(Find<QLineEdit>(m_pWizard, "outputEdit"), output);
    // Clicks Next only while the page is still the expected number. A page that refuses to advance
    // ends the loop instead of being clicked again, and the check below then shows every message
    // the prompts got, joined by '|'.
    for (int page = 1; page < 8 && m_pWizard->GetPage() == page; ++page)
        Click(m_pWizard, "nextButton");
    QVERIFY2(m_pWizard->GetPage() == 8, qPrintable(m_pPrompts->messages.join(QLatin1Char('|'))));
}

QStringList WizardProcessTest::Results() const
{
    // Reads the results page's text lines and drops the figures row by its prefix.
    QStringList results = Find<CPageInfo>(m_pWizard, "resultsPage")->Lines();
    results.removeIf([](const QString& line) { return line.startsWith(FIGURES_LABEL); });
    return results;
}

QList<QListWidgetItem*> WizardProcessTest::Rows() const
{
    QList<QListWidgetItem*> rows;
    // Walks the list widget itself, so callers get tooltips as well as text.
    const QListWidget* list = Find<CPageInfo>(m_pWizard, "resultsPage")->List();
    for (int i = 0; i < list->count(); ++i)
        rows << list->item(i);
    return rows;
}

// For the heading and every input's line: the tooltip of a failed line, ""
// for the others (a done line's tooltip holds its figures).
QStringList WizardProcessTest::FailedRowTips() const
{
    QStringList tips;
    for (const QListWidgetItem* row : Rows()) {
        if (row->text().startsWith(FIGURES_LABEL))
            continue;
        // Only rows that start with "failed :" give their tooltip, so index 0, the heading, is
        // always "" and index i is the i-th input in list order.
        tips << (row->text().startsWith(QStringLiteral("failed :")) ? row->toolTip() : QString());
    }
    return tips;
}

void WizardProcessTest::runWritesEveryInputAndListsTheResults_data()
{
    // choice and format name the buttons to click. written lists the files expected on disk.
    // doneNames lists the name shown in each input's row, in list order, including the failed c.
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("copies");
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<QStringList>("doneNames");

    // c.txt fails, so it is in doneNames but not in written.
    QTest::newRow("level 2, .php") << "level2" << "formatPhp" << "1" << QStringList{"a.php", "B.php"}
                                   << QStringList{"a.php", "B.php", "c.php"};
    // With three copies, each row names its first and last copy joined by "to", and each
    // successful input writes three files.
    QTest::newRow("level 5, three copies .txt")
        << "level5" << "formatTxt" << "3"
        << QStringList{"a (copy #1).txt", "a (copy #2).txt", "a (copy #3).txt", "B (copy #1).txt",
                       "B (copy #2).txt", "B (copy #3).txt"}
        << QStringList{"a (copy #1).txt to (copy #3).txt", "B (copy #1).txt to (copy #3).txt",
                       "c (copy #1).txt to (copy #3).txt"};
    QTest::newRow("level 0, .htm") << "level0" << "formatHtm" << "1" << QStringList{"a.htm", "B.htm"}
                                   << QStringList{"a.htm", "B.htm", "c.htm"};
}

void WizardProcessTest::runWritesEveryInputAndListsTheResults()
{
    QFETCH(QString, choice);
    QFETCH(QString, format);
    QFETCH(QString, copies);
    QFETCH(QStringList, written);
    QFETCH(QStringList, doneNames);
    // The object names are passed to GoToSummary as Latin-1 C strings.
    GoToSummary(choice.toLatin1().constData(), format.toLatin1().constData(), copies);
    Click(m_pWizard, "processButton");

    QCOMPARE(ShownPage(*m_pWizard), QStringLiteral("resultsPage"));
    // The results page is shown while GetPage reports 1.
    QCOMPARE(m_pWizard->GetPage(), 1);
    // The list is sorted ignoring letter case; c.txt has no known word.
    const QStringList expected = {QStringLiteral("Processed files:"),
                                  QStringLiteral("done   :") + m_files.Out(doneNames[0]),
                                  QStringLiteral("done   :") + m_files.Out(doneNames[1]),
                                  QStringLiteral("failed :") + m_files.Out(doneNames[2])};
    QCOMPARE(Results(), expected);
    // Both lists are sorted the same case-insensitive way, so "a.php" comes before "B.php" on both
    // sides.
    QStringList onDisk = QDir(m_files.Out()).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    written.sort(Qt::CaseInsensitive);
    QCOMPARE(onDisk, written);
    // A clean run records no message. The failed c.txt shows up only in its row.
    QVERIFY(m_pPrompts->messages.isEmpty());

    const QByteArray first = ReadBytes(m_files.Out(written.first()));
    QVERIFY(first.contains("Garden news"));
    if (choice == QLatin1String("level0")) {
        // Level 0 leaves the text as it was, so all 75 "big house" pairs are still there.
        QCOMPARE(first.count("big house"), 75);
    } else {
        QVERIFY(first.contains("It stands here."));
        // On failure the message is the whole output file, so the replaced words can be seen.
        QVERIFY2(first.count("big house") < 75, first.constData());
        const bool replaced = first.contains("large") || first.contains("huge") || first.contains("home") ||
                              first.contains("residence");
        QVERIFY(replaced);
    }
    if (format == QLatin1String("formatHtm"))
        QVERIFY(first.contains("<"));
}

void WizardProcessTest::insertsReachTheOutput()
{
    ChooseFolders(*m_pWizard, *m_pPrompts, m_files.In(), m_files.Out());
    // Page 5 holds the header box. The next page holds the second text block.
    while (m_pWizard->GetPage() < 5)
        Click(m_pWizard, "nextButton");
    Click(m_pWizard, "headerCheck");
    QTest::keyClicks(Find<QPlainTextEdit>(m_pWizard, "headerEdit"), QStringLiteral("Typed header"));
    Click(m_pWizard, "nextButton");
    QTest::keyClicks(Find<QPlainTextEdit>(m_pWizard, "textBlock2"), QStringLiteral("Second block"));
    while (m_pWizard->GetPage() < 8)
        Click(m_pWizard, "nextButton");
    Click(m_pWizard, "processButton");
    const QByteArray output = ReadBytes(m_files.Out(QStringLiteral("a.txt")));
    const qsizetype header = output.indexOf("Typed header");
    // The header must be in the output and must come before the article's title line. A missing
    // header gives -1 and fails the first test.
    QVERIFY2(header >= 0 && header < output.indexOf("Garden news"), output.constData());
    // The block must stand on a line of its own, CRLF on both sides.
    QVERIFY(output.contains("\r\nSecond block\r\n"));
}

void WizardProcessTest::progressWindowCountsTheFilesDone()
{
    GoToSummary("level1", "formatTxt", QStringLiteral("1"));
    // Moves the wizard to a known place, so the check below can tell whether the run moved it.
    m_pWizard->move(60, 40);
    const QPoint wizardPlace = m_pWizard->pos();
    // A zero timer fires each time the run lets events through: once after
    // every file.
    QStringList seen;
    bool overTheWizard = true;
    QTimer watcher;
    // Each tick records the progress window's title, group title, current file, number of done
    // entries and whether Cancel is visible, joined by '|'. It also checks that the window sits
    // over the wizard, which has not moved, with the wizard's window as its transient parent.
    connect(&watcher, &QTimer::timeout, this, [&] {
        if (CProcessingDlg* progress = ShownProgressWindow()) {
            // Over the wizard, which stays where it is, and kept above it.
            overTheWizard = overTheWizard && m_pWizard->frameGeometry().contains(progress->frameGeometry().center()) &&
                            m_pWizard->pos() == wizardPlace &&
                            progress->windowHandle()->transientParent() == m_pWizard->windowHandle();
            seen << progress->windowTitle() + "|" + Find<QGroupBox>(progress, "processedGroup")->title() + "|" +
                        Find<QLabel>(progress, "currentFile")->text() + "|" +
                        QString::number(Find<QListWidget>(progress, "doneList")->count()) + "|" +
                        (Find<QPushButton>(progress, "cancelButton")->isVisible() ? "cancel" : "-");
            // The wizard must stay disabled for as long as the progress window is shown.
            QVERIFY(!m_pWizard->isEnabled());
        }
    });
    // Started before the click because the click returns only when the run is over. Every tick
    // that matters happens inside the run.
    watcher.start(0);
    Click(m_pWizard, "processButton");
    watcher.stop();
    // One entry per input. The done count lags the current file by one: 0 while a.txt is current,
    // 2 while c.txt is.
    const QStringList expected = {
        "Processing...|Total processed 0 file(s):|" + m_files.In("a.txt") + "|0|cancel",
        "Processing...|Total processed 1 file(s):|" + m_files.In("B.txt") + "|1|cancel",
        "Processing...|Total processed 2 file(s):|" + m_files.In("c.txt") + "|2|cancel",
    };
    QCOMPARE(seen, expected);
    QVERIFY(overTheWizard);
    // After the run the progress window is gone and the wizard takes input again.
    QVERIFY(!ShownProgressWindow());
    QVERIFY(m_pWizard->isEnabled());
}

void WizardProcessTest::cancelStopsAfterTheCurrentFile()
{
    GoToSummary("level1", "formatTxt", QStringLiteral("1"));
    // Fires at the first chance the run gives: after the first file.
    QTimer::singleShot(0, this, [] {
        CProcessingDlg* progress = ShownProgressWindow();
        QVERIFY(progress);
        auto* cancel = Find<QPushButton>(progress, "cancelButton");
        QTest::mouseClick(cancel, Qt::LeftButton);
        // A second click must not change the result. Only a.txt is still done.
        QTest::mouseClick(cancel, Qt::LeftButton);
        // Neither Esc nor the close box ends the window early.
        QTest::keyClick(progress, Qt::Key_Escape);
        progress->close();
        QVERIFY(progress->isVisible());
    });
    Click(m_pWizard, "processButton");
    // Cancel takes effect after a.txt. B.txt and c.txt get no row and no file.
    QCOMPARE(Results(), (QStringList{"Processed files:", "done   :" + m_files.Out("a.txt")}));
    QCOMPARE(QDir(m_files.Out()).entryList(QDir::Files), QStringList{"a.txt"});
    QCOMPARE(ShownPage(*m_pWizard), QStringLiteral("resultsPage"));
}

void WizardProcessTest::cancelActsWhileTheWizardRunsModally()
{
    // As the program runs it: the wizard is a modal dialog, and the progress
    // window must still take the Cancel click.
    QTimer::singleShot(0, this, [this] {
        GoToSummary("level1", "formatTxt", QStringLiteral("1"));
        QTimer::singleShot(0, this, [] {
            CProcessingDlg* progress = ShownProgressWindow();
            QVERIFY(progress);
            // Input goes to the top modal window only: it must be the progress window.
            QCOMPARE(QApplication::activeModalWidget(), progress);
            QTest::mouseClick(Find<QPushButton>(progress, "cancelButton"), Qt::LeftButton);
        });
        Click(m_pWizard, "processButton");
        // Ends exec, so the test goes on. The wizard lives until cleanup, so its results page can
        // still be read.
        m_pWizard->reject();
    });
    m_pWizard->exec();
    QCOMPARE(Results(), (QStringList{"Processed files:", "done   :" + m_files.Out("a.txt")}));
}

void WizardProcessTest::singleFileRunNamesItsOutputFile()
{
    Click(m_pWizard, "singleFile");
    // Picks are used in the order the Browse buttons ask: first the input file, then the output
    // folder.
    m_pPrompts->picks.push_back(m_files.In(QStringLiteral("a.txt")));
    Click(m_pWizard, "inputBrowse");
    m_pPrompts->picks.push_back(m_files.Out());
    Click(m_pWizard, "outputBrowse");
    while (m_pWizard->GetPage() < 7)
        Click(m_pWizard, "nextButton");
    Click(m_pWizard, "formatHtm");
    Click(m_pWizard, "nextButton");
    Click(m_pWizard, "processButton");
    // A single-file run lists only that file, renamed to the chosen format's extension.
    QCOMPARE(Results(), (QStringList{"Processed files:", "done   :" + m_files.Out("a.htm")}));
    QCOMPARE(QDir(m_files.Out()).entryList(QDir::Files), QStringList{"a.htm"});
}

void WizardProcessTest::typedFoldersJoinTheNamesWithOneSlash_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    // Each row spells the same two folders differently: plain, with extra trailing slashes, and
    // with "." or ".." parts. The outputs must land in the same place for every row.
    QTest::newRow("no trailing /") << "in" << "out";
    QTest::newRow("several trailing /") << "in//" << "out///";
    QTest::newRow("doubled inside") << "./in" << "out/../out";
}

// A folder typed as "/home/me/out5" once put "out5a.txt" beside it.
void WizardProcessTest::typedFoldersJoinTheNamesWithOneSlash()
{
    QFETCH(QString, input);
    QFETCH(QString, output);
    // The root ends with one slash, so each row's own slashes follow it unchanged.
    const QString root = m_files.Path(QString()) + "/";
    TypeFoldersAndGoToSummary(root + input, root + output);
    Click(m_pWizard, "processButton");
    QCOMPARE(Results(), (QStringList{"Processed files:", "done   :" + m_files.Out("a.txt"),
                                     "done   :" + m_files.Out("B.txt"), "failed :" + m_files.Out("c.txt")}));
    // QDir::Name sorts by case here, so "B.txt" comes before "a.txt": upper-case ASCII letters
    // sort first.
    QCOMPARE(QDir(m_files.Out()).entryList(QDir::Files, QDir::Name), (QStringList{"B.txt", "a.txt"}));
    // Nothing beside the folders: only "in", "out" and the synonym file.
    QCOMPARE(QDir(root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name),
             (QStringList{"in", "out", "synonyms.txt"}));
}

void WizardProcessTest::outputFolderIsMadeOrRefusedBeforeTheRun_data()
{
    QTest::addColumn<QString>("output");
    // '@' in a message stands for the work root. The test puts it in before comparing.
    QTest::addColumn<QString>("message"); // empty: the run goes ahead
    // Three levels that do not exist yet, one with a space in its name. All must be made before
    // the run writes into them.
    QTest::newRow("missing folders are made") << "made/for/the run" << QString();
    // Made a regular file after the Files page took the folder.
    QTest::newRow("under a regular file") << "later/out"
                                          << "Cannot write to the output folder @later/out/: Not a directory";
}

void WizardProcessTest::outputFolderIsMadeOrRefusedBeforeTheRun()
{
    QFETCH(QString, output);
    QFETCH(QString, message);
    const QString root = m_files.Path(QString()) + "/";
    message.replace(QLatin1Char('@'), root);
    TypeFoldersAndGoToSummary(m_files.In(), root + output);
    // "later" becomes a regular file only after the summary is reached, so the Files page has
    // already taken the path and the refusal must come when the run starts.
    if (!message.isEmpty())
        WriteBytes(root + "later", "a file now");
    Click(m_pWizard, "processButton");
    if (message.isEmpty()) {
        QVERIFY(m_pPrompts->messages.isEmpty());
        QCOMPARE(Results().at(1), "done   :" + root + output + "/a.txt");
        // Two files: a.txt and B.txt. c.txt fails as in every run over these articles.
        QCOMPARE(QDir(root + output).entryList(QDir::Files).size(), 2);
        return;
    }
    // One message naming the folder; nothing runs, nothing is stored.
    QCOMPARE(m_pPrompts->messages, QStringList{message});
    // One entry for the one message, and it is true.
    QCOMPARE(m_pPrompts->answerable, std::vector<bool>{true});
    QCOMPARE(ShownPage(*m_pWizard), QStringLiteral("summaryPage"));
    QCOMPARE(m_pWizard->GetPage(), 8);
    QVERIFY(!m_pWizard->IsRunDone());
    QCOMPARE(Find<QPushButton>(m_pWizard, "processButton")->text(), QStringLiteral("Process"));
    // With no Data/RepLevel stored, the run's choices were not saved.
    QVERIFY(!DataSection().contains(QStringLiteral("Data/RepLevel")));
    QVERIFY(Results().isEmpty());
}

// A copy the disk refuses: its input fails with the file and the reason in
// words, its later copies are not made, and the run goes on.
void WizardProcessTest::copyThatCannotBeWrittenFailsItsInput()
{
    // A directory with the second copy's name cannot be written over as a file. This blocks copy 2
    // of a.txt only.
    QVERIFY(QDir(m_files.Out()).mkdir(QStringLiteral("a (copy #2).txt")));
    GoToSummary("level1", "formatTxt", QStringLiteral("3"));
    Click(m_pWizard, "processButton");

    // The message names the blocked path and the error in words.
    const QString message = "Cannot write " + m_files.Out("a (copy #2).txt") + ": Is a directory";
    QCOMPARE(m_pPrompts->messages, QStringList{message});
    const QString copies = QStringLiteral(" (copy #1).txt to (copy #3).txt");
    // a's row still names its whole copy range but shows failed. B is unaffected, and c fails for
    // its own reason.
    QCOMPARE(Results(), (QStringList{"Processed files:", "failed :" + m_files.Out("a" + copies),
                                     "done   :" + m_files.Out("B" + copies), "failed :" + m_files.Out("c" + copies)}));
    // The heading has no tip. a's tip is the write message, B is done, and c gets the
    // no-known-word reason.
    QCOMPARE(FailedRowTips(), (QStringList{"", message, "", "The input holds no word the synonym list knows."}));
    // Copy 1 of a.txt was written before the failure and stays. Copy 3 is never made. Name order
    // puts the B copies first.
    QCOMPARE(QDir(m_files.Out()).entryList(QDir::Files, QDir::Name),
             (QStringList{"B (copy #1).txt", "B (copy #2).txt", "B (copy #3).txt", "a (copy #1).txt"}));
}

void WizardProcessTest::failedRowsCarryTheirReason_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("reason");
    // Each fault is done to a.txt after the inputs are listed. The reason is the tooltip its
    // failed row must carry.
    QTest::newRow("cannot be read") << "removed" << "The input cannot be read: No such file or directory.";
    QTest::newRow("a pipe") << "pipe" << "The input is not a regular file: it is a named pipe.";
    QTest::newRow("a lying mark") << "not UTF-16"
                                  << "The input begins with a UTF-16 byte order mark but is not UTF-16 text.";
    QTest::newRow("empty") << "empty" << "The input is empty.";
    QTest::newRow("no word the list knows") << "unknown words" << "The input holds no word the synonym list knows.";
    // '@' becomes the output folder exactly as m_files.Out() returns it.
    QTest::newRow("could not be written") << "blocked" << "Cannot write @a.txt: Is a directory";
}

void WizardProcessTest::failedRowsCarryTheirReason()
{
    QFETCH(QString, fault);
    QFETCH(QString, reason);
    reason.replace(QLatin1Char('@'), m_files.Out());
    GoToSummary("level1", "formatTxt", QStringLiteral("1"));
    // Spoilt after the inputs were listed.
    const QString a = m_files.In(QStringLiteral("a.txt"));
    if (fault == QLatin1String("removed"))
        QVERIFY(QFile::remove(a));
    else if (fault == QLatin1String("pipe"))
        QVERIFY(QFile::remove(a) && ::mkfifo(QFile::encodeName(a).constData(), 0600) == 0);
    else if (fault == QLatin1String("not UTF-16"))
        WriteBytes(a, QByteArray("\xFF\xFE\x3D\xD8"));
    else if (fault == QLatin1String("empty"))
        WriteBytes(a, QByteArray());
    else if (fault == QLatin1String("unknown words"))
        WriteBytes(a, ARTICLE_C);
    else
        QVERIFY(QDir(m_files.Out()).mkdir(QStringLiteral("a.txt")));
    Click(m_pWizard, "processButton");
    QCOMPARE(Results().at(1), "failed :" + m_files.Out("a.txt"));
    QCOMPARE(FailedRowTips().at(1), reason);
    // B.txt comes next in the list and must still be done with no tip, so one input's fault does
    // not spread to the others.
    QCOMPARE(Results().at(2), "done   :" + m_files.Out("B.txt"));
    QCOMPARE(FailedRowTips().at(2), QString());
}

void WizardProcessTest::manualEditWithoutEditedArticlesFailsEveryInput()
{
    // Manual edit takes no copies count, so an empty string is passed.
    GoToSummary("manualEdit", "formatTxt", QString());
    Click(m_pWizard, "processButton");
    // None of the articles has a manual-edit page, so every input fails and nothing is written.
    QCOMPARE(Results(), (QStringList{"Processed files:", "failed :" + m_files.Out("a.txt"), "failed :" + m_files.Out("B.txt"),
                                     "failed :" + m_files.Out("c.txt")}));
    QCOMPARE(FailedRowTips(), (QStringList{"", "The input has no manual-edit page.", "The input has no manual-edit page.",
                                        "The input has no manual-edit page."}));
    QVERIFY(QDir(m_files.Out()).entryList(QDir::Files).isEmpty());
}

void WizardProcessTest::newWorkNumbersLinksFromZeroAgain()
{
    // a.txt and c.txt each get one link, and B.txt has none. Every other file stays as init wrote
    // it.
    WriteBytes(m_files.In(QStringLiteral("a.txt")), "Garden news\r\nA big house at http://example.com/x today.\r\n");
    WriteBytes(m_files.In(QStringLiteral("c.txt")), "Plain words\r\nSee http://example.com/y now.\r\n");
    GoToSummary("level1", "formatTxt", QStringLiteral("1"));
    Click(m_pWizard, "processButton");
    // a.txt's link must come back in its output, not as a table entry.
    QVERIFY(ReadBytes(m_files.Out(QStringLiteral("a.txt"))).contains("http://example.com/x"));
    // Each input starts with an empty table: only the last input's link is left.
    QCOMPARE(g_hyperlinks.GetCount(), 1);
    QCOMPARE(g_hyperlinks.Get(0), "http://example.com/y");
    // After a run this same button starts new work, and the table must then be empty.
    Click(m_pWizard, "processButton"); // "New work"
    QCOMPARE(g_hyperlinks.GetCount(), 0);
}

void WizardProcessTest::automaticRunEndsWithItsFiguresAndEachRowHoldsItsOwn()
{
    GoToSummary("level5", "formatTxt", QStringLiteral("3"));
    Click(m_pWizard, "processButton");
    const QList<QListWidgetItem*> rows = Rows();
    // Five rows: the heading, one per input, and the figures row at the end.
    QCOMPARE(rows.size(), 5); // heading, a, B, c (failed), the figures

    // Each copy's figures, worked out from the files.
    struct Copy
    {
        QString name;
        int words;
        int changed;
    };
    std::vector<Copy> copies;
    // Only a and B are done. c fails and has no copies to count.
    for (const auto& [input, text] : {std::pair{QStringLiteral("a"), ARTICLE_A}, std::pair{QStringLiteral("B"), ARTICLE_B}}) {
        for (int k = 1; k <= 3; ++k) {
            const QString name = QStringLiteral("%1 (copy #%2).txt").arg(input).arg(k);
            // words is the input's own word count: 230 for ARTICLE_A (2 + 3×75 + 3) and 377 for
            // ARTICLE_B (2 + 5×75).
            copies.push_back({name, static_cast<int>(WordsOf(text).size()), ChangedWords(text, ReadBytes(m_files.Out(name)))});
        }
    }
    // For example, 46 changed of 230 words gives 20.0.
    const auto percent = [](const Copy& copy) { return 100.0 * copy.changed / copy.words; };
    QStringList summaryTip;
    for (std::size_t input = 0; input < 2; ++input) {
        // Rows 1 and 2 are a and B. Each tooltip holds one line per copy, three in all.
        QStringList lines = rows[1 + static_cast<int>(input)]->toolTip().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 3);
        for (int k = 0; k < 3; ++k) {
            const Copy& copy = copies[input * 3 + static_cast<std::size_t>(k)];
            // Level 5 must change at least one word in every copy.
            QVERIFY(copy.changed > 0);
            // Only the part up to "resemblance to the input 0." is fixed. The digits after it are
            // not checked.
            const QString start = QStringLiteral("%1: %2 words, %3 changed (%4%); resemblance to the input 0.")
                                      .arg(copy.name)
                                      .arg(copy.words)
                                      .arg(copy.changed)
                                      .arg(percent(copy), 0, 'f', 1);
            QVERIFY2(lines[k].startsWith(start), qPrintable(lines[k] + " / " + start));
            // The tip's last figure must be 0 or 1 followed by exactly three decimals.
            static const QRegularExpression ending(QStringLiteral(", to another copy at most [01]\\.\\d{3}$"));
            QVERIFY2(lines[k].contains(ending), qPrintable(lines[k]));
        }
        // The six copy lines, in row order, must also make up the figures row's tooltip.
        summaryTip << lines;
    }
    QVERIFY(rows[3]->text().startsWith(QStringLiteral("failed :")));

    double sum = 0;
    const Copy* lowest = &copies.front();
    for (const Copy& copy : copies) {
        sum += percent(copy);
        // The strict comparison keeps the first copy found when two share the lowest percent.
        if (percent(copy) < percent(*lowest))
            lowest = &copy;
    }
    // The average is over all six copies, not per input.
    const QString expected = QStringLiteral("changed words: %1% a copy on average, lowest %2% (%3)")
                                 .arg(sum / 6, 0, 'f', 1)
                                 .arg(percent(*lowest), 0, 'f', 1)
                                 .arg(lowest->name);
    QCOMPARE(rows[4]->text(), expected);
    QCOMPARE(rows[4]->toolTip(), summaryTip.join(QLatin1Char('\n')));
}

void WizardProcessTest::spintaxInputsAreExpandedForEveryCopy()
{
    // Spintax in the title and in every repeated phrase. B.txt is removed, so only a and c are
    // inputs.
    WriteBytes(m_files.In(QStringLiteral("a.txt")),
               "{Garden|Yard} news\r\n" + QByteArray("A {big|huge} house. ").repeated(75) + "\r\n");
    QFile::remove(m_files.In(QStringLiteral("B.txt")));
    ChooseFolders(*m_pWizard, *m_pPrompts, m_files.In(), m_files.Out());
    auto* spintax = Find<QCheckBox>(m_pWizard, "spintaxInput");
    // The box starts unticked for these cleared settings, and it sits on the Files page reached
    // after ChooseFolders.
    QVERIFY(!spintax->isChecked());
    Click(m_pWizard, "spintaxInput");
    QVERIFY(spintax->isChecked());
    // Level 0 changes no word, so any difference between the copies comes from the spintax alone.
    GoToSummary("level0", "formatTxt", QStringLiteral("2"));
    Click(m_pWizard, "processButton");
    QCOMPARE(Results().at(1), "done   :" + m_files.Out(QStringLiteral("a (copy #1).txt to (copy #2).txt")));
    for (const char* name : {"a (copy #1).txt", "a (copy #2).txt"}) {
        const QByteArray copy = ReadBytes(m_files.Out(QLatin1String(name)));
        // Neither braces nor bars may be left in any copy.
        QVERIFY2(!copy.contains('{') && !copy.contains('|'), copy.constData());
        // Every one of the 75 phrases resolves to exactly one of its two choices.
        QCOMPARE(copy.count("big house") + copy.count("huge house"), 75);
    }
    QVERIFY(ReadBytes(m_files.Out(QStringLiteral("a (copy #1).txt"))) !=
            ReadBytes(m_files.Out(QStringLiteral("a (copy #2).txt"))));
}

void WizardProcessTest::spintaxFormatWritesOneFilePerInputAndNoFigures()
{
    // Three copies are asked for, yet the spintax format must write one file per input.
    GoToSummary("level2", "formatSpintax", QStringLiteral("3"));
    Click(m_pWizard, "processButton");
    // Read through Lines rather than Results, so a figures row, if there were one, would show up
    // here too.
    QCOMPARE(Find<CPageInfo>(m_pWizard, "resultsPage")->Lines(),
             (QStringList{"Processed files:", "done   :" + m_files.Out(QStringLiteral("a.spintax.txt")),
                          "done   :" + m_files.Out(QStringLiteral("B.spintax.txt")),
                          "failed :" + m_files.Out(QStringLiteral("c.spintax.txt"))}));
    QCOMPARE(QDir(m_files.Out()).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase),
             (QStringList{"a.spintax.txt", "B.spintax.txt"}));
    // Each word found in the list is written as a group of its synonyms in the list's order.
    QVERIFY(ReadBytes(m_files.Out(QStringLiteral("a.spintax.txt"))).contains("{big|large|huge} {house|home|residence}"));
    // Nothing was rewritten, so no line carries figures.
    for (const QListWidgetItem* row : Rows()) {
        QVERIFY(!row->text().startsWith(FIGURES_LABEL));
        if (row->text().startsWith(QStringLiteral("done")))
            QVERIFY(row->toolTip().isEmpty());
    }
}

// With "Only replacements that fit the sentence" ticked, the installed
// model keeps out what does not read: "a big residence" is far less likely
// than "a big house", "a large house" about as likely.
void WizardProcessTest::fitCheckKeepsOutWhatDoesNotFitTheSentence()
{
    ChooseFolders(*m_pWizard, *m_pPrompts, m_files.In(), m_files.Out());
    while (m_pWizard->GetPage() < 3)
        Click(m_pWizard, "nextButton");
    auto* fitCheck = Find<QCheckBox>(m_pWizard, "fitCheckBox");
    QVERIFY(fitCheck->isEnabled());
    // init stores 0 for the check, so the box starts unticked.
    QVERIFY(!fitCheck->isChecked()); // as the settings of this test say
    Click(m_pWizard, "fitCheckBox");
    QVERIFY(fitCheck->isChecked());
    Click(m_pWizard, "level2");
    while (m_pWizard->GetPage() < 7)
        Click(m_pWizard, "nextButton");
    Click(m_pWizard, "formatSpintax");
    Click(m_pWizard, "nextButton");
    Click(m_pWizard, "processButton");
    const QByteArray spintax = ReadBytes(m_files.Out(QStringLiteral("a.spintax.txt")));
    // "large" and "huge" fit before "house", so big's group is kept whole.
    QVERIFY2(spintax.contains("A {big|large|huge} house."), spintax.left(200).constData());
    // No "residence" anywhere: house's group never reaches the output.
    QVERIFY(!spintax.contains("residence"));
    // The ticked box is stored as 1 once the run is over.
    QCOMPARE(DataSection().value(QStringLiteral("Data/FitCheck")).toInt(), 1);
}

// Far more links in a run than the table of one input needs: every input
// has the whole table, and every link comes back intact in every copy.
void WizardProcessTest::everyLinkOfManyLinkedArticlesIsIntact()
{
    // Three articles of 1800 lines, each line with one link made unique by its article, its index
    // and seven times its index: 5400 links in the run.
    std::vector<QStringList> links(3);
    const QStringList names = {"a.txt", "B.txt", "c.txt"};
    for (int k = 0; k < 3; ++k) {
        QByteArray article = "Linked news\r\n";
        for (int i = 0; i < 1800; ++i) {
            const QString link = QStringLiteral("https://example.com/%1/page-%2.html?ref=%3").arg(k).arg(i).arg(i * 7);
            links[k] << link;
            article += "A big house, see " + link.toLatin1() + " and a quick home.\r\n";
        }
        WriteBytes(m_files.In(names[k]), article);
    }
    GoToSummary("level5", "formatHtm", QStringLiteral("2"));
    Click(m_pWizard, "processButton");
    QVERIFY(m_pPrompts->messages.isEmpty());
    for (int k = 0; k < 3; ++k) {
        for (int copy = 1; copy <= 2; ++copy) {
            // Drops ".txt" from the input's name and adds the copy number and ".htm".
            const QString name = names[k].left(names[k].size() - 4) + QStringLiteral(" (copy #%1).htm").arg(copy);
            const QByteArray page = ReadBytes(m_files.Out(name));
            // No word "HYPERLINK" may be left in a copy.
            QVERIFY2(!page.contains("HYPERLINK"), qPrintable(name));
            int found = 0;
            for (const QString& link : links[k]) {
                // Each link must come back as a complete anchor whose text is the link itself,
                // opening in a new window.
                const QByteArray anchor =
                    "<a href=\"" + link.toLatin1() + "\" target=\"_blank\">" + link.toLatin1() + "</a>";
                found += page.contains(anchor) ? 1 : 0;
            }
            QCOMPARE(found, links[k].size());
        }
    }
}

// news.TXT's output, news.txt, is another input of the same run: news.TXT
// fails with a message naming both, and news.txt is replaced by its own
// output only.
void WizardProcessTest::inPlaceRunNeverWritesOverAnotherInput()
{
    const QByteArray upper = "Upper news\r\n" + QByteArray("A big house. ").repeated(75) + "\r\n";
    const QByteArray lower = "Lower news\r\n" + QByteArray("A big house. ").repeated(75) + "\r\n";
    WriteBytes(m_files.In(QStringLiteral("news.TXT")), upper);
    WriteBytes(m_files.In(QStringLiteral("news.txt")), lower);
    // The output folder is the input folder, so every output with the same name replaces its
    // input.
    ChooseFolders(*m_pWizard, *m_pPrompts, m_files.In(), m_files.In());
    while (m_pWizard->GetPage() < 3)
        Click(m_pWizard, "nextButton");
    Click(m_pWizard, "level1");
    while (m_pWizard->GetPage() < 7)
        Click(m_pWizard, "nextButton");
    Click(m_pWizard, "formatTxt");
    Click(m_pWizard, "nextButton");
    // Queued before the click, so the question is answered Yes.
    m_pPrompts->answers.push_back(true); // replace the inputs with their own outputs
    Click(m_pWizard, "processButton");

    // a.txt, B.txt, c.txt and news.txt would be replaced by their own
    // outputs; news.TXT's output is refused and not counted.
    QCOMPARE(m_pPrompts->questions, QStringList{"Process will replace 4 original articles in " + m_files.In() +
                                                " with their rewritten copies. Replace them?"});
    const QString newsOutput = m_files.In(QStringLiteral("news.txt"));
    // The path news.txt appears twice: failed for news.TXT, whose output it would be, and done for
    // news.txt itself.
    QCOMPARE(Results().count("failed :" + newsOutput), 1);
    QCOMPARE(Results().count("done   :" + newsOutput), 1);
    const QString message = "Cannot write " + newsOutput + ", the output of " +
                            m_files.In(QStringLiteral("news.TXT")) + ": it is another input of this run";
    QCOMPARE(m_pPrompts->messages, QStringList{message});
    for (const QListWidgetItem* row : Rows()) {
        if (row->text() == "failed :" + newsOutput)
            QCOMPARE(row->toolTip(), message);
    }
    // news.TXT is left as it was, and news.txt holds its own rewrite.
    QCOMPARE(ReadBytes(m_files.In(QStringLiteral("news.TXT"))), upper);
    QVERIFY(ReadBytes(newsOutput).startsWith("Lower news\r\n"));
}

void WizardProcessTest::processAsksBeforeReplacingOriginals_data()
{
    QTest::addColumn<bool>("inPlace");
    QTest::addColumn<bool>("replace");
    // With another folder as output no question is expected. Its answer is queued but never used.
    QTest::newRow("into the input folder, Yes") << true << true;
    QTest::newRow("into the input folder, No") << true << false;
    QTest::newRow("into another folder") << false << false;
}

void WizardProcessTest::processAsksBeforeReplacingOriginals()
{
    QFETCH(bool, inPlace);
    QFETCH(bool, replace);
    ChooseFolders(*m_pWizard, *m_pPrompts, m_files.In(), inPlace ? m_files.In() : m_files.Out());
    while (m_pWizard->GetPage() < 8) // level 1, one copy, .txt: every output takes its input's name
        Click(m_pWizard, "nextButton");
    // The answer is queued in every row. An empty question list then shows none was asked.
    m_pPrompts->answers.push_back(replace);
    Click(m_pWizard, "processButton");
    if (!inPlace) {
        QVERIFY(m_pPrompts->questions.isEmpty());
        QVERIFY(m_pWizard->IsRunDone());
        return;
    }
    QCOMPARE(m_pPrompts->questions, QStringList{"Process will replace 3 original articles in " + m_files.In() +
                                                " with their rewritten copies. Replace them?"});
    // One question, asked with the warning icon.
    QCOMPARE(m_pPrompts->questionIcons, std::vector<IPrompts::Icon>{IPrompts::Icon::Warning});
    if (replace) {
        QVERIFY(m_pWizard->IsRunDone());
        QCOMPARE(ShownPage(*m_pWizard), QStringLiteral("resultsPage"));
        // After Yes, the run has written its rewrite over the original a.txt.
        QVERIFY(ReadBytes(m_files.In(QStringLiteral("a.txt"))) != ARTICLE_A);
        return;
    }
    // No: the summary stays, nothing is written or stored.
    QCOMPARE(ShownPage(*m_pWizard), QStringLiteral("summaryPage"));
    QCOMPARE(m_pWizard->GetPage(), 8);
    QVERIFY(!m_pWizard->IsRunDone());
    // After No the Process button stays usable, so the run can still be started.
    QVERIFY(Find<QPushButton>(m_pWizard, "processButton")->isEnabled());
    QCOMPARE(ReadBytes(m_files.In(QStringLiteral("a.txt"))), ARTICLE_A);
    QCOMPARE(ReadBytes(m_files.In(QStringLiteral("B.txt"))), ARTICLE_B);
    QVERIFY(!DataSection().contains(QStringLiteral("Data/RepLevel")));
    QVERIFY(Results().isEmpty());
}

// What Windows Notepad saves as "Unicode" (UTF-16, little endian, with its
// byte order mark), and the same big endian: read as their text, written
// as UTF-8.
void WizardProcessTest::utf16InputsAreReadAsTheirText()
{
    // Starts with the byte order mark for the chosen order, then pairs each byte with a zero byte,
    // low byte first when little endian. This is right only for Latin-1 text, where each byte is
    // one UTF-16 code unit.
    const auto utf16 = [](const QByteArray& latin1, bool littleEndian) {
        QByteArray units = littleEndian ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
        for (const char c : latin1)
            units += littleEndian ? QByteArray(1, c) + '\0' : '\0' + QByteArray(1, c);
        return units;
    };
    // Adds one line with a byte above 0x7F, so the check below sees it become a two-byte UTF-8
    // sequence in the output.
    const QByteArray accented = ARTICLE_A + "Caf\xE9 au lait.\r\n";
    WriteBytes(m_files.In(QStringLiteral("a.txt")), utf16(accented, true));
    WriteBytes(m_files.In(QStringLiteral("B.txt")), utf16(ARTICLE_B, false));
    GoToSummary("level0", "formatTxt", QStringLiteral("1"));
    Click(m_pWizard, "processButton");
    QCOMPARE(Results(), (QStringList{"Processed files:", "done   :" + m_files.Out("a.txt"),
                                     "done   :" + m_files.Out("B.txt"), "failed :" + m_files.Out("c.txt")}));
    QCOMPARE(ReadBytes(m_files.Out(QStringLiteral("a.txt"))), ARTICLE_A + "Caf\xC3\xA9 au lait.\r\n");
    // Level 0 changes no word. The only difference from ARTICLE_B is the space before its final
    // CRLF, which is gone.
    QCOMPARE(ReadBytes(m_files.Out(QStringLiteral("B.txt"))), QByteArray(ARTICLE_B).replace(" \r\n", "\r\n"));
}

// news.TXT and news.txt both give news.htm: the first in the list keeps
// it; the other fails with a message naming both, and writes nothing.
void WizardProcessTest::twoInputsWithTheSameOutputNeverOverwriteEachOther()
{
    const QByteArray upper = "Upper news\r\n" + QByteArray("A big house. ").repeated(75) + "\r\n";
    WriteBytes(m_files.In(QStringLiteral("news.TXT")), upper);
    // This content has no final CRLF, unlike news.TXT's.
    WriteBytes(m_files.In(QStringLiteral("news.txt")), "Lower news\r\n" + QByteArray("A big house. ").repeated(75));
    GoToSummary("level1", "formatHtm", QStringLiteral("1"));
    Click(m_pWizard, "processButton");

    const QString output = m_files.Out(QStringLiteral("news.htm"));
    // Both rows name news.htm. The first, for news.TXT, is done and the second is failed.
    QCOMPARE(Results(), (QStringList{"Processed files:", "done   :" + m_files.Out("a.htm"),
                                     "done   :" + m_files.Out("B.htm"), "failed :" + m_files.Out("c.htm"),
                                     "done   :" + output, "failed :" + output}));
    const QString message = "Cannot write " + output + ", the output of " + m_files.In(QStringLiteral("news.txt")) +
                            ": it is also the output of " + m_files.In(QStringLiteral("news.TXT"));
    QCOMPARE(m_pPrompts->messages, QStringList{message});
    // The last row is the failed one, so its tooltip must be the message.
    QCOMPARE(FailedRowTips().last(), message);
    const QByteArray page = ReadBytes(output);
    // The page holds news.TXT's text only: the losing input wrote nothing into it.
    QVERIFY(page.contains("Upper news") && !page.contains("Lower news"));
}

// Makes the application object the widgets need and runs every private slot. The moc include is
// needed because the Q_OBJECT class is declared in this file.
QTEST_MAIN(WizardProcessTest)
#include "WizardProcessTest.moc"
