#pragma once

#include "synonyms/GroupMenu.h"

#include <QAbstractScrollArea>
#include <QFont>

#include <memory>
#include <vector>

class CArticleProcessor;
class CSynonymList;
class CWordToken;
class QFontMetrics;
class QMenu;
class QPainter;

// Where the view last drew a token, in document pixels.
struct TokenRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const TokenRect&) const = default;
};

// The view in which the user rewrites one article by hand: the article's
// tokens as running text in a fixed-pitch font, wrapped to the view's width
// and scrolled vertically. Words are green when they have synonyms, dark red
// when they have synonyms but are keywords to ignore, black otherwise. A
// left click selects the word under it and opens its pop-up menu.
//
// The view keeps no text of its own: the layout pass stores where it drew
// each token, and repaints and clicks read that back.
class CEditorWindow : public QAbstractScrollArea
{
    Q_OBJECT

public:
    explicit CEditorWindow(QWidget* parent = nullptr);
    ~CEditorWindow() override;

    // Neither is owned.
    void SetSynonymList(CSynonymList* synonyms) { m_pSynonymList = synonyms; }
    void SetProcessor(CArticleProcessor* processor) { m_pProcessor = processor; }

    // After anything that may change colours or text: every word's groups
    // and ignore mark are looked up again, the text is laid out anew and
    // painted at once.
    void Refresh();
    // Measures the font, sets the wrap width and the document's height.
    void RecalcLayout();
    // The number of text lines, estimated in characters.
    int CountLines() const;

    void ClearSelection() { m_selection.clear(); }
    // Selects every laid-out token whose rectangle holds the document point.
    void HitTest(const QPoint& documentPoint);
    bool IsSelected(int index) const;
    // Where token index was last laid out (empty before any layout).
    TokenRect RectOf(int index) const;
    const std::vector<int>& Selection() const { return m_selection; }

    // Opens the pop-up of the selected token, if any.
    void ShowWordMenu();
    // A command chosen from the pop-up. target, when given, names a group
    // pop-up's item exactly; otherwise the number alone decides.
    void OnCommand(int command, const GroupCommand& target = GroupCommand());
    void ChooseSynonym(int member, int slot);

    QMenu* Menu() const { return m_menu.get(); }
    bool IsGroupMenuActive() const { return m_bGroupMenuActive; }
    int CharWidth() const { return m_nCharWidth; }
    int LineHeight() const { return m_nLineHeight; }
    int CharsPerLine() const { return m_nCharsPerLine; }
    int LineCount() const { return m_nLineCount; }
    int DocumentHeight() const { return m_nDocumentHeight; }
    const QFont& TextFont() const { return m_font; }

    static const QColor GREEN;
    static const QColor DARK_RED;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void LayOutTokens();
    std::vector<int> TokenWidths(const QFontMetrics& metrics) const;
    int RunWidth(const std::vector<int>& widths, int index) const;
    int LaidOutBottom() const;
    void DrawTokens(QPainter& painter, const QRect& exposed, bool layoutPass) const;
    void DrawToken(QPainter& painter, int index, bool layoutPass) const;
    static void DrawHighlight(QPainter& painter, const TokenRect& rect, bool ignored);
    void SetDocumentSize(int height);
    void RepaintNow();
    void ResetWindowState();
    // The selected word or phrase as it stands.
    std::string SelectedWordText() const;
    CWordToken* SelectedToken() const;

    void AddToGroup();
    void MakeNewGroup();
    void RemoveFromIgnoreList();
    void EditIgnoreList();
    void RouteCommand(int command);

    int m_nLineCount = 0;
    int m_nCharsPerLine = 0;
    int m_nCharWidth = 0;
    int m_nLineHeight = 0;
    int m_nDocumentHeight = 0;
    bool m_bNeedLayout = true;
    bool m_bGroupMenuActive = false;
    std::unique_ptr<QMenu> m_menu;
    std::vector<int> m_selection;
    std::vector<TokenRect> m_rects; // per token, from the last layout
    QFont m_font;
    CSynonymList* m_pSynonymList = nullptr;
    CArticleProcessor* m_pProcessor = nullptr;
};
