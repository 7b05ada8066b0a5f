/*
 * Shows and edits the one synonym list on the wizard's second page. Each button handler first
 * changes the CSynonymList or asks the user through IPrompts. It then brings the rows up to date,
 * either with Refresh, which rebuilds every row from the list, or by removing the single row
 * itself, so a row's index stays equal to its group's position. The caption is rebuilt from the
 * list's file name by UpdateCaption whenever the page is shown or hidden, and Load and Save set it
 * directly. The folder last used to load or save is stored under FOLDER_KEY and offered as the
 * start folder next time.
 */
#include "PageSynonyms.h"

#include "DialogUnits.h"
#include "GradientListBox.h"
#include "Paths.h"
#include "Prompts.h"
#include "SettingsStore.h"
#include "TextCodec.h"
#include "processing/LongStep.h"
#include "synonyms/SynonymList.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <initializer_list>

const QString CPageSynonyms::NO_FILE_WARNING =
    QStringLiteral("WARNING: There is no synonym file - click the \"Save\" button to create one now");
const QString CPageSynonyms::BUILT_IN_CAPTION =
    QStringLiteral("Built-in synonym list - click \"Save\" to keep a copy you can edit");
const QString CPageSynonyms::REPLACE_QUESTION =
    QStringLiteral("This will replace the entire contents of your synonym file\n\nAre you sure you want to do this");
const QString CPageSynonyms::DELETE_QUESTION =
    QStringLiteral("This will delete the entire contents of your synonym file\n\nAre you sure you want to do this");

namespace {

const char* const FOLDER_KEY = "SynFileDir";
const QString FILE_FILTER = QStringLiteral("synonym file (*.txt)");
const QString FILE_SUFFIX = QStringLiteral("txt");

// A chosen file as the list keeps it: bytes, spelled as the file system does.
std::string PathOf(const QString& chosen)
{
    // Separators are made native before the display text is turned into the path's bytes.
    return TextCodec::PathFromDisplay(QDir::toNativeSeparators(chosen));
}

// Buttons of one row share one width: the dialog-unit width of the page's
// resource, or the widest caption's need if that is more.
void SetCommonSize(std::initializer_list<QPushButton*> buttons, const QSize& dialogUnits)
{
    // The first button's font sets the dialog-unit scale, so the list must hold at least one
    // button. For example, Load and Save turn 35 by 15 units into pixels; if Save's caption needs
    // more width, both buttons take that width, while the height stays the converted one.
    QSize size = DialogUnitsToPixels((*buttons.begin())->fontMetrics(), dialogUnits.width(), dialogUnits.height());
    for (QPushButton* button : buttons)
        size = size.expandedTo(QSize(button->sizeHint().width(), 0));
    for (QPushButton* button : buttons)
        button->setMinimumSize(size);
}

} // namespace

