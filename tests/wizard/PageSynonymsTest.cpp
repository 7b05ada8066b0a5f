/*
 * Qt Test suite for the synonyms page of the wizard. Most tests put the page in a Host window over
 * a real list, with a scripted group editor and scripted prompts in place of dialogs. Each test
 * loads the list from data or from a file in a temporary folder, clicks a named button, then
 * checks the questions asked, what the editor was given, the list's text, changed flag and file
 * name, the caption, and the stored folder setting. init clears settings and prompts before each
 * test, so queued picks and answers cannot leak between tests. Two tests build the whole wizard
 * instead, for button layout and for the real group editor dialog.
 */
#include "WizardTestSupport.h"

#include "synonyms/GroupEditor.h"
#include "synonyms/SynonymList.h"
#include "wizard/GradientListBox.h"
#include "wizard/PageSynonyms.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <memory>
#include <string>
#include <vector>

using namespace WizardTest;

namespace {

using Members = std::vector<std::string>;

// Three groups with CRLF line ends. Several tests compare file text and saved bytes against this
// exactly; the save test deletes group 1 and expects "quick/fast/rapid\r\nbig/large/huge\r\n".
const QByteArray THREE_GROUPS = "quick/fast/rapid\r\nslow/sluggish\r\nbig/large/huge\r\n";

// The group editor as a scripted user: records what it was shown and
// whether the main window was on screen meanwhile.
class CStandInEditor : public IGroupEditor
{
public:
    // Counts each opening and copies the members it was given into shown before anything is
    // overwritten. On confirm it replaces them with result and returns true. On cancel it leaves
    // them as they were and returns false. A confirmed empty result therefore hands back an empty
    // group, which the new-group test expects not to be appended.
    bool EditMembers(std::vector<std::string>& members) override
    {
        ++opened;
        shown = members;
        // A null window records false instead of being dereferenced, so an editor used without a
        // Host still works.
        windowVisible.push_back(window && window->isVisible());
        if (confirm)
            members = result;
        return confirm;
    }

    // Set by Host to its own window, so each opening can record whether the main window was still
    // on screen.
    QWidget* window = nullptr;
    bool confirm = true;
    Members result;
    Members shown;
    int opened = 0;
    // One entry per opening; the tests expect exactly {true}, meaning the editor opened once over
    // a visible window.
    std::vector<bool> windowVisible;
};

// The page in a window of its own, as the wizard hosts it.
struct Host
{
    explicit Host(CScriptedPrompts& prompts)
    {
        window.setObjectName(QStringLiteral("host"));
        auto* layout = new QVBoxLayout(&window);
        page = new CPageSynonyms(&list, prompts, &window);
        layout->addWidget(page);
        // 640 by 520 leaves room for the whole layout and for the list to be narrower than the
        // wide rows in the ten-thousand-group test.
        window.resize(640, 520);
        editor.window = &window;
        list.SetGroupEditor(&editor);
    }

    // The three groups of THREE_GROUPS, from the file three.txt or as
    // data (no file name).
    void LoadThree(const QString& file)
    {
        // An empty name takes the data path, which leaves the list without a file name, as the
        // built-in list has. A QVERIFY failure in this helper returns from the helper only, but
        // the test is already recorded as failed.
        if (file.isEmpty())
            list.LoadFromData(THREE_GROUPS.toStdString());
        else
            QVERIFY(list.LoadFromFile(file.toStdString()));
        // The tests call Refresh after each direct change to the list, so the rows match it before
        // any check.
        page->Refresh();
    }

    // Looks the list box up by object name on every call, and returns its rows' texts top to
    // bottom.
    QStringList Rows() const { return Entries(Find<CGradientListBox>(page, "synonymList")); }
    CGradientListBox* ListBox() const { return Find<CGradientListBox>(page, "synonymList"); }
    QString Caption() const { return Find<QLabel>(page, "fileCaption")->text(); }
    // Selects the row that the Edit and Delete group buttons act on.
    void Select(int row) const { ListBox()->setCurrentRow(row); }
    void Show()
    {
        window.show();
        // Waits until the window is exposed, so show events have run, captions have been set on
        // show, and the viewport can be grabbed as painted pixels.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }

    // The list outlives the window: a window that goes while shown hides
    // the page, which then reads the list's file name.
    CSynonymList list;
    // Declared before the window, so the editor too is still alive while the window and page are
    // torn down.
    CStandInEditor editor;
    QWidget window;
    CPageSynonyms* page = nullptr;
};

// The list's lines, top to bottom, as the page shows them.
QStringList Lines(const CSynonymList& list)
{
    // The list's own lines, compared against Rows to prove that the page mirrors the list after
    // each action.
    QStringList lines;
    for (int p = 0; p < list.GetCount(); ++p)
        lines << QString::fromStdString(list.GetGroupLine(p));
    return lines;
}

} // namespace

// QTest runs the private slots in declaration order, calling init before each one and initTestCase
// once before all.
class PageSynonymsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void buttonsSitAsTheResourcePlacesThem();
    void refreshShowsOneRowPerGroupInListOrder();
    void refreshFillsTenThousandGroupsAndKeepsTheGradientRows();

