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
// and the output folder. Folders end with a separator so that a file name
// can be appended directly. Text typed into the two edits is taken into the
// values only when one of the "..." buttons is next pressed.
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

private slots:
    void OnMultipleFiles();
    void OnSingleFile();
    void OnChooseInput();
    void OnChooseOutput();
    void OnRemoveSelected();

private:
    void SetMode(bool multipleFiles);
    void ChooseInputFolder();
    void ChooseInputFile();
    // Shows the folder picker; returns true with target set to the chosen
    // folder (ending in a separator), false when cancelled.
    bool BrowseForFolder(std::string& target, const QString& title, const QString& startFolder);
    void FillFileList(const QString& folder);
    void ReadEdits();
    void UpdateEdits();

    IPrompts& m_prompts;
    bool m_bMultipleFiles = true;
    bool m_bFilesChanged = false;
    std::string m_strInput;
    std::string m_strOutput;
    std::string m_strFileName;

    QRadioButton* m_pMultipleFiles;
    QRadioButton* m_pSingleFile;
    QLabel* m_pInputLabel;
    QLineEdit* m_pInputEdit;
    QLineEdit* m_pOutputEdit;
    CGradientListBox* m_pFileList;
    QPushButton* m_pRemoveSelected;
    QCheckBox* m_pSpintaxInput;
};
