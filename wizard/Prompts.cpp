/*
 * Implements the IPrompts calls with modal Qt message boxes and file dialogs. Each box carries the
 * same window caption and an icon mapped from IPrompts::Icon. Each question maps the clicked
 * button back to an IPrompts answer, and where a Cancel exists, any other way of closing counts as
 * Cancel. File and folder choices return a local path, or the empty text when the user cancels or
 * picks something that is not a local file, so callers only need to test for empty.
 */
#include "Prompts.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

namespace {

const QString CAPTION = QStringLiteral("Quillmere");

QMessageBox::Icon ToMessageBoxIcon(IPrompts::Icon icon)
{
    switch (icon) {
    case IPrompts::Icon::Information:
        return QMessageBox::Information;
    case IPrompts::Icon::Warning:
        return QMessageBox::Warning;
    case IPrompts::Icon::Stop:
        return QMessageBox::Critical;
    case IPrompts::Icon::None:
        break;
    }
    // None, and any value outside the listed cases, gives no icon.
    return QMessageBox::NoIcon;
}

// Only local files have a file-system path; anything else is treated as if
// the user had cancelled.
QString LocalPathOf(const QUrl& url)
{
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

QString RunFileDialog(QWidget* parent, const QString& title, const QString& startFolder, const QString& filter,
                      const QString& defaultSuffix, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent, title, startFolder, filter);
    dialog.setAcceptMode(mode);
    // Opening requires a file that exists; saving accepts any name, including a new one.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // A name typed without a suffix gets defaultSuffix appended.
    dialog.setDefaultSuffix(defaultSuffix);
    dialog.setOption(QFileDialog::ReadOnly, false);
    // Only the first selected URL is used.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedUrls().isEmpty())
        return QString();
    return LocalPathOf(dialog.selectedUrls().constFirst());
}

} // namespace

void CDialogPrompts::ShowMessage(QWidget* parent, const QString& text, Icon icon)
{
    QMessageBox box(ToMessageBoxIcon(icon), CAPTION, text, QMessageBox::Ok, parent);
    box.exec();
}

bool CDialogPrompts::AskYesNo(QWidget* parent, const QString& text, Icon icon)
{
    QMessageBox box(ToMessageBoxIcon(icon), CAPTION, text, QMessageBox::Yes | QMessageBox::No, parent);
    // No is the default, so pressing Enter answers No.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

IPrompts::Answer CDialogPrompts::AskYesNoCancel(QWidget* parent, const QString& text, Icon icon,
                                                Answer defaultAnswer)
{
    QMessageBox box(ToMessageBoxIcon(icon), CAPTION, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                    parent);
    box.setDefaultButton(defaultAnswer == Answer::Yes  ? QMessageBox::Yes
                         : defaultAnswer == Answer::No ? QMessageBox::No
                                                       : QMessageBox::Cancel);
    // Escape and closing the window press Cancel, and the default branch turns any other result
    // into Cancel as well.
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

IPrompts::SaveAnswer CDialogPrompts::AskSaveDiscardCancel(QWidget* parent, const QString& text, Icon icon)
{
    QMessageBox box(ToMessageBoxIcon(icon), CAPTION, text, QMessageBox::NoButton, parent);
    // Buttons with custom captions get roles: the accept role for saving and the destructive role
    // for discarding.
    QPushButton* save = box.addButton(QStringLiteral("Save..."), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QStringLiteral("Discard"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    // Buttons are compared by pointer, so Escape, closing the window or any other result gives
    // Cancel.
    if (box.clickedButton() == save)
        return SaveAnswer::Save;
    if (box.clickedButton() == discard)
        return SaveAnswer::Discard;
    return SaveAnswer::Cancel;
}

QString CDialogPrompts::ChooseFolder(QWidget* parent, const QString& title, const QString& startFolder)
{
    // The start folder is passed as a local-file URL, and a result that is not local becomes
    // empty, just like a cancel.
    const QUrl folder = QFileDialog::getExistingDirectoryUrl(parent, title, QUrl::fromLocalFile(startFolder));
    return LocalPathOf(folder);
}

QString CDialogPrompts::ChooseOpenFile(QWidget* parent, const QString& title, const QString& startFolder,
                                       const QString& filter, const QString& defaultSuffix)
{
    return RunFileDialog(parent, title, startFolder, filter, defaultSuffix, QFileDialog::AcceptOpen);
}

QString CDialogPrompts::ChooseSaveFile(QWidget* parent, const QString& title, const QString& startFolder,
                                       const QString& filter, const QString& defaultSuffix)
{
    // QFileDialog asks before replacing an existing file unless told not to.
    return RunFileDialog(parent, title, startFolder, filter, defaultSuffix, QFileDialog::AcceptSave);
}
