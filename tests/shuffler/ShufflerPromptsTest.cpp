/*
 * Drives the message-box prompts through a real Qt event loop. Before each blocking call,
 * OnNextModal arms a polling timer. Once the prompt's modal box appears, the timer records the
 * box's title or text and answers it by key press or button click. The answer must be armed before
 * AskYesNo or ShowMessage, because those calls return only after the box is closed.
 */
#include "ShufflerPrompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Hands the next modal window to act (gives up after 5 s).
void OnNextModal(std::function<void(QWidget*)> act)
{
    // Created without a parent so it outlives this function; it frees itself with deleteLater once
    // it has acted or given up.
    auto* timer = new QTimer;
    // Captured by value, so the 5000 ms budget starts when the timer is armed, not at its first
    // tick.
    const QDeadlineTimer deadline(5000);
    QObject::connect(timer, &QTimer::timeout, [timer, act, deadline] {
        QWidget* modal = QApplication::activeModalWidget();
        // Keeps polling while no modal is up and time remains; after the deadline the timer stops
        // anyway and act is skipped.
        if (!modal && !deadline.hasExpired())
            return;
        // Stops before act runs, so the box act closes cannot be followed by a second call on a
        // later tick.
        timer->stop();
        timer->deleteLater();
        if (modal)
            act(modal);
    });
    // Ticks arrive only while an event loop runs, which here is the loop the blocking prompt waits
    // in.
    timer->start(10);
}

} // namespace

// mixtorr's real message boxes: their title and text, and what Enter and
// Esc answer.
class ShufflerPromptsTest : public QObject
{
    Q_OBJECT

private slots:
    void questionTakesEnterAndEscAsNo_data();
    void questionTakesEnterAndEscAsNo();
    void messageShowsItsText();
};

void ShufflerPromptsTest::questionTakesEnterAndEscAsNo_data()
{
    QTest::addColumn<int>("key"); // 0: the Yes button is clicked
    QTest::addColumn<bool>("yes");
    QTest::newRow("Enter") << int(Qt::Key_Return) << false;
    QTest::newRow("Esc") << int(Qt::Key_Escape) << false;
    QTest::newRow("Yes") << 0 << true;
}

void ShufflerPromptsTest::questionTakesEnterAndEscAsNo()
{
    QFETCH(int, key);
    QFETCH(bool, yes);
    CMessageBoxPrompts prompts;
    QString title;
    OnNextModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        // QVERIFY returns only from this lambda, so a wrong widget type leaves title empty and the
        // QCOMPARE on it fails.
        QVERIFY(box);
        title = box->windowTitle();
        if (key)
            QTest::keyClick(box, Qt::Key(key));
        else
            box->button(QMessageBox::Yes)->click();
    });
    // Blocks until the armed callback closes the box; both keys must give false, so neither Enter
    // nor Esc confirms.
    QCOMPARE(prompts.AskYesNo(nullptr, QStringLiteral("Write the articles into the source folder?")), yes);
    QCOMPARE(title, QStringLiteral("Mixtorr"));
}

void ShufflerPromptsTest::messageShowsItsText()
{
    CMessageBoxPrompts prompts;
    QString text;
    QString title;
    OnNextModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        text = box->text();
        title = box->windowTitle();
        QTest::keyClick(box, Qt::Key_Return);
    });
    prompts.ShowMessage(nullptr, QStringLiteral("Cannot create /x"));
    QCOMPARE(text, QStringLiteral("Cannot create /x"));
    QCOMPARE(title, QStringLiteral("Mixtorr"));
}

QTEST_MAIN(ShufflerPromptsTest)
#include "ShufflerPromptsTest.moc"
