#pragma once

#include <QString>

class CSphinxLanguageModel;

// The language model of the fit check, read once per process on a thread
// of its own, from the file the settings name ("LanguageModel": the
// installed model when empty). A different file named later is read anew.
namespace LanguageModelSource {

// The settings key of the model's file.
inline constexpr const char* SETTINGS_KEY = "LanguageModel";

// Starts reading the model the settings name, unless it is read already.
void Start();

// Waits until the model the settings name is read: the model, or null with
// failure saying which file and why ("/x.lm.bin: No such file or directory").
const CSphinxLanguageModel* Model(QString* failure = nullptr);

} // namespace LanguageModelSource
