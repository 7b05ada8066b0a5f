/*
 * Builds the exceptions dialog around a compact CPageExceptions that fills it edge to edge, sized
 * from dialog units. A close by the close box ends it as accepted, and key presses go to
 * SwallowEnterAndEscape before the default handling.
 */
#include "ExceptionsDialog.h"

#include "PageExceptions.h"
#include "wizard/DialogKeys.h"
#include "wizard/DialogUnits.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QVBoxLayout>

CExceptionsDialog::CExceptionsDialog(CExceptionList* list, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("exceptionsDialog"));
    setWindowTitle(QStringLiteral("List of the exceptions"));
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pPage = new CPageExceptions(list, CPageExceptions::Form::Dialog, this);
    layout->addWidget(m_pPage);

    // 190 x 246 dialog units.
    resize(DialogUnitsToPixels(fontMetrics(), 190, 246).expandedTo(minimumSizeHint()));
}

void CExceptionsDialog::closeEvent(QCloseEvent* event)
{
    // The close is not carried out as a rejection: accept() ends the dialog with an accepted
    // result instead.
    event->ignore();
    accept();
}

void CExceptionsDialog::keyPressEvent(QKeyEvent* event)
{
    if (!SwallowEnterAndEscape(event))
        QDialog::keyPressEvent(event);
}
