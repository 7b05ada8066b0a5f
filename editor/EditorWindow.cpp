#include "EditorWindow.h"

#include "EditorCommands.h"
#include "ExceptionsDialog.h"
#include "SelectGroupDlg.h"
#include "TextCodec.h"
#include "WordMenu.h"
#include "base/TextUtil.h"
#include "engine/ArticleProcessor.h"
#include "synonyms/SynonymGroup.h"
#include "synonyms/SynonymList.h"
#include "text/WordToken.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

const QColor CEditorWindow::GREEN(0, 150, 0);
const QColor CEditorWindow::DARK_RED(150, 0, 0);

namespace {

// The size of an article without text.
constexpr int EMPTY_DOCUMENT_SIZE = 10;
// Room kept free at the right edge besides the scroll bar.
constexpr int RIGHT_MARGIN = 5;
constexpr int TEXT_FLAGS = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;

QFont FixedPitchFont()
{
    QFont font(QStringLiteral("Courier"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    if (!QFontInfo(font).fixedPitch())
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(13);
    // Whole-pixel advances: every character as wide as "W".
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// Written right after the token before it, as the output writer does.
bool AttachesToPrevious(const CWordToken& token)
{
    return token.GetKind() == TOKEN_PUNCT || token.TouchesPrevious();
}

QRect ToQRect(const TokenRect& rect)
{
    return QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

QColor UnselectedColour(const CWordToken& token)
{
    if (!token.HasSynonyms())
        return Qt::black;
    return token.IsIgnored() ? CEditorWindow::DARK_RED : CEditorWindow::GREEN;
}

// Text on the highlight: white for words with synonyms. The repaint pass
// tints it for ignored words; the layout pass does not tell them apart.
QColor SelectedColour(const CWordToken& token, bool layoutPass)
{
    if (!token.HasSynonyms())
        return Qt::black;
    return (!layoutPass && token.IsIgnored()) ? QColor(250, 255, 255) : QColor(255, 255, 255);
}

void ConnectActions(QMenu* menu, CEditorWindow* view)
{
    for (QAction* action : menu->actions()) {
        if (action->menu()) {
            ConnectActions(action->menu(), view);
            continue;
        }
        QObject::connect(action, &QAction::triggered, view, [view, action] {
            view->OnCommand(WordMenu::CommandOf(action), WordMenu::TargetOf(action));
        });
    }
}

} // namespace

CEditorWindow::CEditorWindow(QWidget* parent)
    : QAbstractScrollArea(parent)
    , m_font(FixedPitchFont())
{
    setObjectName(QStringLiteral("editorWindow"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QPalette palette = viewport()->palette();
    palette.setColor(QPalette::Base, Qt::white);
    viewport()->setPalette(palette);
    viewport()->setAutoFillBackground(true);
}

CEditorWindow::~CEditorWindow() = default;

// --- layout ------------------------------------------------------------

void CEditorWindow::Refresh()
{
    ResetWindowState();
    if (m_pProcessor) {
        m_pProcessor->ClearCandidates();
        m_pProcessor->BuildCandidates();
    }
    RecalcLayout();
    RepaintNow();
}

void CEditorWindow::RecalcLayout()
{
    if (!m_pProcessor || m_pProcessor->GetTextLength() == 0) {
        SetDocumentSize(EMPTY_DOCUMENT_SIZE);
        return;
    }
    const QFontMetrics metrics(m_font);
    m_nCharWidth = std::max(1, metrics.horizontalAdvance(QStringLiteral("W")));
    m_nLineHeight = metrics.height();
    // The same wrap width whether or not the scroll bar shows.
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar());
    const int usable = width() - (scrollBar + RIGHT_MARGIN);
    m_nCharsPerLine = usable / m_nCharWidth;
    m_nLineCount = CountLines();
    SetDocumentSize(m_nLineHeight * m_nLineCount);
    m_bNeedLayout = true;
}

int CEditorWindow::CountLines() const
{
    if (!m_pProcessor || m_pProcessor->GetTokenCount() < 1)
        return 0;
    int lines = 0;
    int column = 0;
    for (int i = 0; i < m_pProcessor->GetTokenCount(); ++i) {
        const CWordToken& token = *m_pProcessor->GetToken(i);
        if (token.GetKind() == TOKEN_NEWLINE) {
            ++lines;
            column = 0;
        } else {
            column += token.GetLength() + (AttachesToPrevious(token) ? 0 : 1);
        }
        if (column >= m_nCharsPerLine) {
            ++lines;
            column = 0;
        }
    }
    return lines + 1;
}

void CEditorWindow::SetDocumentSize(int height)
{
    m_nDocumentHeight = height;
    const int pageStep = std::max(1, height / 10);
    QScrollBar* bar = verticalScrollBar();
    bar->setRange(0, std::max(0, height - viewport()->height()));
    bar->setPageStep(pageStep);
    bar->setSingleStep(std::max(1, pageStep / 10));
}

// Runs along the tokens as running text: one character of space after every
// token, punctuation and tokens that touched theirs in the input pulled back
// onto the token before. A token with the tokens pulled onto it is one run:
// a run that would cross the wrap width moves to the next line as a whole,
// so punctuation never starts a line. Only a run wider than a whole line is
// broken, before a touching word, never before punctuation.
void CEditorWindow::LayOutTokens()
{
    const QFontMetrics metrics(m_font);
    const int wrapWidth = m_nCharsPerLine * m_nCharWidth;
    const std::vector<int> widths = TokenWidths(metrics);
    int x = 0;
    int y = 0;
    m_rects.assign(static_cast<std::size_t>(m_pProcessor->GetTokenCount()), TokenRect());
    for (int i = 0; i < m_pProcessor->GetTokenCount(); ++i) {
        const CWordToken& token = *m_pProcessor->GetToken(i);
        if (token.GetKind() == TOKEN_NEWLINE) {
            y += m_nLineHeight;
            x = 0;
            continue;
        }
        const int width = widths[static_cast<std::size_t>(i)];
        const bool attached = AttachesToPrevious(token) && x > 0;
        bool wrap = false;
        if (!attached) {
            const int run = RunWidth(widths, i);
            wrap = run <= wrapWidth ? x + run > wrapWidth : x + width > wrapWidth;
        } else if (token.GetKind() != TOKEN_PUNCT) {
            // Only in a run wider than a line: a touching word may go on.
            wrap = x - m_nCharWidth + width > wrapWidth;
        }
        if (wrap) {
            y += m_nLineHeight;
            x = 0;
        }
        // A token that starts a line stays in view.
        const int left = (AttachesToPrevious(token) && x > 0) ? x - m_nCharWidth : x;
        m_rects[static_cast<std::size_t>(i)] = {left, y, left + width, y + metrics.height()};
        x = left + width + m_nCharWidth;
    }
}

int CEditorWindow::LaidOutBottom() const
{
    int bottom = 0;
    for (const TokenRect& rect : m_rects)
        bottom = std::max(bottom, rect.bottom);
    return bottom;
}

// Every token measured once (line breaks take no width).
std::vector<int> CEditorWindow::TokenWidths(const QFontMetrics& metrics) const
{
    std::vector<int> widths(static_cast<std::size_t>(m_pProcessor->GetTokenCount()), 0);
    for (int i = 0; i < m_pProcessor->GetTokenCount(); ++i) {
        const CWordToken& token = *m_pProcessor->GetToken(i);
        if (token.GetKind() != TOKEN_NEWLINE)
            widths[static_cast<std::size_t>(i)] = metrics.horizontalAdvance(TextCodec::ToDisplay(token.GetText()));
    }
    return widths;
}

// The width of token index and of the tokens written right after it.
int CEditorWindow::RunWidth(const std::vector<int>& widths, int index) const
{
    int width = widths[static_cast<std::size_t>(index)];
    for (int i = index + 1; i < m_pProcessor->GetTokenCount(); ++i) {
        const CWordToken& next = *m_pProcessor->GetToken(i);
        if (next.GetKind() == TOKEN_NEWLINE || !AttachesToPrevious(next))
            break;
        width += widths[static_cast<std::size_t>(i)];
    }
    return width;
}

// --- painting ----------------------------------------------------------

void CEditorWindow::paintEvent(QPaintEvent* event)
{
    if (!m_pProcessor || m_pProcessor->GetTokenCount() < 1)
        return;
    const bool layoutPass = m_bNeedLayout;
    if (layoutPass) {
        LayOutTokens();
        m_bNeedLayout = false;
        // The line count is an estimate in characters: should the laid-out
        // text reach lower, the document grows so that its end can be seen.
        if (const int bottom = LaidOutBottom(); bottom > m_nDocumentHeight)
            SetDocumentSize(bottom);
    }
    const int scroll = verticalScrollBar()->value();
    QPainter painter(viewport());
    painter.translate(0, -scroll);
    painter.setFont(m_font);
    DrawTokens(painter, event->rect().translated(0, scroll), layoutPass);
}

void CEditorWindow::DrawTokens(QPainter& painter, const QRect& exposed, bool layoutPass) const
{
    for (int i = 0; i < m_pProcessor->GetTokenCount(); ++i) {
        const CWordToken& token = *m_pProcessor->GetToken(i);
        if (token.GetKind() == TOKEN_NEWLINE)
            continue;
        // The highlight reaches 2 pixels beyond the token.
        if (ToQRect(RectOf(i)).adjusted(-2, -2, 2, 2).intersects(exposed))
            DrawToken(painter, i, layoutPass);
    }
}

void CEditorWindow::DrawToken(QPainter& painter, int index, bool layoutPass) const
{
    const CWordToken& token = *m_pProcessor->GetToken(index);
    // A phrase of the list is one word: its tail looks like its first token.
    const CWordToken& word = *m_pProcessor->GetToken(m_pProcessor->PhraseStartOf(index));
    QColor colour = UnselectedColour(word);
    if (IsSelected(index)) {
        DrawHighlight(painter, RectOf(index), word.IsIgnored());
        colour = SelectedColour(word, layoutPass);
    }
    painter.setPen(colour);
    painter.drawText(ToQRect(RectOf(index)), TEXT_FLAGS, TextCodec::ToDisplay(token.GetText()));
}

void CEditorWindow::DrawHighlight(QPainter& painter, const TokenRect& rect, bool ignored)
{
    const QRect fill = ToQRect(rect).adjusted(-2, -2, 2, 2);
    // From the middle of the top row to the middle of the bottom row, so
    // that those rows get the end colours exactly.
    QLinearGradient gradient(QPointF(0, fill.top() + 0.5), QPointF(0, fill.bottom() + 0.5));
    gradient.setColorAt(0, ignored ? QColor(255, 200, 200) : QColor(100, 180, 100));
    gradient.setColorAt(1, ignored ? QColor(255, 100, 100) : QColor(80, 150, 80));
    painter.fillRect(fill, gradient);
    // A 1-pixel frame one pixel outside the token: a cosmetic pen draws the
    // outline on the rectangle's right and bottom edges too.
    const QRect frame = ToQRect(rect).adjusted(-1, -1, 1, 1);
    painter.save();
    painter.setPen(QPen(QColor(200, 200, 200), 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame);
    painter.restore();
}

void CEditorWindow::RepaintNow()
{
    viewport()->repaint();
}

void CEditorWindow::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // The page's layout gives the view its size once it is placed.
    RecalcLayout();
}

void CEditorWindow::scrollContentsBy(int, int)
{
    viewport()->update();
}

// --- clicks and the pop-up ------------------------------------------------

void CEditorWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    const QPoint point = event->position().toPoint() + QPoint(0, verticalScrollBar()->value());
    ClearSelection();
    HitTest(point);
    RepaintNow();
    ShowWordMenu();
}

void CEditorWindow::HitTest(const QPoint& documentPoint)
{
    if (!m_pProcessor)
        return;
    for (int i = 0; i < m_pProcessor->GetTokenCount(); ++i) {
        const CWordToken& token = *m_pProcessor->GetToken(i);
        if (token.GetKind() == TOKEN_NEWLINE)
            continue;
        const TokenRect rect = RectOf(i);
        if (rect.left <= documentPoint.x() && documentPoint.x() < rect.right && rect.top <= documentPoint.y() &&
            documentPoint.y() < rect.bottom)
            m_selection.push_back(i);
    }
    // A click on any word of a phrase selects the whole phrase, first token first.
    if (!m_selection.empty()) {
        const int first = m_pProcessor->PhraseStartOf(m_selection.front());
        const int tokens = m_pProcessor->GetToken(first)->GetPhraseTokens();
        m_selection.clear();
        for (int k = 0; k < tokens; ++k)
            m_selection.push_back(first + k);
    }
}

bool CEditorWindow::IsSelected(int index) const
{
    return std::find(m_selection.begin(), m_selection.end(), index) != m_selection.end();
}

TokenRect CEditorWindow::RectOf(int index) const
{
    const auto i = static_cast<std::size_t>(index);
    return index >= 0 && i < m_rects.size() ? m_rects[i] : TokenRect();
}

std::string CEditorWindow::SelectedWordText() const
{
    if (m_selection.empty() || !m_pProcessor)
        return {};
    return m_pProcessor->JoinedText(m_selection.front(), static_cast<int>(m_selection.size()));
}

CWordToken* CEditorWindow::SelectedToken() const
{
    if (m_selection.empty() || !m_pProcessor)
        return nullptr;
    return m_pProcessor->GetToken(m_selection.front());
}

void CEditorWindow::ShowWordMenu()
{
    const CWordToken* token = SelectedToken();
    if (!token || !m_pSynonymList)
        return;
    m_bGroupMenuActive = WordMenu::IsGroupMenu(WordMenu::KindOf(*token));
    // The old menu may still be finishing its own signal.
    if (m_menu)
        m_menu.release()->deleteLater();
    const int index = m_selection.front();
    m_menu = WordMenu::Build(*token, *m_pSynonymList, this,
                             [this, index](const std::string& member) { return m_pProcessor->MemberFits(index, member); });
    ConnectActions(m_menu.get(), this);
    const TokenRect rect = RectOf(m_selection.front());
    m_menu->popup(viewport()->mapToGlobal(QPoint(rect.left, rect.bottom - verticalScrollBar()->value())));
}

// Cancels whatever the mouse was doing in the view.
void CEditorWindow::ResetWindowState()
{
    setEnabled(false);
    setEnabled(true);
}

// --- commands ------------------------------------------------------------

void CEditorWindow::OnCommand(int command, const GroupCommand& target)
{
    if (!m_bGroupMenuActive) {
        RouteCommand(command);
        return;
    }
    m_bGroupMenuActive = false;
    ResetWindowState();
    const GroupCommand chosen =
        target.action != GroupCommand::None ? target : DecodeGroupCommand(static_cast<std::uint16_t>(command));
    switch (chosen.action) {
    case GroupCommand::PickMember:
        ChooseSynonym(chosen.member, chosen.slot);
        break;
    case GroupCommand::EditGroup:
        if (m_pSynonymList)
            m_pSynonymList->EditGroup(chosen.position);
        Refresh();
        break;
    case GroupCommand::RemoveFromGroup:
        if (m_pSynonymList && SelectedToken())
            m_pSynonymList->RemoveWordFromGroup(chosen.position, ToLowerAscii(SelectedWordText()));
        Refresh();
        break;
    case GroupCommand::None:
        RouteCommand(command);
        break;
    }
}

void CEditorWindow::RouteCommand(int command)
{
    switch (command) {
    case EditorCommand::ADD_TO_GROUP:
        AddToGroup();
        break;
    case EditorCommand::MAKE_NEW_GROUP:
        MakeNewGroup();
        break;
    case EditorCommand::REMOVE_FROM_IGNORE_LIST:
        RemoveFromIgnoreList();
        break;
    case EditorCommand::EDIT_IGNORE_LIST:
        EditIgnoreList();
        break;
    default:
        break;
    }
}

void CEditorWindow::ChooseSynonym(int member, int slot)
{
    CWordToken* token = SelectedToken();
    if (!token || !m_pSynonymList || slot < 0 || slot >= token->GetGroupCount())
        return;
    // A group or member that went away since the last refresh offers nothing.
    const CSynonymGroup* group = m_pSynonymList->GetGroup(token->GetGroup(slot));
    if (!group || member < 0 || member >= group->GetMemberCount())
        return;
    m_pProcessor->ReplaceWord(m_selection.front(), group->GetMember(member));
    m_bNeedLayout = true;
    RepaintNow();
}

void CEditorWindow::AddToGroup()
{
    const CWordToken* token = SelectedToken();
    if (!token || !m_pSynonymList || m_pSynonymList->GetCount() == 0)
        return;
    CSelectGroupDlg dialog(window());
    for (int i = 0; i < m_pSynonymList->GetCount(); ++i) {
        dialog.m_headWords.push_back(m_pSynonymList->GetHeadWord(i));
        dialog.m_groupPositions.push_back(i);
    }
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_pSynonymList->AddWordToGroup(dialog.m_nChosenGroup, ToLowerAscii(token->GetText()));
    Refresh();
}

void CEditorWindow::MakeNewGroup()
{
    const CWordToken* token = SelectedToken();
    if (!token || !m_pSynonymList)
        return;
    m_pSynonymList->NewGroupWithWord(ToLowerAscii(token->GetText()));
    Refresh();
}

void CEditorWindow::RemoveFromIgnoreList()
{
    if (!SelectedToken())
        return;
    m_pProcessor->UnignoreToken(m_selection.front());
    Refresh();
}

void CEditorWindow::EditIgnoreList()
{
    ResetWindowState();
    RepaintNow();
    if (m_pProcessor && m_pProcessor->GetIgnoreList()) {
        CExceptionsDialog dialog(m_pProcessor->GetIgnoreList(), window());
        dialog.exec();
    }
    Refresh();
}
