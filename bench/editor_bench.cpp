// How fast the manual editor lays out and paints a long article:
//   build/bin/editor_bench [CORPUS_DIR] [RUNS]
//
// Under the offscreen platform (unless QT_QPA_PLATFORM says otherwise) an
// editor view the size of a wizard page shows an article of 5,000 words,
// made by joining the corpus articles (default tools/corpus/tuning), over the
// built-in synonym list. Times, as medians of RUNS (default 15):
//   refresh   Refresh: every word looked up again, the whole text laid out
//             and painted (what loading a page and every list edit costs)
//   choose    a synonym chosen: the text laid out again and painted
//   repaint   a plain repaint from the stored rectangles
//   scroll    a jump to the end of the article and its repaint
//   click     finding the token under a click at the article's end
//   pop-up    a click on a word with synonyms at the article's end and its
//             pop-up built and opened, every member judged by the fit check
//             (the installed language model)
#include "editor/EditorWindow.h"
#include "engine/ArticleProcessor.h"
#include "fit/FitCheck.h"
#include "fit/SphinxLanguageModel.h"
#include "synonyms/SynonymList.h"
#include "text/ExceptionList.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QScrollBar>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int WORDS = 5000;

std::string MakeArticle(const QString& corpus)
{
    const QStringList names = QDir(corpus).entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    std::string article;
    int words = 0;
    while (words < WORDS && !names.isEmpty()) {
        for (const QString& name : names) {
            QFile file(QDir(corpus).filePath(name));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QByteArray text = file.readAll();
            for (const QByteArray& word : text.simplified().split(' ')) {
                if (words == WORDS)
                    break;
                article += word.toStdString() + ' ';
                if (++words % 120 == 0)
                    article += "\r\n\r\n";
            }
        }
    }
    return article;
}

double MedianMs(int runs, const std::function<void()>& step)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        step();
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString corpus = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("tools/corpus/tuning");
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 15;

    const std::string article = MakeArticle(corpus);
    if (article.empty()) {
        std::fprintf(stderr, "no articles in %s\n", qPrintable(corpus));
        return 1;
    }
    CSynonymList synonyms;
    synonyms.LoadDefault();
    CExceptionList ignoreList;
    CArticleProcessor processor(&synonyms, &ignoreList);
    processor.LoadText(article);

    CEditorWindow view;
    view.SetSynonymList(&synonyms);
    view.SetProcessor(&processor);
    view.resize(540, 400);
    view.show();
    QApplication::processEvents();
    view.Refresh();

    int word = 0;
    while (word < processor.GetTokenCount() && !processor.GetToken(word)->HasSynonyms())
        ++word;
    const int lastToken = processor.GetTokenCount() - 1;
    const TokenRect end = view.RectOf(lastToken);

    std::printf("article: %d words, %d tokens, %d lines; view %dx%d, %d characters a line\n", WORDS,
                processor.GetTokenCount(), view.LineCount(), view.width(), view.height(), view.CharsPerLine());
    std::printf("refresh  %8.2f ms\n", MedianMs(runs, [&] { view.Refresh(); }));
    std::printf("choose   %8.2f ms\n", MedianMs(runs, [&] {
                    view.ClearSelection();
                    const TokenRect rect = view.RectOf(word);
                    view.HitTest(QPoint(rect.left + 1, rect.top + 1));
                    view.ChooseSynonym(0, 0);
                }));
    std::printf("repaint  %8.2f ms\n", MedianMs(runs, [&] { view.viewport()->repaint(); }));
    std::printf("scroll   %8.2f ms\n", MedianMs(runs, [&] {
                    QScrollBar* bar = view.verticalScrollBar();
                    bar->setValue(bar->value() == 0 ? bar->maximum() : 0);
                    view.viewport()->repaint();
                }));
    std::printf("click    %8.3f ms\n", MedianMs(runs, [&] {
                    view.ClearSelection();
                    view.HitTest(QPoint(end.left + 1, end.top + 1));
                }));

    const auto loaded = CSphinxLanguageModel::Load(CSphinxLanguageModel::DEFAULT_PATH);
    if (!loaded.model) {
        std::fprintf(stderr, "no language model: %s\n", loaded.reason.c_str());
        return 1;
    }
    const CFitCheck check(*loaded.model, CFitCheck::DEFAULT_MARGIN);
    processor.SetFitCheck(&check);
    int lastWord = lastToken;
    while (lastWord > 0 && !processor.GetToken(lastWord)->HasSynonyms())
        --lastWord;
    const TokenRect last = view.RectOf(lastWord);
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
    std::printf("pop-up   %8.2f ms\n", MedianMs(runs, [&] {
                    view.ClearSelection();
                    view.HitTest(QPoint(last.left + 1, last.top + 1));
                    view.ShowWordMenu();
                    QApplication::processEvents();
                    if (view.Menu())
                        view.Menu()->close();
                }));
    return 0;
}
