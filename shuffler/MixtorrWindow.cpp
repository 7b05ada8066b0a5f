/*
 * A window that builds articles by shuffling paragraphs. It reads a keyword, a paragraph count, an
 * article count, a source folder and a destination folder, and the folders are picked in two trees
 * sharing one file-system model. Create hands these to CParagraphShuffler with a clock-seeded
 * generator. Questions go through IShufflerPrompts: whether to write into the source folder, and
 * whether to replace existing articles. The outcome is written on the status line. Both trees keep
 * their single column as wide as the names in view, and follow the home folder until the user
 * first touches them.
 */
#include "MixtorrWindow.h"

#include "ParagraphShuffler.h"
#include "ShufflerPrompts.h"

#include <QDir>
#include <QFileIconProvider>
#include <QFile>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>
#include <random>

namespace {

const QColor MONEY_GREEN(0xC0, 0xDC, 0xC0);
const QColor CREAM(0xFF, 0xFB, 0xF0);
const QColor MAROON(0x80, 0x00, 0x00);

// The range of both count spin boxes.
constexpr int COUNT_MIN = 1;
constexpr int COUNT_MAX = 100;
constexpr int TREE_HEIGHT = 342;
constexpr int TREE_INDENT = 19;

std::string ToBytes(const QString& text)
{
    // The path is converted to the local file-name encoding, as the file system names it, because
    // the shuffler works on byte strings.
    return QFile::encodeName(text).toStdString();
}

// A typed path with "~" or a leading "~/" standing for the home folder.
QString WithHomeFolder(const QString& typed)
{
    // Only "~" and "~/..." are expanded. For example, "~/out" gives the home path plus "/out",
    // since mid(1) keeps the slash, while "~user" stays as typed.
    if (typed == QLatin1String("~"))
        return QDir::homePath();
    if (typed.startsWith(QLatin1String("~/")))
        return QDir::homePath() + typed.mid(1);
    return typed;
}

// Said when the collection was too small for every article to hold each
// paragraph at most once.
QString RepeatedNote(const ShuffleResult& result)
{
    if (!result.paragraphsRepeated)
        return QString();
    // %2 adds "s" for any count but 1.
    return QStringLiteral(" - the source folder holds only %1 paragraph%2, so each article repeats some")
        .arg(result.paragraphsCollected)
        .arg(result.paragraphsCollected == 1 ? QString() : QStringLiteral("s"));
}

QString WrittenLine(const ShuffleResult& result, const QString& destination)
{
    // The written count is checked first, so a run that wrote articles reports them even if it
    // then failed. The Declined text is used only when nothing was written.
    if (result.articlesWritten == 1)
        return QStringLiteral("1 article written to %1").arg(destination) + RepeatedNote(result);
    if (result.articlesWritten > 1)
        return QStringLiteral("%1 articles written to %2").arg(result.articlesWritten).arg(destination) +
               RepeatedNote(result);
    if (result.status == ShuffleResult::Declined)
        return QStringLiteral("No article written: the existing ones were kept.");
    return QStringLiteral("No article written.");
}

std::uint32_t ClockSeed()
{
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // The clock count's high 32 bits are folded into the low ones, so the seed changes with the
    // whole count and not only its low bits.
    return static_cast<std::uint32_t>(ticks ^ (ticks >> 32));
}

QSpinBox* MakeCountSpin(const QString& objectName)
{
    // The spin box is created without a parent; the layout it is added to reparents it into the
    // window.
    auto* spin = new QSpinBox;
    spin->setObjectName(objectName);
    spin->setRange(COUNT_MIN, COUNT_MAX);
    spin->setValue(COUNT_MIN);
    return spin;
}

} // namespace

