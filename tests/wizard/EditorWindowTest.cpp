/*
 * Drives a shown CEditorWindow over a CArticleProcessor and checks its layout, painting, hit
 * testing and word pop-up menus. CEditorFixture builds a synonym list, an ignore list and a
 * processor from given data, wires them into the view, sizes the window to a width in characters
 * and refreshes it. The tests then click tokens, pick pop-up items by their exact text and compare
 * token text, token cells and pixel colours. Colours come from grabbed viewport images: InkOf
 * finds the darkest pixel and Hue sorts it into a coarse name. Dialogs opened by menu commands are
 * answered by OnNextModal callbacks, which are registered before the command that opens them.
 */
#include "WizardTestSupport.h"

#include "editor/EditorWindow.h"
#include "editor/WordMenu.h"
#include "engine/ArticleProcessor.h"
#include "fit/FitCheck.h"
#include "fit/TinyModel.h"
#include "synonyms/GroupEditor.h"
#include "synonyms/SynonymList.h"
#include "text/ExceptionList.h"
#include "text/HyperlinkTable.h"

#include <QFontMetrics>
#include <QImage>
#include <QMenu>
#include <QScrollBar>
#include <QStyle>

using namespace WizardTest;

namespace {

// An editor view over one article, wrapping at a given number of
// characters, shown and laid out.
class CEditorFixture
{
public:
    // The synonyms are loaded and "beans" is put on the ignore list before the processor reads the
    // text, so both are in place when the text is loaded. The width gives the viewport room for
    // charsPerLine 'W' glyphs plus the scroll bar and 5 pixels of slack: for example, 60
    // characters at 8 px with a 16 px scroll bar make 501 px.
    CEditorFixture(const QByteArray& list, const QByteArray& text, int charsPerLine = 60, int height = 200)
    {
        ClearHyperlinks();
        synonyms.LoadFromData(list.toStdString());
        ignoreList.AddWord("beans");
        processor.LoadText(text.toStdString());
        view.SetSynonymList(&synonyms);
        view.SetProcessor(&processor);
        const int charWidth = QFontMetrics(view.TextFont()).horizontalAdvance(QStringLiteral("W"));
        const int scrollBar = view.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view.verticalScrollBar());
        view.resize(charsPerLine * charWidth + scrollBar + 5, height);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Refreshing after the window is exposed lays the text out for the viewport's real size.
        view.Refresh();
    }

    // The caller must pass a valid index, because the pointer from GetToken is dereferenced
    // without a check.
    const CWordToken& Token(int i) const { return *processor.GetToken(i); }

    // Where token i was drawn, in characters and lines.
    QPoint Cell(int i) const
    {
        const TokenRect& rect = view.RectOf(i);
        // RectOf is in document pixels, and integer division turns it into a column and a line:
        // left 36 with 9 px characters gives column 4. The scroll position plays no part here.
        return QPoint(rect.left / view.CharWidth(), rect.top / view.LineHeight());
    }

    QPoint Centre(int i) const
    {
        const TokenRect& rect = view.RectOf(i);
        // The scroll bar value is subtracted to turn document coordinates into viewport
        // coordinates for clicks: top 300, bottom 316 and scroll 240 give y 68.
        return QPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2 - view.verticalScrollBar()->value());
    }

    // In these tests a click on a token selects it and opens its pop-up.
    void Click(int i) { QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, Centre(i)); }

    QStringList MenuTexts() const
    {
        // Gives an empty list when no pop-up exists. Separators appear as "-" so that expected
        // lists can show where they fall.
        QStringList texts;
        if (view.Menu()) {
            for (const QAction* action : view.Menu()->actions())
                texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
        }
        return texts;
    }

    // Chooses the item of the open pop-up (or of its cascade) shown as text.
    void Choose(const QString& text, const QString& cascade = QString())
    {
        // With a cascade, the item is looked up in the submenu of the action whose text equals
        // cascade. Texts must match exactly, including any tab and hint. The top pop-up is closed
        // before the action fires, so the command runs with no menu showing.
        QMenu* menu = view.Menu();
        QVERIFY(menu);
        if (!cascade.isEmpty()) {
            QAction* opener = FindAction(menu, cascade);
            QVERIFY(opener && opener->menu());
            menu = opener->menu();
        }
        QAction* action = FindAction(menu, text);
        QVERIFY2(action, qPrintable(text));
        view.Menu()->close();
        action->trigger();
    }

    QString Text() const
    {
        QString text;
        // Each token's text is followed by one space and the result is trimmed, so punctuation
        // comes out spaced, as in "House .".
        for (int i = 0; i < processor.GetTokenCount(); ++i)
            text += QString::fromStdString(std::string(Token(i).GetText())) + QLatin1Char(' ');
        return text.trimmed();
    }

    // synonyms and ignoreList are declared before processor, so they are already constructed when
    // its initializer takes their addresses.
    CSynonymList synonyms;
    CExceptionList ignoreList;
    CArticleProcessor processor{&synonyms, &ignoreList};
    CEditorWindow view;

