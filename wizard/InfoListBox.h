#pragma once

#include <QListWidget>

// The list of the Information pages. Its lines have the form label, colon,
// value: each is drawn grey up to and including its first colon and blue
// after it; a line without a colon is blue throughout. The values of lines
// whose label is followed by spaces start in one column. A line longer than
// the list is wide goes on in the rows below it. Nothing can be selected.
class CInfoListBox : public QListWidget
{
    Q_OBJECT

public:
    static const QColor LABEL_COLOUR;
    static const QColor VALUE_COLOUR;

    explicit CInfoListBox(QWidget* parent = nullptr);

    void AddLine(const QString& line);
};
