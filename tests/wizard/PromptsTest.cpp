/*
 * Drives the real message boxes that CDialogPrompts opens for a yes/no question and a
 * save/discard/cancel question. Each case first queues a handler with OnNextModal, then asks the
 * question. The handler records the box's captions, and for the save question its title, while the
 * box is open. It then answers by Enter, by Esc or by clicking a button. The test compares the
 * value the call returns and what the handler recorded.
 */
#include "WizardTestSupport.h"

#include <QMessageBox>
#include <QPushButton>

using namespace WizardTest;

namespace {

// A button's text as the user reads it (the platform may mark a mnemonic).
QString Shown(const QAbstractButton* button)
{
    // Removing every '&' drops the mnemonic marker, so "&Yes" compares equal to "Yes".
    return button->text().remove(QLatin1Char('&'));
}

// Gives the shown caption of every button, sorted, so the comparisons do not depend on the order
// in which the platform lays the buttons out.
QStringList ButtonTexts(QMessageBox* box)
{
    QStringList texts;
    for (QAbstractButton* button : box->buttons())
        texts << Shown(button);
    texts.sort();
    return texts;
}

// Gives the first button whose shown caption matches exactly, or null when none does.
QAbstractButton* ButtonNamed(QMessageBox* box, const QString& text)
{
    for (QAbstractButton* button : box->buttons()) {
        if (Shown(button) == text)
            return button;
    }
    return nullptr;
}

} // namespace

// The real message boxes behind the prompt interface: what Enter and Esc
// answer, and which buttons they show.
class PromptsTest : public QObject
{
    Q_OBJECT

private slots:
    void yesNoQuestionTakesEnterAndEscAsNo_data();
    void yesNoQuestionTakesEnterAndEscAsNo();
    void saveDiscardCancelQuestion_data();
    void saveDiscardCancelQuestion();
};

void PromptsTest::yesNoQuestionTakesEnterAndEscAsNo_data()
{
    QTest::addColumn<QString>("act"); // a key name, or the text of the button to click
    QTest::addColumn<bool>("yes");
    QTest::newRow("Enter") << "Enter" << false;
    QTest::newRow("Esc") << "Esc" << false;
    QTest::newRow("Yes clicked") << "Yes" << true;
    QTest::newRow("No clicked") << "No" << false;
}

void PromptsTest::yesNoQuestionTakesEnterAndEscAsNo()
{
    QFETCH(QString, act);
    QFETCH(bool, yes);
    CDialogPrompts prompts;
    QStringList buttons;
    // The handler runs while the box from AskYesNo is open, so the captions are read before the
    // key or the click closes it.
    OnNextModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        buttons = ButtonTexts(box);
        if (act == QLatin1String("Enter"))
            QTest::keyClick(box, Qt::Key_Return);
        else if (act == QLatin1String("Esc"))
            QTest::keyClick(box, Qt::Key_Escape);
        else
            ButtonNamed(box, act)->click();
    });
    // For Enter the expected answer is false, so No, not Yes, must be the button that Enter
    // presses.
    QCOMPARE(prompts.AskYesNo(nullptr, QStringLiteral("Replace them?"), IPrompts::Icon::Warning), yes);
    // There are exactly two buttons, sorted: No before Yes.
    QCOMPARE(buttons, (QStringList{"No", "Yes"}));
}

void PromptsTest::saveDiscardCancelQuestion_data()
{
    QTest::addColumn<QString>("act");
    QTest::addColumn<int>("answer"); // IPrompts::SaveAnswer
    // Here Enter and Esc give different answers, Save and Cancel, unlike the yes/no question.
    QTest::newRow("Enter") << "Enter" << int(IPrompts::SaveAnswer::Save);
    QTest::newRow("Esc") << "Esc" << int(IPrompts::SaveAnswer::Cancel);
    QTest::newRow("Discard clicked") << "Discard" << int(IPrompts::SaveAnswer::Discard);
    QTest::newRow("Save... clicked") << "Save..." << int(IPrompts::SaveAnswer::Save);
}

void PromptsTest::saveDiscardCancelQuestion()
{
    QFETCH(QString, act);
    QFETCH(int, answer);
    CDialogPrompts prompts;
    QStringList buttons;
    QString title;
    OnNextModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        buttons = ButtonTexts(box);
        // The title is read inside the handler, while the box is still shown.
        title = box->windowTitle();
        if (act == QLatin1String("Enter"))
            QTest::keyClick(box, Qt::Key_Return);
        else if (act == QLatin1String("Esc"))
            QTest::keyClick(box, Qt::Key_Escape);
        else
            ButtonNamed(box, act)->click();
    });
    const IPrompts::SaveAnswer given = prompts.AskSaveDiscardCancel(
        nullptr, QStringLiteral("The synonym list has changed. Save it to a file?"), IPrompts::Icon::Warning);
    // The answer is compared as an int because the data column holds an int.
    QCOMPARE(int(given), answer);
    // There are exactly three buttons, and the Save caption ends in an ellipsis.
    QCOMPARE(buttons, (QStringList{"Cancel", "Discard", "Save..."}));
    QCOMPARE(title, QStringLiteral("Quillmere"));
}

// QTEST_MAIN builds a QApplication, which the real message boxes need.
QTEST_MAIN(PromptsTest)
#include "PromptsTest.moc"
