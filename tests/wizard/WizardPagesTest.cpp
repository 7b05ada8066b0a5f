/*
 * Qt Test cases that drive the wizard's pages and list controls through their named child widgets,
 * then check what the pages report back. Each test builds one page, or the whole wizard, around
 * the shared scripted prompts. It queues the answers its pickers will return and clicks widgets by
 * object name. It then compares getters, widget state, recorded prompts or grabbed pixels with
 * expected values. initTestCase builds one fixture tree and redirects settings for the whole run.
 * init clears settings and resets the prompts before every test and every data row, so no case
 * sees another's picks, messages or stored folder.
 */
#include "WizardTestSupport.h"

#include "wizard/GradientListBox.h"
#include "wizard/InfoListBox.h"
#include "wizard/PageFiles.h"
#include "wizard/PageHeaders.h"
#include "wizard/PageInfo.h"
#include "wizard/PageLevels.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <QScopeGuard>
#include <QVBoxLayout>

#include <memory>
#include <optional>

using namespace WizardTest;

// QTest runs the private slots in declaration order, calling initTestCase once first and init
// before each test function and each row of its _data table.
class WizardPagesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    // Files page
    void inputFolderListsItsTextFilesSorted();
    void singleFileChoosesOneFile();
    void cancelledPickersKeepTheValuesButMarkAChange_data();
    void cancelledPickersKeepTheValuesButMarkAChange();
    void removeSelectedNeedsASelection();
    void switchingModesEmptiesAnInputThatNoLongerFits_data();
    void switchingModesEmptiesAnInputThatNoLongerFits();
    void typedInputFolderListsItsFilesWhenTheFieldIsLeft();

    // Replace levels page
    void copiesEntriesOutsideOneToFiftyAreRefused_data();
    void copiesEntriesOutsideOneToFiftyAreRefused();
    void manualEditKeepsTheLevelAndDisablesTheCopies();

    // Headers page
    void checkBoxesSwitchTheirEdits_data();
    void checkBoxesSwitchTheirEdits();

    // Summary
    void summaryDescribesTheChoices_data();
    void summaryDescribesTheChoices();

    // List controls
    void gradientListRowsAre26PixelsWithAGradientSelection();
    void infoListDrawsLabelGreyAndValueBlue_data();
    void infoListDrawsLabelGreyAndValueBlue();
    void infoListWrapsLongLinesToItsWidth();
    void infoListValuesStartInOneColumn();

private:
    // Temporary folder that the settings are redirected into for the run; QTemporaryDir removes it
    // when the fixture is destroyed.
    QTemporaryDir m_settings;
    // Fixture tree: "in" holds the text files, a subfolder named "sub.txt" and two files that must
    // not be listed, and "out" stays empty.
    QTemporaryDir m_files;
    // Handed to every page under test: queued picks answer the pickers in order, an empty queue
    // acts as a cancelled picker, and pickerTitles and messages record what the pages asked and
    // showed.
    CScriptedPrompts m_prompts;
};

void WizardPagesTest::initTestCase()
{
    // A temporary folder can fail to be created, so it is checked before anything is redirected
    // into it.
    QVERIFY(m_settings.isValid());
    RedirectSettings(m_settings);
    QDir root(m_files.path());
    // The folder named "sub.txt" matches the text-file pattern but must stay out of the listing,
    // which tests that only files are taken; mkpath also creates "in" itself.
    QVERIFY(root.mkpath(QStringLiteral("in/sub.txt")));
    QVERIFY(root.mkpath(QStringLiteral("out")));
    // Mixed-case names test case-insensitive matching and sorting, while "readme.md" and the bare
    // "txt" must not match; these leave exactly four listed files.
    for (const char* name : {"b.TXT", "a.txt", "C.txt", "Notes.Txt", "readme.md", "txt"})
        WriteBytes(m_files.filePath(QStringLiteral("in/") + QLatin1String(name)), "Title\r\nText.\r\n");
}

void WizardPagesTest::init()
{
    ClearSettings();
    m_prompts = CScriptedPrompts();
}

