#pragma once

class QString;
class QWidget;

// Every message the window shows goes through here, so that tests can
// record the messages instead of blocking on a modal box.
class IShufflerPrompts
{
public:
    virtual ~IShufflerPrompts() = default;
    virtual void ShowMessage(QWidget* parent, const QString& text) = 0;
    // A Yes/No question; true only on Yes.
    virtual bool AskYesNo(QWidget* parent, const QString& text) = 0;
};

// The real prompts: modal message boxes.
class CMessageBoxPrompts : public IShufflerPrompts
{
public:
    void ShowMessage(QWidget* parent, const QString& text) override;
    bool AskYesNo(QWidget* parent, const QString& text) override;
};
