/*
 * Watches one field's key presses: Return and Enter click the button if it is enabled and are
 * consumed either way, while every other event goes on to the default handling.
 */
#include "EnterClicks.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QWidget>

CEnterClicks::CEnterClicks(QWidget* field, QAbstractButton* button) : QObject(field), m_pButton(button)
{
    field->installEventFilter(this);
}

bool CEnterClicks::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return QObject::eventFilter(watched, event);
    if (m_pButton->isEnabled())
        m_pButton->click();
    return true;
}