    void loadReadsTheChosenFile_data();
    void loadReadsTheChosenFile();
    void loadStartsInTheStoredFolder();
    void saveWritesTheChosenFile_data();
    void saveWritesTheChosenFile();
    void failedSaveKeepsTheOldNameAndTheChange();

    void resetToDefault_data();
    void resetToDefault();
    void deleteAll_data();
    void deleteAll();

    void newGroupAppendsTheEditedGroup_data();
    void newGroupAppendsTheEditedGroup();
    void editGroupReplacesTheSelectedGroup_data();
    void editGroupReplacesTheSelectedGroup();
    void deleteGroupMovesTheRowsBelowUp_data();
    void deleteGroupMovesTheRowsBelowUp();
    void editAndDeleteWithoutSelectionDoNothing();

    void captionFollowsTheFileWhenShownOrHidden();

    void wizardOpensTheRealGroupEditorAndKeepsRunning();

private:
    // Resolves a name relative to the temporary files folder, e.g. "lists/two.txt".
    QString Path(const char* name) const { return m_files.filePath(QLatin1String(name)); }
    // The one question asked, with its warning icon, or none.
    void CheckAsked(bool asked, const QString& question) const
    {
        // Comparing whole lists also catches a second question or a second icon, not only a
        // missing one.
        if (asked) {
            QCOMPARE(m_prompts.questions, QStringList{question});
            QCOMPARE(m_prompts.questionIcons, std::vector<IPrompts::Icon>{IPrompts::Icon::Warning});
        } else {
            QVERIFY(m_prompts.questions.isEmpty());
        }
    }
    static QVariant Stored(const char* key)
    {
        // Reads a key under the Data/ group of the redirected settings. An unset key gives an
        // invalid QVariant, which the tests use to mean that no folder was stored.
        return DataSection().value(QStringLiteral("Data/") + QLatin1String(key));
    }

    // Temporary settings location, so runs never touch the user's real settings.
    QTemporaryDir m_settings;
    // Temporary folder for every test file.
    QTemporaryDir m_files;
    CScriptedPrompts m_prompts;
};

void PageSynonymsTest::initTestCase()
{
    QVERIFY(m_settings.isValid());
    QVERIFY(m_files.isValid());
    // Must come before any page or wizard reads or writes settings.
    RedirectSettings(m_settings);
    WriteBytes(Path("three.txt"), THREE_GROUPS);
    WriteBytes(Path("empty.txt"), QByteArray());
    // A regular file, so a save to "plain-file/list.txt" cannot create anything, which the
    // failed-save test relies on.
    WriteBytes(Path("plain-file"), "not a folder");
    // The lists folder must exist before two.txt is written into it. It is also the save target's
    // folder.
    QVERIFY(QDir(m_files.path()).mkpath(QStringLiteral("lists")));
    WriteBytes(Path("lists/two.txt"), "one/two\r\nthree/four/five\r\n");
}

void PageSynonymsTest::init()
{
    ClearSettings();
    // A fresh object, so each test starts with no queued picks or answers and no recorded
    // questions or messages.
    m_prompts = CScriptedPrompts();
}

void PageSynonymsTest::buttonsSitAsTheResourcePlacesThem()
{
    // The real wizard, so the page is laid out exactly as the program lays it out.
    CMainWizardDlg wizard(m_prompts);
    wizard.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wizard));
    wizard.ShowPage(CMainWizardDlg::PAGE_SYNONYMS);
    // Lets pending layout events run before any geometry is read.
    QTest::qWait(0);
    auto* page = Find<CPageSynonyms>(&wizard, "synonymsPage");
    QVERIFY(page->isVisible());

    const auto geometry = [page](const char* name) {
        QWidget* widget = Find<QWidget>(page, name);
        // Maps into page coordinates, so widgets in nested layouts can be compared in one frame.
        return QRect(widget->mapTo(page, QPoint(0, 0)), widget->size());
    };
    const QRect load = geometry("loadButton");
    const QRect save = geometry("saveButton");
    const QRect reset = geometry("resetButton");
    const QRect caption = geometry("fileCaption");
    const QRect list = geometry("synonymList");
    const QRect newGroup = geometry("newGroupButton");
    const QRect editGroup = geometry("editGroupButton");
    const QRect deleteGroup = geometry("deleteGroupButton");
    const QRect deleteAll = geometry("deleteAllButton");

    // Load and Save top left, Reset to default top right, on one line.
    QCOMPARE(load.top(), save.top());
    QCOMPARE(load.top(), reset.top());
    QVERIFY(load.right() < save.left());
    QVERIFY(save.right() < reset.left());
    // Edges may differ by one pixel and still count as aligned.
    QVERIFY(qAbs(load.left() - list.left()) <= 1);
    QVERIFY(qAbs(reset.right() - list.right()) <= 1);
    QCOMPARE(load.size(), save.size());
    // The caption under them, the list under it, the group buttons under the list.
    QVERIFY(load.bottom() < caption.top());
    QVERIFY(caption.bottom() < list.top());
    QVERIFY(list.bottom() < newGroup.top());
    // With 26-pixel rows this requires a list taller than 208 pixels.
    QVERIFY(list.height() > 8 * CGradientListBox::ROW_HEIGHT);
    for (const QRect& r : {editGroup, deleteGroup, deleteAll}) {
        QCOMPARE(r.top(), newGroup.top());
        QCOMPARE(r.size(), newGroup.size());
    }
    QVERIFY(qAbs(newGroup.left() - list.left()) <= 1);
    QVERIFY(newGroup.right() < editGroup.left());
    QVERIFY(editGroup.right() < deleteGroup.left());
    QVERIFY(deleteGroup.right() < deleteAll.left());
    QVERIFY(qAbs(deleteAll.right() - list.right()) <= 1);
    // Every caption fits its button and everything lies inside the page.
    for (QPushButton* button : page->findChildren<QPushButton*>()) {
        // QVERIFY2 names the button's caption when it is too small.
        QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->text()));
        QVERIFY2(button->height() >= button->sizeHint().height(), qPrintable(button->text()));
        QVERIFY(page->rect().contains(QRect(button->mapTo(page, QPoint(0, 0)), button->size())));
    }
    QVERIFY(page->rect().contains(list));
}

