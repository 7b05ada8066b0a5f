/*
 * Exercises CSelectGroupDlg through its public members. The test fills m_headWords and
 * m_groupPositions before the dialog opens and reads m_nChosenGroup after real clicks and keys.
 * The helpers fill the dialog, show and activate it, and click list entries by their text. The
 * data-driven cases cover the order of the entries, which position a click gives when head words
 * repeat or look alike, OK and Enter refusing to close without a choice, and three ways of
 * cancelling. The last case runs the dialog modally as the caller does, fed from a CSynonymList
 * whose second group was emptied.
 */
#include "WizardTestSupport.h"

#include "synonyms/SynonymList.h"
#include "wizard/SelectGroupDlg.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <functional>

using namespace WizardTest;

namespace {

// The two lists run in parallel: the n-th head word belongs to the group at the n-th position. The
// positions need not be 0 to n-1.
void Fill(CSelectGroupDlg& dialog, const QByteArrayList& headWords, const QList<int>& positions)
{
    for (const QByteArray& headWord : headWords)
        dialog.m_headWords.push_back(headWord.toStdString());
    dialog.m_groupPositions.assign(positions.begin(), positions.end());
}

void Open(QWidget* dialog)
{
    // The dialog is shown only while hidden, so the helper can run again on a dialog that exec()
    // has already shown.
    if (!dialog->isVisible()) {
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
    }
    dialog->activateWindow(); // no window manager does it under a bare X server
    // Clicks and focus checks need an active window; a failed QVERIFY here returns from this
    // helper only.
    QVERIFY(QTest::qWaitForWindowActive(dialog));
}

// Clicks the entry of the list that shows text, the given one of several
// that show it.
void Pick(QWidget* dialog, const QString& text, int occurrence = 0)
{
    auto* list = Find<QListWidget>(dialog, "groupList");
    QVERIFY(list);
    // Exact, case-sensitive matching keeps "able" from also finding "Able"; occurrence picks among
    // the matches that show the same text.
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    QVERIFY2(occurrence < found.size(), qPrintable(text));
    QListWidgetItem* item = found.at(occurrence);
    // Scrolling first keeps the item's rectangle inside the viewport, so the click lands on the
    // item in a long list.
    list->scrollToItem(item);
    // This is a real mouse click on the item's centre, so the choice comes from the dialog's own
    // handling of the click rather than from a direct change of selection.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    QVERIFY(item->isSelected());
}

} // namespace

class SelectGroupDlgTest : public QObject
{
    Q_OBJECT

private slots:
    void opening_data();
    void opening();
    void choosing_data();
    void choosing();
    void okNeedsAChoice_data();
    void okNeedsAChoice();
    void cancelling_data();
    void cancelling();
    void emptiedGroupCanBeChosen();
};

void SelectGroupDlgTest::opening_data()
{
    QTest::addColumn<QByteArrayList>("headWords");
    QTest::addColumn<QStringList>("entries");

    QTest::newRow("sorted") << QByteArrayList{"zeal", "able", "quick"} << QStringList{"able", "quick", "zeal"};
    // Trace: with case ignored, "apple" and "Apple" tie ahead of "b" and "Banana", and each tie
    // puts the capitalised word first, giving Apple, apple, b, Banana.
    QTest::newRow("letter case ignored, then capitals first")
        << QByteArrayList{"b", "apple", "Banana", "Apple"} << QStringList{"Apple", "apple", "b", "Banana"};
    // Duplicate head words are both listed, not merged.
    QTest::newRow("same head word twice") << QByteArrayList{"able", "zeal", "able"}
                                          << QStringList{"able", "able", "zeal"};
    // An emptied group shows an empty entry, which sorts before every word.
    QTest::newRow("emptied group first") << QByteArrayList{"able", ""} << QStringList{"", "able"};
}

void SelectGroupDlgTest::opening()
{
    QFETCH(QByteArrayList, headWords);
    QFETCH(QStringList, entries);

    CSelectGroupDlg dialog;
    QList<int> positions;
    // The positions are 0 to n-1 because only the shown order is checked here.
    for (int i = 0; i < headWords.size(); ++i)
        positions << i;
    Fill(dialog, headWords, positions);
    Open(&dialog);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Groups list"));
    auto* list = Find<QListWidget>(&dialog, "groupList");
    QCOMPARE(Entries(list), entries);
    // Nothing is preselected, so the choice stays -1 until the user clicks.
    QVERIFY(list->selectedItems().isEmpty());
    // QTRY_ waits because the focus arrives through the event loop after activation.
    QTRY_COMPARE(Focused(), QStringLiteral("groupList"));
    QCOMPARE(dialog.m_nChosenGroup, -1);
}

