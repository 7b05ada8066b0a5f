#pragma once

#include <QBoxLayout>
#include <QDialog>
#include <QPushButton>

#include <initializer_list>

// The layout the program's small dialogs share: their frame fills the window
// above a row of buttons at the bottom right.
inline void LayOutFrameAboveButtons(QDialog* dialog, QWidget* frame, std::initializer_list<QPushButton*> buttons)
{
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    for (QPushButton* button : buttons)
        buttonRow->addWidget(button);
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(frame, 1);
    layout->addLayout(buttonRow);
}
