#include "GradientListBox.h"

#include <QLinearGradient>
#include <QPainter>
#include <QStyledItemDelegate>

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
        const int width = option.fontMetrics.horizontalAdvance(index.data(Qt::DisplayRole).toString());
        return {width + 2 * TEXT_INDENT, CGradientListBox::ROW_HEIGHT};
    }

private:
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
