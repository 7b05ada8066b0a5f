/*
 * Drives CMixtorrWindow through Qt Test as a user would, then checks the files written under a
 * fresh temporary folder and the window's status line. The user's steps are clicking rows of the
 * window's two folder trees, typing into its line edits and spin boxes, and clicking Create. For
 * each test, init builds a new window and a new CRecordingPrompts. The prompts object records
 * every message and yes/no question the window raises instead of showing it, and queued answers
 * decide each question. Widgets are found by object name through Child, which aborts the whole run
 * when a name is missing. Two tests change HOME around the steps that read it and restore it
 * afterwards.
 */
#include "MixtorrWindow.h"
#include "ShufflerPrompts.h"

#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <memory>

namespace {

// Stands in for the dialogs: it keeps every text it is given, in order, so tests can compare them
// exactly.
class CRecordingPrompts : public IShufflerPrompts
{
public:
    void ShowMessage(QWidget*, const QString& text) override { messages << text; }
    // Answers the queued replies first to last and says No once the queue is empty, so a question
    // no test expected declines rather than writes.
    bool AskYesNo(QWidget*, const QString& text) override
    {
        questions << text;
        if (answers.isEmpty())
            return false;
        return answers.takeFirst();
    }
    QStringList messages;
    QStringList questions;
    QList<bool> answers;
};

// An unopenable file, for instance an article that was never written, reads as an empty byte
// array, which the tests compare against "".
QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed open records a test failure and returns from this helper only; the calling test keeps
// running.
void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The row of path as the model holds it now. Unlike QFileSystemModel::index
// it creates no nodes, so looking does not change what is looked at.
QModelIndex ExistingRow(const QAbstractItemModel* model, const QString& path)
{
    // Walks the path one name at a time from the model's single top row, searching only the rows
    // the model already holds under the current parent.
    QModelIndex index = model->index(0, 0); // the top folder "/"
    for (const QString& part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        const QModelIndex parent = index;
        // Cleared so that a part with no matching row ends the walk with an invalid index rather
        // than the parent's.
        index = QModelIndex();
        for (int row = 0; row < model->rowCount(parent) && !index.isValid(); ++row)
            if (model->index(row, 0, parent).data().toString() == part)
                index = model->index(row, 0, parent);
        if (!index.isValid())
            break;
    }
    return index;
}

// Whether a tree's row is in view from top to bottom with the start of its
// name: a long name may go on beyond the right edge (the tree scrolls
// sideways).
bool RowInView(const QTreeView* tree, const QModelIndex& index)
{
    const QRect row = tree->visualRect(index);
    const QRect view = tree->viewport()->rect();
    // Only the row's top-left must be inside the viewport horizontally, which allows a name wider
    // than the view; vertically the whole row must fit.
    return view.top() <= row.top() && row.bottom() <= view.bottom() && view.contains(row.topLeft());
}

} // namespace

// Every private slot except init, cleanup and the helpers is a test; the _data slots supply rows
// for the test of the same name.
class MixtorrWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsWithTheDefaults();
    void nothingIsClippedOrOverlapping();
    void treesShowFoldersOnlyFromTheTop();
    void homeIsOpenAndInViewEvenWhenDeep();
    void clickingAFolderFillsItsPathEdit_data();
    void clickingAFolderFillsItsPathEdit();
    void createWritesTheArticles();
    void createSaysWhatWasWrittenAndWhere();
    void secondCreateAsksBeforeReplacing_data();
    void secondCreateAsksBeforeReplacing();
    void createAsksForAMissingFolder_data();
    void createAsksForAMissingFolder();
    void createReportsASourceWithoutParagraphs();
    void createReportsAnUnwritableDestination();
    void enterStartsNothing();
    void countsStayWithinOneToHundred_data();
    void countsStayWithinOneToHundred();
    void createAsksBeforeWritingIntoTheSourceFolder_data();
    void createAsksBeforeWritingIntoTheSourceFolder();
    void tildeInTheDestinationIsTheHomeFolder();
    void statusLineSaysWhenArticlesMustRepeatParagraphs();
    void windowResizesAndShowsLongFolderNamesWhole();
    void tabFollowsTheVisualOrder();