void PageSynonymsTest::refreshShowsOneRowPerGroupInListOrder()
{
    Host host(m_prompts);
    // The expected rows are "a/b", "x / y" and "solo". Members are lowercased, so A/b/B holds a
    // duplicate b and shows as a/b. Spaces around a slash stay, and the blank line adds no row.
    host.list.LoadFromData("A/b/B\r\nx / y\r\n\r\nsolo\r\n");
    host.page->Refresh();
    QCOMPARE(host.Rows(), (QStringList{"a/b", "x / y", "solo"}));
    // A second refresh replaces the rows, it does not add to them.
    host.list.LoadFromData("one/two\r\n");
    host.page->Refresh();
    QCOMPARE(host.Rows(), QStringList{"one/two"});
    // Bytes that are not UTF-8 show as their Latin-1 characters.
    host.list.LoadFromData("caf\xe9/th\xc3\xa9\r\n");
    host.page->Refresh();
    QCOMPARE(host.Rows(), QStringList{QStringLiteral("caf\u00e9/th\u00e9")});
}

void PageSynonymsTest::refreshFillsTenThousandGroupsAndKeepsTheGradientRows()
{
    std::string data;
    // Every hundredth row is wider than the list; its last member begins with a tab.
    const std::string wide = "\t" + std::string(90, 'w');
    // Ten thousand groups. g % 100 == 99 makes rows 99, 199, … 9999 wide, 100 rows in all, and row
    // 9999 is the one checked below.
    for (int g = 0; g < 10000; ++g)
        data += "word" + std::to_string(g) + "/other" + std::to_string(g) + "/third phrase " + std::to_string(g) +
                (g % 100 == 99 ? "/" + wide : std::string()) + "\r\n";
    Host host(m_prompts);
    host.Show();
    host.list.LoadFromData(data);
    host.page->Refresh();
    CGradientListBox* list = host.ListBox();
    // One list-box row per group, with none dropped or merged.
    QCOMPARE(list->count(), 10000);
    QCOMPARE(list->item(0)->text(), QStringLiteral("word0/other0/third phrase 0"));
    QCOMPARE(list->item(9999)->text(), QStringLiteral("word9999/other9999/third phrase 9999/\t") + QString(90, 'w'));

    // Still the gradient list: 26-pixel rows, the selection drawn pale
    // blue-grey with its stronger stripe at the top.
    host.Select(1);
    // Lets the selection repaint before the viewport is grabbed.
    QTest::qWait(0);
    const QRect r = list->visualItemRect(list->item(1));
    QCOMPARE(r.height(), CGradientListBox::ROW_HEIGHT);
    QCOMPARE(list->visualItemRect(list->item(0)).height(), CGradientListBox::ROW_HEIGHT);
    const QImage image = list->viewport()->grab().toImage();
    // Samples two pixels inside whichever is nearer, the row's right edge or the viewport's, so
    // the pixel lies in the painted area even when the row is wider than the view.
    const int x = qMin(r.right(), list->viewport()->width() - 1) - 2;
    // Unselected row 0 must be plain white.
    QCOMPARE(image.pixelColor(x, list->visualItemRect(list->item(0)).center().y()), QColor(Qt::white));
    const QColor fill = image.pixelColor(x, r.top() + 6);
    // The fill six pixels below the row's top needs red between 200 and 230 and blue above red:
    // pale blue-grey.
    QVERIFY2(fill.blue() > fill.red() && fill.red() >= 200 && fill.red() <= 230, qPrintable(fill.name()));
    const QColor stripe = image.pixelColor(x, r.top() + 1);
    // The stripe one pixel below the top needs blue at least 41 above red, stronger than the fill.
    QVERIFY2(stripe.blue() - stripe.red() > 40, qPrintable(stripe.name()));

    // The rows are measured fast but not short: the list scrolls far
    // enough sideways to show the whole of its widest row.
    int widest = 0;
    // Every 97th row samples rows 0, 97, … 9991. Because 97 is not a multiple of 100, this also
    // hits a wide row, e.g. 97 × 67 = 6499.
    for (int row = 0; row < list->count(); row += 97)
        widest = qMax(widest, list->fontMetrics().horizontalAdvance(list->item(row)->text()));
    // Row 9999 is wide and lies beyond the last sample, so it is measured on its own.
    widest = qMax(widest, list->fontMetrics().horizontalAdvance(list->item(9999)->text()));
    QVERIFY(list->horizontalScrollBar()->maximum() > 0);
    // The rightmost pixel that can be scrolled into view: the scroll bar's maximum plus the
    // visible width.
    const int reach = list->horizontalScrollBar()->maximum() + list->viewport()->width();
    QVERIFY2(reach >= widest, qPrintable(QStringLiteral("%1 < %2").arg(reach).arg(widest)));
}

