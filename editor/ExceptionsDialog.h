#pragma once

#include <QDialog>

class CExceptionList;
class CPageExceptions;

// "List of the exceptions": the keywords to ignore in a modal window of
// their own, for editing the list again from the manual editor. Enter and
// Esc do nothing; the close box ends it as confirmed.
class CExceptionsDialog : public QDialog
{
    Q_OBJECT

public:
    // The list is not owned.
    CExceptionsDialog(CExceptionList* list, QWidget* parent = nullptr);

    CPageExceptions* Page() const { return m_pPage; }

    void reject() override {}

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    CPageExceptions* m_pPage;
};