private:
    // Returns the first action whose text is exactly text, or nullptr.
    static QAction* FindAction(QMenu* menu, const QString& text)
    {
        for (QAction* action : menu->actions()) {
            if (action->text() == text)
                return action;
        }
        return nullptr;
    }
};

// Groups are separated by CRLF and members by '/'. "fast" belongs to three groups, which gives a
// cascade menu. "beans" has a group and is also on the fixture's ignore list. The last line has no
// line break.
const QByteArray LIST = "big/large/huge\r\n"
                        "house/home/dwelling\r\n"
                        "quick/fast/rapid\r\n"
                        "fast/speedy\r\n"
                        "swift/fast\r\n"
                        "beans/pulses";

// The darkest pixel inside a rectangle: the colour of a token's glyphs.
QColor InkOf(const QImage& image, const TokenRect& rect, int scroll = 0)
{
    // Right and bottom are exclusive. Rows are shifted up by scroll. The result stays white when
    // nothing in the rectangle is darker, for example on an empty area.
    QColor darkest = Qt::white;
    for (int y = rect.top - scroll; y < rect.bottom - scroll; ++y) {
        for (int x = rect.left; x < rect.right; ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.lightness() < darkest.lightness())
                darkest = pixel;
        }
    }
    return darkest;
}

QString Hue(const QColor& ink)
{
    // A lightness above 200 counts as no ink. A channel more than 40 above both others gives green
    // or red, and channels within 30 of each other give black, which includes greys. Anything else
    // returns the hex name, so a failing comparison shows the real colour. For example,
    // (80,150,80) has lightness 115 and green 150 > 120, so it is "green".
    if (ink.lightness() > 200)
        return QStringLiteral("none");
    if (ink.green() > ink.red() + 40 && ink.green() > ink.blue() + 40)
        return QStringLiteral("green");
    if (ink.red() > ink.green() + 40 && ink.red() > ink.blue() + 40)
        return QStringLiteral("red");
    if (qAbs(ink.red() - ink.green()) < 30 && qAbs(ink.green() - ink.blue()) < 30)
        return QStringLiteral("black");
    return ink.name();
}

} // namespace

// Each slot is one QtTest case. A slot with a _data partner runs once for each row that partner
// adds.
class EditorWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
    void countLines_data();
    void countLines();
    void emptyArticleDrawsNothing();
    void wordsAreColouredByState();
    void highlightShowsWhetherTheWordIsIgnored();
    void clicksSelectTheTokenUnderThem();
    void clicksFollowTheScrollPosition();
    void menus_data();
    void menus();
    void choosingAMemberReplacesTheWordAndReflows();
    void choosingAMemberMakesTheArticleAgree();
    void capitalisedWordsInsideASentenceOfferTheirSynonyms();
    void numbersAreDecodedOnlyForGroupMenus();
    void removeFromGroupTakesTheWordOut();
    void editThisGroupRunsTheGroupEditor();
    void makeNewGroupGivesTheWordItsOwnGroup();
    void addToGroupUsesTheGroupsList();
    void ignoreListCommands();
    void staleGroupsOfferNothing();
    void membersThatFitComeFirstAndTheOthersAreGreyed();
    void aClickOnAnyWordOfAPhraseOpensItsGroup();
};

