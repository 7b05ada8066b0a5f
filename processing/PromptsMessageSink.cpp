#include "PromptsMessageSink.h"

#include "wizard/Prompts.h"
#include "wizard/TextCodec.h"

#include <QWidget>

void CPromptsMessageSink::ShowMessage(const std::string& text)
{
    // The messages come while a run works and the window is disabled; a box
    // owned by a disabled window would be disabled too and could never be
    // closed, so it then stands on its own.
    QWidget* parent = m_pParent && m_pParent->isEnabled() ? m_pParent : nullptr;
    m_prompts.ShowMessage(parent, TextCodec::ToDisplay(text), IPrompts::Icon::Warning);
}
