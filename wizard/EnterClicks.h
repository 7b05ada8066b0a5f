#pragma once

#include <QObject>

class QAbstractButton;
class QWidget;

// Makes Enter in one field press one button, and nothing else: the word
// fields' "Add" buttons, whose dialog would otherwise take Enter for its
// default button or ignore it. Belongs to the field (a Qt child of it).
class CEnterClicks : public QObject
{
    Q_OBJECT

public:
    CEnterClicks(QWidget* field, QAbstractButton* button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractButton* m_pButton;
};