void WizardPagesTest::inputFolderListsItsTextFilesSorted()
{
    CPageFiles page(m_prompts);
    const QString in = m_files.filePath(QStringLiteral("in"));
    // The queued path is what the next picker returns.
    m_prompts.picks.push_back(in);
    Click(&page, "inputBrowse");
    QCOMPARE(m_prompts.pickerTitles, QStringList{"Select input folder"});
    // A picked folder is stored with a trailing "/" added, both in the getter and in the edit.
    QCOMPARE(page.GetInput(), (in + "/").toStdString());
    QCOMPARE(Find<QLineEdit>(&page, "inputEdit")->text(), in + "/");
    // Only files, letter case ignored both in the pattern and in the order.
    QCOMPARE(page.GetFileNames(), (std::vector<std::string>{"a.txt", "b.TXT", "C.txt", "Notes.Txt"}));
    QVERIFY(page.IsFilesChanged());
    // The settings were cleared in init, so the stored Data/InitDir can only come from this pick.
    QCOMPARE(DataSection().value("Data/InitDir").toString(), in + "/");

    // A folder without text files empties the list.
    m_prompts.picks.push_back(m_files.filePath(QStringLiteral("out")));
    // The empty "out" folder leaves a count of 0 rather than keeping the previous list.
    Click(&page, "inputBrowse");
    QCOMPARE(page.GetFileCount(), 0);
}

void WizardPagesTest::singleFileChoosesOneFile()
{
    CPageFiles page(m_prompts);
    // Single-file mode relabels the input, hides the file list and its remove button, and unchecks
    // the other radio button.
    Click(&page, "singleFile");
    QCOMPARE(Find<QLabel>(&page, "inputLabel")->text(), QStringLiteral("Input file:"));
    QVERIFY(Find<CGradientListBox>(&page, "fileList")->isHidden());
    QVERIFY(Find<QPushButton>(&page, "removeSelected")->isHidden());
    QVERIFY(!Find<QRadioButton>(&page, "multipleFiles")->isChecked());
    const QString file = m_files.filePath(QStringLiteral("in/a.txt"));
    m_prompts.picks.push_back(file);
    Click(&page, "inputBrowse");
    // In single-file mode the input is the picked file path unchanged, with no "/" added, and the
    // file name is its last part.
    QCOMPARE(page.GetInput(), file.toStdString());
    QCOMPARE(page.GetFileName(), std::string("a.txt"));
    QCOMPARE(Find<QLineEdit>(&page, "inputEdit")->text(), file);
    QVERIFY(!page.IsMultipleFiles());

    // Going back to folder mode restores the label and shows the list again.
    Click(&page, "multipleFiles");
    QCOMPARE(Find<QLabel>(&page, "inputLabel")->text(), QStringLiteral("Input directory:"));
    QVERIFY(!Find<CGradientListBox>(&page, "fileList")->isHidden());
    QVERIFY(!Find<QRadioButton>(&page, "singleFile")->isChecked());
}

void WizardPagesTest::cancelledPickersKeepTheValuesButMarkAChange_data()
{
    // Each row clicks one picker with nothing queued, so that picker returns as cancelled; the
    // input picker is tried in both modes.
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("singleFile");
    QTest::newRow("input folder") << "inputBrowse" << false;
    QTest::newRow("input file") << "inputBrowse" << true;
    QTest::newRow("output folder") << "outputBrowse" << false;
}

void WizardPagesTest::cancelledPickersKeepTheValuesButMarkAChange()
{
    QFETCH(QString, button);
    QFETCH(bool, singleFile);
    CPageFiles page(m_prompts);
    if (singleFile)
        Click(&page, "singleFile");
    // Clears the flag that earlier steps may have set, so the final IsFilesChanged check reflects
    // only the picker click.
    page.ClearFilesChanged();
    // Typed paths are taken in by any picker, even a cancelled one.
    Find<QLineEdit>(&page, "inputEdit")->setText(QStringLiteral("/typed/in/"));
    Find<QLineEdit>(&page, "outputEdit")->setText(QStringLiteral("/typed/out/"));
    // Click takes a const char* object name, hence the Latin-1 conversion of the row's QString.
    Click(&page, button.toLatin1().constData());
    // One recorded title shows the picker was opened exactly once, even though it returned
    // nothing.
    QCOMPARE(m_prompts.pickerTitles.size(), 1);
    QCOMPARE(page.GetInput(), std::string("/typed/in/"));
    QCOMPARE(page.GetOutput(), std::string("/typed/out/"));
    QVERIFY(page.IsFilesChanged());
}

void WizardPagesTest::removeSelectedNeedsASelection()
{
    CPageFiles page(m_prompts);
    m_prompts.picks.push_back(m_files.filePath(QStringLiteral("in")));
    Click(&page, "inputBrowse");
    page.ClearFilesChanged();
    // With no current row, the click removes nothing and leaves the change flag clear.
    Click(&page, "removeSelected");
    QCOMPARE(page.GetFileCount(), 4);
    QVERIFY(!page.IsFilesChanged());
    auto* list = Find<CGradientListBox>(&page, "fileList");
    // Row 1 of the sorted list is "b.TXT", so that is the entry that disappears.
    list->setCurrentRow(1);
    Click(&page, "removeSelected");
    QCOMPARE(page.GetFileNames(), (std::vector<std::string>{"a.txt", "C.txt", "Notes.Txt"}));
    QVERIFY(page.IsFilesChanged());
}