CPageSynonyms::CPageSynonyms(CSynonymList* synonyms, IPrompts& prompts, QWidget* parent)
    : CWizardPage(QStringLiteral("Synonym List"), parent), m_pSynonyms(synonyms), m_prompts(prompts)
{
    QPushButton* load = AddButton(QStringLiteral("Load"), QStringLiteral("loadButton"));
    QPushButton* save = AddButton(QStringLiteral("Save"), QStringLiteral("saveButton"));
    QPushButton* reset = AddButton(QStringLiteral("Reset to default"), QStringLiteral("resetButton"));
    SetCommonSize({load, save}, QSize(35, 15));
    SetCommonSize({reset}, QSize(73, 15));
    auto* topRow = new QHBoxLayout;
    topRow->addWidget(load);
    topRow->addWidget(save);
    topRow->addStretch(1);
    topRow->addWidget(reset);
    Content()->addLayout(topRow);

    m_pCaption = new QLabel(NO_FILE_WARNING, Frame());
    m_pCaption->setObjectName(QStringLiteral("fileCaption"));
    // A long caption wraps instead of widening the fixed-size window.
    m_pCaption->setWordWrap(true);
    m_pCaption->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    Content()->addWidget(m_pCaption);

    m_pList = new CGradientListBox(Frame());
    m_pList->setObjectName(QStringLiteral("synonymList"));
    Content()->addWidget(m_pList, 1);

    QPushButton* newGroup = AddButton(QStringLiteral("New group"), QStringLiteral("newGroupButton"));
    QPushButton* editGroup = AddButton(QStringLiteral("Edit group"), QStringLiteral("editGroupButton"));
    QPushButton* deleteGroup = AddButton(QStringLiteral("Delete group"), QStringLiteral("deleteGroupButton"));
    QPushButton* deleteAll = AddButton(QStringLiteral("Delete all"), QStringLiteral("deleteAllButton"));
    SetCommonSize({newGroup, editGroup, deleteGroup, deleteAll}, QSize(46, 16));
    auto* bottomRow = new QHBoxLayout;
    bottomRow->addWidget(newGroup);
    bottomRow->addWidget(editGroup);
    bottomRow->addWidget(deleteGroup);
    bottomRow->addStretch(1);
    bottomRow->addWidget(deleteAll);
    Content()->addLayout(bottomRow);

    connect(load, &QPushButton::clicked, this, &CPageSynonyms::OnLoad);
    connect(save, &QPushButton::clicked, this, &CPageSynonyms::OnSave);
    connect(reset, &QPushButton::clicked, this, &CPageSynonyms::OnResetToDefault);
    connect(newGroup, &QPushButton::clicked, this, &CPageSynonyms::OnNewGroup);
    connect(editGroup, &QPushButton::clicked, this, &CPageSynonyms::OnEditGroup);
    connect(deleteGroup, &QPushButton::clicked, this, &CPageSynonyms::OnDeleteGroup);
    connect(deleteAll, &QPushButton::clicked, this, &CPageSynonyms::OnDeleteAll);
}

QPushButton* CPageSynonyms::AddButton(const QString& caption, const QString& objectName)
{
    auto* button = new QPushButton(caption, Frame());
    button->setObjectName(objectName);
    // Not an auto-default button, so pressing Enter on the page does not click it.
    button->setAutoDefault(false);
    return button;
}

void CPageSynonyms::Refresh()
{
    // One model reset and one layout for the whole list, however long.
    m_pList->setUpdatesEnabled(false);
    m_pList->clear();
    QStringList lines;
    lines.reserve(m_pSynonyms->GetCount());
    // Rows follow list positions 0 to GetCount()-1, which lets the handlers use a row index as its
    // group's position.
    for (int position = 0; position < m_pSynonyms->GetCount(); ++position)
        lines.append(TextCodec::ToDisplay(m_pSynonyms->GetGroupLine(position)));
    m_pList->addItems(lines);
    // Updates are enabled again before the repaint request, so the new rows are drawn.
    m_pList->setUpdatesEnabled(true);
    update();
}

void CPageSynonyms::UpdateCaption()
{
    const std::string& file = m_pSynonyms->GetFileName();
    // With a file the caption names it. Otherwise a non-empty list is the built-in one and an
    // empty list gets the warning, for example after Delete all when there is no file.
    if (!file.empty())
        SetCaption(QStringLiteral("FILE %1").arg(TextCodec::PathToDisplay(file)));
    else
        SetCaption(m_pSynonyms->GetCount() > 0 ? BUILT_IN_CAPTION : NO_FILE_WARNING);
}

// A list without a file is the built-in one, or empty: the caption follows
// at once. A file's caption changes only as Load, Save, showing and hiding
// say.
void CPageSynonyms::UpdateCaptionIfNoFile()
{
    if (m_pSynonyms->GetFileName().empty())
        UpdateCaption();
}

void CPageSynonyms::SetCaption(const QString& text)
{
    m_pCaption->setText(text);
    m_pCaption->setToolTip(text);
}

void CPageSynonyms::StoreFolderOf(const std::string& path)
{
    // Only the folder is stored; a path with no separator stores the empty text.
    SettingsStore::WriteProfilePath(FOLDER_KEY, TextCodec::PathToDisplay(Paths::DirectoryOf(path)));
}

int CPageSynonyms::SelectedIndex() const
{
    const QList<QListWidgetItem*> selected = m_pList->selectedItems();
    // With several rows selected, the first item of the returned list is taken.
    return selected.isEmpty() ? -1 : m_pList->row(selected.constFirst());
}

