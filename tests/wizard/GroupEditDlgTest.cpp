/*
 * Tests CGroupEditDlg, the dialog that edits a synonym group's members, by playing scripted user
 * steps with real mouse and key events. Each test fills m_members and then calls Play, which shows
 * and activates the dialog, finds the memberEdit line edit and the memberList list, and runs the
 * steps in order. The test then checks the caption, the sorted entries, the edit text, the focused
 * widget and the resulting m_members. The last test runs the dialog modally through CSynonymList
 * and CGroupEditorDialogs. It answers the dialog through OnNextModal and compares the list's file
 * text afterwards.
 */
#include "WizardTestSupport.h"

#include "synonyms/SynonymList.h"
#include "wizard/GroupEditDlg.h"
#include "wizard/GroupEditorDialogs.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <functional>

using namespace WizardTest;

using Members = std::vector<std::string>;
// Registers the vector type so that it can be used as a QTest data column.
Q_DECLARE_METATYPE(Members)

namespace {

// Plays a user's steps on a shown group editor:
// "select:text" clicks the entry showing text, "type:text" clicks into the
// edit box and replaces its text by typing, "add", "update", "remove",
// "ok", "cancel" click those buttons, "close" uses the close box, "enter"
// presses Enter where the focus is.
void Play(QWidget* dialog, const QStringList& steps)
{
    // A dialog run modally through the synonym list is already showing, so it is only shown here
    // when hidden.
    if (!dialog->isVisible()) {
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
    }
    dialog->activateWindow(); // no window manager does it under a bare X server
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    auto* edit = Find<QLineEdit>(dialog, "memberEdit");
    auto* list = Find<QListWidget>(dialog, "memberList");
    QVERIFY(edit && list);
    for (const QString& step : steps) {
        // Everything after the first colon, so the argument keeps any further colons and its
        // spaces: "type: Big/Cat " gives " Big/Cat ".
        const QString argument = step.section(QLatin1Char(':'), 1);
        if (step.startsWith(QLatin1String("select:"))) {
            // The match is exact and case-sensitive and must find exactly one entry. The list is
            // scrolled first, so that the item's rectangle is inside the viewport.
            const QList<QListWidgetItem*> found = list->findItems(argument, Qt::MatchExactly | Qt::MatchCaseSensitive);
            QVERIFY2(found.size() == 1, qPrintable(step));
            list->scrollToItem(found.first());
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
        } else if (step.startsWith(QLatin1String("type:"))) {
            // The click near the left edge gives the edit box focus. Ctrl+A and Delete clear it
            // before the text is typed key by key.
            QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(4, edit->height() / 2));
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(edit, Qt::Key_Delete);
            QTest::keyClicks(edit, argument);
        } else if (step == QLatin1String("close")) {
            dialog->close();
        } else if (step == QLatin1String("enter")) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        } else {
            // Any other step names a button by object name: "ok" becomes "okButton".
            Click(dialog, qPrintable(step + QLatin1String("Button")));
        }
        // Stops at the first failed step, so later steps do not act on a wrong state.
        if (QTest::currentTestFailed())
            return;
    }
}

} // namespace

class GroupEditDlgTest : public QObject
{
    Q_OBJECT

private slots:
    void opening_data();
    void opening();
    void editing_data();
    void editing();
    void leavingTheEditAfterAPick_data();
    void leavingTheEditAfterAPick();
    void ending_data();
    void ending();
    void synonymListRunsTheDialog_data();
    void synonymListRunsTheDialog();
};

void GroupEditDlgTest::opening_data()
{
    QTest::addColumn<Members>("members");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("entries");

    // The caption quotes the first member, the head word, not the first entry in sorted order.
    QTest::newRow("quick fast rapid") << Members{"quick", "fast", "rapid"} << " 'quick'"
                                      << QStringList{"fast", "quick", "rapid"};
    QTest::newRow("new group") << Members{} << "Edit new group" << QStringList{};
    // Entries are sorted without regard to case, and a capital comes first when two words tie:
    // "Apple" before "apple".
    QTest::newRow("letter case ignored, then capitals first")
        << Members{"b", "apple", "Banana", "Apple"} << " 'b'" << QStringList{"Apple", "apple", "b", "Banana"};
    // Bytes that are not valid UTF-8 are shown as one character each.
    QTest::newRow("bytes beyond UTF-8 shown one by one")
        << Members{"\xe9t\xe9", "summer"} << QString::fromLatin1(" '\xe9t\xe9'")
        << QStringList{"summer", QString::fromLatin1("\xe9t\xe9")};
    QTest::newRow("empty head word") << Members{"", "x"} << " ''" << QStringList{"", "x"};
}