private:
    // Looks up a child widget of the current window by object name at any depth.
    template <typename T>
    T* Child(const char* name) const
    {
        T* child = m_window->findChild<T*>(QString::fromLatin1(name));
        // qFatal stops the whole process, so a renamed widget fails loudly instead of
        // dereferencing null.
        if (!child)
            qFatal("no child %s", name);
        return child;
    }
    void ChooseFolder(const char* treeName, const QString& path);
    void PrepareRun(const QByteArray& sourceBytes);
    QString SourcePath() const { return m_dir->filePath(QStringLiteral("source")); }
    QString DestinationPath() const { return m_dir->filePath(QStringLiteral("articles")); }

    std::unique_ptr<QTemporaryDir> m_dir;
    // Declared before m_window, so it is destroyed after the window that was given it.
    CRecordingPrompts m_prompts;
    std::unique_ptr<CMixtorrWindow> m_window;
};

void MixtorrWindowTest::init()
{
    // A new temporary folder per test, holding an empty "source" folder; DestinationPath's
    // "articles" is not made here.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("source")));
    // Reassigned so that messages, questions and answers left by the previous test are gone before
    // the new window is built.
    m_prompts = CRecordingPrompts();
    m_window = std::make_unique<CMixtorrWindow>(m_prompts);
    m_window->show();
    // Waits until the window is on screen, since the tests click at positions taken from the
    // laid-out trees.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void MixtorrWindowTest::cleanup()
{
    // The window goes first, then the temporary folder is removed with everything written into it.
    m_window.reset();
    m_dir.reset();
}

// Expands the way to the folder, then clicks its row as a user would.
void MixtorrWindowTest::ChooseFolder(const char* treeName, const QString& path)
{
    auto* tree = Child<QTreeView>(treeName);
    auto* model = qobject_cast<QFileSystemModel*>(tree->model());
    // Unlike ExistingRow, QFileSystemModel::index creates the nodes along the path, so the row
    // exists even before the folder is listed.
    const QModelIndex index = model->index(path);
    QVERIFY(index.isValid());
    // Expands every ancestor from the nearest up, so the target row can be laid out and scrolled
    // to.
    for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent())
        tree->expand(parent);
    tree->scrollTo(index);
    // Layout and sorting go on in the background: retries until the row's centre lies inside the
    // viewport before clicking it.
    QTRY_VERIFY(tree->viewport()->rect().contains(tree->visualRect(index).center()));
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(index).center());
    // The click must make the row current, which is how the window learns the chosen folder.
    QCOMPARE(tree->currentIndex(), index);
}

// Sets up a run that can succeed: one source file with the given bytes, the source folder chosen
// by clicking, and the destination typed in full over whatever the edit held.
void MixtorrWindowTest::PrepareRun(const QByteArray& sourceBytes)
{
    WriteBytes(SourcePath() + QStringLiteral("/a.txt"), sourceBytes);
    ChooseFolder("sourceTree", SourcePath());
    auto* destination = Child<QLineEdit>("destinationPathEdit");
    destination->clear();
    QTest::keyClicks(destination, DestinationPath());
}

void MixtorrWindowTest::startsWithTheDefaults()
{
    // The title and the captions below are compared with their trailing spaces, exactly as the
    // window sets them.
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Mixtorr "));
    QCOMPARE(Child<QLineEdit>("keywordEdit")->text(), QStringLiteral("blank"));
    for (const char* name : {"paragraphsSpin", "articlesSpin"}) {
        auto* spin = Child<QSpinBox>(name);
        QCOMPARE(spin->value(), 1);
    }
    QVERIFY(Child<QLineEdit>("sourcePathEdit")->isReadOnly());
    QVERIFY(!Child<QLineEdit>("destinationPathEdit")->isReadOnly());
    // Both paths start empty, so Create without a chosen source or typed destination is refused.
    QVERIFY(Child<QLineEdit>("sourcePathEdit")->text().isEmpty());
    QVERIFY(Child<QLineEdit>("destinationPathEdit")->text().isEmpty());
    QCOMPARE(Child<QPushButton>("createButton")->text(), QStringLiteral("Create"));

    QStringList captions;
    for (const QLabel* label : m_window->findChildren<QLabel*>())
        captions << label->text();
    for (const char* caption :
         {"Keyword  ", "Num Paragraphs  ", "Num Articles", "Source Folder   ", "Destination Folder   "})
        QVERIFY2(captions.contains(QString::fromLatin1(caption)), caption);
}

