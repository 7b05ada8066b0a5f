/*
 * Builds page 1's controls and keeps two copies of each path: the text in the two fields, and the
 * string values m_strInput, m_strOutput and m_strFileName that the wizard reads. ReadEdits copies
 * the field text into the values before a picker opens, and UpdateEdits writes the values back
 * into the fields afterwards. TakeTypedFields checks the fields and takes them in when the wizard
 * leaves the page. In folder mode the list shows the *.txt files of m_strListedFolder. Most
 * handlers that may change the inputs set m_bFilesChanged, which the wizard reads and clears.
 */
#include "PageFiles.h"

#include "GradientListBox.h"
#include "Paths.h"
#include "Prompts.h"
#include "SettingsStore.h"
#include "TextCodec.h"
#include "output/OutputFolder.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace {

// Each list item keeps its file name, encoded by QFile::encodeName, under this role beside its
// display text, and GetFileNames reads it back as bytes.
constexpr int FILE_NAME_ROLE = Qt::UserRole;

// A typed path as the file system spells it: absolute, without "." parts
// or doubled separators, and without a separator at its end.
QString CleanTypedPath(const QString& typed)
{
    // QFileInfo resolves a relative path against the current working directory, and cleanPath then
    // drops "." parts and doubled or trailing separators. For example, "docs//a/./" typed while
    // the current folder is /home/u becomes /home/u/docs/a.
    return QDir::cleanPath(QFileInfo(typed).absoluteFilePath());
}

// What a path field holds, "~" standing for the home folder.
QString TypedPath(const QLineEdit* edit)
{
    // Both the home folder and the field's text go through PathFromDisplay, so ExpandHome works on
    // one byte form. Its result is turned back into display text for QFileInfo and the checks.
    const std::string home = TextCodec::PathFromDisplay(QDir::homePath());
    return TextCodec::PathToDisplay(Paths::ExpandHome(TextCodec::PathFromDisplay(edit->text()), home));
}

// A typed folder as the values keep it: cleaned, ending with one separator.
std::string FolderOf(const QString& typed)
{
    // Cleaning has already removed any trailing separator, so "out" and "out/" end up as the same
    // folder value.
    return Paths::WithTrailingSeparator(TextCodec::PathFromDisplay(CleanTypedPath(typed)));
}

QPushButton* MakeBrowseButton(const QString& objectName, QWidget* parent)
{
    auto* button = new QPushButton(QStringLiteral("..."), parent);
    button->setObjectName(objectName);
    // With auto-default off, a focused "..." button does not become the dialog's default button
    // and take Enter.
    button->setAutoDefault(false);
    // The width is the text width of the three dots plus 16 pixels, fixed so that the button does
    // not grow with its grid column.
    const int width = button->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 16;
    button->setFixedWidth(width);
    return button;
}

} // namespace