// Token cells (character, line) for an article wrapped at a width.
void EditorWindowTest::layout_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("charsPerLine");
    QTest::addColumn<QList<QPoint>>("cells");

    // Punctuation touches its word, so "house" starts at column 4 and "." at column 9.
    QTest::newRow("one line, punctuation right after its word")
        << QByteArray("Big house.") << 60 << QList<QPoint>{{0, 0}, {4, 0}, {9, 0}};
    QTest::newRow("a word that would cross the width wraps")
        << QByteArray("aaaa bbbb cccc") << 10 << QList<QPoint>{{0, 0}, {5, 0}, {0, 1}};
    QTest::newRow("a word exactly filling the line stays")
        << QByteArray("aaaa bbbbb") << 10 << QList<QPoint>{{0, 0}, {5, 0}};
    QTest::newRow("a too long word leaves the first line empty")
        << QByteArray("abcdefgh x") << 5 << QList<QPoint>{{0, 1}, {0, 2}};
    QTest::newRow("a word and its punctuation filling the line stay")
        << QByteArray("abcdefg.") << 8 << QList<QPoint>{{0, 0}, {7, 0}};
    QTest::newRow("punctuation that does not fit takes its word along")
        << QByteArray("aaa abcdefg.") << 10 << QList<QPoint>{{0, 0}, {0, 1}, {7, 1}};
    QTest::newRow("a comma never starts a line")
        << QByteArray("in a tank, a fish tank") << 9
        << QList<QPoint>{{0, 0}, {3, 0}, {0, 1}, {4, 1}, {6, 1}, {0, 2}, {5, 2}};
    QTest::newRow("quotes and brackets go with their word")
        << QByteArray("aa (bbb) \"cc\".") << 7
        << QList<QPoint>{{0, 0}, {0, 1}, {1, 1}, {4, 1}, {0, 2}, {1, 2}, {3, 2}, {4, 2}};
    // The tokens are a, break, break, b, break. The {} cells stand for breaks, which layout() does
    // not check.
    QTest::newRow("two line breaks make one empty line")
        << QByteArray("a\r\n\r\nb\r\n") << 60 << QList<QPoint>{{0, 0}, {}, {}, {0, 2}, {}};
    QTest::newRow("punctuation opening a line stays in view")
        << QByteArray("a\r\n, b") << 60 << QList<QPoint>{{0, 0}, {}, {0, 1}, {2, 1}};
    // Tokens that touched keep no gap, and tokens that had a space keep one. For example, carry,
    // "-" and on take columns 0, 5 and 6, while a, "-" and b take 17, 19 and 21.
    QTest::newRow("tokens that touched in the input touch")
        << QByteArray("carry-on (x) 3.4 a - b") << 60
        << QList<QPoint>{{0, 0}, {5, 0}, {6, 0}, {9, 0}, {10, 0}, {11, 0}, {13, 0}, {14, 0}, {15, 0}, {17, 0},
                         {19, 0}, {21, 0}};
    QTest::newRow("a touching token that does not fit starts the next line")
        << QByteArray("abcd-ef") << 6 << QList<QPoint>{{0, 0}, {4, 0}, {0, 1}};
}

void EditorWindowTest::layout()
{
    QFETCH(QByteArray, text);
    QFETCH(int, charsPerLine);
    QFETCH(QList<QPoint>, cells);
    CEditorFixture editor(LIST, text, charsPerLine);
    // Shows that the fixture's pixel width gives the intended wrap width.
    QCOMPARE(editor.view.CharsPerLine(), charsPerLine);
    QCOMPARE(editor.processor.GetTokenCount(), cells.size());
    for (int i = 0; i < cells.size(); ++i) {
        if (editor.Token(i).GetKind() != TOKEN_NEWLINE)
            QCOMPARE(editor.Cell(i), cells[i]);
    }
    // Rectangles are whole characters wide and one line high.
    const TokenRect& first = editor.view.RectOf(0);
    // Width is length times CharWidth: "Big" at 8 px is 24 px.
    QCOMPARE(first.right - first.left, editor.Token(0).GetLength() * editor.view.CharWidth());
    QCOMPARE(first.bottom - first.top, editor.view.LineHeight());
}

void EditorWindowTest::countLines_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("charsPerLine");
    QTest::addColumn<int>("lines");

    QTest::newRow("fits on one line") << QByteArray("A big house.") << 60 << 1;
    QTest::newRow("three short lines") << QByteArray("one\r\ntwo\r\nsix") << 60 << 3;
    // The count here is 2 for nine characters in ten columns, even though the layout rows keep ten
    // characters on one line, so the count does not come from the token rectangles.
    QTest::newRow("a full line wraps") << QByteArray("aaaa bbbb") << 10 << 2;
    QTest::newRow("counted in characters, not in the layout") << QByteArray("aaaa bbbb cccc") << 10 << 2;
    QTest::newRow("touching tokens take no space") << QByteArray("aaa-bbbb") << 10 << 1;
}

void EditorWindowTest::countLines()
{
    QFETCH(QByteArray, text);
    QFETCH(int, charsPerLine);
    QFETCH(int, lines);
    CEditorFixture editor(LIST, text, charsPerLine);
    QCOMPARE(editor.view.CountLines(), lines);
    // Height is the count times LineHeight: 3 lines of 16 px give 48.
    QCOMPARE(editor.view.DocumentHeight(), lines * editor.view.LineHeight());
    // With a single line the document fits, so no scroll bar shows.
    if (lines == 1)
        QVERIFY(!editor.view.verticalScrollBar()->isVisible());
}