void WizardPagesTest::switchingModesEmptiesAnInputThatNoLongerFits_data()
{
    QTest::addColumn<QString>("firstMode");
    // Of the five rows, only the last keeps its text: a typed path that names no existing file or
    // folder.
    QTest::addColumn<QString>("input"); // picked in the first mode, or typed when it starts with "typed:"
    QTest::addColumn<QString>("secondMode");
    QTest::addColumn<bool>("kept");
    QTest::newRow("folder, then single file") << "multipleFiles" << "in" << "singleFile" << false;
    QTest::newRow("file, then folder mode") << "singleFile" << "in/a.txt" << "multipleFiles" << false;
    QTest::newRow("typed folder, then single file") << "multipleFiles" << "typed:in" << "singleFile" << false;
    QTest::newRow("typed file, then folder mode") << "singleFile" << "typed:in/a.txt" << "multipleFiles" << false;
    // A path that names nothing yet is left for the user to finish.
    QTest::newRow("typed new name, then single file") << "multipleFiles" << "typed:in/new.txt" << "singleFile"
                                                      << true;
}

void WizardPagesTest::switchingModesEmptiesAnInputThatNoLongerFits()
{
    QFETCH(QString, firstMode);
    QFETCH(QString, input);
    QFETCH(QString, secondMode);
    QFETCH(bool, kept);
    CPageFiles page(m_prompts);
    if (firstMode == QLatin1String("singleFile"))
        Click(&page, "singleFile");
    auto* edit = Find<QLineEdit>(&page, "inputEdit");
    if (input.startsWith(QLatin1String("typed:"))) {
        // mid(6) drops the six-character "typed:" prefix, and the rest is resolved under the
        // fixture tree and typed key by key instead of picked.
        QTest::keyClicks(edit, m_files.filePath(input.mid(6)));
    } else {
        m_prompts.picks.push_back(m_files.filePath(input));
        Click(&page, "inputBrowse");
    }
    const QString before = edit->text();
    // Guards that the input actually reached the field before the switch, so an empty field after
    // it means something.
    QVERIFY(!before.isEmpty());
    page.ClearFilesChanged();
    Click(&page, secondMode.toLatin1().constData());
    QVERIFY(page.IsFilesChanged());
    // A cleared input must also clear the stored input, the file name and the list, not just the
    // edit.
    QCOMPARE(edit->text(), kept ? before : QString());
    if (!kept) {
        QVERIFY(page.GetInput().empty());
        QVERIFY(page.GetFileName().empty());
        QCOMPARE(page.GetFileCount(), 0);
    }
}

// The list follows a typed input folder as soon as the field is left, with
// "~" as the home folder; a field that names no folder empties it.
void WizardPagesTest::typedInputFolderListsItsFilesWhenTheFieldIsLeft()
{
    // HOME is pointed at the fixture tree so "~/in" resolves to its "in" folder; the scope guard
    // restores the old value even when a check fails and returns early.
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", m_files.path().toLocal8Bit());
    const auto restoreHome = qScopeGuard([&home] { qputenv("HOME", home); });
    // The page sits in a real, active window because the test depends on keyboard focus moving
    // away from the field.
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* page = new CPageFiles(m_prompts, &window);
    layout->addWidget(page);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* input = Find<QLineEdit>(page, "inputEdit");
    // selectAll makes the typed text replace the previous entry, and Tab moves focus off the
    // field, which is what refreshes the list.
    const auto typeAndLeave = [input](const QString& text) {
        input->setFocus();
        input->selectAll();
        QTest::keyClicks(input, text);
        QTest::keyClick(input, Qt::Key_Tab);
    };
    const QStringList names = {"a.txt", "b.TXT", "C.txt", "Notes.Txt"};
    typeAndLeave(m_files.filePath(QStringLiteral("in")));
    QCOMPARE(Entries(Find<CGradientListBox>(page, "fileList")), names);
    QVERIFY(page->IsFilesChanged());
    page->ClearFilesChanged();
    // A folder that does not exist empties the list and still counts as a change.
    typeAndLeave(m_files.filePath(QStringLiteral("nowhere")));
    QCOMPARE(page->GetFileCount(), 0);
    QVERIFY(page->IsFilesChanged());
    typeAndLeave(QStringLiteral("~/in"));
    QCOMPARE(Entries(Find<CGradientListBox>(page, "fileList")), names);
    QCOMPARE(input->text(), QStringLiteral("~/in")); // shown as typed until the page is left
    // No messages were recorded, so neither the missing folder nor the "~" path raised a prompt.
    QVERIFY(m_prompts.messages.isEmpty());
}