void MixtorrWindowTest::nothingIsClippedOrOverlapping()
{
    QList<QWidget*> widgets;
    // Only direct, visible children are compared, so widgets nested inside another are not checked
    // against their container.
    for (QWidget* child : m_window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (child->isVisible())
            widgets << child;
    // A lower bound on the number of visible controls, so an empty or half-built layout cannot
    // pass the checks below.
    QVERIFY(widgets.size() >= 13);

    for (QWidget* widget : widgets) {
        const QSize needed = widget->minimumSizeHint();
        QVERIFY2(widget->width() >= needed.width() && widget->height() >= needed.height(),
                 qPrintable(widget->objectName() + widget->metaObject()->className()));
        QVERIFY(m_window->rect().contains(widget->geometry()));
    }
    // Every pair is compared once (j starts after i); any overlap names the two widget classes.
    for (int i = 0; i < widgets.size(); ++i)
        for (int j = i + 1; j < widgets.size(); ++j)
            QVERIFY2(!widgets[i]->geometry().intersects(widgets[j]->geometry()),
                     qPrintable(QStringLiteral("%1 overlaps %2")
                                    .arg(widgets[i]->metaObject()->className(),
                                         widgets[j]->metaObject()->className())));
}

void MixtorrWindowTest::treesShowFoldersOnlyFromTheTop()
{
    QVERIFY(QDir(SourcePath()).mkdir(QStringLiteral("inner")));
    WriteBytes(SourcePath() + QStringLiteral("/a.txt"), "text\r\n");

    for (const char* name : {"sourceTree", "destinationTree"}) {
        auto* tree = Child<QTreeView>(name);
        auto* model = qobject_cast<QFileSystemModel*>(tree->model());
        QVERIFY(model);

        // The root index holds a single row, the file system's root, so the tree starts from "/".
        QCOMPARE(model->rowCount(tree->rootIndex()), 1);
        QCOMPARE(model->filePath(model->index(0, 0, tree->rootIndex())), QDir::rootPath());

        const QModelIndex folder = model->index(SourcePath());
        // Listing a folder happens in the background: asks for it and waits for directoryLoaded
        // before counting rows.
        if (model->canFetchMore(folder)) {
            QSignalSpy loaded(model, &QFileSystemModel::directoryLoaded);
            model->fetchMore(folder);
            QTRY_VERIFY(!loaded.isEmpty());
        }
        // The folder holds "inner" and a.txt, so exactly one row means files are filtered out and
        // only folders are shown.
        QTRY_COMPARE(model->rowCount(folder), 1);
        QCOMPARE(model->fileName(model->index(0, 0, folder)), QStringLiteral("inner"));
    }
}

// A home that sorts below many sibling folders only comes into view if the
// trees follow it while the model fills and sorts in the background.
void MixtorrWindowTest::homeIsOpenAndInViewEvenWhenDeep()
{
    QDir homes(m_dir->path());
    QVERIFY(homes.mkdir(QStringLiteral("homes")) && homes.cd(QStringLiteral("homes")));
    // Forty siblings a00 to a39 sort before zz-user, which pushes the home row far down the tree.
    for (int i = 0; i < 40; ++i)
        QVERIFY(homes.mkdir(QStringLiteral("a%1").arg(i, 2, 10, QLatin1Char('0'))));
    QVERIFY(homes.mkpath(QStringLiteral("zz-user/Articles")));
    const QString home = homes.filePath(QStringLiteral("zz-user"));

    // HOME is changed only around the construction of a second window, so that is when the window
    // must read it; the saved value is restored right after.
    const QByteArray savedHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home));
    CMixtorrWindow window(m_prompts);
    qputenv("HOME", savedHome);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    for (const char* name : {"sourceTree", "destinationTree"}) {
        auto* tree = window.findChild<QTreeView*>(QString::fromLatin1(name));
        // Rows move while the model sorts: look them up afresh each time.
        auto inView = [&] {
            const QModelIndex homeIndex = ExistingRow(tree->model(), home);
            const QModelIndex articles = ExistingRow(tree->model(), home + QStringLiteral("/Articles"));
            return homeIndex.isValid() && articles.isValid() && tree->isExpanded(homeIndex) &&
                   RowInView(tree, homeIndex) && RowInView(tree, articles);
        };
        // Retries until, in both trees, home is expanded and both it and its Articles subfolder
        // are in view.
        QTRY_VERIFY(inView());
    }
}