CMixtorrWindow::CMixtorrWindow(IShufflerPrompts& prompts, QWidget* parent)
    : QWidget(parent)
    , m_prompts(prompts)
    , m_homePath(QDir::homePath())
{
    setWindowTitle(QStringLiteral("Mixtorr "));

    m_pIcons = std::make_unique<QFileIconProvider>();
    m_pFolders = std::make_unique<QFileSystemModel>();
    // The model's own provider knows only icon themes, which a bare desktop
    // may lack; this one falls back to the style's folder icons.
    m_pFolders->setIconProvider(m_pIcons.get());
    // Only folders and drives appear, without "." and "..".
    m_pFolders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    m_pFolders->setOption(QFileSystemModel::DontWatchForChanges);
    // The model is rooted at the file-system root, so every folder up to home can be expanded.
    m_pFolders->setRootPath(QDir::rootPath());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(8);
    // The options row is item 0 and the folder columns item 1, which setStretch below relies on.
    layout->addLayout(BuildOptionsRow());
    layout->addLayout(BuildFolderColumns());
    // What the last "Create" wrote. Long paths must not widen the window.
    m_pStatus = new QLabel;
    m_pStatus->setObjectName(QStringLiteral("statusLine"));
    // Two lines are kept for it, so that a long line wraps without moving
    // anything; its width follows the window's.
    m_pStatus->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_pStatus->setWordWrap(true);
    m_pStatus->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Two line spacings plus 4 pixels of margin.
    m_pStatus->setFixedHeight(2 * m_pStatus->fontMetrics().lineSpacing() + 4);
    layout->addWidget(m_pStatus);
    // The window opens at the size its contents need and may be made
    // larger: the folder trees take the room.
    layout->setStretch(1, 1);

    ApplyColours();
    // The home folder is revealed in each tree only after both trees exist.
    RevealHome(m_pSourceTree);
    RevealHome(m_pDestinationTree);

    // The selection model exists only after MakeFolderTree has set the model, so these connections
    // must come after the trees are built.
    connect(m_pSourceTree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &CMixtorrWindow::OnSourceChanged);
    connect(m_pDestinationTree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &CMixtorrWindow::OnDestinationChanged);
    connect(m_pCreate, &QPushButton::clicked, this, &CMixtorrWindow::OnCreate);

    // Tab goes along the top row, then down each folder column.
    setTabOrder(m_pCreate, m_pSourcePath);
    setTabOrder(m_pSourcePath, m_pSourceTree);
    setTabOrder(m_pSourceTree, m_pDestinationPath);
    setTabOrder(m_pDestinationPath, m_pDestinationTree);
    // Sizing to sizeHint gives the smallest window that fits its contents.
    resize(sizeHint());
}

CMixtorrWindow::~CMixtorrWindow() = default;

QLayout* CMixtorrWindow::BuildOptionsRow()
{
    // The keyword field opens holding "blank".
    m_pKeyword = new QLineEdit(QStringLiteral("blank"));
    m_pKeyword->setObjectName(QStringLiteral("keywordEdit"));
    m_pParagraphs = MakeCountSpin(QStringLiteral("paragraphsSpin"));
    m_pArticles = MakeCountSpin(QStringLiteral("articlesSpin"));
    m_pCreate = new QPushButton(QStringLiteral("Create"));
    m_pCreate->setObjectName(QStringLiteral("createButton"));
    QFont bold = m_pCreate->font();
    bold.setBold(true);
    m_pCreate->setFont(bold);

    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    const std::pair<QString, QWidget*> fields[] = {
        {QStringLiteral("Keyword  "), m_pKeyword},
        {QStringLiteral("Num Paragraphs  "), m_pParagraphs},
        {QStringLiteral("Num Articles"), m_pArticles},
    };
    for (const auto& [caption, field] : fields) {
        QLabel* label = MakeCaption(caption);
        // Each caption gets its field as buddy, which ties the label to the field it names.
        label->setBuddy(field);
        row->addWidget(label);
        row->addWidget(field);
        row->addSpacing(8);
    }
    // The stretch pushes Create to the right end of the row.
    row->addStretch(1);
    row->addWidget(m_pCreate);
    return row;
}

QLayout* CMixtorrWindow::BuildFolderColumns()
{
    m_pSourcePath = new QLineEdit;
    m_pSourcePath->setObjectName(QStringLiteral("sourcePathEdit"));
    // The source path can only be picked in the tree. The destination can also be typed, and
    // OnCreate expands "~" in it.
    m_pSourcePath->setReadOnly(true);
    m_pDestinationPath = new QLineEdit;
    m_pDestinationPath->setObjectName(QStringLiteral("destinationPathEdit"));
    m_pSourceTree = MakeFolderTree(QStringLiteral("sourceTree"));
    m_pDestinationTree = MakeFolderTree(QStringLiteral("destinationTree"));

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);
    grid->addWidget(MakeHeading(QStringLiteral("Source Folder   ")), 0, 0);
    grid->addWidget(MakeHeading(QStringLiteral("Destination Folder   ")), 0, 1);
    grid->addWidget(m_pSourcePath, 1, 0);
    grid->addWidget(m_pDestinationPath, 1, 1);
    grid->addWidget(m_pSourceTree, 2, 0);
    grid->addWidget(m_pDestinationTree, 2, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    // Only the tree row grows when the window is made larger.
    grid->setRowStretch(2, 1);
    return grid;
}

