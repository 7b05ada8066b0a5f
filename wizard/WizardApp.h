#pragma once

class IPrompts;

// The program's start and end: names the settings store, runs the main
// wizard dialog modally and destroys it (which saves the synonym list).
class CWizardApp
{
public:
    // Needs the QApplication to exist. Returns the program's exit code.
    int Run(IPrompts& prompts);
};