void MixtorrWindowTest::clickingAFolderFillsItsPathEdit_data()
{
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("edit");
    // The same folder is clicked in each tree; only the edit paired with that tree is checked.
    QTest::newRow("source") << "sourceTree" << "sourcePathEdit";
    QTest::newRow("destination") << "destinationTree" << "destinationPathEdit";
}

void MixtorrWindowTest::clickingAFolderFillsItsPathEdit()
{
    QFETCH(QString, tree);
    QFETCH(QString, edit);
    ChooseFolder(tree.toLatin1().constData(), SourcePath());
    QCOMPARE(Child<QLineEdit>(edit.toLatin1().constData())->text(), SourcePath());
}

void MixtorrWindowTest::createWritesTheArticles()
{
    // The first and last lines are blank, so "Only paragraph" is the single paragraph collected.
    PrepareRun("  \r\nOnly paragraph\r\n\r\n");
    auto* keyword = Child<QLineEdit>("keywordEdit");
    // Selecting first makes the typed keyword replace the default "blank" instead of adding to it.
    keyword->selectAll();
    QTest::keyClicks(keyword, QStringLiteral("story"));
    // Two paragraphs per article from one collected means each article holds it twice, separated
    // by one blank line and with nothing after the last CRLF.
    Child<QSpinBox>("paragraphsSpin")->setValue(2);
    Child<QSpinBox>("articlesSpin")->setValue(3);

    QTest::mouseClick(Child<QPushButton>("createButton"), Qt::LeftButton);

    QCOMPARE(m_prompts.messages, QStringList());
    QCOMPARE(QDir(DestinationPath()).entryList(QDir::Files, QDir::Name),
             QStringList({"story1.txt", "story2.txt", "story3.txt"}));
    for (int i = 1; i <= 3; ++i)
        QCOMPARE(ReadBytes(DestinationPath() + QStringLiteral("/story%1.txt").arg(i)),
                 QByteArray("Only paragraph\r\n\r\nOnly paragraph\r\n"));
}

void MixtorrWindowTest::createSaysWhatWasWrittenAndWhere()
{
    auto* status = Child<QLabel>("statusLine");
    QVERIFY(status->text().isEmpty());
    PrepareRun("A paragraph\r\n");
    Child<QSpinBox>("articlesSpin")->setValue(1);
    QTest::mouseClick(Child<QPushButton>("createButton"), Qt::LeftButton);
    // One article gives the singular wording.
    QCOMPARE(status->text(), "1 article written to " + DestinationPath());
    Child<QSpinBox>("articlesSpin")->setValue(4);
    // A new keyword means the four names differ from blank1, so no question about replacing
    // articles is asked.
    Child<QLineEdit>("keywordEdit")->setText(QStringLiteral("other"));
    QTest::mouseClick(Child<QPushButton>("createButton"), Qt::LeftButton);
    QCOMPARE(status->text(), "4 articles written to " + DestinationPath());
    QVERIFY(m_prompts.questions.isEmpty());
    // A run that writes nothing says so too.
    WriteBytes(SourcePath() + QStringLiteral("/a.txt"), " \r\n");
    QTest::mouseClick(Child<QPushButton>("createButton"), Qt::LeftButton);
    QCOMPARE(status->text(), QStringLiteral("No article written."));
    QCOMPARE(m_prompts.messages.size(), 1);
}