// Every row starts from an accepted value of 4; a refused entry must leave 4 and show its message,
// while an accepted one replaces it with no message.
void WizardPagesTest::copiesEntriesOutsideOneToFiftyAreRefused_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("copies");
    const QString integer = QStringLiteral("Please enter an integer for the number of copies.");
    const QString range = QStringLiteral("Please enter an integer between 1 and 50 for the number of copies.");
    // A word, an empty field and "2.5" get the integer message, but zero, 51, negatives and a
    // number beyond int range get the range message; "50 with spaces" shows surrounding spaces are
    // accepted.
    QTest::newRow("word") << "many" << integer << 4;
    QTest::newRow("empty") << "" << integer << 4;
    QTest::newRow("fraction") << "2.5" << integer << 4;
    QTest::newRow("zero") << "0" << range << 4;
    QTest::newRow("51") << "51" << range << 4;
    QTest::newRow("negative") << "-3" << range << 4;
    QTest::newRow("huge") << "99999999999999999999" << range << 4;
    QTest::newRow("1") << "1" << QString() << 1;
    QTest::newRow("50 with spaces") << " 50 " << QString() << 50;
}

void WizardPagesTest::copiesEntriesOutsideOneToFiftyAreRefused()
{
    QFETCH(QString, entry);
    QFETCH(QString, message);
    QFETCH(int, copies);
    CPageLevels page(m_prompts);
    auto* edit = Find<QLineEdit>(&page, "copiesEdit");
    // Clicking level2 after entering 4 makes 4 the accepted copies value that refused entries must
    // leave in place.
    edit->setText(QStringLiteral("4"));
    Click(&page, "level2");
    QCOMPARE(page.GetCopies(), 4);

    edit->setText(entry);
    // The level click is what checks the copies entry.
    Click(&page, "level3");
    // An empty expected message means no prompt at all may be recorded.
    QCOMPARE(m_prompts.messages, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(page.GetCopies(), copies);
    // The click itself still takes effect.
    QCOMPARE(page.GetLevel(), 3);
    QCOMPARE(page.GetLevelText(), QStringLiteral("Level 3 (45%)"));
}

void WizardPagesTest::manualEditKeepsTheLevelAndDisablesTheCopies()
{
    CPageLevels page(m_prompts);
    // A new page starts at level 1, whose text shows 15%; each level in these tests adds 15%, as
    // levels 2 and 3 show 30% and 45%.
    QCOMPARE(page.GetLevel(), 1);
    QCOMPARE(page.GetLevelText(), QStringLiteral("Level 1 (15%)"));
    Click(&page, "level3");
    // Manual edit keeps the level chosen before it and its text, and disables the copies controls.
    Click(&page, "manualEdit");
    QVERIFY(page.IsManualEdit());
    QCOMPARE(page.GetLevel(), 3);
    QCOMPARE(page.GetLevelText(), QStringLiteral("Level 3 (45%)"));
    for (const char* name : {"makeLabel", "copiesEdit", "copiesLabel"})
        QVERIFY2(!Find<QWidget>(&page, name)->isEnabled(), name);
    // Choosing a level leaves manual edit and enables the copies controls again; level 0 is
    // described as no replacement.
    Click(&page, "level0");
    QVERIFY(!page.IsManualEdit());
    QCOMPARE(page.GetLevel(), 0);
    QCOMPARE(page.GetLevelText(), QStringLiteral("Level 0 (no replacement)"));
    for (const char* name : {"makeLabel", "copiesEdit", "copiesLabel"})
        QVERIFY2(Find<QWidget>(&page, name)->isEnabled(), name);
}

void WizardPagesTest::checkBoxesSwitchTheirEdits_data()
{
    QTest::addColumn<QString>("check");
    QTest::addColumn<QStringList>("switched");
    // The header check also switches the below-title check, while the middle and footer checks
    // switch only their own edits.
    QTest::newRow("header") << "headerCheck" << QStringList{"headerEdit", "headerBelowTitleCheck"};
    QTest::newRow("middle") << "middleCheck" << QStringList{"middleEdit"};
    QTest::newRow("footer") << "footerCheck" << QStringList{"footerEdit"};
}

void WizardPagesTest::checkBoxesSwitchTheirEdits()
{
    QFETCH(QString, check);
    QFETCH(QStringList, switched);
    CPageHeaders page;
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // The label keeps a trailing space, and QCOMPARE checks it exactly.
    QCOMPARE(Find<QCheckBox>(&page, "headerBelowTitleCheck")->text(),
             QStringLiteral("Place header below the article title "));
    const QStringList all = {"headerEdit", "headerBelowTitleCheck", "middleEdit", "footerEdit"};
    // Every edit and the below-title check start disabled.
    for (const QString& name : all)
        QVERIFY(!Find<QWidget>(&page, name.toLatin1().constData())->isEnabled());
    Click(&page, check.toLatin1().constData());
    for (const QString& name : all)
        QCOMPARE(Find<QWidget>(&page, name.toLatin1().constData())->isEnabled(), switched.contains(name));
    // In each row the first switched name is a plain-text edit, so the cast through Find holds for
    // all three.
    auto* edit = Find<QPlainTextEdit>(&page, switched.first().toLatin1().constData());
    QTest::keyClicks(edit, QStringLiteral("kept"));
    // Switching the check off disables the edit but keeps what was typed.
    Click(&page, check.toLatin1().constData());
    QVERIFY(!edit->isEnabled());
    QCOMPARE(edit->toPlainText(), QStringLiteral("kept"));
}

void WizardPagesTest::summaryDescribesTheChoices_data()
{
    QTest::addColumn<bool>("singleFile");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("format");
    // What the user does on the later pages: "copies:N", "keyword:TEXT",
    // "header:TEXT" (switched on, TEXT typed), "middle:", "footer:", "below"
    // (header below the title), "block:K:TEXT", "output:in" (the input folder).
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QStringList>("expected");
    // Every expected line pads its label to 19 characters, for example "Input directory:" (16)
    // plus 3 spaces, so the values line up.
    const QString in = m_files.filePath(QStringLiteral("in"));
    const QString out = m_files.filePath(QStringLiteral("out"));
    // Listed inputs are indented by three spaces, in the same sorted order as the files page,
    // followed by a total line.
    const QStringList inputs = {"   a.txt", "   b.TXT", "   C.txt", "   Notes.Txt", "   4 total files to process"};
    QTest::newRow("multiple files, level 2, .htm, nothing added")
        << false << "level2" << "formatHtm" << QStringList{}
        << QStringList{"Input directory:   " + in + "/", "Output directory:  " + out + "/", "Files to process:"} +
               inputs +
               QStringList{" ",
                           " ",
                           "Replace level:     Level 2 (30%)",
                           "Copies:            1",
                           "Fit check:         on: only replacements that fit the sentence",
                           " ",
                           "Output format:     *.htm",
                           "Keyword:           ",
                           "Header:            off",
                           "Middle:            off",
                           "Footer:            off",
                           "Text blocks:       0"};
    // Spintax output reports one copy even though 3 was entered; the empty footer text gives a
    // footer generated from the keyword, and the typed header shows as typed and below the title.
    QTest::newRow("multiple files, level 1, spintax, typed and generated paragraphs")
        << false << "level1" << "formatSpintax"
        << QStringList{"copies:3", "keyword:garden", "header:Typed head", "below", "footer:", "block:1:One",
                       "block:3:  "}
        << QStringList{"Input directory:   " + in + "/", "Output directory:  " + out + "/", "Files to process:"} +
               inputs +
               QStringList{" ",
                           " ",
                           "Replace level:     Level 1 (15%)",
                           "Copies:            1 (spintax writes each article once)",
                           "Fit check:         on: only replacements that fit the sentence",
                           " ",
                           "Output format:     *.spintax.txt",
                           "Keyword:           garden",
                           "Header:            typed, below the article title",
                           "Middle:            off",
                           "Footer:            generated from the keyword",
                           "Text blocks:       2"};
    // Whitespace-only middle text counts as generated from the keyword; writing multiple files
    // into the input folder gives no "Replaced:" line.
    QTest::newRow("multiple files into the input folder, three copies")
        << false << "level3" << "formatTxt" << QStringList{"copies:3", "middle: \n ", "output:in"}
        << QStringList{"Input directory:   " + in + "/", "Output directory:  " + in + "/", "Files to process:"} +
               inputs +
               QStringList{" ",
                           " ",
                           "Replace level:     Level 3 (45%)",
                           "Copies:            3",
                           "Fit check:         on: only replacements that fit the sentence",
                           " ",
                           "Output format:     *.txt",
                           "Keyword:           ",
                           "Header:            off",
                           "Middle:            generated from the keyword",
                           "Footer:            off",
                           "Text blocks:       0"};
    // Manual edit forces one copy, and a single .txt file written into its own folder adds the
    // closing "Replaced:" line.
    QTest::newRow("single file into its folder, manual edit")
        << true << "manualEdit" << "formatTxt" << QStringList{"output:in", "middle:Typed middle"}
        << QStringList{"Input file:        " + in + "/a.txt",
                       "Output file:       " + in + "/a.txt",
                       " ",
                       " ",
                       "Replace level:     manual edit",
                       "Copies:            1 (manual edit writes each article once)",
                           "Fit check:         on: only replacements that fit the sentence",
                       " ",
                       "Output format:     *.txt",
                       "Keyword:           ",
                       "Header:            off",
                       "Middle:            typed",
                       "Footer:            off",
                       "Text blocks:       0",
                       " ",
                       "Replaced:          1 original article (the output folder is the input folder)"};
    // With three copies of one file, the output line shows the range from "(copy #1)" to "(copy
    // #3)" on the file's base name and the chosen extension.
    QTest::newRow("single file, level 1, three copies .php")
        << true << "level1" << "formatPhp" << QStringList{"copies:3"}
        << QStringList{"Input file:        " + in + "/a.txt",
                       "Output file:       " + out + "/a (copy #1).php to (copy #3).php",
                       " ",
                       " ",
                       "Replace level:     Level 1 (15%)",
                       "Copies:            3",
                           "Fit check:         on: only replacements that fit the sentence",
                       " ",
                       "Output format:     *.php",
                       "Keyword:           ",
                       "Header:            off",
                       "Middle:            off",
                       "Footer:            off",
                       "Text blocks:       0"};
}

// The summary shows every choice Process applies, read from the pages as
// they stand when it is reached.
void WizardPagesTest::summaryDescribesTheChoices()
{
    QFETCH(bool, singleFile);
    QFETCH(QString, choice);
    QFETCH(QString, format);
    QFETCH(QStringList, actions);
    QFETCH(QStringList, expected);
    // Returns the text after "key:" in the first action with that key, or an empty optional;
    // "below" has no colon and is found only by contains.
    const auto valueOf = [&actions](const QString& key) {
        for (const QString& action : actions) {
            if (action.startsWith(key + ':'))
                return std::optional<QString>(action.mid(key.size() + 1));
        }
        return std::optional<QString>();
    };
    // Only the presence of an "output" action matters: it sends the output to "in" instead of
    // "out".
    const QString output =
        m_files.filePath(valueOf(QStringLiteral("output")) ? QStringLiteral("in") : QStringLiteral("out"));
    CMainWizardDlg wizard(m_prompts);
    if (singleFile) {
        Click(&wizard, "singleFile");
        m_prompts.picks.push_back(m_files.filePath(QStringLiteral("in/a.txt")));
        Click(&wizard, "inputBrowse");
        m_prompts.picks.push_back(output);
        Click(&wizard, "outputBrowse");
    } else {
        ChooseFolders(wizard, m_prompts, m_files.filePath(QStringLiteral("in")), output);
    }
    Click(&wizard, "nextButton");
    Click(&wizard, "nextButton");
    // The copies entry is set before the level click, so that click checks it as in the levels
    // test.
    if (const auto copies = valueOf(QStringLiteral("copies")))
        Find<QLineEdit>(&wizard, "copiesEdit")->setText(*copies);
    Click(&wizard, choice.toLatin1().constData());
    // Steps forward until page index 5, where the keyword and the section checks and edits are
    // filled in.
    while (wizard.GetPage() != 5)
        Click(&wizard, "nextButton");
    if (const auto keyword = valueOf(QStringLiteral("keyword")))
        QTest::keyClicks(Find<QLineEdit>(&wizard, "keywordEdit"), *keyword);
    for (const char* section : {"header", "middle", "footer"}) {
        if (const auto text = valueOf(QLatin1String(section))) {
            // The check and edit names are built from the section name, and the check is clicked
            // before the text is set.
            Click(&wizard, (QLatin1String(section) + "Check").toLatin1().constData());
            const QByteArray edit = (QLatin1String(section) + "Edit").toLatin1();
            Find<QPlainTextEdit>(&wizard, edit.constData())->setPlainText(*text);
        }
    }
    // This is clicked after the header check, so the below-title box is already enabled.
    if (actions.contains(QStringLiteral("below")))
        Click(&wizard, "headerBelowTitleCheck");
    Click(&wizard, "nextButton");
    for (const QString& action : actions) {
        if (action.startsWith(QStringLiteral("block:"))) {
            const QString name = QStringLiteral("textBlock") + action.section(':', 1, 1);
            // section(':', 2) takes everything after the second colon, so the block text may
            // itself contain colons or be only spaces.
            Find<QPlainTextEdit>(&wizard, name.toLatin1().constData())->setPlainText(action.section(':', 2));
        }
    }
    Click(&wizard, "nextButton");
    Click(&wizard, format.toLatin1().constData());
    Click(&wizard, "nextButton");
    // The whole summary, line by line, must match.
    QCOMPARE(Find<CPageInfo>(&wizard, "summaryPage")->Lines(), expected);

    // Built afresh each time the page is reached.
    Click(&wizard, "backButton");
    Click(&wizard, "formatHtm");
    QVERIFY(Find<QRadioButton>(&wizard, "formatHtm")->isChecked());
    QCOMPARE(wizard.GetPage(), 7);
    Click(&wizard, "nextButton");
    const QStringList again = Find<CPageInfo>(&wizard, "summaryPage")->Lines();
    QVERIFY(again.contains(QStringLiteral("Output format:     *.htm")));
    // .htm outputs never take an input's name.
    QVERIFY(again.filter(QStringLiteral("Replaced:")).isEmpty());
}

void WizardPagesTest::gradientListRowsAre26PixelsWithAGradientSelection()
{
    CGradientListBox list;
    list.resize(300, 200);
    list.addItems({QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third")});
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    // The first row is exactly ROW_HEIGHT tall and the second starts at ROW_HEIGHT, so rows begin
    // at the top with no gaps.
    QCOMPARE(list.visualItemRect(list.item(0)).height(), CGradientListBox::ROW_HEIGHT);
    QCOMPARE(list.visualItemRect(list.item(1)).top(), CGradientListBox::ROW_HEIGHT);

    list.setCurrentRow(1);
    const QRect r = list.visualItemRect(list.item(1));
    const QImage image = list.viewport()->grab().toImage();
    // Sampling 4 pixels inside the right edge stays clear of the short item texts.
    const int x = r.right() - 4; // right of the text
    // An unselected row stays plain white.
    QCOMPARE(image.pixelColor(x, list.visualItemRect(list.item(0)).center().y()), QColor(Qt::white));
    // Five pixels inside the row skips the stripe at each edge and samples only the gradient.
    const QColor top = image.pixelColor(x, r.top() + 5);
    const QColor bottom = image.pixelColor(x, r.bottom() - 5);
    // Pale blue-grey, darker towards the bottom, with stronger stripes.
    QVERIFY(top.blue() > top.red());
    QVERIFY2(bottom.red() < top.red(), qPrintable(top.name() + " " + bottom.name()));
    // One pixel below the top lies on the stripe, which must be far bluer than the gradient body.
    const QColor stripe = image.pixelColor(x, r.top() + 1);
    QVERIFY2(stripe.blue() > stripe.red() + 40, qPrintable(stripe.name()));
    QVERIFY(image.pixelColor(x, r.bottom() - 1).blue() > image.pixelColor(x, r.bottom() - 1).red() + 40);
}

void WizardPagesTest::infoListDrawsLabelGreyAndValueBlue_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("startsGrey");
    // The value itself contains a colon, yet only two colour runs are expected, so only the first
    // colon ends the label.
    QTest::newRow("label and value") << "Output directory:  /WWWW/x:y" << true;
    QTest::newRow("no colon") << "   WWWWWW.txt" << false;
}

void WizardPagesTest::infoListDrawsLabelGreyAndValueBlue()
{
    QFETCH(QString, line);
    QFETCH(bool, startsGrey);
    CInfoListBox list;
    list.resize(400, 100);
    list.AddLine(line);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    // Rows are exactly one font line tall, with no padding.
    QCOMPARE(list.visualItemRect(list.item(0)).height(), list.fontMetrics().height());
    const QImage image = list.viewport()->grab().toImage();
    // Collect the colours of the drawn text, left to right.
    QList<QColor> inked;
    const int rowHeight = list.fontMetrics().height();
    // For each column, the first dark pixel in the first row decides whether that column is grey
    // label ink or blue value ink, and a colour is added only when the class changes, so the list
    // holds runs.
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < rowHeight; ++y) {
            const QColor c = image.pixelColor(x, y);
            // Pixels with lightness of 200 or more are treated as background or faint edges and
            // ignored.
            if (c.lightness() < 200) {
                // Grey ink has red and blue within 30 of each other; anything bluer counts as the
                // value colour.
                const bool grey = qAbs(c.red() - c.blue()) < 30;
                if (inked.isEmpty() || (inked.last() == CInfoListBox::LABEL_COLOUR) != grey)
                    inked << (grey ? CInfoListBox::LABEL_COLOUR : CInfoListBox::VALUE_COLOUR);
                break;
            }
        }
    }
    const QList<QColor> expected = startsGrey ? QList<QColor>{CInfoListBox::LABEL_COLOUR, CInfoListBox::VALUE_COLOUR}
                                              : QList<QColor>{CInfoListBox::VALUE_COLOUR};
    QCOMPARE(inked, expected);
}