void PageSynonymsTest::loadReadsTheChosenFile_data()
{
    QTest::addColumn<bool>("hasFile");
    // An empty file counts as a failed load, like a missing one.
    QTest::addColumn<QString>("file"); // empty: the picker is cancelled
    QTest::addColumn<bool>("loads");
    // Each of the four outcomes runs twice, once with a list that has a file name and once with
    // the built-in list.
    for (const bool hasFile : {true, false}) {
        const char* list = hasFile ? "list with a file" : "list without a file";
        QTest::addRow("%s: readable file", list) << hasFile << "lists/two.txt" << true;
        QTest::addRow("%s: empty file", list) << hasFile << "empty.txt" << false;
        QTest::addRow("%s: missing file", list) << hasFile << "lists/gone.txt" << false;
        QTest::addRow("%s: cancelled", list) << hasFile << "" << false;
    }
}

void PageSynonymsTest::loadReadsTheChosenFile()
{
    QFETCH(bool, hasFile);
    QFETCH(QString, file);
    QFETCH(bool, loads);
    Host host(m_prompts);
    const QString oldFile = hasFile ? Path("three.txt") : QString();
    // An empty oldFile loads from data, so the list has no file name.
    host.LoadThree(oldFile);
    host.list.AddWordToGroup(0, "speedy"); // changed, so a failed load must keep the flag
    host.page->Refresh();
    const QStringList rowsBefore = host.Rows();
    host.Show();
    const QString captionBefore = host.Caption();
    // Shown with a file, the caption reads "FILE " with no colon; after a Load it reads "FILE: ".
    QCOMPARE(captionBefore, hasFile ? "FILE " + oldFile : CPageSynonyms::BUILT_IN_CAPTION);

    const QString path = file.isEmpty() ? QString() : m_files.filePath(file);
    // The scripted picker returns this path; an empty QString plays the user cancelling.
    m_prompts.picks.push_back(path);
    Click(host.page, "loadButton");

    QCOMPARE(m_prompts.pickerTitles, QStringList{"Select synonym file to load"});
    QCOMPARE(m_prompts.pickerFilters, QStringList{"synonym file (*.txt)"});
    QCOMPARE(m_prompts.pickerSuffixes, QStringList{"txt"});
    // init cleared the settings, so the picker gets no start folder.
    QCOMPARE(m_prompts.pickerStarts, QStringList{QString()}); // nothing stored yet: the platform's choice
    QVERIFY(m_prompts.questions.isEmpty());
    QVERIFY(m_prompts.messages.isEmpty());
    QCOMPARE(host.editor.opened, 0);
    QVERIFY(QApplication::overrideCursor() == nullptr); // the wait cursor is gone again
    if (file.isEmpty()) {
        QCOMPARE(host.Caption(), captionBefore);
        QCOMPARE(host.Rows(), rowsBefore);
        QVERIFY(!Stored("SynFileDir").isValid());
        return;
    }
    // The caption names the chosen file, also when it could not be loaded.
    QCOMPARE(host.Caption(), "FILE: " + path);
    // The chosen file's folder is stored even when the load fails.
    QCOMPARE(Stored("SynFileDir").toString(), QFileInfo(path).absolutePath());
    if (loads) {
        QCOMPARE(host.Rows(), (QStringList{"one/two", "three/four/five"}));
        QCOMPARE(QString::fromStdString(host.list.GetFileName()), path);
        QVERIFY(!host.list.IsChanged());
    } else {
        QCOMPARE(host.Rows(), rowsBefore);
        // A failed load keeps the old name, the old rows and the changed flag set before the
        // click.
        QCOMPARE(QString::fromStdString(host.list.GetFileName()), oldFile);
        QVERIFY(host.list.IsChanged());
    }
    QCOMPARE(host.Rows(), Lines(host.list));
    // Shown again, the caption names the list's file once more, or the
    // built-in list.
    host.page->hide();
    host.page->show();
    const QString name = QString::fromStdString(host.list.GetFileName());
    QCOMPARE(host.Caption(), name.isEmpty() ? CPageSynonyms::BUILT_IN_CAPTION : "FILE " + name);
}