bool CPageSynonyms::ConfirmIfListHasFile(const QString& question)
{
    // A list without a file has no file on disk for the question to speak of, so the change goes
    // ahead without asking.
    if (m_pSynonyms->GetFileName().empty())
        return true;
    return m_prompts.AskYesNo(this, question, IPrompts::Icon::Warning);
}

void CPageSynonyms::OnLoad()
{
    const QString chosen =
        m_prompts.ChooseOpenFile(this, QStringLiteral("Select synonym file to load"),
                                 SettingsStore::GetProfilePath(FOLDER_KEY), FILE_FILTER, FILE_SUFFIX);
    // An empty result means the dialog was cancelled or gave no local file, and nothing changes
    // then.
    if (chosen.isEmpty())
        return;
    CWaitCursor cursor;
    const std::string path = PathOf(chosen);
    // Set before the load: a file that cannot be read is named all the same.
    SetCaption(QStringLiteral("FILE: %1").arg(TextCodec::PathToDisplay(path)));
    m_pSynonyms->LoadFromFile(path); // a failure leaves the list as it was, silently
    Refresh();
    // The folder is stored even when the load failed.
    StoreFolderOf(path);
}

void CPageSynonyms::OnSave()
{
    SaveToChosenFile();
}

QString CPageSynonyms::SaveToChosenFile()
{
    const QString chosen =
        m_prompts.ChooseSaveFile(this, QStringLiteral("Select where to save synonym file"),
                                 SettingsStore::GetProfilePath(FOLDER_KEY), FILE_FILTER, FILE_SUFFIX);
    // On cancel the empty text is returned before anything is saved or stored.
    if (chosen.isEmpty())
        return chosen;
    CWaitCursor cursor;
    const std::string path = PathOf(chosen);
    m_pSynonyms->Save(path); // a failure keeps the old name and the changed flag, silently
    // The caption is set whatever the save's outcome.
    SetCaption(QStringLiteral("FILE %1").arg(TextCodec::PathToDisplay(path)));
    StoreFolderOf(path);
    return chosen;
}

void CPageSynonyms::OnResetToDefault()
{
    // Answering No leaves both the list and the rows untouched.
    if (!ConfirmIfListHasFile(REPLACE_QUESTION))
        return;
    // Marks the list changed and keeps its file: the exit save writes the
    // built-in list over that file.
    m_pSynonyms->LoadDefault();
    Refresh();
    // If a file is kept the caption still names it; without one it becomes the built-in caption.
    UpdateCaptionIfNoFile();
}

void CPageSynonyms::OnDeleteAll()
{
    if (!ConfirmIfListHasFile(DELETE_QUESTION))
        return;
    // The rows are cleared directly instead of through Refresh, since the list will hold no
    // groups.
    m_pList->clear();
    m_pSynonyms->DeleteAll();
    UpdateCaptionIfNoFile();
    update();
}

void CPageSynonyms::OnNewGroup()
{
    // NewGroup's result is not checked, so the rows are rebuilt even when no group was added.
    m_pSynonyms->NewGroup();
    Refresh(); // whatever the outcome
}

void CPageSynonyms::OnEditGroup()
{
    const int position = SelectedIndex();
    if (position < 0)
        return;
    // The rows are rebuilt only when the editor reports a change.
    if (m_pSynonyms->EditGroup(position))
        Refresh();
}

void CPageSynonyms::OnDeleteGroup()
{
    const int position = SelectedIndex();
    if (position < 0)
        return;
    // The row and the group at the same index go together, which keeps row index equal to group
    // position for later edits and deletes.
    delete m_pList->takeItem(position);
    m_pSynonyms->DeleteGroup(position);
    m_pList->viewport()->update();
}

void CPageSynonyms::showEvent(QShowEvent* event)
{
    CWizardPage::showEvent(event);
    // Rebuilding on each show and hide means a caption set by Load or Save is replaced by
    // UpdateCaption's wording from then on.
    UpdateCaption();
}

void CPageSynonyms::hideEvent(QHideEvent* event)
{
    CWizardPage::hideEvent(event);
    UpdateCaption();
}
