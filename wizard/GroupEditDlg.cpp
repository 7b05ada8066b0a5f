/*
 * Builds the synonym-group editor and keeps two views of the members in step. m_members keeps the
 * caller's order, and the list shows them sorted. The constructor only creates widgets and
 * connections. The list is filled from m_members on the first show, so the caller sets m_members
 * between construction and exec(). m_strEditText holds the edit box's bytes, and SetEditText and
 * ReadEditText convert through TextCodec. m_bFreshEdit turns false once a list entry is picked,
 * and from then on eventFilter moves the focus to "Update" whenever the edit is left.
 */
#include "GroupEditDlg.h"

#include "DialogKeys.h"
#include "DialogLayout.h"
#include "DialogUnits.h"
#include "EnterClicks.h"
#include "TextCodec.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const int TEXT_ROLE = Qt::UserRole;

// Case-insensitive comparison decides first, and the code-unit comparison only breaks ties. For
// example, "a" sorts before "B" even though 'B' < 'a' as code units.
bool ShownBefore(const QString& a, const QString& b)
{
    const int byLetters = QString::compare(a, b, Qt::CaseInsensitive);
    return byLetters != 0 ? byLetters < 0 : a < b;
}

QPushButton* MakeButton(const QString& caption, const char* objectName, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(objectName));
    // No button answers Enter.
    button->setAutoDefault(false);
    return button;
}

} // namespace

namespace GroupDialogList {

// Walks up from the bottom while the new text sorts strictly before the row above, so an insert
// costs one comparison per row after its place. For example, inserting "b" into ["a", "c"] starts
// at row 2, passes "c", stops at "a" and lands at row 1.
int Insert(QListWidget& list, const std::string& text)
{
    const QString shown = TextCodec::ToDisplay(text);
    int row = list.count();
    while (row > 0 && ShownBefore(shown, list.item(row - 1)->text()))
        --row;
    auto* item = new QListWidgetItem(shown);
    // Keeping the bytes in the item lets Text return them exactly, instead of converting the shown
    // text back.
    item->setData(TEXT_ROLE, QByteArray::fromStdString(text));
    list.insertItem(row, item);
    return row;
}

std::string Text(const QListWidgetItem& item)
{
    return item.data(TEXT_ROLE).toByteArray().toStdString();
}

QListWidgetItem* Selected(const QListWidget& list)
{
    const QList<QListWidgetItem*> selected = list.selectedItems();
    // The lists are single-selection, so there is at most one item here.
    return selected.isEmpty() ? nullptr : selected.first();
}

} // namespace GroupDialogList

// This makes a tool window whose frame shows only a title and a close box.
CGroupEditDlg::CGroupEditDlg(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("groupEditDialog"));
    setWindowTitle(QStringLiteral("All groups"));

    // Created in tab order: the edit box first, so it has the focus at first.
    auto* group = new QGroupBox(QStringLiteral("Synonyms"), this);
    group->setObjectName(QStringLiteral("synonymsGroup"));
    m_pEdit = new QLineEdit(group);
    m_pEdit->setObjectName(QStringLiteral("memberEdit"));
    m_pAdd = MakeButton(QStringLiteral("Add"), "addButton", group);
    m_pUpdate = MakeButton(QStringLiteral("Update"), "updateButton", group);
    m_pList = new QListWidget(group);
    m_pList->setObjectName(QStringLiteral("memberList"));
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pRemove = MakeButton(QStringLiteral("Remove selected items."), "removeButton", group);
    m_pCancel = MakeButton(QStringLiteral("Cancel"), "cancelButton", this);
    m_pOK = MakeButton(QStringLiteral("OK"), "okButton", this);

    // "Cancel" and "OK" are at least 52 dialog units wide.
    const QSize bottomButton = DialogUnitsToPixels(fontMetrics(), 52, 17);
    m_pCancel->setMinimumWidth(bottomButton.width());
    m_pOK->setMinimumWidth(bottomButton.width());

    auto* editRow = new QHBoxLayout;
    editRow->addWidget(m_pEdit, 1);
    editRow->addWidget(m_pAdd);
    editRow->addWidget(m_pUpdate);
    auto* removeRow = new QHBoxLayout;
    removeRow->addWidget(m_pRemove);
    removeRow->addStretch(1);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addLayout(editRow);
    groupLayout->addWidget(m_pList, 1);
    groupLayout->addLayout(removeRow);

    LayOutFrameAboveButtons(this, group, {m_pCancel, m_pOK});

    connect(m_pList, &QListWidget::itemSelectionChanged, this, &CGroupEditDlg::OnSelChange);
    connect(m_pAdd, &QPushButton::clicked, this, &CGroupEditDlg::OnAdd);
    connect(m_pUpdate, &QPushButton::clicked, this, &CGroupEditDlg::OnUpdate);
    connect(m_pRemove, &QPushButton::clicked, this, &CGroupEditDlg::OnRemove);
    connect(m_pCancel, &QPushButton::clicked, this, &CGroupEditDlg::OnCancel);
    connect(m_pOK, &QPushButton::clicked, this, &CGroupEditDlg::accept);
    // The dialog watches the edit's focus-out in eventFilter.
    m_pEdit->installEventFilter(this);
    // Enter in the word field adds the word; elsewhere it does nothing.
    new CEnterClicks(m_pEdit, m_pAdd);

    // 204 x 233 dialog units.
    resize(DialogUnitsToPixels(fontMetrics(), 204, 233).expandedTo(minimumSizeHint()));
}