void EditorWindowTest::emptyArticleDrawsNothing()
{
    CEditorFixture editor(LIST, "");
    // An article with no tokens still reports a height of 10.
    QCOMPARE(editor.view.DocumentHeight(), 10);
    const QImage image = editor.view.viewport()->grab().toImage();
    QCOMPARE(InkOf(image, {0, 0, image.width(), image.height()}), QColor(Qt::white));
    // A click on empty space leaves nothing selected and opens no pop-up.
    QTest::mouseClick(editor.view.viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(editor.view.Selection().empty());
    QVERIFY(!editor.view.Menu());
}

void EditorWindowTest::wordsAreColouredByState()
{
    // big: synonyms; beans: synonyms but ignored; the, "," and the link: none.
    CEditorFixture editor(LIST, "big beans the , http://example.com/x");
    const QImage image = editor.view.viewport()->grab().toImage();
    QStringList hues;
    for (int i = 0; i < editor.processor.GetTokenCount(); ++i)
        hues << Hue(InkOf(image, editor.view.RectOf(i)));
    // Five hues for five tokens: the link is read as a single token.
    QCOMPARE(hues, (QStringList{"green", "red", "black", "black", "black"}));
}

void EditorWindowTest::highlightShowsWhetherTheWordIsIgnored()
{
    // Away from the view's edges, so that the whole highlight shows.
    CEditorFixture editor(LIST, "\r\nx big beans the");
    // The text starts with a break and "x", so "big", "beans" and "the" (tokens 2 to 4) sit away
    // from the top and left edges.
    const struct {
        int token;
        QColor top;
        QColor bottom;
        QString ink;
    } cases[] = {
        {2, QColor(100, 180, 100), QColor(80, 150, 80), "none"}, // white text
        {3, QColor(255, 200, 200), QColor(255, 100, 100), "none"},
        {4, QColor(100, 180, 100), QColor(80, 150, 80), "black"}, // no synonyms
    };
    for (const auto& c : cases) {
        editor.Click(c.token);
        // The pop-up is closed before the grab. The selection highlight stays after the close.
        editor.view.Menu()->close();
        const QImage image = editor.view.viewport()->grab().toImage();
        const TokenRect& r = editor.view.RectOf(c.token);
        // The highlight reaches 2 px beyond the token rectangle. It is reddish for the ignored
        // word and greenish otherwise, including for "the", which has no synonyms.
        QCOMPARE(image.pixelColor(r.left - 2, r.top - 2), c.top);
        // The lower edge is shaded, so only red is compared, with a tolerance of 3.
        QVERIFY(qAbs(image.pixelColor(r.left - 2, r.bottom + 1).red() - c.bottom.red()) <= 3);
        // A grey frame lies one pixel outside the rectangle, at its top-left and below its
        // bottom-right. The pixel at (right, bottom) is inside the frame and not grey.
        QCOMPARE(image.pixelColor(r.left - 1, r.top - 1), QColor(200, 200, 200));
        QCOMPARE(image.pixelColor(r.right + 1, r.bottom + 1), QColor(200, 200, 200));
        QVERIFY(image.pixelColor(r.right, r.bottom) != QColor(200, 200, 200));
        // The text is drawn over the highlight: white or black, never the word colour.
        const QColor ink = InkOf(image, r);
        if (c.ink == QLatin1String("black"))
            QCOMPARE(Hue(ink), c.ink);
        else
            QVERIFY(ink.lightness() >= c.bottom.lightness() - 10);
    }
}

void EditorWindowTest::clicksSelectTheTokenUnderThem()
{
    CEditorFixture editor(LIST, "big house, quick");
    // A click selects exactly the token under it.
    editor.Click(1);
    QCOMPARE(editor.view.Selection(), std::vector<int>{1});
    editor.view.Menu()->close();
    const TokenRect& house = editor.view.RectOf(1);
    const TokenRect& comma = editor.view.RectOf(2);
    QCOMPARE(comma.left, house.right); // punctuation touches its word
    // The gap after the comma, and below the last line, hit nothing.
    for (const QPoint& miss : {QPoint(comma.right + 1, comma.top + 2), QPoint(2, house.bottom + 5)}) {
        QTest::mouseClick(editor.view.viewport(), Qt::LeftButton, {}, miss);
        QVERIFY(editor.view.Selection().empty());
    }
}

void EditorWindowTest::clicksFollowTheScrollPosition()
{
    QByteArray text;
    // Sixty lines, each one word and one break, in a 120 px high view, make the view scroll.
    for (int line = 0; line < 60; ++line)
        text += "word" + QByteArray::number(line) + "\r\n";
    CEditorFixture editor(LIST, text, 40, 120);
    QVERIFY(editor.view.verticalScrollBar()->maximum() > 0);
    editor.view.verticalScrollBar()->setValue(editor.view.LineHeight() * 30);
    const int token = 2 * 33; // word33 (each line is a word and a break)
    // Token 66 lies below the first screen. Click subtracts the scroll value, so the selection
    // proves that the view maps viewport points back to document positions.
    editor.Click(token);
    QCOMPARE(editor.view.Selection(), std::vector<int>{token});
}

void EditorWindowTest::menus_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("groupMenu");
    QTest::addColumn<QStringList>("items");

    // Members are listed from last to first after the two group commands and a separator.
    QTest::newRow("one group: its own pop-up, members last to first")
        << QByteArray("big") << true
        << QStringList{"Edit this group", "Remove from this group", "-", "huge", "large", "big"};
    // A word in several groups gets a "Group members:" item and then one cascade per group, named
    // by its head word, with the last group first.
    QTest::newRow("three groups: the last first")
        << QByteArray("fast") << true << QStringList{"Group members:", "swift", "fast", "quick"};
    QTest::newRow("ignored with synonyms") << QByteArray("beans") << false
                                           << QStringList{"Remove from ignore list", "Edit  ignore list"};
    QTest::newRow("no synonyms") << QByteArray("table") << false
                                 << QStringList{"Add this word to group ...", "Make new group"};
    // Punctuation as token 0 gets the same pop-up as a word without synonyms.
    QTest::newRow("punctuation") << QByteArray(", big") << false
                                 << QStringList{"Add this word to group ...", "Make new group"};
    QTest::newRow("ignored without synonyms") << QByteArray("Beansprout") << false
                                              << QStringList{"Add this word to group ...", "Make new group"};
}