void MixtorrWindowTest::secondCreateAsksBeforeReplacing_data()
{
    QTest::addColumn<int>("secondCount");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("status");
    // In the expected texts, @ stands for the destination folder and is replaced with it in the
    // test.
    QTest::addColumn<QStringList>("replaced");
    // The first run always writes story1 to story3; a second run of five finds three of its names
    // already there.
    QTest::newRow("three of five exist, No") << 5 << false
                                             << "3 of the articles to write already exist in @.\n\nReplace them?"
                                             << "No article written: the existing ones were kept." << QStringList();
    QTest::newRow("three of five exist, Yes")
        << 5 << true << "3 of the articles to write already exist in @.\n\nReplace them?"
        << "5 articles written to @" << QStringList{"story1.txt", "story2.txt", "story3.txt"};
    // With one article the question and the status use the singular forms.
    QTest::newRow("one of one exists, Yes") << 1 << true
                                            << "1 of the articles to write already exists in @.\n\nReplace it?"
                                            << "1 article written to @" << QStringList{"story1.txt"};
}

void MixtorrWindowTest::secondCreateAsksBeforeReplacing()
{
    QFETCH(int, secondCount);
    QFETCH(bool, answer);
    QFETCH(QString, question);
    QFETCH(QString, status);
    QFETCH(QStringList, replaced);
    question.replace(QLatin1Char('@'), DestinationPath());
    status.replace(QLatin1Char('@'), DestinationPath());
    // The first run writes three articles holding "First run"; with no existing files it asks
    // nothing.
    PrepareRun("First run\r\n");
    Child<QLineEdit>("keywordEdit")->setText(QStringLiteral("story"));
    Child<QSpinBox>("articlesSpin")->setValue(3);
    QTest::mouseClick(Child<QPushButton>("createButton"), Qt::LeftButton);
    QVERIFY(m_prompts.questions.isEmpty());

    WriteBytes(SourcePath() + QStringLiteral("/a.txt"), "Second run\r\n");
    Child<QSpinBox>("articlesSpin")->setValue(secondCount);
    m_prompts.answers << answer;
    QTest::mouseClick(Child<QPushButton>("createButton"), Qt::LeftButton);

    // Exactly the one question with the counted existing articles, and no message.
    QCOMPARE(m_prompts.questions, QStringList{question});
    QCOMPARE(Child<QLabel>("statusLine")->text(), status);
    QVERIFY(m_prompts.messages.isEmpty());
    // Checks up to the larger count: after No, story4 and story5 were never written and read back
    // as empty; after Yes, every written article holds the second run's text.
    for (int i = 1; i <= qMax(3, secondCount); ++i) {
        const QString name = QStringLiteral("story%1.txt").arg(i);
        const QByteArray bytes = ReadBytes(DestinationPath() + "/" + name);
        if (i <= 3)
            QCOMPARE(bytes, QByteArray(replaced.contains(name) ? "Second run\r\n" : "First run\r\n"));
        else
            QCOMPARE(bytes, QByteArray(answer ? "Second run\r\n" : ""));
    }
}

void MixtorrWindowTest::createAsksForAMissingFolder_data()
{
    QTest::addColumn<bool>("chooseSource");
    QTest::addColumn<bool>("typeDestination");
    QTest::addColumn<QString>("askedFor");
    // Each row leaves out one of the two folders; the message must name the missing one.
    QTest::newRow("no source") << false << true << "source folder";
    QTest::newRow("no destination") << true << false << "destination folder";
}

