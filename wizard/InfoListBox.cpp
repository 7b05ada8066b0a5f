#include "InfoListBox.h"

#include <QPainter>
#include <QStyledItemDelegate>
#include <QTextLayout>

const QColor CInfoListBox::LABEL_COLOUR(100, 100, 100);
const QColor CInfoListBox::VALUE_COLOUR(50, 50, 255);

namespace {

// Room kept free at the right edge of a line.
constexpr int RIGHT_MARGIN = 2;

// The lines pad their labels with spaces ("Output directory:  /out/"); in
// the list's proportional font the values start in one column instead: the
// spaces after the label become a tab to the end of the longest label.
const QString LONGEST_LABEL = QStringLiteral("Output directory:  ");

QString WithValueColumn(const QString& line)
{
    const qsizetype colon = line.indexOf(QLatin1Char(':'));
    if (colon < 0 || colon + 1 >= line.size() || line.at(colon + 1) != QLatin1Char(' '))
        return line;
    qsizetype value = colon + 1;
    while (value < line.size() && line.at(value) == QLatin1Char(' '))
        ++value;
    return line.left(colon + 1) + QLatin1Char('\t') + line.mid(value);
}

// Lays a line out in rows no wider than width, grey up to and including
// its first colon and blue after it; breaks go between words where it can,
// anywhere in a long path. Returns the height of the rows.
int LayOutLine(QTextLayout& layout, const QFont& font, int width)
{
    const QString& text = layout.text();
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    QTextCharFormat label;
    label.setForeground(CInfoListBox::LABEL_COLOUR);
    QTextCharFormat value;
    value.setForeground(CInfoListBox::VALUE_COLOUR);
    const int valueStart = static_cast<int>(colon + 1);
    layout.setFormats({{0, valueStart, label}, {valueStart, static_cast<int>(text.size()) - valueStart, value}});
    layout.setFont(font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTabs({QTextOption::Tab(QFontMetrics(font).horizontalAdvance(LONGEST_LABEL), QTextOption::LeftTab)});
    layout.setTextOption(option);

    const int rowHeight = QFontMetrics(font).height();
    int height = 0;
    layout.beginLayout();
    for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine()) {
        row.setLineWidth(width);
        row.setPosition(QPointF(0, height));
        height += rowHeight;
    }
    layout.endLayout();
    return height;
}

class CInfoItemDelegate : public QStyledItemDelegate
{
public:
    explicit CInfoItemDelegate(QListWidget* list) : QStyledItemDelegate(list), m_pList(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QTextLayout layout(WithValueColumn(index.data(Qt::DisplayRole).toString()));
        LayOutLine(layout, option.font, WrapWidth(option.rect.width()));
        painter->save();
        painter->setPen(CInfoListBox::VALUE_COLOUR);
        layout.draw(painter, option.rect.topLeft());
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QTextLayout layout(WithValueColumn(index.data(Qt::DisplayRole).toString()));
        const int width = WrapWidth(m_pList->viewport()->width());
        return {width, LayOutLine(layout, option.font, width)};
    }

private:
    static int WrapWidth(int rowWidth) { return std::max(1, rowWidth - RIGHT_MARGIN); }

    QListWidget* m_pList;
};

} // namespace

CInfoListBox::CInfoListBox(QWidget* parent) : QListWidget(parent)
{
    setItemDelegate(new CInfoItemDelegate(this));
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    // Long lines wrap to the list's width, which follows the window's.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setResizeMode(QListView::Adjust);
    setWordWrap(true);
}

void CInfoListBox::AddLine(const QString& line)
{
    addItem(line);
}