CPageFiles::CPageFiles(IPrompts& prompts, QWidget* parent)
    : CWizardPage(QStringLiteral("Files options"), parent), m_prompts(prompts)
{
    QGroupBox* frame = Frame();

    // The two radio buttons are set and cleared by the page itself.
    m_pMultipleFiles = new QRadioButton(QStringLiteral("Multiple files"), frame);
    m_pMultipleFiles->setObjectName(QStringLiteral("multipleFiles"));
    // With auto-exclusion off, a click on the checked button would clear it. The clicked slot then
    // calls SetMode, which checks that button again and clears the other one.
    m_pMultipleFiles->setAutoExclusive(false);
    m_pSingleFile = new QRadioButton(QStringLiteral("Single file"), frame);
    m_pSingleFile->setObjectName(QStringLiteral("singleFile"));
    m_pSingleFile->setAutoExclusive(false);
    auto* modeRow = new QHBoxLayout;
    modeRow->addStretch(1);
    modeRow->addWidget(m_pMultipleFiles);
    // A stretch of 1 before the pair and 2 after it places the pair left of centre.
    modeRow->addSpacing(24);
    modeRow->addWidget(m_pSingleFile);
    modeRow->addStretch(2);
    Content()->addLayout(modeRow);

    m_pInputLabel = new QLabel(QStringLiteral("Input directory:"), frame);
    m_pInputLabel->setObjectName(QStringLiteral("inputLabel"));
    m_pInputEdit = new QLineEdit(frame);
    m_pInputEdit->setObjectName(QStringLiteral("inputEdit"));
    auto* outputLabel = new QLabel(QStringLiteral("Output directory:"), frame);
    outputLabel->setObjectName(QStringLiteral("outputLabel"));
    m_pOutputEdit = new QLineEdit(frame);
    m_pOutputEdit->setObjectName(QStringLiteral("outputEdit"));
    QPushButton* inputBrowse = MakeBrowseButton(QStringLiteral("inputBrowse"), frame);
    QPushButton* outputBrowse = MakeBrowseButton(QStringLiteral("outputBrowse"), frame);
    // The label column is as wide as its longer caption, so switching the
    // input label to "Input file:" does not move the fields.
    auto* fields = new QGridLayout;
    fields->setContentsMargins(24, 0, 40, 0);
    fields->addWidget(m_pInputLabel, 0, 0);
    fields->addWidget(m_pInputEdit, 0, 1);
    fields->addWidget(inputBrowse, 0, 2);
    fields->addWidget(outputLabel, 1, 0);
    fields->addWidget(m_pOutputEdit, 1, 1);
    fields->addWidget(outputBrowse, 1, 2);
    // Only the field column grows when the window widens; the labels and the "..." buttons keep
    // their width.
    fields->setColumnStretch(1, 1);
    Content()->addLayout(fields);
    // Tab goes along the rows: each field, then its "..." button.
    setTabOrder(m_pInputEdit, inputBrowse);
    setTabOrder(inputBrowse, m_pOutputEdit);
    setTabOrder(m_pOutputEdit, outputBrowse);

    m_pFileList = new CGradientListBox(frame);
    m_pFileList->setObjectName(QStringLiteral("fileList"));
    // Stretch factor 1 lets the list take the page's spare height in folder mode.
    Content()->addWidget(m_pFileList, 1);

    m_pRemoveSelected = new QPushButton(QStringLiteral("Remove selected"), frame);
    m_pRemoveSelected->setObjectName(QStringLiteral("removeSelected"));
    m_pRemoveSelected->setAutoDefault(false);
    auto* bottomRow = new QHBoxLayout;
    bottomRow->addWidget(m_pRemoveSelected);
    bottomRow->addStretch(1);
    Content()->addLayout(bottomRow);

    m_pSpintaxInput = new QCheckBox(QStringLiteral("Inputs contain spintax"), frame);
    m_pSpintaxInput->setObjectName(QStringLiteral("spintaxInput"));
    m_pSpintaxInput->setToolTip(
        QStringLiteral("Alternatives such as {quick|fast|{very|most} rapid} are chosen anew for every copy."));
    Content()->addWidget(m_pSpintaxInput);
    // Keeps the fields at the top while the list is hidden (single file).
    Content()->addStretch(0);

    connect(m_pMultipleFiles, &QRadioButton::clicked, this, &CPageFiles::OnMultipleFiles);
    connect(m_pSingleFile, &QRadioButton::clicked, this, &CPageFiles::OnSingleFile);
    connect(m_pInputEdit, &QLineEdit::editingFinished, this, &CPageFiles::OnInputEdited);
    connect(inputBrowse, &QPushButton::clicked, this, &CPageFiles::OnChooseInput);
    connect(outputBrowse, &QPushButton::clicked, this, &CPageFiles::OnChooseOutput);
    connect(m_pRemoveSelected, &QPushButton::clicked, this, &CPageFiles::OnRemoveSelected);

    // The page starts in folder mode with no change pending. SetMode is not called here because
    // the label and the visible list already match folder mode as built.
    m_pMultipleFiles->setChecked(true);
    m_bMultipleFiles = true;
    m_bFilesChanged = false;
}