void PageSynonymsTest::loadStartsInTheStoredFolder()
{
    Host host(m_prompts);
    // Seeds the stored folder before the first picker opens.
    DataSection().setValue(QStringLiteral("Data/SynFileDir"), m_files.path());
    // The first pick feeds Load. The empty second pick cancels Save, which only needs to open its
    // picker.
    m_prompts.picks = {Path("lists/two.txt"), QString()};
    Click(host.page, "loadButton");
    // After the load, the stored folder moves to lists, the folder of the picked file.
    QCOMPARE(Stored("SynFileDir").toString(), Path("lists"));
    // Load and Save both start in the folder of the last file chosen.
    Click(host.page, "saveButton");
    // The load picker starts at the seeded folder and the save picker at the folder just stored.
    QCOMPARE(m_prompts.pickerStarts, (QStringList{m_files.path(), Path("lists")}));
    QCOMPARE(m_prompts.pickerTitles, (QStringList{"Select synonym file to load", "Select where to save synonym file"}));
}

void PageSynonymsTest::saveWritesTheChosenFile_data()
{
    QTest::addColumn<bool>("hasFile");
    QTest::addColumn<bool>("cancel");
    // Without a file the list is saved for the first time. With one it is saved under a new name.
    // The cancelled row checks that nothing is written.
    QTest::newRow("built-in list, no file yet") << false << false;
    QTest::newRow("list from a file, saved elsewhere") << true << false;
    QTest::newRow("cancelled") << true << true;
}

void PageSynonymsTest::saveWritesTheChosenFile()
{
    QFETCH(bool, hasFile);
    QFETCH(bool, cancel);
    Host host(m_prompts);
    if (hasFile) {
        const QString source = Path("source.txt");
        WriteBytes(source, THREE_GROUPS);
        QVERIFY(host.list.LoadFromFile(source.toStdString()));
    } else {
        host.list.LoadFromData(THREE_GROUPS.toStdString());
    }
    // Removes slow/sluggish and marks the list changed, so the saved bytes show that the current
    // list was written, not the source file.
    host.list.DeleteGroup(1);
    host.page->Refresh();
    host.Show();
    const QString captionBefore = host.Caption();
    QCOMPARE(captionBefore, hasFile ? "FILE " + Path("source.txt") : CPageSynonyms::BUILT_IN_CAPTION);
    const std::string nameBefore = host.list.GetFileName();

    const QString target = m_files.filePath(QStringLiteral("lists/saved.txt"));
    // The rows share one temporary folder, so a file left by an earlier row would satisfy the
    // cancelled row's check.
    QFile::remove(target);
    m_prompts.picks.push_back(cancel ? QString() : target);
    Click(host.page, "saveButton");

    QCOMPARE(m_prompts.pickerTitles, QStringList{"Select where to save synonym file"});
    QCOMPARE(m_prompts.pickerFilters, QStringList{"synonym file (*.txt)"});
    QCOMPARE(m_prompts.pickerSuffixes, QStringList{"txt"});
    QVERIFY(m_prompts.questions.isEmpty());
    QVERIFY(m_prompts.messages.isEmpty());
    QVERIFY(QApplication::overrideCursor() == nullptr);
    if (cancel) {
        QVERIFY(!QFile::exists(target));
        QCOMPARE(host.Caption(), captionBefore);
        QCOMPARE(host.list.GetFileName(), nameBefore);
        QVERIFY(host.list.IsChanged());
        // Cancelling stores no folder, and init left the setting empty.
        QVERIFY(!Stored("SynFileDir").isValid());
        return;
    }
    QCOMPARE(ReadBytes(target), QByteArray("quick/fast/rapid\r\nbig/large/huge\r\n"));
    // "FILE " without the colon after a Save.
    QCOMPARE(host.Caption(), "FILE " + target);
    QCOMPARE(QString::fromStdString(host.list.GetFileName()), target);
    QVERIFY(!host.list.IsChanged());
    QCOMPARE(Stored("SynFileDir").toString(), Path("lists"));
    QCOMPARE(host.Rows(), Lines(host.list));
}

void PageSynonymsTest::failedSaveKeepsTheOldNameAndTheChange()
{
    Host host(m_prompts);
    const QString source = Path("kept.txt");
    WriteBytes(source, THREE_GROUPS);
    QVERIFY(host.list.LoadFromFile(source.toStdString()));
    // Emptying the list makes it changed, so the failed save can be seen keeping that flag.
    host.list.DeleteAll();
    host.page->Refresh();
    // The target's parent is a regular file: nothing can be created there.
    const QString target = Path("plain-file") + "/list.txt";
    m_prompts.picks.push_back(target);
    Click(host.page, "saveButton");

    QVERIFY(m_prompts.messages.isEmpty()); // silently
    QCOMPARE(QString::fromStdString(host.list.GetFileName()), source);
    QVERIFY(host.list.IsChanged());
    // Neither the old file nor the plain file is touched.
    QCOMPARE(ReadBytes(source), THREE_GROUPS);
    QCOMPARE(ReadBytes(Path("plain-file")), QByteArray("not a folder"));
    // Caption and folder change as after a successful save.
    QCOMPARE(host.Caption(), "FILE " + target);
    // The stored folder is the picked path's parent even though that is a regular file.
    QCOMPARE(Stored("SynFileDir").toString(), Path("plain-file"));
    QVERIFY(QApplication::overrideCursor() == nullptr);
}

void PageSynonymsTest::resetToDefault_data()
{
    QTest::addColumn<bool>("hasFile");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("file, Yes") << true << true << true << true;
    QTest::newRow("file, No") << true << false << true << false;
    // Without a file no question is asked and the list is replaced; the queued answer stays
    // unused.
    QTest::newRow("no file: no question") << false << false << false << true;
}

