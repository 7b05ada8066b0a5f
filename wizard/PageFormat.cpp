/*
 * Builds page 7 as a column of four radio buttons, placed a little left of centre. When clicked,
 * each button writes its fixed pattern into m_strFormat. The buttons share one parent, so Qt's
 * auto-exclusion keeps exactly one of them checked.
 */
#include "PageFormat.h"

#include "engine/ProcessingOptions.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

CPageFormat::CPageFormat(QWidget* parent) : CWizardPage(QStringLiteral("Output format:"), parent)
{
    auto* column = new QVBoxLayout;
    column->setSpacing(16);
    QRadioButton* txt = AddChoice(QStringLiteral(".txt"), QStringLiteral("formatTxt"), "*.txt");
    column->addWidget(txt);
    column->addWidget(AddChoice(QStringLiteral(".htm"), QStringLiteral("formatHtm"), "*.htm"));
    column->addWidget(AddChoice(QStringLiteral(".php"), QStringLiteral("formatPhp"), "*.php"));
    QRadioButton* spintax = AddChoice(QStringLiteral("spintax (.txt)"), QStringLiteral("formatSpintax"), SPINTAX_FORMAT);
    spintax->setToolTip(QStringLiteral("One file per input, news.spintax.txt, every word the rewriting may replace "
                                       "written as {word|synonym|...}; the level and the copies do not apply."));
    column->addWidget(spintax);

    auto* row = new QHBoxLayout;
    row->addStretch(9);
    row->addLayout(column);
    row->addStretch(10);
    Content()->addStretch(2);
    Content()->addLayout(row);
    Content()->addStretch(3);

    // setChecked emits no clicked signal, so the value is set here by hand to match the checked
    // button.
    txt->setChecked(true);
    m_strFormat = "*.txt";
}

QRadioButton* CPageFormat::AddChoice(const QString& caption, const QString& objectName, const char* pattern)
{
    auto* button = new QRadioButton(caption, Frame());
    button->setObjectName(objectName);
    // The lambda keeps the pointer, not a copy, so each pattern must live as long as the page
    // does.
    connect(button, &QRadioButton::clicked, this, [this, pattern] { m_strFormat = pattern; });
    return button;
}