void GroupEditDlgTest::opening()
{
    QFETCH(Members, members);
    QFETCH(QString, caption);
    QFETCH(QStringList, entries);

    CGroupEditDlg dialog;
    dialog.m_members = members;
    // An empty step list only shows and activates the dialog.
    Play(&dialog, {});
    QCOMPARE(dialog.windowTitle(), caption);
    QCOMPARE(Entries(Find<QListWidget>(&dialog, "memberList")), entries);
    QCOMPARE(Find<QLineEdit>(&dialog, "memberEdit")->text(), QString());
    // The focus is checked with QTRY, because it may reach the edit box only after the window is
    // active.
    QTRY_COMPARE(Focused(), QStringLiteral("memberEdit"));
    // Opening the dialog leaves the members untouched.
    QVERIFY(dialog.m_members == members);
}

void GroupEditDlgTest::editing_data()
{
    QTest::addColumn<Members>("members");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<Members>("edited");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("editText");
    QTest::addColumn<QString>("focus");

    const Members group{"quick", "fast", "rapid"};
    const QStringList shown{"fast", "quick", "rapid"};
    // The duplicate check is case-sensitive, so "Fast" is appended next to "fast". After an add
    // the edit box is cleared and keeps the focus.
    QTest::newRow("Fast beside fast") << group << QStringList{"type:Fast", "add"}
                                      << Members{"quick", "fast", "rapid", "Fast"}
                                      << QStringList{"Fast", "fast", "quick", "rapid"} << "" << "memberEdit";
    // A member that already exists is not added again. Its text stays in the edit box and the
    // focus stays on the button.
    QTest::newRow("fast again adds nothing") << group << QStringList{"type:fast", "add"} << group << shown << "fast"
                                             << "addButton";
    // The second add finds the empty member already present.
    QTest::newRow("empty edit adds one empty member")
        << Members{} << QStringList{"add", "add"} << Members{""} << QStringList{""} << "" << "addButton";
    QTest::newRow("Enter in the word field adds") << group << QStringList{"type:brisk", "enter"}
                                                  << Members{"quick", "fast", "rapid", "brisk"}
                                                  << QStringList{"brisk", "fast", "quick", "rapid"} << ""
                                                  << "memberEdit";
    QTest::newRow("Enter adds as Add does: a member again adds nothing")
        << group << QStringList{"type:fast", "enter"} << group << shown << "fast" << "memberEdit";
    QTest::newRow("Enter in the list adds nothing") << group << QStringList{"select:rapid", "enter"} << group << shown
                                                    << "rapid" << "memberList";
    QTest::newRow("text taken as typed") << Members{} << QStringList{"type: Big/Cat ", "add"} << Members{" Big/Cat "}
                                         << QStringList{" Big/Cat "} << "" << "memberEdit";
    QTest::newRow("picking shows the entry") << group << QStringList{"select:rapid"} << group << shown << "rapid"
                                             << "memberList";
    QTest::newRow("add after a pick") << group << QStringList{"select:fast", "type:speedy", "add"}
                                      << Members{"quick", "fast", "rapid", "speedy"}
                                      << QStringList{"fast", "quick", "rapid", "speedy"} << "" << "memberEdit";
    // Update removes the picked member and appends the new text at the end. The focus then goes to
    // the list.
    QTest::newRow("update fast to speedy") << group << QStringList{"select:fast", "type:speedy", "update"}
                                           << Members{"quick", "rapid", "speedy"}
                                           << QStringList{"quick", "rapid", "speedy"} << "" << "memberList";
    // Updating the head word moves the next member to the front, so "fast" becomes the head word.
    QTest::newRow("update the head word") << group << QStringList{"select:quick", "type:brisk", "update"}
                                          << Members{"fast", "rapid", "brisk"} << QStringList{"brisk", "fast", "rapid"}
                                          << "" << "memberList";
    QTest::newRow("update without a pick adds") << group << QStringList{"type:swift", "update"}
                                                << Members{"quick", "fast", "rapid", "swift"}
                                                << QStringList{"fast", "quick", "rapid", "swift"} << "" << "memberList";
    QTest::newRow("update to a member changes nothing")
        << group << QStringList{"select:fast", "type:rapid", "update"} << group << shown << "rapid" << "updateButton";
    // The first update clears the pick, so the second one works as an add.
    QTest::newRow("update twice: the second adds")
        << group << QStringList{"select:fast", "type:speedy", "update", "type:swift", "update"}
        << Members{"quick", "rapid", "speedy", "swift"} << QStringList{"quick", "rapid", "speedy", "swift"} << ""
        << "memberList";
    // An update with the text untouched keeps the member's original non-UTF-8 bytes.
    QTest::newRow("untouched pick keeps its bytes")
        << Members{"caf\xe9", "tea"} << QStringList{QString::fromLatin1("select:caf\xe9"), "update"}
        << Members{"caf\xe9", "tea"} << QStringList{QString::fromLatin1("caf\xe9"), "tea"}
        << QString::fromLatin1("caf\xe9") << "updateButton";
    QTest::newRow("remove the pick") << group << QStringList{"select:rapid", "remove"} << Members{"quick", "fast"}
                                     << QStringList{"fast", "quick"} << "" << "memberList";
    // Without a pick, remove does nothing.
    QTest::newRow("remove without a pick") << group << QStringList{"type:fast", "remove"} << group << shown << "fast"
                                           << "removeButton";
    // The last remove has nothing picked and leaves the empty list as it is.
    QTest::newRow("remove every entry")
        << group << QStringList{"select:quick", "remove", "select:fast", "remove", "select:rapid", "remove", "remove"}
        << Members{} << QStringList{} << "" << "removeButton";
}