// m_bOpened makes the list fill only once; a second fill on a later show would list every member
// twice.
void CGroupEditDlg::showEvent(QShowEvent* event)
{
    if (!m_bOpened) {
        m_bOpened = true;
        OnInitDialog();
    }
    QDialog::showEvent(event);
}

void CGroupEditDlg::OnInitDialog()
{
    m_bFreshEdit = true;
    if (m_members.empty()) {
        setWindowTitle(QStringLiteral("Edit new group"));
    } else {
        setWindowTitle(QStringLiteral(" '") + TextCodec::ToDisplay(m_members.front()) + QStringLiteral("'"));
        // With the list's signals blocked, filling the list cannot reach OnSelChange.
        const QSignalBlocker quiet(m_pList);
        for (const std::string& member : m_members)
            GroupDialogList::Insert(*m_pList, member);
    }
    m_pEdit->setFocus();
}

void CGroupEditDlg::closeEvent(QCloseEvent* event)
{
    // The close box ends the dialog as "OK" does.
    event->ignore();
    // Ignoring the event stops the window from closing by itself, and accept() then ends exec()
    // with Accepted.
    accept();
}

void CGroupEditDlg::keyPressEvent(QKeyEvent* event)
{
    if (!SwallowEnterAndEscape(event))
        QDialog::keyPressEvent(event);
}

bool CGroupEditDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pEdit && event->type() == QEvent::FocusOut && !m_bFreshEdit) {
        // Leaving the edit after an entry was picked leads to "Update". A
        // menu or another window taking the focus for a while does not
        // count as leaving.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // The isVisible test keeps focus from being moved while the dialog is hidden or closing.
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason && isVisible())
            m_pUpdate->setFocus(Qt::OtherFocusReason);
    }
    // The filter never consumes the event, so the edit still loses focus normally.
    return QDialog::eventFilter(watched, event);
}

// When the selection becomes empty, the edit keeps its text and the flag stays as it was.
void CGroupEditDlg::OnSelChange()
{
    const QListWidgetItem* selected = GroupDialogList::Selected(*m_pList);
    if (!selected)
        return;
    SetEditText(GroupDialogList::Text(*selected));
    m_bFreshEdit = false;
}

// If the bytes are already a member, nothing happens and the edit keeps its text.
void CGroupEditDlg::OnAdd()
{
    ReadEditText();
    if (HasMember(m_strEditText))
        return;
    AppendMember(m_strEditText);
    SetEditText(std::string());
    m_pEdit->setFocus(Qt::OtherFocusReason);
}

// Replaces the selected entry: its item and the first equal member are removed, and the new text
// is appended and inserted at its sorted place. With nothing selected this acts as Add, except
// that the focus goes to the list. Unchanged text of the selected entry is already a member, so
// that case does nothing.
void CGroupEditDlg::OnUpdate()
{
    ReadEditText();
    if (HasMember(m_strEditText))
        return;
    if (QListWidgetItem* selected = GroupDialogList::Selected(*m_pList)) {
        const std::string old = GroupDialogList::Text(*selected);
        const QSignalBlocker quiet(m_pList);
        // Blocking signals keeps the selection change caused by the deletion from reaching
        // OnSelChange, which would refill the edit box.
        delete selected;
        m_pList->setCurrentItem(nullptr);
        RemoveFirstMember(old);
    }
    AppendMember(m_strEditText);
    m_pList->viewport()->update();
    SetEditText(std::string());
    m_pList->setFocus(Qt::OtherFocusReason);
}

void CGroupEditDlg::OnRemove()
{
    // With nothing selected, Remove does nothing.
    QListWidgetItem* selected = GroupDialogList::Selected(*m_pList);
    if (!selected)
        return;
    const std::string text = GroupDialogList::Text(*selected);
    {
        const QSignalBlocker quiet(m_pList);
        delete selected;
        m_pList->setCurrentItem(nullptr);
    }
    RemoveFirstMember(text);
    SetEditText(std::string());
    m_pList->setFocus(Qt::OtherFocusReason);
}

void CGroupEditDlg::OnCancel()
{
    // reject() is overridden to do nothing, so Cancel ends the dialog through done().
    done(QDialog::Rejected);
}

void CGroupEditDlg::ReadEditText()
{
    const QString shown = m_pEdit->text();
    // Converting only edited text means that a member whose bytes would not survive FromDisplay
    // still compares equal to itself when it is picked and left unchanged.
    if (shown != TextCodec::ToDisplay(m_strEditText))
        m_strEditText = TextCodec::FromDisplay(shown);
}

bool CGroupEditDlg::HasMember(const std::string& text) const
{
    // Members compare as bytes, so two members that display alike can both be present.
    return std::find(m_members.begin(), m_members.end(), text) != m_members.end();
}

void CGroupEditDlg::RemoveFirstMember(const std::string& text)
{
    // Only the first equal member is erased, so duplicates that the caller passed in survive one
    // by one.
    const auto found = std::find(m_members.begin(), m_members.end(), text);
    if (found != m_members.end())
        m_members.erase(found);
}

void CGroupEditDlg::AppendMember(const std::string& text)
{
    // m_members gains the text at its end, while the list places it in sorted order.
    m_members.push_back(text);
    const QSignalBlocker quiet(m_pList);
    GroupDialogList::Insert(*m_pList, text);
}

void CGroupEditDlg::SetEditText(const std::string& text)
{
    // The bytes and the shown text are set together because ReadEditText compares the box against
    // the display form of m_strEditText.
    m_strEditText = text;
    m_pEdit->setText(TextCodec::ToDisplay(text));
}
