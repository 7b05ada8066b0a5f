#include "ShufflerPrompts.h"

#include <QMessageBox>
#include <QString>

void CMessageBoxPrompts::ShowMessage(QWidget* parent, const QString& text)
{
    QMessageBox::warning(parent, QStringLiteral("Mixtorr"), text);
}
