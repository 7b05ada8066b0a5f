#include "ProcessingDlg.h"

#include "wizard/DialogKeys.h"
#include "wizard/DialogUnits.h"
#include "wizard/WizardPage.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

CProcessingDlg::CProcessingDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("processingDialog"));
    setWindowTitle(QStringLiteral("Processing..."));
    // Shown without exec(): the caller goes on working. It must still take
    // input while the (modal) main window is running, so it is modal itself,
    // which also keeps every other window from acting until it is hidden.
    setWindowModality(Qt::ApplicationModal);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    setStyleSheet(CWizardPage::FrameStyle(QStringLiteral("processedGroup")));

    auto* layout = new QVBoxLayout(this);
    auto* currentRow = new QHBoxLayout;
    auto* currentLabel = new QLabel(QStringLiteral("Current file:"), this);
    m_pCurrentFile = new QLabel(this);
    m_pCurrentFile->setObjectName(QStringLiteral("currentFile"));
    // A long path is cut at the window's edge instead of widening it.
    m_pCurrentFile->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    currentRow->addWidget(currentLabel);
    currentRow->addWidget(m_pCurrentFile, 1);
    layout->addLayout(currentRow);

    m_pProcessed = new QGroupBox(QStringLiteral("Total processed :"), this);
    m_pProcessed->setObjectName(QStringLiteral("processedGroup"));
    auto* groupLayout = new QVBoxLayout(m_pProcessed);
    m_pList = new QListWidget(m_pProcessed);
    m_pList->setObjectName(QStringLiteral("doneList"));
    m_pList->setSelectionMode(QAbstractItemView::NoSelection);
    m_pList->setFocusPolicy(Qt::NoFocus);
    m_pList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // One line per file of possibly thousands: skip measuring each row.
    m_pList->setUniformItemSizes(true);
    groupLayout->addWidget(m_pList);
    layout->addWidget(m_pProcessed, 1);

    m_pCancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_pCancel->setObjectName(QStringLiteral("cancelButton"));
    m_pCancel->setAutoDefault(false);
    // Hidden, but its place is kept, so the window looks the same either way.
    QSizePolicy keepPlace = m_pCancel->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    m_pCancel->setSizePolicy(keepPlace);
    m_pCancel->hide();
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    buttonRow->addWidget(m_pCancel);
    layout->addLayout(buttonRow);
    connect(m_pCancel, &QPushButton::clicked, this, &CProcessingDlg::OnCancelButton);

    // 290 x 161 dialog units.
    resize(DialogUnitsToPixels(fontMetrics(), 290, 161).expandedTo(minimumSizeHint()));
}

void CProcessingDlg::ShowCancelButton()
{
    m_pCancel->show();
}

void CProcessingDlg::SetCurrentFile(const QString& name)
{
    const QString previous = m_pCurrentFile->text();
    m_pCurrentFile->setText(name);
    ++m_nStarted;
    m_pProcessed->setTitle(QStringLiteral("Total processed %1 file(s):").arg(m_nStarted - 1));
    if (!previous.isEmpty()) {
        m_pList->addItem(previous);
        m_pList->scrollToBottom();
    }
    // The caller pumps no messages until its file is done: paint now.
    repaint();
}

void CProcessingDlg::ShowCentred(const QWidget* over)
{
    const QWidget* owner = over ? over->window() : nullptr;
    if (owner && owner->isVisible()) {
        winId(); // makes the window handle
        if (windowHandle() && owner->windowHandle())
            windowHandle()->setTransientParent(owner->windowHandle());
        move(owner->frameGeometry().center() - rect().center());
    } else if (const QScreen* screen = this->screen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
    show();
    repaint();
}

void CProcessingDlg::closeEvent(QCloseEvent* event)
{
    event->ignore();
}

void CProcessingDlg::keyPressEvent(QKeyEvent* event)
{
    if (!SwallowEnterAndEscape(event))
        QDialog::keyPressEvent(event);
}