void SelectGroupDlgTest::choosing_data()
{
    QTest::addColumn<QByteArrayList>("headWords");
    QTest::addColumn<QList<int>>("positions");
    QTest::addColumn<QStringList>("picks"); // entries clicked in turn, "text#n": the n-th of that text
    QTest::addColumn<int>("chosen");

    // Two groups share the head word "able", at positions 4 and 9, so the sorted list shows two
    // "able" entries.
    const QByteArrayList tenGroups{"a", "b", "c", "d", "able", "e", "f", "g", "h", "able"};
    const QList<int> tenPositions{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    QTest::newRow("a word") << QByteArrayList{"quick", "able", "zeal"} << QList<int>{0, 1, 2} << QStringList{"zeal"}
                            << 2;
    QTest::newRow("able at 4 and 9, first entry") << tenGroups << tenPositions << QStringList{"able#0"} << 4;
    // Clicking the second "able" entry still gives 4, the same result as the first entry.
    QTest::newRow("able at 4 and 9, second entry") << tenGroups << tenPositions << QStringList{"able#1"} << 4;
    // The choice is the caller's position for the clicked word, 7 here, not the word's index or
    // its row in the list.
    QTest::newRow("positions as the caller gave them")
        << QByteArrayList{"quick", "able"} << QList<int>{7, 3} << QStringList{"quick"} << 7;
    // "#0" selects the empty text, which is the emptied group's entry; its position is 1.
    QTest::newRow("emptied group") << QByteArrayList{"able", "", "zeal"} << QList<int>{0, 1, 2} << QStringList{"#0"}
                                   << 1;
    // Only the last click counts: "zeal" and then "able" leaves 1.
    QTest::newRow("a second pick replaces the first")
        << QByteArrayList{"quick", "able", "zeal"} << QList<int>{0, 1, 2} << QStringList{"zeal", "able"} << 1;
    // Two different byte strings show the same text. Occurrence 0 must give position 0 and
    // occurrence 1 must give position 1, so the dialog keeps the entries apart by their bytes.
    QTest::newRow("same look, Latin-1 bytes")
        << QByteArrayList{"caf\xe9", "caf\xc3\xa9"} << QList<int>{0, 1} << QStringList{QString::fromUtf8("café#0")}
        << 0;
    QTest::newRow("same look, UTF-8 bytes")
        << QByteArrayList{"caf\xe9", "caf\xc3\xa9"} << QList<int>{0, 1} << QStringList{QString::fromUtf8("café#1")}
        << 1;
}

void SelectGroupDlgTest::choosing()
{
    QFETCH(QByteArrayList, headWords);
    QFETCH(QList<int>, positions);
    QFETCH(QStringList, picks);
    QFETCH(int, chosen);

    CSelectGroupDlg dialog;
    Fill(dialog, headWords, positions);
    Open(&dialog);
    for (const QString& pick : picks) {
        // A pick without "#" clicks the first entry showing its text; "able#1" splits into "able"
        // and 1.
        const int hash = pick.indexOf(QLatin1Char('#'));
        Pick(&dialog, hash < 0 ? pick : pick.left(hash), hash < 0 ? 0 : pick.mid(hash + 1).toInt());
        // A failure inside Pick returns only from Pick, so it is checked here to stop before
        // further clicks and the final comparison.
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(dialog.m_nChosenGroup, chosen);
}

void SelectGroupDlgTest::okNeedsAChoice_data()
{
    QTest::addColumn<bool>("pick");
    QTest::addColumn<bool>("byEnter");
    QTest::addColumn<bool>("accepted");

    // Without a choice, neither OK nor Enter may close the dialog.
    QTest::newRow("OK, nothing chosen") << false << false << false;
    QTest::newRow("Enter, nothing chosen") << false << true << false;
    QTest::newRow("OK after a choice") << true << false << true;
    QTest::newRow("Enter after a choice") << true << true << true;
}

void SelectGroupDlgTest::okNeedsAChoice()
{
    QFETCH(bool, pick);
    QFETCH(bool, byEnter);
    QFETCH(bool, accepted);

    CSelectGroupDlg dialog;
    Fill(dialog, {"quick", "able"}, {0, 1});
    // The result starts as Rejected, so Accepted can only come from the dialog accepting.
    dialog.setResult(QDialog::Rejected);
    Open(&dialog);
    if (pick)
        Pick(&dialog, QStringLiteral("able"));
    // Enter is sent to the list, where the focus sits after the pick.
    if (byEnter)
        QTest::keyClick(Find<QListWidget>(&dialog, "groupList"), Qt::Key_Return);
    else
        Click(&dialog, "okButton");

    QCOMPARE(dialog.isVisible(), !accepted);
    QCOMPARE(dialog.result(), int(accepted ? QDialog::Accepted : QDialog::Rejected));
    // A refused OK leaves the focus on the list, ready for a choice.
    if (!accepted)
        QCOMPARE(Focused(), QStringLiteral("groupList"));
    // Picking "able" chooses position 1; without a pick the choice stays -1.
    QCOMPARE(dialog.m_nChosenGroup, pick ? 1 : -1);
}

void SelectGroupDlgTest::cancelling_data()
{
    QTest::addColumn<QString>("way");

    QTest::newRow("Cancel") << "cancel";
    QTest::newRow("Esc") << "escape";
    QTest::newRow("close box") << "close";
}

void SelectGroupDlgTest::cancelling()
{
    QFETCH(QString, way);

    CSelectGroupDlg dialog;
    Fill(dialog, {"quick", "able"}, {0, 1});
    // Starting from Accepted, after a pick, shows that every way of cancelling sets Rejected.
    dialog.setResult(QDialog::Accepted);
    Open(&dialog);
    Pick(&dialog, QStringLiteral("able"));
    // close() acts as the close box does.
    if (way == QLatin1String("cancel"))
        Click(&dialog, "cancelButton");
    else if (way == QLatin1String("escape"))
        QTest::keyClick(Find<QListWidget>(&dialog, "groupList"), Qt::Key_Escape);
    else
        dialog.close();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

// The caller's way: the dialog filled from the synonym list, run modally,
// the word added to the chosen group.
void SelectGroupDlgTest::emptiedGroupCanBeChosen()
{
    CSynonymList list;
    // Three groups on CRLF lines; "solo" is the only word of the second group.
    list.LoadFromData("able/capable\r\nsolo\r\nzeal/ardour\r\n");
    // Removing "solo" leaves group 1 with an empty head word, still counted by GetCount.
    list.RemoveWordFromGroup(1, "solo");

    // The dialog gets a parent window, as it does from the caller.
    QWidget mainWindow;
    CSelectGroupDlg dialog(&mainWindow);
    for (int i = 0; i < list.GetCount(); ++i) {
        dialog.m_headWords.push_back(list.GetHeadWord(i));
        dialog.m_groupPositions.push_back(i);
    }
    QStringList shown;
    // exec() blocks until the dialog closes, so the handler drives the dialog from inside it.
    OnNextModal([&](QWidget* modal) {
        shown = Entries(Find<QListWidget>(modal, "groupList"));
        Open(modal);
        // An empty text finds the emptied group's entry.
        Pick(modal, QString());
        Click(modal, "okButton");
        if (modal->isVisible())
            static_cast<QDialog*>(modal)->done(QDialog::Rejected); // a failed step must not hang the test
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(shown, (QStringList{"", "able", "zeal"}));
    QCOMPARE(dialog.m_nChosenGroup, 1);
    // The chosen position goes straight to AddWordToGroup, so it must be the list's own group
    // index.
    list.AddWordToGroup(dialog.m_nChosenGroup, "lone");
    // The new word fills the emptied line in place; the other groups and the CRLF endings stay as
    // loaded.
    QCOMPARE(QByteArray::fromStdString(list.GetFileText()), QByteArray("able/capable\r\nlone\r\nzeal/ardour\r\n"));
}

// QTEST_MAIN builds the QApplication that the dialogs need.
QTEST_MAIN(SelectGroupDlgTest)
#include "SelectGroupDlgTest.moc"