QLabel* CMixtorrWindow::MakeCaption(const QString& text)
{
    auto* label = new QLabel(text);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

QLabel* CMixtorrWindow::MakeHeading(const QString& text)
{
    auto* label = new QLabel(text);
    label->setAlignment(Qt::AlignCenter);
    label->setContentsMargins(0, 2, 0, 2);
    QFont font = label->font();
    // Fallback families are given in order, and the style hint covers a system with none of them.
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(14);
    font.setBold(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, CREAM);
    palette.setColor(QPalette::WindowText, MAROON);
    label->setPalette(palette);
    // Without auto-fill, the cream Window colour would not be painted behind the label.
    label->setAutoFillBackground(true);
    return label;
}

QTreeView* CMixtorrWindow::MakeFolderTree(const QString& objectName)
{
    auto* tree = new QTreeView;
    tree->setObjectName(objectName);
    tree->setModel(m_pFolders.get());
    // Only the name column is kept; the model's other columns are hidden.
    for (int column = 1; column < m_pFolders->columnCount(); ++column)
        tree->hideColumn(column);
    tree->setHeaderHidden(true);
    tree->setIndentation(TREE_INDENT);
    // The top item "/" is always open; it needs no expand button.
    tree->setRootIsDecorated(false);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree->setMinimumHeight(TREE_HEIGHT);
    // Long folder names are shown whole: the column is as wide as the
    // names in view, at least as wide as the tree, and scrolls sideways.
    tree->setTextElideMode(Qt::ElideNone);
    tree->header()->setStretchLastSection(false);
    tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The viewport's resize events reach eventFilter, which refits the column to the new width.
    tree->viewport()->installEventFilter(this);
    const auto fit = [this, tree] { FitColumnToNames(tree); };
    // The column is refitted whenever the names in view can change: on expand, collapse, scroll, a
    // folder loaded or a re-sort.
    connect(tree, &QTreeView::expanded, this, fit);
    connect(tree, &QTreeView::collapsed, this, fit);
    connect(tree->verticalScrollBar(), &QAbstractSlider::valueChanged, this, fit);
    // The tree is the receiver here, so these connections end when the tree is deleted.
    connect(m_pFolders.get(), &QFileSystemModel::directoryLoaded, tree, fit);
    connect(m_pFolders.get(), &QFileSystemModel::layoutChanged, tree, fit);
    return tree;
}

void CMixtorrWindow::FitColumnToNames(QTreeView* tree)
{
    // The tree's own measure of the names in view (QAbstractItemView makes it public).
    const int names = static_cast<const QAbstractItemView*>(tree)->sizeHintForColumn(0);
    // For example, with a viewport 300 pixels wide, names needing 450 give 450 and a sideways
    // scroll bar, while names needing 200 give 300, filling the tree.
    tree->setColumnWidth(0, std::max(tree->viewport()->width(), names));
}

bool CMixtorrWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize) {
        for (QTreeView* tree : {m_pSourceTree, m_pDestinationTree}) {
            // Either tree pointer is assigned only after MakeFolderTree returns, so a resize may
            // arrive while one is still null.
            if (tree && watched == tree->viewport())
                FitColumnToNames(tree);
        }
    }
    // The event is always passed on, never consumed.
    return QWidget::eventFilter(watched, event);
}

void CMixtorrWindow::RevealHome(QTreeView* tree)
{
    const QModelIndex home = m_pFolders->index(m_homePath);
    // Home and every folder above it are expanded up to the root. An invalid home index expands
    // nothing.
    for (QModelIndex index = home; index.isValid(); index = index.parent())
        tree->expand(index);

    // The model reads folders in the background and sorts each one once it
    // has arrived, which moves home further down; the view gets its final
    // size only when shown. So keep home in view until the user takes over
    // the tree. Deleting the context object ends the following.
    auto* context = new QObject(tree);
    auto follow = [this, tree] { ScrollToHome(tree); };
    // A zero timer runs once the event loop is running, after the window has been laid out.
    QTimer::singleShot(0, context, follow);
    connect(m_pFolders.get(), &QFileSystemModel::directoryLoaded, context, follow);
    connect(m_pFolders.get(), &QFileSystemModel::layoutChanged, context, follow);

    // deleteLater ends every connection whose receiver is context, including the stop connections
    // themselves.
    auto stop = [context] { context->deleteLater(); };
    connect(tree, &QTreeView::expanded, context, stop);
    connect(tree, &QTreeView::collapsed, context, stop);
    // actionTriggered comes from user scrolling, not from value changes made by ScrollToHome, so
    // following does not stop itself.
    connect(tree->verticalScrollBar(), &QAbstractSlider::actionTriggered, context, stop);
    connect(tree->selectionModel(), &QItemSelectionModel::currentChanged, context, stop);
}

