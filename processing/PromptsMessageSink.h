#pragma once

#include "base/MessageSink.h"

class IPrompts;
class QWidget;

// The engine's messages for the user (the output writer's failures) as
// message boxes with an OK button.
class CPromptsMessageSink : public IMessageSink
{
public:
    CPromptsMessageSink(IPrompts& prompts, QWidget* parent) : m_prompts(prompts), m_pParent(parent) {}

    void ShowMessage(const std::string& text) override;

private:
    IPrompts& m_prompts;
    QWidget* m_pParent;
};
