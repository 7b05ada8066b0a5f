#pragma once

#include "WizardPage.h"

#include <string>
#include <vector>

class CGradientListBox;
class IPrompts;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Page 1, "Files options": one input file or every *.txt file of a folder,
// and the output folder. Folders end with exactly one separator so that a
// file name can be appended directly; "~" in a typed path is the home
// folder. Text typed into the two edits is taken into the values when one
// of the "..." buttons is next pressed, and checked and taken in when the
// wizard leaves the page; a typed input folder lists its files as soon as
// its field is left.
class CPageFiles : public CWizardPage
{
    Q_OBJECT

public:
    CPageFiles(IPrompts& prompts, QWidget* parent = nullptr);

    bool IsMultipleFiles() const { return m_bMultipleFiles; }
    const std::string& GetInput() const { return m_strInput; }
    const std::string& GetOutput() const { return m_strOutput; }
    const std::string& GetFileName() const { return m_strFileName; }
    // The input files' names without folder, in list order.
    std::vector<std::string> GetFileNames() const;
    int GetFileCount() const;

    // "Inputs contain spintax": the inputs' "{a|b}" alternatives are
    // expanded anew for every copy.
    bool IsSpintaxInput() const;
    void SetSpintaxInput(bool spintax);

    bool IsFilesChanged() const { return m_bFilesChanged; }
    void ClearFilesChanged() { m_bFilesChanged = false; }

    // Takes what the two fields hold into the values as the wizard leaves
    // the page: a typed input folder lists its files, a typed file becomes
    // the single input. Returns false, after one message saying what is
    // missing or wrong, when the page cannot be left: also for an output
    // folder the run could not make or write to (with the run's message).
    // An output folder that does not exist yet is made by the run.
    bool TakeTypedFields();

private slots:
    void OnMultipleFiles();
    void OnSingleFile();
    void OnInputEdited();
    void OnChooseInput();
    void OnChooseOutput();
    void OnRemoveSelected();

private:
    void SetMode(bool multipleFiles);
    void EmptyInputUnlessItFits();
    // The message that keeps the wizard on the page, or the empty text.
    QString CheckTypedInput(const QString& typed) const;
    QString CheckTypedOutput(const QString& typed) const;
    void TakeInputFolder(const std::string& folder);
    void TakeInputFile(const std::string& path);
    void ChooseInputFolder();
    void ChooseInputFile();
    // Shows the folder picker; returns true with target set to the chosen
    // folder (ending in a separator), false when cancelled.
    bool BrowseForFolder(std::string& target, const QString& title, const QString& startFolder);
    void FillFileList(const std::string& folder);
    void ReadEdits();
    void UpdateEdits();

    IPrompts& m_prompts;
    bool m_bMultipleFiles = true;
    bool m_bFilesChanged = false;
    std::string m_strInput;
    std::string m_strOutput;
    std::string m_strFileName;
    // The folder whose files the list shows (empty: none).
    std::string m_strListedFolder;

    QRadioButton* m_pMultipleFiles;
    QRadioButton* m_pSingleFile;
    QLabel* m_pInputLabel;
    QLineEdit* m_pInputEdit;
    QLineEdit* m_pOutputEdit;
    CGradientListBox* m_pFileList;
    QPushButton* m_pRemoveSelected;
    QCheckBox* m_pSpintaxInput;
};