void EditorWindowTest::menus()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, groupMenu);
    QFETCH(QStringList, items);
    CEditorFixture editor(LIST, text);
    // The fixture has already read the text, so Refresh makes the extra ignore entry take effect
    // before the click.
    editor.ignoreList.AddWord("beansprout");
    editor.view.Refresh();
    editor.Click(0);
    QVERIFY(editor.view.Menu() && editor.view.Menu()->isVisible());
    QCOMPARE(editor.MenuTexts(), items);
    QCOMPARE(editor.view.IsGroupMenuActive(), groupMenu);
    // The pop-up opens at the word's bottom-left corner.
    const TokenRect& rect = editor.view.RectOf(0);
    // No scrolling happens here, so the document rectangle maps straight to global coordinates.
    QCOMPARE(editor.view.Menu()->pos(), editor.view.viewport()->mapToGlobal(QPoint(rect.left, rect.bottom)));
    editor.view.Menu()->close();
}

void EditorWindowTest::choosingAMemberReplacesTheWordAndReflows()
{
    CEditorFixture editor(LIST, "Big house now");
    editor.Click(0);
    // The replacement takes the original's capital: "Big" becomes "Huge".
    editor.Choose(QStringLiteral("huge"));
    QCOMPARE(editor.Text(), QStringLiteral("Huge house now"));
    // "house" moves from column 4 to column 5 without a Refresh.
    QCOMPARE(editor.Cell(1), QPoint(5, 0)); // reflowed at once
    QVERIFY(editor.Token(0).HasSynonyms());
    // Choosing a member changes the article only, not the synonym list.
    QVERIFY(!editor.synonyms.IsChanged());
    // A word of several groups: the member comes from the chosen cascade.
    CEditorFixture several(LIST, "fast car");
    several.Click(0);
    // "speedy" is only in the "fast" group, so it is picked from that cascade.
    several.Choose(QStringLiteral("speedy"), QStringLiteral("fast"));
    QCOMPARE(several.Text(), QStringLiteral("speedy car"));
    QCOMPARE(several.Cell(1), QPoint(7, 0));
    QVERIFY(!several.view.IsGroupMenuActive());
    // The member equal to the text changes nothing but still lays out.
    several.Click(0);
    // Choosing "fast" from the "swift" cascade leaves the text as it is.
    several.Choose(QStringLiteral("fast"), QStringLiteral("swift"));
    QCOMPARE(several.Text(), QStringLiteral("fast car"));
    QCOMPARE(several.Cell(1), QPoint(5, 0));
    // The line count follows a longer word at the next refresh only.
    CEditorFixture narrow(LIST, "big cat", 10);
    narrow.Click(0);
    narrow.Choose(QStringLiteral("large"));
    QCOMPARE(narrow.Cell(1), QPoint(6, 0));
    QCOMPARE(narrow.view.DocumentHeight(), narrow.view.LineHeight());
    narrow.view.Refresh();
    // After the Refresh the height follows the count, which gives two lines here.
    QCOMPARE(narrow.view.DocumentHeight(), 2 * narrow.view.LineHeight());
}