void PageSynonymsTest::resetToDefault()
{
    QFETCH(bool, hasFile);
    QFETCH(bool, answer);
    QFETCH(bool, asked);
    QFETCH(bool, replaced);
    Host host(m_prompts);
    host.LoadThree(hasFile ? Path("three.txt") : QString());
    m_prompts.answers.push_back(answer);
    Click(host.page, "resetButton");

    CheckAsked(asked, QStringLiteral("This will replace the entire contents of your synonym file\n\n"
                                     "Are you sure you want to do this"));
    if (replaced) {
        CSynonymList builtIn;
        // An independent list loaded with the defaults gives the expected text and row count.
        QVERIFY(builtIn.LoadDefault());
        QCOMPARE(host.list.GetFileText(), builtIn.GetFileText());
        QVERIFY(host.list.IsChanged());
        QCOMPARE(host.Rows().size(), builtIn.GetCount());
    } else {
        QCOMPARE(host.list.GetFileText(), THREE_GROUPS.toStdString());
        QVERIFY(!host.list.IsChanged());
    }
    // The file name is kept either way: the exit save writes the default there.
    QCOMPARE(QString::fromStdString(host.list.GetFileName()), hasFile ? Path("three.txt") : QString());
    QCOMPARE(host.Rows(), Lines(host.list));
}

void PageSynonymsTest::deleteAll_data()
{
    // Delete All shares the columns, with replaced meaning that the list was emptied.
    resetToDefault_data();
}

void PageSynonymsTest::deleteAll()
{
    QFETCH(bool, hasFile);
    QFETCH(bool, answer);
    QFETCH(bool, asked);
    QFETCH(bool, replaced);
    Host host(m_prompts);
    host.LoadThree(hasFile ? Path("three.txt") : QString());
    // A selected row must not narrow Delete All to one group: the count must drop to 0.
    host.Select(1);
    m_prompts.answers.push_back(answer);
    Click(host.page, "deleteAllButton");

    CheckAsked(asked, QStringLiteral("This will delete the entire contents of your synonym file\n\n"
                                     "Are you sure you want to do this"));
    if (replaced) {
        QCOMPARE(host.list.GetCount(), 0);
        QVERIFY(host.Rows().isEmpty());
        QVERIFY(host.list.IsChanged());
    } else {
        // Kept as loaded: three groups and the changed flag still clear.
        QCOMPARE(host.list.GetCount(), 3);
        QCOMPARE(host.Rows(), Lines(host.list));
        QVERIFY(!host.list.IsChanged());
    }
    QCOMPARE(QString::fromStdString(host.list.GetFileName()), hasFile ? Path("three.txt") : QString());
}

void PageSynonymsTest::newGroupAppendsTheEditedGroup_data()
{
    QTest::addColumn<bool>("hasFile");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<QStringList>("result");
    QTest::addColumn<bool>("appended");
    // A confirmed edit appends a line that joins the members with '/', here Alpha/beta.
    QTest::newRow("confirmed") << true << true << QStringList{"Alpha", "beta"} << true;
    QTest::newRow("cancelled") << true << false << QStringList{"alpha"} << false;
    // Confirming with no members appends nothing.
    QTest::newRow("confirmed empty") << true << true << QStringList{} << false;
    QTest::newRow("no file, confirmed") << false << true << QStringList{"gamma"} << true;
    QTest::newRow("no file, cancelled") << false << false << QStringList{"gamma"} << false;
}

void PageSynonymsTest::newGroupAppendsTheEditedGroup()
{
    QFETCH(bool, hasFile);
    QFETCH(bool, confirm);
    QFETCH(QStringList, result);
    QFETCH(bool, appended);
    Host host(m_prompts);
    const QString file = hasFile ? Path("three.txt") : QString();
    host.LoadThree(file);
    host.editor.confirm = confirm;
    for (const QString& member : result)
        host.editor.result.push_back(member.toStdString());
    Click(host.page, "newGroupButton");

    QCOMPARE(host.editor.opened, 1);
    // A new group opens the editor with no members.
    QVERIFY(host.editor.shown.empty());
    // The editor opens over the main window, which stays where it is.
    QCOMPARE(host.editor.windowVisible, std::vector<bool>{true});
    QVERIFY(host.window.isVisible());
    QVERIFY(m_prompts.questions.isEmpty());
    // Taken after the click, so the rows must match the list as the action left it.
    QStringList expected = Lines(host.list);
    if (appended) {
        QCOMPARE(host.list.GetCount(), 4);
        QCOMPARE(QString::fromStdString(host.list.GetGroupLine(3)), result.join('/'));
    } else {
        QCOMPARE(host.list.GetFileText(), THREE_GROUPS.toStdString());
    }
    // Marked changed whatever the user did; the file name stays.
    QVERIFY(host.list.IsChanged());
    QCOMPARE(QString::fromStdString(host.list.GetFileName()), file);
    QCOMPARE(host.Rows(), expected);
}