// A line wider than the list goes on in the rows below it, nothing is cut
// at the right edge, and the rows follow the list's width.
void WizardPagesTest::infoListWrapsLongLinesToItsWidth()
{
    CInfoListBox list;
    const QString longLine = QStringLiteral("changed words: 6.1% a copy on average, lowest 2.0% ") +
                             QStringLiteral("(/a/long/folder/name/for/the/output/17-bridge-closure (copy #1).htm)");
    list.AddLine(QStringLiteral("Processed files:"));
    list.AddLine(longLine);
    const int rowHeight = list.fontMetrics().height();
    const int wide = list.fontMetrics().horizontalAdvance(longLine);
    // A third of the line's width forces the long line onto at least three rows.
    list.resize(wide / 3, 20 * rowHeight);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    // A zero maximum means the list never scrolls sideways, so wrapping is the only way the text
    // fits.
    QCOMPARE(list.horizontalScrollBar()->maximum(), 0);
    // QTRY waits because the rows may be laid out again only after the resize is processed.
    QTRY_VERIFY(list.visualItemRect(list.item(1)).height() >= 3 * rowHeight);
    // A wrapped row is a whole number of font lines tall.
    QCOMPARE(list.visualItemRect(list.item(1)).height() % rowHeight, 0);
    QCOMPARE(list.visualItemRect(list.item(0)).height(), rowHeight);
    QVERIFY(list.visualItemRect(list.item(1)).width() <= list.viewport()->width());
    // The last columns of the list stay white: no text runs past the edge.
    const QImage image = list.viewport()->grab().toImage();
    // Every pixel of the rightmost column must be white, so no glyph is clipped at the edge.
    for (int y = 0; y < image.height(); ++y)
        QCOMPARE(image.pixelColor(image.width() - 1, y), QColor(Qt::white));
    // Wide enough, the line takes one row again.
    list.resize(wide + 80, 20 * rowHeight);
    QTRY_COMPARE(list.visualItemRect(list.item(1)).height(), rowHeight);
}

