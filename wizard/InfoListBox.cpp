#include "InfoListBox.h"

#include <QPainter>
#include <QStyledItemDelegate>

const QColor CInfoListBox::LABEL_COLOUR(100, 100, 100);
const QColor CInfoListBox::VALUE_COLOUR(50, 50, 255);

namespace {

class CInfoItemDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QString text = index.data(Qt::DisplayRole).toString();
        const QRect r = option.rect;
        const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
        painter->save();
        painter->setFont(option.font);
        const qsizetype colon = text.indexOf(QLatin1Char(':'));
        if (colon < 0) {
            painter->setPen(CInfoListBox::VALUE_COLOUR);
            painter->drawText(r, flags, text);
        } else {
            const QString label = text.left(colon + 1);
            const int labelWidth = option.fontMetrics.horizontalAdvance(label);
            painter->setPen(CInfoListBox::LABEL_COLOUR);
            painter->drawText(QRect(r.left(), r.top(), labelWidth, r.height()), flags, label);
            painter->setPen(CInfoListBox::VALUE_COLOUR);
            painter->drawText(QRect(r.left() + labelWidth, r.top(), r.width() - labelWidth, r.height()), flags,
                              text.mid(colon + 1));
        }
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QString text = index.data(Qt::DisplayRole).toString();
        return {option.fontMetrics.horizontalAdvance(text) + 2, option.fontMetrics.height()};
    }
};

} // namespace

CInfoListBox::CInfoListBox(QWidget* parent) : QListWidget(parent)
{
    setItemDelegate(new CInfoItemDelegate(this));
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setUniformItemSizes(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void CInfoListBox::AddLine(const QString& line)
{
    addItem(line);
}
