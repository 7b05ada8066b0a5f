#include "GradientListBox.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QtMath>

#include <array>

namespace {

class CGradientItemDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static constexpr int TEXT_INDENT = 3;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QRect r = option.rect;
        painter->save();
        if (option.state & QStyle::State_Selected) {
            FillVertical(painter, r, QColor(230, 230, 250), QColor(200, 200, 210));
            const QColor stripeTop(180, 180, 250);
            const QColor stripeBottom(100, 100, 210);
            // rect.bottom() is inclusive: the exclusive bottom is one further.
            const int bottom = r.top() + r.height();
            FillVertical(painter, QRect(r.left(), r.top() + 1, r.width(), 2), stripeTop, stripeBottom);
            FillVertical(painter, QRect(r.left(), bottom - 3, r.width(), 2), stripeTop, stripeBottom);
        } else {
            painter->fillRect(r, Qt::white);
        }
        painter->setFont(option.font);
        painter->setPen(option.palette.color(QPalette::Text));
        painter->drawText(r.adjusted(TEXT_INDENT, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          index.data(Qt::DisplayRole).toString());
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const int width = TextWidth(option.font, index.data(Qt::DisplayRole).toString());
        return {width + 2 * TEXT_INDENT, CGradientListBox::ROW_HEIGHT};
    }

private:
    // The width of one row's text, for the list's horizontal extent. A list
    // measures every row when it lays out, and shaping each line would take
    // most of the time of showing a long list (10,000 synonym groups); so a
    // text of printable Latin-1 characters is measured as the sum of their
    // advances, kept per font. Only kerning, a fraction of a pixel per pair,
    // is left out; a pixel is added for it. Other texts (a tab, a control
    // character, anything beyond Latin-1) are measured whole.
    int TextWidth(const QFont& font, const QString& text) const
    {
        if (!m_bAdvancesValid || font != m_advanceFont) {
            const QFontMetricsF metrics(font);
            for (int c = 0; c < LATIN1_CHARS; ++c)
                m_advances[static_cast<std::size_t>(c)] = metrics.horizontalAdvance(QChar(c));
            m_advanceFont = font;
            m_bAdvancesValid = true;
        }
        qreal width = 0;
        for (const QChar c : text) {
            if (!IsPrintableLatin1(c.unicode()))
                return QFontMetrics(font).horizontalAdvance(text);
            width += m_advances[c.unicode()];
        }
        return qCeil(width) + 1;
    }

    static constexpr int LATIN1_CHARS = 256;
    static bool IsPrintableLatin1(char16_t c) { return (c >= 0x20 && c < 0x7F) || (c >= 0xA0 && c < LATIN1_CHARS); }
    mutable std::array<qreal, LATIN1_CHARS> m_advances{};
    mutable QFont m_advanceFont;
    mutable bool m_bAdvancesValid = false;

    static void FillVertical(QPainter* painter, const QRect& r, const QColor& top, const QColor& bottom)
    {
        QLinearGradient gradient(r.topLeft(), QPointF(r.left(), r.top() + r.height()));
        gradient.setColorAt(0, top);
        gradient.setColorAt(1, bottom);
        painter->fillRect(r, gradient);
    }
};

} // namespace

CGradientListBox::CGradientListBox(QWidget* parent) : QListWidget(parent)
{
    setItemDelegate(new CGradientItemDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
}