std::vector<std::string> CPageFiles::GetFileNames() const
{
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(m_pFileList->count()));
    for (int i = 0; i < m_pFileList->count(); ++i)
        names.push_back(m_pFileList->item(i)->data(FILE_NAME_ROLE).toByteArray().toStdString());
    return names;
}

bool CPageFiles::IsSpintaxInput() const
{
    return m_pSpintaxInput->isChecked();
}

void CPageFiles::SetSpintaxInput(bool spintax)
{
    m_pSpintaxInput->setChecked(spintax);
}

int CPageFiles::GetFileCount() const
{
    return m_pFileList->count();
}

void CPageFiles::OnMultipleFiles()
{
    SetMode(true);
}

void CPageFiles::OnSingleFile()
{
    SetMode(false);
}

void CPageFiles::SetMode(bool multipleFiles)
{
    m_pMultipleFiles->setChecked(multipleFiles);
    m_pSingleFile->setChecked(!multipleFiles);
    m_bMultipleFiles = multipleFiles;
    m_pInputLabel->setText(multipleFiles ? QStringLiteral("Input directory:") : QStringLiteral("Input file:"));
    m_pFileList->setVisible(multipleFiles);
    m_pRemoveSelected->setVisible(multipleFiles);
    // Runs after m_bMultipleFiles changes, because the fit test depends on the new mode.
    EmptyInputUnlessItFits();
    // The change is marked even when the mode stays the same, as when the user clicks the button
    // that is already checked.
    m_bFilesChanged = true;
}

// A folder in the input field does not fit single-file mode, a file does not
// fit folder mode: such an input is emptied, and the list of files with it.
void CPageFiles::EmptyInputUnlessItFits()
{
    const QString typed = TypedPath(m_pInputEdit);
    if (typed.isEmpty())
        return;
    const QFileInfo input(typed);
    // In folder mode anything but an existing file fits, including a path that does not exist. In
    // single-file mode a path fits unless it is an existing folder or ends with "/". For example,
    // a folder in the field is emptied on switching to single file.
    const bool fits = m_bMultipleFiles ? !input.isFile() : !input.isDir() && !typed.endsWith(QLatin1Char('/'));
    if (fits)
        return;
    // The listed folder is cleared together with the list, so a later TakeInputFolder lists the
    // folder anew.
    m_strInput.clear();
    m_strFileName.clear();
    m_strListedFolder.clear();
    m_pFileList->clear();
    m_pInputEdit->clear();
}

bool CPageFiles::TakeTypedFields()
{
    const QString input = TypedPath(m_pInputEdit);
    const QString output = TypedPath(m_pOutputEdit);
    // The input is checked first and its message wins, so only one message is ever shown.
    QString problem = CheckTypedInput(input);
    if (problem.isEmpty())
        problem = CheckTypedOutput(output);
    if (!problem.isEmpty()) {
        m_prompts.ShowMessage(this, problem, IPrompts::Icon::Warning);
        return false;
    }
    // Folder mode builds the same form as FolderOf, so a folder already listed when its field was
    // left compares equal and is not listed again.
    const std::string inputPath = TextCodec::PathFromDisplay(CleanTypedPath(input));
    if (m_bMultipleFiles)
        TakeInputFolder(Paths::WithTrailingSeparator(inputPath));
    else
        TakeInputFile(inputPath);
    // The output plays no part in the manual-edit pages: a new one does not
    // count as a change of the inputs.
    m_strOutput = FolderOf(output);
    // Writes the cleaned, absolute values back, so the fields show what was taken.
    UpdateEdits();
    return true;
}