// Shows as much of home's contents as fits, keeping home itself in view,
// and scrolls no further than that.
void CMixtorrWindow::ScrollToHome(QTreeView* tree) const
{
    const QModelIndex home = m_pFolders->index(m_homePath);
    if (!home.isValid())
        return;
    // The last child is scrolled into view first, then home. For example, with home at row 10, 50
    // children and 20 rows shown, the first scroll puts home above the view, and the second brings
    // it back to the top with 19 children below it.
    const int children = m_pFolders->rowCount(home);
    if (children > 0)
        tree->scrollTo(m_pFolders->index(children - 1, 0, home), QAbstractItemView::EnsureVisible);
    tree->scrollTo(home, QAbstractItemView::EnsureVisible);
}

void CMixtorrWindow::ApplyColours()
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, MONEY_GREEN);
    setPalette(palette);
    // Auto-fill makes the window paint its green background.
    setAutoFillBackground(true);
}

void CMixtorrWindow::OnSourceChanged(const QModelIndex& current)
{
    // An item without a file-system path changes nothing.
    const QString path = m_pFolders->filePath(current);
    if (!path.isEmpty())
        m_pSourcePath->setText(path);
}

void CMixtorrWindow::OnDestinationChanged(const QModelIndex& current)
{
    // As with the source, an item without a path leaves the field unchanged.
    const QString path = m_pFolders->filePath(current);
    if (!path.isEmpty())
        m_pDestinationPath->setText(path);
}

void CMixtorrWindow::OnCreate()
{
    ShuffleRequest request;
    // The source path comes only from the tree, so it needs no "~" expansion.
    request.sourceFolder = ToBytes(m_pSourcePath->text());
    const QString destination = WithHomeFolder(m_pDestinationPath->text());
    request.destinationFolder = ToBytes(destination);
    request.keyword = ToBytes(m_pKeyword->text());
    request.paragraphsPerArticle = m_pParagraphs->value();
    request.articleCount = m_pArticles->value();

    // The status is cleared first, so it never shows a previous Create's outcome.
    m_pStatus->clear();
    // The source question is asked before anything runs, and declining it writes nothing.
    if (CParagraphShuffler::WritesIntoSource(request) && !ConfirmWritingIntoSource(destination)) {
        m_pStatus->setText(QStringLiteral("No article written: the source folder was left as it is."));
        return;
    }
    // Each Create draws with a fresh generator seeded from the clock.
    std::mt19937 generator(ClockSeed());
    CParagraphShuffler shuffler;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // The shuffler asks through the callback, with the count of articles that already exist,
    // before replacing them.
    const ShuffleResult result = shuffler.Run(
        request, generator, [this, &destination](int existing) { return ConfirmReplace(existing, destination); });
    QGuiApplication::restoreOverrideCursor();

    m_pStatus->setText(WrittenLine(result, destination));
    // Declining is already told on the status line, so only other failures also get a message box.
    if (!result && result.status != ShuffleResult::Declined)
        m_prompts.ShowMessage(this, QString::fromLocal8Bit(result.Message()));
}

bool CMixtorrWindow::ConfirmWritingIntoSource(const QString& destination)
{
    return m_prompts.AskYesNo(this, QStringLiteral("The destination %1 is the source folder: the next \"Create\" "
                                                   "would take the new articles' paragraphs as sources too.\n\n"
                                                   "Write the articles into the source folder?")
                                        .arg(destination));
}

bool CMixtorrWindow::ConfirmReplace(int existing, const QString& destination)
{
    // The question is worded for one article or for several.
    const QString question =
        existing == 1
            ? QStringLiteral("1 of the articles to write already exists in %1.\n\nReplace it?").arg(destination)
            : QStringLiteral("%1 of the articles to write already exist in %2.\n\nReplace them?")
                  .arg(existing)
                  .arg(destination);
    // The question is no time for the wait cursor.
    QGuiApplication::restoreOverrideCursor();
    const bool replace = m_prompts.AskYesNo(this, question);
    // The wait cursor is set again for the rest of the run, to be restored once in OnCreate.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    return replace;
}