void EditorWindowTest::choosingAMemberMakesTheArticleAgree()
{
    const QByteArray list = "quick/easy/fast\r\nhour/minute";
    const struct {
        const char* text;
        int token;
        const char* member;
        const char* cascade;
        const char* expected;
    } cases[] = {
        {"a quick meal", 1, "easy", "", "an easy meal"},
        {"An hour more", 1, "minute", "", "A minute more"},
        {"a minute", 1, "hour", "", "an hour"},
        {"the quick fox", 1, "easy", "", "the easy fox"},
    };
    for (const auto& c : cases) {
        CEditorFixture editor(list, c.text);
        editor.Click(c.token);
        editor.Choose(QString::fromLatin1(c.member), QString::fromLatin1(c.cascade));
        QCOMPARE(editor.Text(), QString::fromLatin1(c.expected));
        // The article's new length is laid out at once.
        QCOMPARE(editor.Cell(c.token).x(), editor.Token(c.token - 1).GetLength() + 1);
    }
}

void EditorWindowTest::capitalisedWordsInsideASentenceOfferTheirSynonyms()
{
    CEditorFixture editor(LIST, "We saw the Big House.");
    QVERIFY(editor.Token(3).IsCapitalisedInSentence());
    const QImage image = editor.view.viewport()->grab().toImage();
    QCOMPARE(Hue(InkOf(image, editor.view.RectOf(3))), QStringLiteral("green"));
    editor.Click(3);
    // The capitalised word opens the same group as "big", listed in lower case.
    QCOMPARE(editor.MenuTexts(), (QStringList{"Edit this group", "Remove from this group", "-", "huge", "large", "big"}));
    editor.Choose(QStringLiteral("huge"));
    QCOMPARE(editor.Text(), QStringLiteral("We saw the Huge House ."));
}

void EditorWindowTest::numbersAreDecodedOnlyForGroupMenus()
{
    // 32771 is both member 3 of slot 0 and "Remove from ignore list".
    CEditorFixture editor("rice/grain/corn/maize\r\nbeans/pulses", "rice beans");
    editor.Click(0);
    editor.view.Menu()->close();
    // The same command number is read by whichever pop-up was opened last, even after it has been
    // closed. Here it replaces "rice" and leaves the ignore list alone.
    editor.view.OnCommand(32771);
    QCOMPARE(editor.Text(), QStringLiteral("maize beans"));
    QVERIFY(editor.ignoreList.Contains("beans"));
    editor.Click(1);
    editor.view.Menu()->close();
    // After the ignore-list pop-up it removes "beans" from the ignore list and leaves the text
    // unchanged.
    editor.view.OnCommand(32771);
    QVERIFY(!editor.ignoreList.Contains("beans"));
    QCOMPARE(editor.Text(), QStringLiteral("maize beans"));
}

void EditorWindowTest::removeFromGroupTakesTheWordOut()
{
    CEditorFixture editor(LIST, "Huge fast");
    editor.Click(0);
    editor.Choose(QStringLiteral("Remove from this group"));
    // The chosen word is taken out of group 0, the list is marked changed, and the token is
    // refreshed at once.
    QCOMPARE(QString::fromStdString(editor.synonyms.GetGroupLine(0)), QStringLiteral("big/large"));
    QVERIFY(editor.synonyms.IsChanged());
    QVERIFY(!editor.Token(0).HasSynonyms()); // refreshed: now black
    // From one of several groups: the word keeps the others.
    editor.Click(1);
    // The cascade picks which group "fast" leaves. Group 2 is the "quick" line.
    editor.Choose(QStringLiteral("Remove from this group"), QStringLiteral("quick"));
    QCOMPARE(QString::fromStdString(editor.synonyms.GetGroupLine(2)), QStringLiteral("quick/rapid"));
    QCOMPARE(editor.Token(1).GetGroupCount(), 2);
}

