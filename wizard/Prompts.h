#pragma once

#include <QString>

class QWidget;

// Every message box, question and file or folder picker of the program goes
// through this interface: the real one opens the platform's dialogs, tests
// give scripted answers. A picker returns the empty text when the user
// cancelled; a picked item that has no file-system path counts as cancel.
class IPrompts
{
public:
    enum class Icon { None, Information, Warning, Stop };
    enum class Answer { Yes, No, Cancel };
    enum class SaveAnswer { Save, Discard, Cancel };

    virtual ~IPrompts() = default;

    // A message box with an OK button, titled "Quillmere".
    virtual void ShowMessage(QWidget* parent, const QString& text, Icon icon) = 0;
    // A Yes/No question; true only on Yes.
    virtual bool AskYesNo(QWidget* parent, const QString& text, Icon icon) = 0;
    // A Yes/No/Cancel question; Enter gives defaultAnswer, closing the box
    // answers Cancel.
    virtual Answer AskYesNoCancel(QWidget* parent, const QString& text, Icon icon, Answer defaultAnswer) = 0;
    // A question with the buttons "Save...", "Discard" and "Cancel"; Enter
    // gives Save, Esc and closing the box Cancel.
    virtual SaveAnswer AskSaveDiscardCancel(QWidget* parent, const QString& text, Icon icon) = 0;
    // A folder picker starting at startFolder (empty: the platform's choice).
    virtual QString ChooseFolder(QWidget* parent, const QString& title, const QString& startFolder) = 0;
    // An existing file to open. filter is Qt's form, e.g. "text file (*.txt)".
    virtual QString ChooseOpenFile(QWidget* parent, const QString& title, const QString& startFolder,
                                   const QString& filter, const QString& defaultSuffix) = 0;
    // A file to write; the user is asked before an existing file is replaced.
    virtual QString ChooseSaveFile(QWidget* parent, const QString& title, const QString& startFolder,
                                   const QString& filter, const QString& defaultSuffix) = 0;
};

// The real prompts: QMessageBox and QFileDialog.
class CDialogPrompts : public IPrompts
{
public:
    void ShowMessage(QWidget* parent, const QString& text, Icon icon) override;
    bool AskYesNo(QWidget* parent, const QString& text, Icon icon) override;
    Answer AskYesNoCancel(QWidget* parent, const QString& text, Icon icon, Answer defaultAnswer) override;
    SaveAnswer AskSaveDiscardCancel(QWidget* parent, const QString& text, Icon icon) override;
    QString ChooseFolder(QWidget* parent, const QString& title, const QString& startFolder) override;
    QString ChooseOpenFile(QWidget* parent, const QString& title, const QString& startFolder, const QString& filter,
                           const QString& defaultSuffix) override;
    QString ChooseSaveFile(QWidget* parent, const QString& title, const QString& startFolder, const QString& filter,
                           const QString& defaultSuffix) override;
};