void GroupEditDlgTest::editing()
{
    QFETCH(Members, members);
    QFETCH(QStringList, steps);
    QFETCH(Members, edited);
    QFETCH(QStringList, entries);
    QFETCH(QString, editText);
    QFETCH(QString, focus);

    CGroupEditDlg dialog;
    dialog.m_members = members;
    Play(&dialog, steps);
    // After a failed step the later comparisons would only report follow-on differences.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(dialog.m_members, edited);
    QCOMPARE(Entries(Find<QListWidget>(&dialog, "memberList")), entries);
    QCOMPARE(Find<QLineEdit>(&dialog, "memberEdit")->text(), editText);
    QCOMPARE(Focused(), focus);
    // None of these steps closes the dialog.
    QVERIFY(dialog.isVisible());
}

void GroupEditDlgTest::leavingTheEditAfterAPick_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("focus");

    // Tab leaves the edit box for addButton, or for updateButton once an entry has been picked,
    // even when an add came after the pick.
    QTest::newRow("fresh edit, Tab") << QStringList{"type:x"} << "addButton";
    QTest::newRow("after a pick, Tab") << QStringList{"select:fast", "type:x"} << "updateButton";
    QTest::newRow("after a pick and an add, Tab") << QStringList{"select:fast", "type:x", "add", "type:y"}
                                                  << "updateButton";
}

void GroupEditDlgTest::leavingTheEditAfterAPick()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, focus);

    CGroupEditDlg dialog;
    dialog.m_members = {"quick", "fast", "rapid"};
    Play(&dialog, steps);
    QCOMPARE(Focused(), QStringLiteral("memberEdit"));
    QTest::keyClick(Find<QLineEdit>(&dialog, "memberEdit"), Qt::Key_Tab);
    QCOMPARE(Focused(), focus);
}

void GroupEditDlgTest::ending_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("open");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("added"); // by Enter in the word field

    const QStringList change{"select:fast", "type:speedy", "update"};
    // Every row first changes "fast" to "speedy". Key 0 means that no key is pressed after the
    // steps.
    QTest::newRow("OK") << (change + QStringList{"ok"}) << 0 << false << int(QDialog::Accepted) << "";
    // The close box accepts, just as OK does.
    QTest::newRow("close box acts as OK") << (change + QStringList{"close"}) << 0 << false << int(QDialog::Accepted)
                                          << "";
    QTest::newRow("Cancel") << (change + QStringList{"cancel"}) << 0 << false << int(QDialog::Rejected) << "";
    // Enter or Esc in the list leaves the dialog open with its result unchanged.
    QTest::newRow("Enter in the list") << change << int(Qt::Key_Return) << true << int(QDialog::Rejected) << "";
    QTest::newRow("Esc in the list") << change << int(Qt::Key_Escape) << true << int(QDialog::Rejected) << "";
    // Enter in the edit box adds "x" and does not close the dialog. This row uses the keypad Enter
    // key.
    QTest::newRow("Enter in the edit adds, the dialog stays")
        << (change + QStringList{"type:x"}) << int(Qt::Key_Enter) << true << int(QDialog::Rejected) << "x";
    QTest::newRow("Esc in the edit") << (change + QStringList{"type:x"}) << int(Qt::Key_Escape) << true
                                     << int(QDialog::Rejected) << "";
}