void MixtorrWindowTest::createAsksForAMissingFolder()
{
    QFETCH(bool, chooseSource);
    QFETCH(bool, typeDestination);
    QFETCH(QString, askedFor);
    WriteBytes(SourcePath() + QStringLiteral("/a.txt"), "text\r\n");
    if (chooseSource)
        ChooseFolder("sourceTree", SourcePath());
    if (typeDestination)
        QTest::keyClicks(Child<QLineEdit>("destinationPathEdit"), DestinationPath());

    QTest::mouseClick(Child<QPushButton>("createButton"), Qt::LeftButton);

    QCOMPARE(m_prompts.messages.size(), 1);
    QVERIFY2(m_prompts.messages.first().contains(askedFor), qPrintable(m_prompts.messages.first()));
    // The refused run creates no destination folder.
    QVERIFY(!QFileInfo::exists(DestinationPath()));
}

void MixtorrWindowTest::createReportsASourceWithoutParagraphs()
{
    // A space and a tab on one line, then an empty line: nothing counts as a paragraph.
    PrepareRun(" \t\r\n\r\n");
    QTest::mouseClick(Child<QPushButton>("createButton"), Qt::LeftButton);

    QCOMPARE(m_prompts.messages.size(), 1);
    QVERIFY2(m_prompts.messages.first().contains(SourcePath()), qPrintable(m_prompts.messages.first()));
    // The listing is empty whether or not the destination folder was made.
    QVERIFY(QDir(DestinationPath()).entryList(QDir::Files).isEmpty());
}

void MixtorrWindowTest::createReportsAnUnwritableDestination()
{
    // A regular file under which the destination folder cannot be made.
    const QString blocker = m_dir->filePath(QStringLiteral("plain-file"));
    WriteBytes(blocker, "not a folder");
    PrepareRun("text\r\n");
    auto* destination = Child<QLineEdit>("destinationPathEdit");
    // Replaces the destination typed by PrepareRun with a path under the regular file.
    destination->clear();
    QTest::keyClicks(destination, blocker + QStringLiteral("/articles"));

    QTest::mouseClick(Child<QPushButton>("createButton"), Qt::LeftButton);

    // The only message is the exact "Cannot create" text naming the typed destination.
    QCOMPARE(m_prompts.messages, QStringList(QStringLiteral("Cannot create ") + blocker + QStringLiteral("/articles")));
}

void MixtorrWindowTest::enterStartsNothing()
{
    PrepareRun("text\r\n");
    for (const char* name : {"keywordEdit", "destinationPathEdit", "sourcePathEdit"}) {
        auto* edit = Child<QLineEdit>(name);
        edit->setFocus();
        // Both Return and Enter are pressed in each edit, including the read-only source path.
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClick(edit, Qt::Key_Enter);
    }
    // The window is still open, no message appeared and no destination was made, so neither key
    // started a run.
    QVERIFY(m_window->isVisible());
    QCOMPARE(m_prompts.messages, QStringList());
    QVERIFY(!QFileInfo::exists(DestinationPath()));
}

void MixtorrWindowTest::countsStayWithinOneToHundred_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("value");
    QTest::newRow("in range") << "42" << 42;
    // Spin boxes range 1 to 100, so typing "250" stops at "25".
    QTest::newRow("too many") << "250" << 25; // the third digit is refused
    // A typed "0" is below the minimum and ends as 1.
    QTest::newRow("zero") << "0" << 1;
}

void MixtorrWindowTest::countsStayWithinOneToHundred()
{
    QFETCH(QString, typed);
    QFETCH(int, value);
    for (const char* name : {"paragraphsSpin", "articlesSpin"}) {
        auto* spin = Child<QSpinBox>(name);
        spin->setFocus();
        spin->selectAll();
        QTest::keyClicks(spin, typed);
        spin->interpretText();
        QCOMPARE(spin->value(), value);
        // Steps far past either end are clamped to 100 and to 1.
        spin->stepBy(1000);
        QCOMPARE(spin->value(), 100);
        spin->stepBy(-1000);
        QCOMPARE(spin->value(), 1);
    }
}

