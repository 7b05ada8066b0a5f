#include "PageSynonyms.h"

#include "GradientListBox.h"
#include "TextCodec.h"
#include "synonyms/SynonymList.h"

#include <QLabel>
#include <QVBoxLayout>

const QString CPageSynonyms::NO_FILE_WARNING =
    QStringLiteral("WARNING: There is no synonym file - click the \"Save\" button to create one now");

CPageSynonyms::CPageSynonyms(CSynonymList* synonyms, IPrompts& prompts, QWidget* parent)
    : CWizardPage(QStringLiteral("Synonym List"), parent), m_pSynonyms(synonyms), m_prompts(prompts)
{
    m_pCaption = new QLabel(NO_FILE_WARNING, Frame());
    m_pCaption->setObjectName(QStringLiteral("fileCaption"));
    // A long caption wraps instead of widening the fixed-size window.
    m_pCaption->setWordWrap(true);
    m_pCaption->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    Content()->addWidget(m_pCaption);

    m_pList = new CGradientListBox(Frame());
    m_pList->setObjectName(QStringLiteral("synonymList"));
    Content()->addWidget(m_pList, 1);
}

void CPageSynonyms::Refresh()
{
    m_pList->setUpdatesEnabled(false);
    m_pList->clear();
    QStringList lines;
    lines.reserve(m_pSynonyms->GetCount());
    for (int position = 0; position < m_pSynonyms->GetCount(); ++position)
        lines.append(TextCodec::ToDisplay(m_pSynonyms->GetGroupLine(position)));
    m_pList->addItems(lines);
    m_pList->setUpdatesEnabled(true);
    update();
}

void CPageSynonyms::UpdateCaption()
{
    const std::string& file = m_pSynonyms->GetFileName();
    m_pCaption->setText(file.empty() ? NO_FILE_WARNING
                                     : QStringLiteral("FILE %1").arg(TextCodec::PathToDisplay(file)));
    m_pCaption->setToolTip(m_pCaption->text());
}

void CPageSynonyms::showEvent(QShowEvent* event)
{
    CWizardPage::showEvent(event);
    UpdateCaption();
}

void CPageSynonyms::hideEvent(QHideEvent* event)
{
    CWizardPage::hideEvent(event);
    UpdateCaption();
}