QString CPageFiles::CheckTypedInput(const QString& typed) const
{
    if (typed.isEmpty())
        return m_bMultipleFiles ? QStringLiteral("Please choose the input folder.")
                                : QStringLiteral("Please choose the input file.");
    const QFileInfo input(typed);
    if (m_bMultipleFiles) {
        // A path that is missing gets a different message from a path of the wrong kind, and each
        // message names the typed path.
        if (!input.exists())
            return QStringLiteral("The input folder %1 does not exist.").arg(typed);
        if (!input.isDir())
            return QStringLiteral("The input %1 is not a folder.").arg(typed);
    } else {
        if (!input.exists())
            return QStringLiteral("The input file %1 does not exist.").arg(typed);
        if (!input.isFile())
            return QStringLiteral("The input %1 is not a file.").arg(typed);
    }
    return QString();
}

QString CPageFiles::CheckTypedOutput(const QString& typed) const
{
    if (typed.isEmpty())
        return QStringLiteral("Please choose the output folder.");
    const QFileInfo output(typed);
    // A path that does not exist passes this test and goes on to CheckOutputFolder; only an
    // existing non-folder is refused here.
    if (output.exists() && !output.isDir())
        return QStringLiteral("The output %1 is not a folder.").arg(typed);
    // Refused here as the run would refuse it, before the later pages.
    const std::string folder = FolderOf(typed);
    std::string reason;
    // On failure CheckOutputFolder fills reason, and OutputFolderMessage turns the folder and the
    // reason into the text that is shown.
    if (!CheckOutputFolder(folder, reason))
        return TextCodec::ToDisplay(OutputFolderMessage(folder, reason));
    return QString();
}

void CPageFiles::TakeInputFolder(const std::string& folder)
{
    // m_strInput is always set, but the list is refilled and a change marked only for a folder
    // other than the one listed. Items removed from a listed folder therefore stay removed when
    // the page is left with the same folder.
    m_strInput = folder;
    if (folder == m_strListedFolder)
        return;
    FillFileList(folder);
    m_bFilesChanged = true;
}

void CPageFiles::TakeInputFile(const std::string& path)
{
    const std::string name = Paths::NameOf(path);
    // Leaving the page again with the same file marks no change.
    if (path == m_strInput && name == m_strFileName)
        return;
    m_strInput = path;
    m_strFileName = name;
    m_bFilesChanged = true;
}

// A folder typed into the input field lists its files as soon as the field
// is left; anything else empties the list until the field names a folder.
void CPageFiles::OnInputEdited()
{
    // In single-file mode the field is taken only when the wizard leaves the page.
    if (!m_bMultipleFiles)
        return;
    const QString typed = TypedPath(m_pInputEdit);
    if (!typed.isEmpty() && QFileInfo(typed).isDir()) {
        TakeInputFolder(FolderOf(typed));
        return;
    }
    // Nothing is listed, so there is no change to record.
    if (m_strListedFolder.empty() && m_pFileList->count() == 0)
        return;
    // A field that names no folder drops the listed files, so the list never shows the files of a
    // folder other than the one the field names.
    m_strListedFolder.clear();
    m_pFileList->clear();
    m_bFilesChanged = true;
}

void CPageFiles::OnChooseInput()
{
    if (m_bMultipleFiles)
        ChooseInputFolder();
    else
        ChooseInputFile();
}

void CPageFiles::ChooseInputFolder()
{
    // Takes the typed text first, so the picker starts in a folder that was typed but not yet
    // taken.
    ReadEdits();
    // With an empty input the picker starts in the stored InitDir setting.
    const QString start = !m_strInput.empty() ? TextCodec::PathToDisplay(m_strInput)
                                              : SettingsStore::GetProfilePath("InitDir");
    // Only a chosen folder is stored and listed. FillFileList runs even for the folder already
    // listed, so earlier removals are undone.
    if (BrowseForFolder(m_strInput, QStringLiteral("Select input folder"), start)) {
        SettingsStore::WriteProfilePath("InitDir", TextCodec::PathToDisplay(m_strInput));
        FillFileList(m_strInput);
    }
    // The change is marked even when the picker is cancelled.
    m_bFilesChanged = true;
}