// Padded labels of different widths: their values begin at one x.
void WizardPagesTest::infoListValuesStartInOneColumn()
{
    CInfoListBox list;
    list.resize(500, 200);
    // The labels differ in width but are padded with spaces to the same length, so equal value
    // positions show the values are placed at one column.
    const QStringList lines = {"Input directory:   /WW", "Keyword:           WW", "Output directory:  /WW",
                               "Text blocks:       2"};
    for (const QString& line : lines)
        list.AddLine(line);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    const QImage image = list.viewport()->grab().toImage();
    QList<int> valueStarts;
    for (int row = 0; row < lines.size(); ++row) {
        const QRect r = list.visualItemRect(list.item(row));
        int first = -1;
        // The value starts at the first column holding a clearly blue pixel (blue more than 60
        // above red) anywhere in the row.
        for (int x = 0; x < r.width() && first < 0; ++x) {
            for (int y = r.top(); y <= r.bottom(); ++y) {
                const QColor c = image.pixelColor(x, y);
                if (c.blue() > c.red() + 60) {
                    first = x;
                    break;
                }
            }
        }
        valueStarts << first;
    }
    // A start above 0 shows that a label is drawn before the value.
    QVERIFY(valueStarts.first() > 0);
    for (const int start : valueStarts)
        QVERIFY2(qAbs(start - valueStarts.first()) <= 1, qPrintable(QString::number(start)));
}

// QTEST_MAIN supplies main(), and the moc include is needed because this Q_OBJECT class is
// declared in a .cpp file.
QTEST_MAIN(WizardPagesTest)
#include "WizardPagesTest.moc"