void MixtorrWindowTest::createAsksBeforeWritingIntoTheSourceFolder_data()
{
    QTest::addColumn<QString>("destination"); // @ for the source folder
    QTest::addColumn<bool>("answer");
    QTest::newRow("No") << "@" << false;
    QTest::newRow("Yes") << "@" << true;
    // A path with a trailing slash and a detour through its parent still names the source folder.
    QTest::newRow("spelled with a trailing / and a detour, No") << "@/../source/" << false;
}

// The new articles would become sources of the next run: one question first.
void MixtorrWindowTest::createAsksBeforeWritingIntoTheSourceFolder()
{
    QFETCH(QString, destination);
    QFETCH(bool, answer);
    destination.replace(QLatin1Char('@'), SourcePath());
    PrepareRun("A paragraph\r\n");
    auto* edit = Child<QLineEdit>("destinationPathEdit");
    edit->clear();
    QTest::keyClicks(edit, destination);
    m_prompts.answers << answer;
    QTest::mouseClick(Child<QPushButton>("createButton"), Qt::LeftButton);

    // The question quotes the destination as typed, not the resolved path.
    QCOMPARE(m_prompts.questions,
             QStringList{"The destination " + destination +
                         " is the source folder: the next \"Create\" would take the new articles' paragraphs as "
                         "sources too.\n\nWrite the articles into the source folder?"});
    QVERIFY(m_prompts.messages.isEmpty());
    // The article lands in the source folder only after Yes.
    QCOMPARE(QFileInfo::exists(SourcePath() + QStringLiteral("/blank1.txt")), answer);
    QCOMPARE(Child<QLabel>("statusLine")->text(),
             answer ? "1 article written to " + destination
                    : QStringLiteral("No article written: the source folder was left as it is."));
}

void MixtorrWindowTest::tildeInTheDestinationIsTheHomeFolder()
{
    const QByteArray savedHome = qgetenv("HOME");
    // HOME points at the temporary folder, so "~/articles" should resolve to DestinationPath.
    qputenv("HOME", QFile::encodeName(m_dir->path()));
    PrepareRun("A paragraph\r\n");
    auto* edit = Child<QLineEdit>("destinationPathEdit");
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("~/articles"));
    QTest::mouseClick(Child<QPushButton>("createButton"), Qt::LeftButton);
    // HOME is restored only after the click, since the run is where the tilde is resolved.
    qputenv("HOME", savedHome);

    QVERIFY(m_prompts.messages.isEmpty());
    QCOMPARE(QDir(DestinationPath()).entryList(QDir::Files), QStringList{"blank1.txt"});
    // No folder literally named "~" appears in the working directory.
    QVERIFY(!QFileInfo::exists(QDir::current().filePath(QStringLiteral("~"))));
    QCOMPARE(Child<QLabel>("statusLine")->text(), "1 article written to " + DestinationPath());
}

void MixtorrWindowTest::statusLineSaysWhenArticlesMustRepeatParagraphs()
{
    // Two paragraphs in the source.
    PrepareRun("First\r\nSecond\r\n");
    Child<QSpinBox>("paragraphsSpin")->setValue(2);
    Child<QSpinBox>("articlesSpin")->setValue(3);
    QTest::mouseClick(Child<QPushButton>("createButton"), Qt::LeftButton);
    // Two paragraphs per article from two collected needs no repetition, so the status line has no
    // note.
    QCOMPARE(Child<QLabel>("statusLine")->text(), "3 articles written to " + DestinationPath());

    Child<QSpinBox>("paragraphsSpin")->setValue(5);
    // The three articles of the first run exist, so the second run asks once; the queued Yes
    // replaces them.
    m_prompts.answers << true; // replace the three articles
    QTest::mouseClick(Child<QPushButton>("createButton"), Qt::LeftButton);
    auto* status = Child<QLabel>("statusLine");
    // Five per article from two collected forces repetition, which the status line adds to the
    // count.
    QCOMPARE(status->text(), "3 articles written to " + DestinationPath() +
                                 " - the source folder holds only 2 paragraphs, so each article repeats some");
    // The line wraps within the room kept for it at the window's size.
    QVERIFY(status->wordWrap());
    // The wrapped text must fit the label's current height at its current width.
    QVERIFY(status->heightForWidth(status->width()) <= status->height());
    const QByteArray article = ReadBytes(DestinationPath() + QStringLiteral("/blank1.txt"));
    // Five paragraphs out of two: one three times, the other twice.
    QCOMPARE(article.count("First") + article.count("Second"), 5);
    QCOMPARE(qAbs(article.count("First") - article.count("Second")), 1);
}

