/*
 * Qt helpers for long steps: emptying the pending event queue, and a wait cursor pushed on
 * construction and popped on destruction.
 */
#include "LongStep.h"

#include <QApplication>
#include <QCursor>

void PumpMessages()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

CWaitCursor::CWaitCursor()
{
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

CWaitCursor::~CWaitCursor()
{
    QApplication::restoreOverrideCursor();
}
