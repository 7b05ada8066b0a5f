/*
 * Implements the prompts as modal Qt message boxes titled with the program name.
 */
#include "ShufflerPrompts.h"

#include <QMessageBox>
#include <QString>

void CMessageBoxPrompts::ShowMessage(QWidget* parent, const QString& text)
{
    QMessageBox::warning(parent, QStringLiteral("Mixtorr"), text);
}

bool CMessageBoxPrompts::AskYesNo(QWidget* parent, const QString& text)
{
    // No is the default button, and any answer other than Yes gives false.
    return QMessageBox::question(parent, QStringLiteral("Mixtorr"), text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}
