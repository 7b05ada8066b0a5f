/*
 * Builds the page where the user picks a replace level or manual editing, the copies per input,
 * and the fit check. Radio clicks go to OnLevel or OnManualEdit. These record the level and its
 * caption, enable or disable the copies row and revalidate the copies edit through ReadCopies.
 * ShowStoredChoice sets the same state from stored values without any message. While the fit-check
 * box is disabled it keeps the user's wish in m_bFitCheckWanted, so IsFitCheckWanted and
 * SetFitCheck work whether or not the language model could be loaded.
 */
#include "PageLevels.h"

#include "Prompts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>

CPageLevels::CPageLevels(IPrompts& prompts, QWidget* parent)
    : CWizardPage(QStringLiteral("Synonym replace levels:"), parent), m_prompts(prompts)
{
    QGroupBox* frame = Frame();
    m_pMake = new QLabel(QStringLiteral("Make"), frame);
    m_pMake->setObjectName(QStringLiteral("makeLabel"));
    m_pCopiesEdit = new QLineEdit(frame);
    m_pCopiesEdit->setObjectName(QStringLiteral("copiesEdit"));
    // Wide enough for four digits plus a 12-pixel margin, which covers the largest allowed value,
    // 50.
    m_pCopiesEdit->setFixedWidth(m_pCopiesEdit->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
    m_pCopies = new QLabel(QStringLiteral("copies"), frame);
    m_pCopies->setObjectName(QStringLiteral("copiesLabel"));

    // There are six captions, one per entry of m_levelButtons, and the array index is the level
    // number.
    static const char* const CAPTIONS[] = {"Level 0 (no replacement)", "Level 1 (15%)", "Level 2 (30%)",
                                           "Level 3 (45%)",            "Level 4 (60%)", "Level 5 (75%)"};
    auto* group = new QButtonGroup(this);
    for (int level = 0; level < 6; ++level) {
        auto* button = new QRadioButton(QString::fromLatin1(CAPTIONS[level]), frame);
        button->setObjectName(QStringLiteral("level%1").arg(level));
        group->addButton(button);
        // level is captured by value, so each button reports its own number to OnLevel.
        connect(button, &QRadioButton::clicked, this, [this, level] { OnLevel(level); });
        m_levelButtons[static_cast<std::size_t>(level)] = button;
    }
    m_pManualEdit = new QRadioButton(QStringLiteral("Manual edit"), frame);
    m_pManualEdit->setObjectName(QStringLiteral("manualEdit"));
    group->addButton(m_pManualEdit);
    connect(m_pManualEdit, &QRadioButton::clicked, this, &CPageLevels::OnManualEdit);
    m_pFitCheck = new QCheckBox(QStringLiteral("Only replacements that fit the sentence"), frame);
    m_pFitCheck->setObjectName(QStringLiteral("fitCheckBox"));
    m_pFitCheck->setChecked(true);
    m_pFitCheck->setToolTip(QStringLiteral("A language model of English judges every replacement in its sentence "
                                           "and lets through only those that read about as well as the original."));

    // One column starting a little left of the middle: the copies row on
    // top, then the seven choices evenly spaced.
    auto* column = new QVBoxLayout;
    auto* copiesRow = new QHBoxLayout;
    copiesRow->addWidget(m_pMake);
    copiesRow->addWidget(m_pCopiesEdit);
    copiesRow->addWidget(m_pCopies);
    copiesRow->addStretch(1);
    column->addLayout(copiesRow);
    column->addStretch(1);
    for (QRadioButton* button : m_levelButtons) {
        column->addWidget(button);
        column->addStretch(1);
    }
    column->addWidget(m_pManualEdit);
    column->addStretch(1);
    column->addWidget(m_pFitCheck);
    column->addStretch(1);

    // The spare width is split 3 to 2 around the column, so more of it lies to the left.
    auto* row = new QHBoxLayout;
    row->addStretch(3);
    row->addLayout(column);
    row->addStretch(2);
    Content()->addLayout(row);

    // The edit, the checked button and the level text start in step with the member defaults of
    // one copy and level 1.
    m_pCopiesEdit->setText(QString::number(m_nCopies));
    m_bManualEdit = false;
    m_levelButtons[1]->setChecked(true);
    m_strLevelText = m_levelButtons[1]->text();
    m_nLevel = 1;
}

void CPageLevels::OnLevel(int level)
{
    m_strLevelText = m_levelButtons[static_cast<std::size_t>(level)]->text();
    m_nLevel = level;
    // The copies row is enabled again before ReadCopies checks it. A refused entry shows its
    // warning but still leaves the new level chosen, with m_nCopies unchanged.
    SetCopiesEnabled(true);
    ReadCopies();
    m_bManualEdit = false;
}

void CPageLevels::OnManualEdit()
{
    m_bManualEdit = true;
    // The edit is still validated although it is now disabled, so an invalid entry warns on this
    // click too.
    SetCopiesEnabled(false);
    ReadCopies();
}

void CPageLevels::SetCopiesEnabled(bool enabled)
{
    m_pMake->setEnabled(enabled);
    m_pCopiesEdit->setEnabled(enabled);
    m_pCopies->setEnabled(enabled);
}

bool CPageLevels::ReadCopies()
{
    static const QRegularExpression WHOLE_NUMBER(QStringLiteral("^\\s*[+-]?[0-9]+\\s*$"));
    const QString text = m_pCopiesEdit->text();
    // The pattern allows only digits, an optional sign and surrounding spaces: " 7 " passes, while
    // "3.5" or "7a" is refused here.
    if (!WHOLE_NUMBER.match(text).hasMatch()) {
        m_prompts.ShowMessage(this, QStringLiteral("Please enter an integer for the number of copies."),
                              IPrompts::Icon::Warning);
        m_pCopiesEdit->setFocus();
        return false;
    }
    bool fits = false;
    // A digit string too long for long long sets fits to false and gets the range message, as do
    // "-3" and "0"; "51" fails the upper bound.
    const long long copies = text.trimmed().toLongLong(&fits);
    if (!fits || copies < MIN_COPIES || copies > MAX_COPIES) {
        m_prompts.ShowMessage(this, QStringLiteral("Please enter an integer between 1 and 50 for the number of copies."),
                              IPrompts::Icon::Warning);
        m_pCopiesEdit->setFocus();
        return false;
    }
    m_nCopies = static_cast<int>(copies);
    return true;
}

void CPageLevels::ShowStoredChoice(int level, int copies)
{
    // Each value is applied on its own, so a bad copies count does not stop a valid level from
    // showing, and the reverse.
    if (copies >= MIN_COPIES && copies <= MAX_COPIES) {
        m_nCopies = copies;
        m_pCopiesEdit->setText(QString::number(copies));
    }
    if (level >= 0 && level < static_cast<int>(m_levelButtons.size())) {
        QRadioButton* button = m_levelButtons[static_cast<std::size_t>(level)];
        button->setChecked(true);
        m_nLevel = level;
        m_strLevelText = button->text();
    } else if (level == MANUAL_EDIT_LEVEL) {
        m_pManualEdit->setChecked(true);
        m_bManualEdit = true;
        SetCopiesEnabled(false);
    }
}

bool CPageLevels::IsFitCheck() const
{
    // A disabled box always reads as off, whatever tick it shows.
    return m_pFitCheck->isEnabled() && m_pFitCheck->isChecked();
}

bool CPageLevels::IsFitCheckWanted() const
{
    // While the box is disabled it shows no tick, so the remembered wish is returned instead.
    return m_pFitCheck->isEnabled() ? m_pFitCheck->isChecked() : m_bFitCheckWanted;
}

void CPageLevels::SetFitCheck(bool on)
{
    // While the box is disabled, the value goes to m_bFitCheckWanted and the box stays unticked.
    if (m_pFitCheck->isEnabled())
        m_pFitCheck->setChecked(on);
    else
        m_bFitCheckWanted = on;
}

void CPageLevels::DisableFitCheck(const QString& why)
{
    // The ticked state is saved before the box is cleared, so IsFitCheckWanted still returns the
    // user's choice afterwards.
    m_bFitCheckWanted = m_pFitCheck->isChecked();
    m_pFitCheck->setChecked(false);
    m_pFitCheck->setEnabled(false);
    m_pFitCheck->setToolTip(QStringLiteral("The language model cannot be loaded: ") + why);
}