void GroupEditDlgTest::ending()
{
    QFETCH(QStringList, steps);
    QFETCH(int, key);
    QFETCH(bool, open);
    QFETCH(int, result);
    QFETCH(QString, added);

    CGroupEditDlg dialog;
    dialog.m_members = {"quick", "fast", "rapid"};
    // The result is set first, so rows where the dialog stays open compare against a known value.
    dialog.setResult(QDialog::Rejected);
    Play(&dialog, steps);
    if (key)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(dialog.isVisible(), open);
    QCOMPARE(dialog.result(), result);
    Members expected{"quick", "rapid", "speedy"};
    if (!added.isEmpty())
        expected.push_back(added.toStdString());
    QCOMPARE(dialog.m_members, expected);
}

void GroupEditDlgTest::synonymListRunsTheDialog_data()
{
    // The head word in each caption is the first member of the edited line.
    QTest::addColumn<int>("position"); // -1: NewGroup
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("replaced");
    QTest::addColumn<QByteArray>("fileText");

    const QByteArray before = "quick/fast/rapid\r\nslow/sluggish\r\n";
    QTest::newRow("edit: fast becomes speedy")
        << 0 << QStringList{"select:fast", "type:speedy", "update", "ok"} << " 'quick'" << true
        << QByteArray("quick/rapid/speedy\r\nslow/sluggish\r\n");
    // The line is replaced in place and now starts with "fast".
    QTest::newRow("edit: the head word becomes brisk")
        << 0 << QStringList{"select:quick", "type:brisk", "update", "ok"} << " 'quick'" << true
        << QByteArray("fast/rapid/brisk\r\nslow/sluggish\r\n");
    QTest::newRow("edit: closed with the close box")
        << 1 << QStringList{"type:Lazy", "add", "close"} << " 'slow'" << true
        << QByteArray("quick/fast/rapid\r\nslow/sluggish/Lazy\r\n");
    QTest::newRow("edit: cancelled") << 0 << QStringList{"select:fast", "remove", "cancel"} << " 'quick'" << false
                                     << before;
    // Removing every member and pressing OK leaves the file text as it was, and the call returns
    // false.
    QTest::newRow("edit: every entry removed, OK")
        << 1 << QStringList{"select:slow", "remove", "select:sluggish", "remove", "ok"} << " 'slow'" << false << before;
    // A new group is added as the last line.
    QTest::newRow("new: two members") << -1 << QStringList{"type:alpha", "add", "type:beta", "add", "ok"}
                                      << "Edit new group" << true
                                      << QByteArray("quick/fast/rapid\r\nslow/sluggish\r\nalpha/beta\r\n");
    QTest::newRow("new: nothing added, OK") << -1 << QStringList{"ok"} << "Edit new group" << false << before;
    QTest::newRow("new: cancelled") << -1 << QStringList{"type:alpha", "add", "cancel"} << "Edit new group" << false
                                    << before;
}

void GroupEditDlgTest::synonymListRunsTheDialog()
{
    QFETCH(int, position);
    QFETCH(QStringList, steps);
    QFETCH(QString, caption);
    QFETCH(bool, replaced);
    QFETCH(QByteArray, fileText);

    QWidget mainWindow;
    CSynonymList list;
    list.LoadFromData("quick/fast/rapid\r\nslow/sluggish\r\n");
    QVERIFY(!list.IsChanged());
    // The dialogs get mainWindow as parent, which the modal callback checks.
    CGroupEditorDialogs editor(&mainWindow);
    list.SetGroupEditor(&editor);

    QString seenCaption;
    QWidget* seenParent = nullptr;
    // EditGroup and NewGroup run the dialog modally and return only when it has ended, so the
    // callback has to be registered before the call.
    OnNextModal([&](QWidget* modal) {
        seenCaption = modal->windowTitle();
        seenParent = modal->parentWidget();
        Play(modal, steps);
        if (modal->isVisible())
            static_cast<QDialog*>(modal)->done(QDialog::Rejected); // a failed step must not hang the test
    });
    const bool result = position < 0 ? list.NewGroup() : list.EditGroup(position);

    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(seenCaption, caption);
    QCOMPARE(seenParent, &mainWindow);
    QCOMPARE(result, replaced);
    QCOMPARE(QByteArray::fromStdString(list.GetFileText()), fileText);
    // The list reports itself changed after every row, including those where the call returns
    // false.
    QVERIFY(list.IsChanged());
}

// QTEST_MAIN builds main() for this class. The .moc include is needed because the Q_OBJECT class
// is declared in this .cpp.
QTEST_MAIN(GroupEditDlgTest)
#include "GroupEditDlgTest.moc"
