// How fast the Synonym List page fills its list from a long synonym list:
//   build/bin/page_fill_bench [RUNS]
//
// Under the offscreen platform (unless QT_QPA_PLATFORM says otherwise) the
// page is shown over a list loaded from a generated file of 10,000 groups
// of 3 to 30 members (words and phrases, about 200 bytes a line), and times
// with QElapsedTimer, RUNS times each (default 7), as medians:
//   load     LoadFromFile of that file + Refresh
//   refresh  Refresh alone, of the list loaded from that file
//   reset    "Reset to default" (LoadDefault + Refresh; asked Yes)
// each also "until drawn": the same followed by the list's layout and one
// paint of the window, which is what the user waits for.
#include "synonyms/SynonymList.h"
#include "wizard/GradientListBox.h"
#include "wizard/PageSynonyms.h"
#include "wizard/Prompts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int GROUPS = 10000;

// Answers every question with Yes; the bench opens no picker.
class CYesPrompts : public IPrompts
{
public:
    void ShowMessage(QWidget*, const QString&, Icon) override {}
    bool AskYesNo(QWidget*, const QString&, Icon) override { return true; }
    Answer AskYesNoCancel(QWidget*, const QString&, Icon, Answer) override { return Answer::Yes; }
    SaveAnswer AskSaveDiscardCancel(QWidget*, const QString&, Icon) override { return SaveAnswer::Discard; }
    QString ChooseFolder(QWidget*, const QString&, const QString&) override { return {}; }
    QString ChooseOpenFile(QWidget*, const QString&, const QString&, const QString&, const QString&) override
    {
        return {};
    }
    QString ChooseSaveFile(QWidget*, const QString&, const QString&, const QString&, const QString&) override
    {
        return {};
    }
};

std::string RandomWord(std::mt19937& random)
{
    std::uniform_int_distribution<int> length(3, 10);
    std::uniform_int_distribution<int> letter('a', 'z');
    std::string word;
    for (int i = length(random); i > 0; --i)
        word += static_cast<char>(letter(random));
    return word;
}

std::string MakeSynonymFile(int groups)
{
    std::mt19937 random(20261216);
    std::uniform_int_distribution<int> members(3, 30);
    std::uniform_int_distribution<int> phrase(0, 4);
    std::string text;
    for (int g = 0; g < groups; ++g) {
        const int count = members(random);
        for (int m = 0; m < count; ++m) {
            if (m > 0)
                text += '/';
            text += RandomWord(random);
            if (phrase(random) == 0)
                text += ' ' + RandomWord(random);
        }
        text += "\r\n";
    }
    return text;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Timing
{
    std::vector<double> filled;
    std::vector<double> drawn;
};

// Runs step, then lets the shown window lay out and paint the list.
void Time(QWidget& window, const std::function<void()>& step, Timing& timing)
{
    QElapsedTimer timer;
    timer.start();
    step();
    timing.filled.push_back(timer.nsecsElapsed() / 1e6);
    QApplication::processEvents();
    window.repaint();
    timing.drawn.push_back(timer.nsecsElapsed() / 1e6);
}

void Print(const char* name, const Timing& timing, int rows)
{
    std::printf("%-7s %6d rows   filled %8.1f ms   until drawn %8.1f ms   (medians; min %.1f / %.1f ms)\n", name,
                rows, Median(timing.filled), Median(timing.drawn),
                *std::min_element(timing.filled.begin(), timing.filled.end()),
                *std::min_element(timing.drawn.begin(), timing.drawn.end()));
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;

    QTemporaryDir folder;
    if (!folder.isValid()) {
        std::fprintf(stderr, "cannot make a temporary folder\n");
        return 2;
    }
    const std::string path = folder.filePath(QStringLiteral("synonyms.txt")).toStdString();
    const std::string text = MakeSynonymFile(GROUPS);
    std::ofstream(path, std::ios::binary) << text;

    CSynonymList list;
    CYesPrompts prompts;
    CPageSynonyms page(&list, prompts);
    page.resize(640, 560);
    page.show();
    QApplication::processEvents();
    auto* rows = page.findChild<CGradientListBox*>(QStringLiteral("synonymList"));

    Timing load;
    Timing refresh;
    Timing reset;
    int loadedRows = 0;
    int defaultRows = 0;
    for (int run = 0; run < runs; ++run) {
        Time(page, [&] {
            if (!list.LoadFromFile(path))
                std::fprintf(stderr, "cannot load %s\n", path.c_str());
            page.Refresh();
        }, load);
        loadedRows = rows->count();
        Time(page, [&] { page.Refresh(); }, refresh);
        // The list now has a file name: the page asks, and is told Yes.
        Time(page, [&] { page.OnResetToDefault(); }, reset);
        defaultRows = rows->count();
    }
    std::printf("synonym file: %d groups, %zu bytes; %d runs\n", GROUPS, text.size(), runs);
    Print("load", load, loadedRows);
    Print("refresh", refresh, loadedRows);
    Print("reset", reset, defaultRows);
    return loadedRows == GROUPS ? 0 : 1;
}
