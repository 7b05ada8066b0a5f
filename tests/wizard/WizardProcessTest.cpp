#include "WizardTestSupport.h"

#include "engine/HyperlinkTable.h"
#include "processing/ProcessingDlg.h"
#include "wizard/PageInfo.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

using namespace WizardTest;

namespace {

const QByteArray SYNONYMS = "big/large/huge\r\nhouse/home/residence\r\nquick/fast/rapid\r\n";
// Replacements start above 100 candidate words: these articles have 150.
const QByteArray ARTICLE_A = "Garden news\r\n" + QByteArray("A big house. ").repeated(75) + "It stands here.\r\n";
const QByteArray ARTICLE_B = "Kitchen tips\r\n" + QByteArray("A quick meal at home. ").repeated(75) + "\r\n";
// No word of this article is in the synonym list.
const QByteArray ARTICLE_C = "Plain words\r\nNothing to see.\r\n";

CProcessingDlg* ShownProgressWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* progress = qobject_cast<CProcessingDlg*>(window); progress && progress->isVisible())
            return progress;
    }
    return nullptr;
}

} // namespace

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
    void singleFileRunListsTheOutputFolder();
    void unwritableOutputIsReportedByMessage();
    void manualEditWithoutEditedArticlesFailsEveryInput();
    void newWorkNumbersLinksFromZeroAgain();
    void inPlaceRunNeverWritesOverAnotherInput();

private:
    void GoToSummary(const char* choice, const char* format, const QString& copies);
    QStringList Results() const;

    QTemporaryDir m_settings;
    CWorkFolders m_files;
    CScriptedPrompts* m_pPrompts = nullptr;
    CMainWizardDlg* m_pWizard = nullptr;
};

void WizardProcessTest::initTestCase()
{
    QVERIFY(m_settings.isValid());
    RedirectSettings(m_settings);
}

void WizardProcessTest::init()
{
    ClearSettings();
    QVERIFY(m_files.Reset());
    WriteBytes(m_files.In(QStringLiteral("a.txt")), ARTICLE_A);
    WriteBytes(m_files.In(QStringLiteral("B.txt")), ARTICLE_B);
    WriteBytes(m_files.In(QStringLiteral("c.txt")), ARTICLE_C);
    WriteBytes(m_files.Path(QStringLiteral("synonyms.txt")), SYNONYMS);
    DataSection().setValue(QStringLiteral("Data/SynFile"), m_files.Path(QStringLiteral("synonyms.txt")));
    ClearHyperlinks();
    m_pPrompts = new CScriptedPrompts;
    m_pWizard = new CMainWizardDlg(*m_pPrompts);
}

void WizardProcessTest::cleanup()
{
    delete m_pWizard;
    delete m_pPrompts;
}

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

QStringList WizardProcessTest::Results() const
{
    return Find<CPageInfo>(m_pWizard, "resultsPage")->Lines();
}

void WizardProcessTest::runWritesEveryInputAndListsTheResults_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("copies");
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<QStringList>("doneNames");

    QTest::newRow("level 2, .php") << "level2" << "formatPhp" << "1" << QStringList{"a.php", "B.php"}
                                   << QStringList{"a.php", "B.php", "c.php"};
    QTest::newRow("level 5, three copies .txt")
        << "level5" << "formatTxt" << "3"
        << QStringList{"a (copy #1).txt", "a (copy #2).txt", "a (copy #3).txt", "B (copy #1).txt",
                       "B (copy #2).txt", "B (copy #3).txt"}
        << QStringList{"a.txt", "B.txt", "c.txt"};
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
    GoToSummary(choice.toLatin1().constData(), format.toLatin1().constData(), copies);
    Click(m_pWizard, "processButton");

    QCOMPARE(ShownPage(*m_pWizard), QStringLiteral("resultsPage"));
    QCOMPARE(m_pWizard->GetPage(), 1);
    // The list is sorted ignoring letter case; c.txt has no known word.
    const QStringList expected = {QStringLiteral("Processed files:"),
                                  QStringLiteral("done   :") + m_files.Out(doneNames[0]),
                                  QStringLiteral("done   :") + m_files.Out(doneNames[1]),
                                  QStringLiteral("failed :") + m_files.Out(doneNames[2])};
    QCOMPARE(Results(), expected);
    QStringList onDisk = QDir(m_files.Out()).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    written.sort(Qt::CaseInsensitive);
    QCOMPARE(onDisk, written);
    QVERIFY(m_pPrompts->messages.isEmpty());

    const QByteArray first = ReadBytes(m_files.Out(written.first()));
    QVERIFY(first.contains("Garden news"));
    if (choice == QLatin1String("level0")) {
        QCOMPARE(first.count("big house"), 75);
    } else {
        QVERIFY(first.contains("It stands here."));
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
    QVERIFY2(header >= 0 && header < output.indexOf("Garden news"), output.constData());
    QVERIFY(output.contains("\r\nSecond block\r\n"));
}

