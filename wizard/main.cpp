#include "Prompts.h"
#include "WizardApp.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    CDialogPrompts prompts;
    CWizardApp wizard;
    return wizard.Run(prompts);
}