void CPageFiles::ChooseInputFile()
{
    ReadEdits();
    const QString path =
        m_prompts.ChooseOpenFile(this, QStringLiteral("Select file to be processed"),
                                 SettingsStore::GetProfilePath("InitDir"), QStringLiteral("text file (*.txt)"),
                                 QStringLiteral("txt"));
    if (!path.isEmpty()) {
        // toNativeSeparators turns the picker's "/" into the platform's separator before the path
        // becomes the value.
        const std::string fullPath = TextCodec::PathFromDisplay(QDir::toNativeSeparators(path));
        m_strInput = fullPath;
        m_strFileName = Paths::NameOf(fullPath);
        // The file's folder is stored as InitDir, which is where both input pickers on this page
        // start next time.
        SettingsStore::WriteProfilePath("InitDir", TextCodec::PathToDisplay(Paths::DirectoryOf(fullPath)));
        UpdateEdits();
    }
    m_bFilesChanged = true;
}

void CPageFiles::OnChooseOutput()
{
    ReadEdits();
    // With an empty output the picker starts in the stored OutDir setting.
    const QString start = !m_strOutput.empty() ? TextCodec::PathToDisplay(m_strOutput)
                                               : SettingsStore::GetProfilePath("OutDir");
    if (BrowseForFolder(m_strOutput, QStringLiteral("Select output folder"), start))
        SettingsStore::WriteProfilePath("OutDir", TextCodec::PathToDisplay(m_strOutput));
    m_bFilesChanged = true;
}

bool CPageFiles::BrowseForFolder(std::string& target, const QString& title, const QString& startFolder)
{
    ReadEdits();
    // A start folder that no longer exists leaves the choice to the picker.
    const QString start = QDir(startFolder).exists() ? startFolder : QString();
    const QString folder = m_prompts.ChooseFolder(this, title, start);
    const bool chosen = !folder.isEmpty();
    if (chosen)
        target = Paths::WithTrailingSeparator(TextCodec::PathFromDisplay(QDir::toNativeSeparators(folder)));
    UpdateEdits();
    return chosen;
}

void CPageFiles::FillFileList(const std::string& folder)
{
    // The list is rebuilt from scratch, so any earlier removals are lost.
    m_pFileList->clear();
    m_strListedFolder = folder;
    QDir dir(TextCodec::PathToDisplay(folder));
    // Regular files only (hidden ones too): a pipe or socket named *.txt
    // would block the run that reads it.
    dir.setFilter(QDir::Files | QDir::Hidden);
    dir.setNameFilters({QStringLiteral("*.txt")}); // name filters ignore letter case
    QStringList names = dir.entryList();
    // Sorted without regard to letter case; names that differ only in case fall back to the
    // case-sensitive order, which keeps the order total. For example, "b.txt", "a.txt" and "A.txt"
    // sort as "A.txt", "a.txt", "b.txt".
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int byLetters = QString::compare(a, b, Qt::CaseInsensitive);
        return byLetters != 0 ? byLetters < 0 : a < b;
    });
    for (const QString& name : names) {
        auto* item = new QListWidgetItem(name, m_pFileList);
        item->setData(FILE_NAME_ROLE, QFile::encodeName(name));
    }
}

void CPageFiles::OnRemoveSelected()
{
    const QList<QListWidgetItem*> selected = m_pFileList->selectedItems();
    if (selected.isEmpty())
        return;
    // Only the first of the selected items is removed. Deleting a QListWidgetItem also takes it
    // out of its list.
    delete selected.constFirst();
    m_bFilesChanged = true;
}

void CPageFiles::ReadEdits()
{
    // Takes the text with "~" expanded but not cleaned; TakeTypedFields does the cleaning when the
    // page is left.
    m_strInput = TextCodec::PathFromDisplay(TypedPath(m_pInputEdit));
    m_strOutput = TextCodec::PathFromDisplay(TypedPath(m_pOutputEdit));
}

void CPageFiles::UpdateEdits()
{
    m_pInputEdit->setText(TextCodec::PathToDisplay(m_strInput));
    m_pOutputEdit->setText(TextCodec::PathToDisplay(m_strOutput));
}