// The window opens inside a 1280 x 800 screen and can be made larger: the
// trees grow with it, and a long folder name is shown whole, the tree
// scrolling sideways instead of cutting it with "...".
void MixtorrWindowTest::windowResizesAndShowsLongFolderNamesWhole()
{
    // Bounds that leave room for window decorations on a 1280 x 800 screen.
    QVERIFY(m_window->width() <= 1200 && m_window->height() <= 720);
    // No maximum size, so the window can be made larger.
    QCOMPARE(m_window->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    const QString longName = QStringLiteral("a-folder-with-a-very-long-name-that-is-much-wider-than-the-tree-is");
    QVERIFY(QDir(SourcePath()).mkdir(longName));
    auto* tree = Child<QTreeView>("sourceTree");
    ChooseFolder("sourceTree", SourcePath() + "/" + longName);
    const QRect row = tree->visualRect(tree->currentIndex());
    const int nameWidth = tree->fontMetrics().horizontalAdvance(longName);
    // Retries until the first column has grown to the whole name's width; with elision off the row
    // is never cut.
    QTRY_VERIFY(tree->columnWidth(0) >= nameWidth);
    QCOMPARE(tree->textElideMode(), Qt::ElideNone);
    QVERIFY(row.width() >= nameWidth);
    // A column wider than the tree leaves a sideways scroll range.
    QVERIFY(tree->horizontalScrollBar()->maximum() > 0);

    const QSize treeBefore = tree->size();
    m_window->resize(m_window->size() + QSize(400, 200));
    // Of the 400 extra pixels, each tree gets 200 across and both take all 200 extra down.
    QTRY_COMPARE(tree->size(), treeBefore + QSize(200, 200));
    // The two columns share the room (one pixel may be left over).
    const QSize other = Child<QTreeView>("destinationTree")->size();
    QCOMPARE(other.height(), tree->height());
    QVERIFY(qAbs(other.width() - tree->width()) <= 1);
    // Wide enough now: no sideways scrolling, the row as wide as the tree.
    m_window->resize(m_window->size() + QSize(2 * nameWidth, 0));
    QTRY_COMPARE(tree->horizontalScrollBar()->maximum(), 0);
    QCOMPARE(tree->columnWidth(0), tree->viewport()->width());
}

void MixtorrWindowTest::tabFollowsTheVisualOrder()
{
    // Tab moves focus only in the active window, so the test waits for it.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    Child<QLineEdit>("keywordEdit")->setFocus();
    QStringList visited = {m_window->focusWidget()->objectName()};
    // Eight presses visit every control once and come back to keywordEdit, the ninth name.
    for (int i = 0; i < 8; ++i) {
        QTest::keyClick(m_window->focusWidget(), Qt::Key_Tab);
        visited << m_window->focusWidget()->objectName();
    }
    QCOMPARE(visited, (QStringList{"keywordEdit", "paragraphsSpin", "articlesSpin", "createButton", "sourcePathEdit",
                                   "sourceTree", "destinationPathEdit", "destinationTree", "keywordEdit"}));
}

// QTEST_MAIN builds a main that creates the application and runs every private slot of
// MixtorrWindowTest.
QTEST_MAIN(MixtorrWindowTest)
#include "MixtorrWindowTest.moc"
