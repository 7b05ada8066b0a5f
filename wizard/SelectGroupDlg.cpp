/*
 * Builds and runs the group picker. The constructor lays out a framed list above Cancel and OK.
 * The first show fills the list from m_headWords, and each selection change looks up the paired
 * group position; OK then accepts only once a position was found. The list is filled on show
 * rather than in the constructor because the caller can only assign the public vectors after
 * constructing the dialog.
 */
#include "SelectGroupDlg.h"

#include "DialogLayout.h"
#include "DialogUnits.h"
#include "GroupEditDlg.h"

#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>

CSelectGroupDlg::CSelectGroupDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("selectGroupDialog"));
    setWindowTitle(QStringLiteral("Select group"));

    auto* group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("groupsFrame"));
    m_pList = new QListWidget(group);
    m_pList->setObjectName(QStringLiteral("groupList"));
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pCancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_pCancel->setObjectName(QStringLiteral("cancelButton"));
    m_pOK = new QPushButton(QStringLiteral("OK"), this);
    m_pOK->setObjectName(QStringLiteral("okButton"));
    m_pOK->setDefault(true);

    const QSize bottomButton = DialogUnitsToPixels(fontMetrics(), 52, 17);
    m_pCancel->setMinimumWidth(bottomButton.width());
    m_pOK->setMinimumWidth(bottomButton.width());

    // The list fills the frame down to its bottom edge.
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(m_pList);
    LayOutFrameAboveButtons(this, group, {m_pCancel, m_pOK});

    connect(m_pList, &QListWidget::itemSelectionChanged, this, &CSelectGroupDlg::OnSelChange);
    connect(m_pOK, &QPushButton::clicked, this, &CSelectGroupDlg::OnOK);
    connect(m_pCancel, &QPushButton::clicked, this, &CSelectGroupDlg::reject);

    // 204 x 233 dialog units.
    resize(DialogUnitsToPixels(fontMetrics(), 204, 233).expandedTo(minimumSizeHint()));
}

// m_bOpened makes the list fill only on the first show; a dialog hidden and shown again would
// otherwise insert every head word a second time.
void CSelectGroupDlg::showEvent(QShowEvent* event)
{
    if (!m_bOpened) {
        m_bOpened = true;
        OnInitDialog();
    }
    QDialog::showEvent(event);
}

void CSelectGroupDlg::OnInitDialog()
{
    // Replaces the title set in the constructor, so the dialog on screen is titled "Groups list".
    setWindowTitle(QStringLiteral("Groups list"));
    {
        // The blocker keeps any selection change during the inserts from reaching OnSelChange. It
        // is released at the end of this block, before focus is set.
        const QSignalBlocker quiet(m_pList);
        for (const std::string& headWord : m_headWords)
            GroupDialogList::Insert(*m_pList, headWord);
    }
    m_pList->setFocus();
}

void CSelectGroupDlg::OnSelChange()
{
    // The reset comes first so that a cleared selection, or a text matching no head word, leaves
    // nothing chosen. Example: with m_headWords {"quick","fast"} and m_groupPositions {7,12},
    // selecting "fast" gives 12.
    m_nChosenGroup = -1;
    const QListWidgetItem* selected = GroupDialogList::Selected(*m_pList);
    if (!selected)
        return;
    const std::string text = GroupDialogList::Text(*selected);
    // The shorter vector bounds the search, so a head word without a paired position can never be
    // chosen.
    const std::size_t count = std::min(m_headWords.size(), m_groupPositions.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (m_headWords[i] == text) {
            m_nChosenGroup = m_groupPositions[i];
            return;
        }
    }
}

void CSelectGroupDlg::OnOK()
{
    // With nothing chosen, OK keeps the dialog open and gives the focus back to the list.
    if (m_nChosenGroup == -1) {
        m_pList->setFocus(Qt::OtherFocusReason);
        return;
    }
    accept();
}
