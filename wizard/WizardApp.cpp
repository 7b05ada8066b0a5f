/*
 * Names the organisation and application for QSettings, gives the main wizard the manual-edit page
 * factory, runs the wizard modally and returns 0.
 */
#include "WizardApp.h"

#include "MainWizardDlg.h"
#include "SettingsStore.h"
#include "editor/ManualEditPageFactory.h"

#include <QCoreApplication>

#include <memory>

int CWizardApp::Run(IPrompts& prompts)
{
    QCoreApplication::setOrganizationName(QString::fromLatin1(SettingsStore::ORGANISATION));
    QCoreApplication::setApplicationName(QString::fromLatin1(SettingsStore::APPLICATION));
    CManualEditPageFactory manualPages;
    auto dialog = std::make_unique<CMainWizardDlg>(prompts);
    dialog->SetManualPageFactory(&manualPages);
    dialog->exec(); // its result means nothing: the program ends either way
    // The dialog is destroyed here, while manualPages, whose address it holds, still lives.
    dialog.reset();
    return 0;
}
