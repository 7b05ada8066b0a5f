#pragma once

#include <QKeyEvent>

// Enter and Esc do nothing in the program's small dialogs (only in
// multi-line edits and in the word fields whose "Add" they press, which
// take them before the dialog sees them). Returns true, with the event
// taken, for those keys.
inline bool SwallowEnterAndEscape(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        event->accept();
        return true;
    default:
        return false;
    }
}