void EditorWindowTest::editThisGroupRunsTheGroupEditor()
{
    // Stands in for the dialog: it appends "grand" and reports that the group was edited.
    class CAddsMember : public IGroupEditor
    {
    public:
        bool EditMembers(std::vector<std::string>& members) override
        {
            members.push_back("grand");
            return true;
        }
    } groupEditor;
    CEditorFixture editor(LIST, "table big");
    editor.synonyms.SetGroupEditor(&groupEditor);
    editor.Click(1);
    editor.Choose(QStringLiteral("Edit this group"));
    QCOMPARE(QString::fromStdString(editor.synonyms.GetGroupLine(0)), QStringLiteral("big/large/huge/grand"));
    editor.Click(1);
    // Members are listed from last to first, so the added member comes right after the two
    // commands and the separator.
    QCOMPARE(editor.MenuTexts().mid(3, 1), QStringList{"grand"});
    editor.view.Menu()->close();
}

void EditorWindowTest::makeNewGroupGivesTheWordItsOwnGroup()
{
    CEditorFixture editor(LIST, "Table and table ;");
    editor.Click(0);
    editor.Choose(QStringLiteral("Make new group"));
    // The new group is added last and holds the word in lower case.
    QCOMPARE(QString::fromStdString(editor.synonyms.GetGroupLine(editor.synonyms.GetCount() - 1)),
             QStringLiteral("table"));
    QVERIFY(editor.Token(0).HasSynonyms());
    // Both spellings of the word, tokens 0 and 2, gain the group after the command.
    QVERIFY(editor.Token(2).HasSynonyms());
    editor.Click(2);
    QCOMPARE(editor.MenuTexts(), (QStringList{"Edit this group", "Remove from this group", "-", "table"}));
    editor.view.Menu()->close();
    // Only words are matched: a symbol's own group leaves it black.
    editor.Click(3);
    editor.Choose(QStringLiteral("Make new group"));
    QCOMPARE(QString::fromStdString(editor.synonyms.GetGroupLine(editor.synonyms.GetCount() - 1)),
             QStringLiteral(";"));
    // The ";" group is added but not matched, so the symbol stays black.
    QVERIFY(!editor.Token(3).HasSynonyms());
}

void EditorWindowTest::addToGroupUsesTheGroupsList()
{
    CEditorFixture editor(LIST, "Mansion");
    editor.Click(0);
    QStringList shown;
    // Choose fires the command synchronously and the dialog is modal, so the answer has to be
    // registered first.
    OnNextModal([&](QWidget* modal) {
        shown = Entries(Find<QListWidget>(modal, "groupList"));
        auto* list = Find<QListWidget>(modal, "groupList");
        list->setCurrentItem(list->findItems(QStringLiteral("house"), Qt::MatchExactly).value(0));
        Click(modal, "okButton");
    });
    editor.Choose(QStringLiteral("Add this word to group ..."));
    // One entry per group, its head word, in alphabetical order.
    QCOMPARE(shown, (QStringList{"beans", "big", "fast", "house", "quick", "swift"}));
    // The word joins the chosen group in lower case.
    QCOMPARE(QString::fromStdString(editor.synonyms.GetGroupLine(1)), QStringLiteral("house/home/dwelling/mansion"));
    QVERIFY(editor.Token(0).HasSynonyms());

    // Cancelled: nothing changes. An empty list: no dialog at all.
    CEditorFixture other(LIST, "villa");
    other.Click(0);
    OnNextModal([](QWidget* modal) { Click(modal, "cancelButton"); });
    other.Choose(QStringLiteral("Add this word to group ..."));
    QVERIFY(!other.synonyms.IsChanged());
    // The list is now empty. Refresh makes the view take that in before the next click.
    other.synonyms.DeleteAll();
    other.view.Refresh();
    other.Click(0);
    other.Choose(QStringLiteral("Add this word to group ..."));
    // With no groups the command opens no dialog.
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(other.synonyms.GetCount(), 0);
}

void EditorWindowTest::ignoreListCommands()
{
    CEditorFixture editor(LIST, "beans and Beans");
    // Removing through "Beans" (token 2) clears the entry for every spelling.
    editor.Click(2);
    editor.Choose(QStringLiteral("Remove from ignore list"));
    QVERIFY(!editor.ignoreList.Contains("beans"));
    QVERIFY(!editor.Token(0).IsIgnored()); // every occurrence
    QVERIFY(!editor.Token(2).IsIgnored());

    // The dialog edits the list itself; the words follow when it closes.
    editor.ignoreList.AddWord("beans");
    // The word is ignored again and the view refreshed, so token 0 opens the ignore-list pop-up.
    editor.view.Refresh();
    editor.Click(0);
    QString title;
    OnNextModal([&](QWidget* modal) {
        title = modal->objectName();
        Click(modal, "removeAll");
        modal->close();
    });
    // The two spaces are part of the item text.
    editor.Choose(QStringLiteral("Edit  ignore list"));
    QCOMPARE(title, QStringLiteral("exceptionsDialog"));
    QCOMPARE(editor.ignoreList.GetCount(), 0);
    // The dialog emptied the list, and the token is no longer ignored once the dialog has closed.
    QVERIFY(!editor.Token(0).IsIgnored());
}