void WizardProcessTest::progressWindowCountsTheFilesDone()
{
    GoToSummary("level1", "formatTxt", QStringLiteral("1"));
    // A zero timer fires each time the run lets events through: once after
    // every file.
    QStringList seen;
    QTimer watcher;
    connect(&watcher, &QTimer::timeout, this, [&] {
        if (CProcessingDlg* progress = ShownProgressWindow()) {
            seen << progress->windowTitle() + "|" + Find<QGroupBox>(progress, "processedGroup")->title() + "|" +
                        Find<QLabel>(progress, "currentFile")->text() + "|" +
                        QString::number(Find<QListWidget>(progress, "doneList")->count()) + "|" +
                        (Find<QPushButton>(progress, "cancelButton")->isVisible() ? "cancel" : "-");
            QVERIFY(!m_pWizard->isEnabled());
        }
    });
    watcher.start(0);
    Click(m_pWizard, "processButton");
    watcher.stop();
    const QStringList expected = {
        "Processing...|Total processed 0 file(s):|" + m_files.In("a.txt") + "|0|cancel",
        "Processing...|Total processed 1 file(s):|" + m_files.In("B.txt") + "|1|cancel",
        "Processing...|Total processed 2 file(s):|" + m_files.In("c.txt") + "|2|cancel",
    };
    QCOMPARE(seen, expected);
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
        QTest::mouseClick(cancel, Qt::LeftButton);
        // Neither Esc nor the close box ends the window early.
        QTest::keyClick(progress, Qt::Key_Escape);
        progress->close();
        QVERIFY(progress->isVisible());
    });
    Click(m_pWizard, "processButton");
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
        m_pWizard->reject();
    });
    m_pWizard->exec();
    QCOMPARE(Results(), (QStringList{"Processed files:", "done   :" + m_files.Out("a.txt")}));
}

void WizardProcessTest::singleFileRunListsTheOutputFolder()
{
    Click(m_pWizard, "singleFile");
    m_pPrompts->picks.push_back(m_files.In(QStringLiteral("a.txt")));
    Click(m_pWizard, "inputBrowse");
    m_pPrompts->picks.push_back(m_files.Out());
    Click(m_pWizard, "outputBrowse");
    while (m_pWizard->GetPage() < 7)
        Click(m_pWizard, "nextButton");
    Click(m_pWizard, "formatHtm");
    Click(m_pWizard, "nextButton");
    Click(m_pWizard, "processButton");
    QCOMPARE(Results(), (QStringList{"Processed files:", "done   :" + m_files.Out()}));
    QCOMPARE(QDir(m_files.Out()).entryList(QDir::Files), QStringList{"a.htm"});
}

void WizardProcessTest::unwritableOutputIsReportedByMessage()
{
    const QString missing = m_files.Path(QStringLiteral("no-such-folder"));
    ChooseFolders(*m_pWizard, *m_pPrompts, m_files.In(), missing);
    while (m_pWizard->GetPage() < 8)
        Click(m_pWizard, "nextButton");
    Click(m_pWizard, "processButton");
    // The writer reports each copy it cannot create; the article itself was
    // rewritten, so the line still reads "done".
    QCOMPARE(m_pPrompts->messages.size(), 2);
    QVERIFY2(m_pPrompts->messages.first().startsWith("Error CreateFile code="),
             qPrintable(m_pPrompts->messages.first()));
    QCOMPARE(m_pPrompts->answerable, (std::vector<bool>{true, true}));
    QCOMPARE(Results().at(1), "done   :" + missing + "/a.txt");
}

void WizardProcessTest::manualEditWithoutEditedArticlesFailsEveryInput()
{
    GoToSummary("manualEdit", "formatTxt", QString());
    Click(m_pWizard, "processButton");
    QCOMPARE(Results(), (QStringList{"Processed files:", "failed :" + m_files.Out("a.txt"), "failed :" + m_files.Out("B.txt"),
                                     "failed :" + m_files.Out("c.txt")}));
    QVERIFY(QDir(m_files.Out()).entryList(QDir::Files).isEmpty());
}

void WizardProcessTest::newWorkNumbersLinksFromZeroAgain()
{
    WriteBytes(m_files.In(QStringLiteral("a.txt")), "Garden news\r\nA big house at http://example.com/x today.\r\n");
    GoToSummary("level1", "formatTxt", QStringLiteral("1"));
    Click(m_pWizard, "processButton");
    QVERIFY(ReadBytes(m_files.Out(QStringLiteral("a.txt"))).contains("http://example.com/x"));
    QCOMPARE(g_hyperlinks.GetCount(), 1);
    Click(m_pWizard, "processButton"); // "New work"
    QCOMPARE(g_hyperlinks.GetCount(), 0);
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
    ChooseFolders(*m_pWizard, *m_pPrompts, m_files.In(), m_files.In());
    while (m_pWizard->GetPage() < 3)
        Click(m_pWizard, "nextButton");
    Click(m_pWizard, "level1");
    while (m_pWizard->GetPage() < 7)
        Click(m_pWizard, "nextButton");
    Click(m_pWizard, "formatTxt");
    Click(m_pWizard, "nextButton");
    Click(m_pWizard, "processButton");

    const QString newsOutput = m_files.In(QStringLiteral("news.txt"));
    QCOMPARE(Results().count("failed :" + newsOutput), 1);
    QCOMPARE(Results().count("done   :" + newsOutput), 1);
    QCOMPARE(m_pPrompts->messages, QStringList{"Cannot write " + newsOutput + ", the output of " +
                                               m_files.In(QStringLiteral("news.TXT")) +
                                               ": it is another input of this run"});
    QCOMPARE(ReadBytes(m_files.In(QStringLiteral("news.TXT"))), upper);
    QVERIFY(ReadBytes(newsOutput).startsWith("Lower news\r\n"));
}

QTEST_MAIN(WizardProcessTest)
#include "WizardProcessTest.moc"
