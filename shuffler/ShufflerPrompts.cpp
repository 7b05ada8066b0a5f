#include "ShufflerPrompts.h"

#include <QMessageBox>
#include <QString>

namespace {

// A box the size of its text, titled "Mixtorr", with no maximise button in
// its frame.
void Prepare(QMessageBox& box)
{
    box.setWindowTitle(QStringLiteral("Mixtorr"));
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

} // namespace

void CMessageBoxPrompts::ShowMessage(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, QString(), text, QMessageBox::Ok, parent);
    Prepare(box);
    box.exec();
}

bool CMessageBoxPrompts::AskYesNo(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Question, QString(), text, QMessageBox::Yes | QMessageBox::No, parent);
    Prepare(box);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}