void EditorWindowTest::staleGroupsOfferNothing()
{
    // The list lost the word's group after the last refresh.
    CEditorFixture editor(LIST, "big house");
    editor.Click(0);
    editor.view.Menu()->close();
    editor.synonyms.DeleteAll();
    // The arguments refer to groups built before DeleteAll. The call leaves the text unchanged.
    editor.view.ChooseSynonym(1, 0);
    QCOMPARE(editor.Text(), QStringLiteral("big house"));
}

// With the tiny model "a big house" -> "a large house" fits (0.8 less
// likely, log10), "huge" is a word it does not know.
void EditorWindowTest::membersThatFitComeFirstAndTheOthersAreGreyed()
{
    QTemporaryDir folder;
    const QString arpa = folder.filePath(QStringLiteral("tiny.arpa"));
    // The tiny model is written to a temporary folder and loaded from there.
    WriteBytes(arpa, QByteArray::fromStdString(TinyArpaText()));
    const auto model = LoadTinyModel(arpa.toStdString());
    QVERIFY(model);
    const CFitCheck check(*model, 1.0);
    CEditorFixture editor(LIST, "a big house");
    // The fit check is set after the fixture exists, so a Refresh is needed for the menus to take
    // it into account.
    editor.processor.SetFitCheck(&check);
    editor.view.Refresh();
    editor.Click(1);
    const QString hint = QStringLiteral("\t") + QLatin1String(WordMenu::NOT_FITTING_HINT);
    QCOMPARE(editor.MenuTexts(),
             (QStringList{"Edit this group", "Remove from this group", "-", "large", "big", "huge" + hint}));
    QList<QAction*> actions = editor.view.Menu()->actions();
    QVERIFY(!WordMenu::IsShownAsNotFitting(actions[3]));
    QVERIFY(WordMenu::IsShownAsNotFitting(actions[5]));
    // A member shown as not fitting stays enabled.
    QVERIFY(actions[5]->isEnabled());
    // Drawn in the colour of disabled text, lighter than the members that fit.
    const QImage menu = editor.view.Menu()->grab().toImage();
    const QRect large = editor.view.Menu()->actionGeometry(actions[3]);
    const QRect huge = editor.view.Menu()->actionGeometry(actions[5]);
    const auto ink = [&](const QRect& r) {
        // Only the left third of each item, inset a little, is sampled, so the word is measured
        // and not the hint.
        return InkOf(menu, TokenRect{r.left() + 4, r.top() + 2, r.left() + r.width() / 3, r.bottom() - 2});
    };
    QVERIFY2(ink(huge).lightness() > ink(large).lightness() + 40,
             qPrintable(ink(huge).name() + " / " + ink(large).name()));
    // Still choosable.
    editor.Choose("huge" + hint);
    QCOMPARE(editor.Text(), QStringLiteral("a huge house"));
}

void EditorWindowTest::aClickOnAnyWordOfAPhraseOpensItsGroup()
{
    // One group whose head member is a phrase, with no line break.
    CEditorFixture editor("a lot of/many/plenty of", "we have a lot of time");
    // Its words are coloured as one word with synonyms.
    const QImage image = editor.view.viewport()->grab().toImage();
    QStringList hues;
    for (int i = 0; i < editor.processor.GetTokenCount(); ++i)
        hues << Hue(InkOf(image, editor.view.RectOf(i)));
    // "a", "lot" and "of" (tokens 2 to 4) are coloured as one word with synonyms.
    QCOMPARE(hues, (QStringList{"black", "black", "green", "green", "green", "black"}));
    editor.Click(3); // "lot"
    QCOMPARE(editor.MenuTexts(),
             (QStringList{"Edit this group", "Remove from this group", "-", "plenty of", "many", "a lot of"}));
    editor.Choose(QStringLiteral("many"));
    // The whole three-word phrase is replaced by "many".
    QCOMPARE(editor.processor.ComposeOutput({"", "", ""}, -1, CArticleProcessor::OutputMode::Text),
             std::string("we have many time"));
}

// QTEST_MAIN builds main() for this class. The .moc include is needed because the Q_OBJECT class
// is declared in this .cpp.
QTEST_MAIN(EditorWindowTest)
#include "EditorWindowTest.moc"