void PageSynonymsTest::editGroupReplacesTheSelectedGroup_data()
{
    QTest::addColumn<bool>("hasFile");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("first, confirmed") << true << 0 << true << true;
    QTest::newRow("last, confirmed") << true << 2 << true << true;
    QTest::newRow("middle, cancelled") << true << 1 << false << false;
    QTest::newRow("no file, middle, confirmed") << false << 1 << true << true;
    QTest::newRow("no file, first, cancelled") << false << 0 << false << false;
}

void PageSynonymsTest::editGroupReplacesTheSelectedGroup()
{
    QFETCH(bool, hasFile);
    QFETCH(int, row);
    QFETCH(bool, confirm);
    QFETCH(bool, replaced);
    Host host(m_prompts);
    const QString file = hasFile ? Path("three.txt") : QString();
    host.LoadThree(file);
    const QStringList before = host.Rows();
    host.Show();
    host.Select(row);
    host.editor.confirm = confirm;
    // A confirmed edit turns the selected row's line into new/members.
    host.editor.result = {"new", "members"};
    Click(host.page, "editGroupButton");

    QCOMPARE(host.editor.opened, 1);
    QCOMPARE(QString::fromStdString(host.list.GetGroupLine(row)), replaced ? "new/members" : before[row]);
    // The editor was given the selected group's members.
    QStringList shown;
    for (const std::string& member : host.editor.shown)
        shown << QString::fromStdString(member);
    // The editor was given the row's members, e.g. slow and sluggish for row 1, which join back to
    // the row's text.
    QCOMPARE(shown.join('/'), before[row]);
    QCOMPARE(host.editor.windowVisible, std::vector<bool>{true});
    QVERIFY(host.window.isVisible());
    QVERIFY(host.list.IsChanged());
    QCOMPARE(QString::fromStdString(host.list.GetFileName()), file);
    QVERIFY(m_prompts.questions.isEmpty());
    // Editing replaces one group and never adds or removes one.
    QCOMPARE(host.list.GetCount(), 3);
    QCOMPARE(host.Rows(), Lines(host.list));
}

void PageSynonymsTest::deleteGroupMovesTheRowsBelowUp_data()
{
    QTest::addColumn<bool>("hasFile");
    QTest::addColumn<int>("row");
    QTest::newRow("first") << true << 0;
    QTest::newRow("middle") << true << 2;
    QTest::newRow("last") << true << 4;
    QTest::newRow("no file, middle") << false << 3;
}

void PageSynonymsTest::deleteGroupMovesTheRowsBelowUp()
{
    QFETCH(bool, hasFile);
    QFETCH(int, row);
    Host host(m_prompts);
    // Five groups, so the first, a middle and the last row can each be deleted.
    const QByteArray five = "a/b\r\nc/d\r\ne/f\r\ng/h\r\ni/j\r\n";
    const QString path = hasFile ? Path("five.txt") : QString();
    if (hasFile) {
        WriteBytes(path, five);
        QVERIFY(host.list.LoadFromFile(path.toStdString()));
    } else {
        host.list.LoadFromData(five.toStdString());
    }
    host.page->Refresh();
    QStringList expected = host.Rows();
    // For row 2 this removes e/f and leaves a/b, c/d, g/h, i/j.
    expected.removeAt(row);
    host.Show();
    host.Select(row);
    Click(host.page, "deleteGroupButton");

    // No question, even though the list has a file.
    QVERIFY(m_prompts.questions.isEmpty());
    QCOMPARE(host.editor.opened, 0);
    QCOMPARE(host.Rows(), expected);
    QCOMPARE(Lines(host.list), expected);
    // Positions are renumbered after a delete: the group that was at row 3 now reports 2.
    for (int p = 0; p < host.list.GetCount(); ++p)
        QCOMPARE(host.list.GetGroup(p)->GetPosition(), p);
    QVERIFY(host.list.IsChanged());
    QCOMPARE(QString::fromStdString(host.list.GetFileName()), path);
}

void PageSynonymsTest::editAndDeleteWithoutSelectionDoNothing()
{
    Host host(m_prompts);
    QVERIFY(host.list.LoadFromFile(Path("three.txt").toStdString()));
    host.page->Refresh();
    host.Show();
    // With nothing selected, Edit and Delete have no row to act on.
    host.ListBox()->clearSelection();
    Click(host.page, "editGroupButton");
    Click(host.page, "deleteGroupButton");
    QCOMPARE(host.editor.opened, 0);
    // Neither button changed the list's text or its changed flag.
    QCOMPARE(host.list.GetFileText(), THREE_GROUPS.toStdString());
    QVERIFY(!host.list.IsChanged());
    QCOMPARE(host.Rows(), Lines(host.list));
    QVERIFY(host.window.isVisible());
    QVERIFY(m_prompts.questions.isEmpty());
}

