/*
 * Shows the keywords to ignore in a list box and edits them through one word field, whose button
 * switches between adding and applying. Selecting an entry copies it into the field and turns on
 * apply mode. Applying rewrites that row, lower-cased, in both the list and the box, while adding
 * appends through the list and reloads the box. After each edit, BackToAddMode empties the field
 * and returns to adding. The box's signals are blocked while rows are taken out, so OnSelectEntry
 * does not fire in the middle of an edit.
 */
#include "PageExceptions.h"

#include "base/TextUtil.h"
#include "text/ExceptionList.h"
#include "wizard/EnterClicks.h"
#include "wizard/GradientListBox.h"
#include "wizard/TextCodec.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

const QString CPageExceptions::ADD_CAPTION = QStringLiteral("Add new");
const QString CPageExceptions::APPLY_CAPTION = QStringLiteral("Apply changes");

namespace {

QPushButton* MakeButton(const QString& caption, const QString& objectName, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    // With auto-default off, a focused button does not become the default button that Enter
    // presses.
    button->setAutoDefault(false);
    return button;
}

} // namespace

CPageExceptions::CPageExceptions(CExceptionList* list, Form form, QWidget* parent) : QWidget(parent), m_pList(list)
{
    auto* outer = new QVBoxLayout(this);
    // In the dialog form the widgets sit straight in this page's layout; the wizard form puts them
    // inside a titled group box instead.
    QWidget* body = this;
    QVBoxLayout* content = outer;
    if (form == Form::WizardPage) {
        outer->setContentsMargins(0, 0, 0, 0);
        auto* frame = new QGroupBox(QStringLiteral("Keywords to ignore:"), this);
        frame->setObjectName(QStringLiteral("pageFrame"));
        outer->addWidget(frame);
        body = frame;
        content = new QVBoxLayout(frame);
    }

    auto* wordRow = new QHBoxLayout;
    auto* wordLabel = new QLabel(QStringLiteral("Word:"), body);
    m_pWordEdit = new QLineEdit(body);
    m_pWordEdit->setObjectName(QStringLiteral("wordEdit"));
    m_pAddOrApply = MakeButton(ADD_CAPTION, QStringLiteral("addOrApply"), body);
    // Wide enough for either caption, so the row does not move when it changes.
    m_pAddOrApply->setMinimumWidth(m_pAddOrApply->fontMetrics().horizontalAdvance(APPLY_CAPTION) + 24);
    wordRow->addWidget(wordLabel);
    wordRow->addWidget(m_pWordEdit, 1);
    wordRow->addWidget(m_pAddOrApply);
    content->addLayout(wordRow);

    m_pListBox = new CGradientListBox(body);
    m_pListBox->setObjectName(QStringLiteral("exceptionList"));
    content->addWidget(m_pListBox, 1);

    auto* buttonRow = new QHBoxLayout;
    QPushButton* remove = MakeButton(QStringLiteral("Remove"), QStringLiteral("remove"), body);
    QPushButton* removeAll = MakeButton(QStringLiteral("Remove all"), QStringLiteral("removeAll"), body);
    buttonRow->addWidget(remove);
    buttonRow->addWidget(removeAll);
    buttonRow->addStretch(1);
    content->addLayout(buttonRow);

    // Enter in the word field adds (or applies) the word, as its button does.
    new CEnterClicks(m_pWordEdit, m_pAddOrApply);

    connect(m_pListBox, &QListWidget::itemSelectionChanged, this, &CPageExceptions::OnSelectEntry);
    connect(m_pAddOrApply, &QPushButton::clicked, this, &CPageExceptions::OnAddOrApply);
    connect(remove, &QPushButton::clicked, this, &CPageExceptions::OnRemove);
    connect(removeAll, &QPushButton::clicked, this, &CPageExceptions::OnRemoveAll);

    // Fills the box from the list as it stands when the page is built.
    RefreshList();
}

void CPageExceptions::RefreshList()
{
    m_pListBox->clear();
    // Rows match list indices one to one: OnAddOrApply and OnRemove use SelectedRow's row directly
    // as the list index.
    for (int i = 0; i < m_pList->GetCount(); ++i)
        m_pListBox->addItem(TextCodec::ToDisplay(m_pList->GetAt(i)));
}

int CPageExceptions::SelectedRow() const
{
    const QList<QListWidgetItem*> selected = m_pListBox->selectedItems();
    // -1 when nothing is selected; with several rows selected, the first in the returned list is
    // used.
    return selected.isEmpty() ? -1 : m_pListBox->row(selected.constFirst());
}

void CPageExceptions::OnSelectEntry()
{
    const int row = SelectedRow();
    // An emptied selection leaves the field and the mode as they are.
    if (row < 0)
        return;
    // The entry's bytes are remembered, and the button now applies the field to this row.
    m_strWord = TextCodec::FromDisplay(m_pListBox->item(row)->text());
    m_bAddMode = false;
    m_pAddOrApply->setText(APPLY_CAPTION);
    m_pWordEdit->setText(m_pListBox->item(row)->text());
}

void CPageExceptions::OnAddOrApply()
{
    // Both modes read the field as it is now, so anything typed after selecting replaces the
    // selected entry.
    m_strWord = TextCodec::FromDisplay(m_pWordEdit->text());
    if (m_bAddMode) {
        m_pList->AddWord(m_strWord);
        RefreshList();
    } else {
        const int row = SelectedRow();
        if (row < 0)
            return;
        // Applied entries are stored as lower-case ASCII, e.g. "Paris" becomes "paris", in the
        // list and in the box alike.
        const std::string entry = ToLowerAscii(m_strWord);
        m_pList->SetAt(row, entry);
        // Blocked so that replacing the row does not fire OnSelectEntry and return to apply mode;
        // the blocker lasts to the end of this branch.
        QSignalBlocker quiet(m_pListBox);
        delete m_pListBox->takeItem(row);
        m_pListBox->insertItem(row, TextCodec::ToDisplay(entry));
        m_pListBox->clearSelection();
    }
    BackToAddMode();
    // Focus goes back to the field so that the next word can be typed at once.
    m_pWordEdit->setFocus();
}

void CPageExceptions::OnRemove()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    {
        // No row is selected afterwards (the list would otherwise move the
        // selection to the next row on its own).
        QSignalBlocker quiet(m_pListBox);
        delete m_pListBox->takeItem(row);
        m_pListBox->clearSelection();
    }
    // The list entry goes after the box row, at the same index, so both stay aligned.
    m_pList->RemoveAt(row);
    BackToAddMode();
}

void CPageExceptions::OnRemoveAll()
{
    {
        // Blocked so that clearing sends no selection changes while the list still holds its
        // entries.
        QSignalBlocker quiet(m_pListBox);
        m_pListBox->clear();
    }
    m_pList->Clear();
    BackToAddMode();
}

void CPageExceptions::BackToAddMode()
{
    m_strWord.clear();
    m_bAddMode = true;
    m_pAddOrApply->setText(ADD_CAPTION);
    m_pWordEdit->setText(QString());
}
