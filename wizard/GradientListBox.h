#pragma once

#include <QListWidget>

// The list of the Files, Synonym List and Keywords to ignore pages: rows of
// 26 pixels, the selected row filled with a pale blue-grey vertical gradient
// edged by two thin stronger stripes, the others white.
class CGradientListBox : public QListWidget
{
    Q_OBJECT

public:
    static constexpr int ROW_HEIGHT = 26;

    explicit CGradientListBox(QWidget* parent = nullptr);
};