void PageSynonymsTest::captionFollowsTheFileWhenShownOrHidden()
{
    Host host(m_prompts);
    host.list.LoadFromData(THREE_GROUPS.toStdString());
    host.Show();
    // A list without a file is the built-in one: nothing is wrong.
    QCOMPARE(host.Caption(), QStringLiteral("Built-in synonym list - click \"Save\" to keep a copy you can edit"));
    // Emptied, it is no longer the built-in list: the warning comes back at
    // once, and goes again with the built-in list.
    Click(host.page, "deleteAllButton");
    QCOMPARE(host.Caption(),
             QStringLiteral("WARNING: There is no synonym file - click the \"Save\" button to create one now"));
    // Reset on a list without a file also asks nothing and restores the built-in caption.
    Click(host.page, "resetButton");
    QCOMPARE(host.Caption(), CPageSynonyms::BUILT_IN_CAPTION);
    QVERIFY(m_prompts.questions.isEmpty());

    QVERIFY(host.list.LoadFromFile(Path("three.txt").toStdString()));
    QCOMPARE(host.Caption(), CPageSynonyms::BUILT_IN_CAPTION); // not until shown or hidden
    host.page->hide();
    QCOMPARE(host.Caption(), "FILE " + Path("three.txt"));
    // Saving through the list directly changes its file name while the page is hidden, and the
    // caption must pick that up on show.
    host.list.Save(Path("lists/other.txt").toStdString());
    host.page->show();
    QCOMPARE(host.Caption(), "FILE " + Path("lists/other.txt"));
}

// The real program: the wizard installs the group editor dialog on its list,
// runs modally, and the editor opens over it, modal, while the wizard stays
// on screen where it was; the wizard keeps running after it closes.
void PageSynonymsTest::wizardOpensTheRealGroupEditorAndKeepsRunning()
{
    // The real wizard, with its own list and the real group editor dialog.
    CMainWizardDlg wizard(m_prompts);
    // The built-in list must not be empty, so the appended group's index is a real position.
    const int groupsBefore = wizard.Synonyms().GetCount();
    QVERIFY(groupsBefore > 0);

    bool wizardVisibleInEditor = false;
    QPoint wizardPlaceInEditor;
    QString editorName;
    QWidget* editorParent = nullptr;
    bool editorModal = false;
    bool editorOverWizard = false;
    bool stillRunning = false;
    QPoint placeBefore;
    QPoint placeAfter;
    // A zero-delay timer runs inside wizard.exec's event loop, so the wizard is already modal when
    // the button is clicked.
    QTimer::singleShot(0, &wizard, [&] {
        wizard.ShowPage(CMainWizardDlg::PAGE_SYNONYMS);
        wizard.move(40, 30);
        placeBefore = wizard.pos();
        // Registered before the click, so it is ready when the editor dialog opens.
        OnNextModal([&](QWidget* modal) {
            wizardVisibleInEditor = wizard.isVisible();
            wizardPlaceInEditor = wizard.pos();
            editorName = modal->objectName();
            editorParent = modal->parentWidget();
            editorModal = modal->isModal();
            // The editor counts as over the wizard when its frame's centre lies inside the
            // wizard's frame.
            editorOverWizard = wizard.frameGeometry().contains(modal->frameGeometry().center());
            // Types zebra, adds it as a member and confirms, so one group with the line zebra
            // should be appended.
            Find<QLineEdit>(modal, "memberEdit")->setText(QStringLiteral("zebra"));
            QTest::mouseClick(Find<QPushButton>(modal, "addButton"), Qt::LeftButton);
            QTest::mouseClick(Find<QPushButton>(modal, "okButton"), Qt::LeftButton);
        });
        Click(&wizard, "newGroupButton");
        // Read after the editor has closed, to show that the wizard did not move.
        placeAfter = wizard.pos();
        // Still in its modal loop: this later event is handled before it ends.
        QTimer::singleShot(50, &wizard, [&] {
            stillRunning = true;
            // Queues Discard for the save question that closing a changed list raises; the last
            // check expects exactly that question.
            m_prompts.saveAnswers.push_back(IPrompts::SaveAnswer::Discard);
            wizard.reject();
        });
    });
    // Ends the wizard after 20 seconds if nothing else does.
    QTimer::singleShot(20000, &wizard, [&] { wizard.done(QDialog::Rejected); }); // never hang
    // Blocks until the queued reject or the fallback ends the dialog.
    wizard.exec();

    // Set only if the 50 ms timer fired, that is, if the wizard's loop was still alive after the
    // editor closed.
    QVERIFY(stillRunning);
    QCOMPARE(editorName, QStringLiteral("groupEditDialog"));
    QCOMPARE(editorParent, &wizard);
    QVERIFY(editorModal);
    QVERIFY(editorOverWizard);
    QVERIFY(wizardVisibleInEditor);
    QCOMPARE(wizardPlaceInEditor, placeBefore);
    QCOMPARE(placeAfter, placeBefore);
    QCOMPARE(wizard.Synonyms().GetCount(), groupsBefore + 1);
    // The new group is appended after every built-in group, at index groupsBefore.
    QCOMPARE(wizard.Synonyms().GetGroupLine(groupsBefore), std::string("zebra"));
    auto* list = Find<CGradientListBox>(&wizard, "synonymList");
    QCOMPARE(list->count(), groupsBefore + 1);
    QCOMPARE(list->item(groupsBefore)->text(), QStringLiteral("zebra"));
    // A new group in the built-in list is not lost without a question.
    QCOMPARE(m_prompts.questions, QStringList{"The synonym list has changed. Save it to a file?"});
}

// QTEST_MAIN creates the application and runs the slots. The moc include is needed because a
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(PageSynonymsTest)
#include "PageSynonymsTest.moc"
