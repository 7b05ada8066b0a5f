#include "MixtorrWindow.h"
#include "ShufflerPrompts.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDeadlineTimer>
#include <QIcon>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>

namespace {

const QString SMOKE = QStringLiteral("smoke");
constexpr int SMOKE_SHOW_MS = 500;      // how long the window stays up once on screen
constexpr int SMOKE_DEADLINE_MS = 15000; // the window must be on screen by then

void DescribeOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(
        QStringLiteral("Builds new articles from paragraphs drawn at random from the *.txt files of a folder.\n"
                       "Without options the window opens."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({SMOKE, QStringLiteral("Open the window, close it half a second after it is on screen and "
                                            "exit: 0 when it was shown, 1 when it did not appear within 15 s.")});
}

// --help and --version are answered before the window system is reached, so
// they work without a display. Anything this cannot read (Qt's own options
// such as -platform) is left to the full reading after QApplication.
void AnswerHelpOrVersion(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    DescribeOptions(parser);
    if (!parser.parse(app.arguments()))
        return;
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all")) ||
        parser.isSet(QStringLiteral("version")))
        parser.process(app); // prints and exits
}

bool ReadSmokeOption(const QApplication& app)
{
    QCommandLineParser parser;
    DescribeOptions(parser);
    parser.process(app); // exits on unknown options
    return parser.isSet(SMOKE);
}

// Once the window is on screen, reports it and closes it a moment later the
// way the user would, which ends the program.
void ArmSmokeRun(QWidget& window, bool& shown)
{
    auto* poll = new QTimer(&window);
    const QDeadlineTimer deadline(SMOKE_DEADLINE_MS);
    QObject::connect(poll, &QTimer::timeout, [poll, deadline, &window, &shown] {
        if (window.windowHandle() && window.windowHandle()->isExposed()) {
            poll->stop();
            shown = true;
            std::printf("mixtorr: window \"%s\" shown\n", qPrintable(window.windowTitle()));
            std::fflush(stdout);
            QTimer::singleShot(SMOKE_SHOW_MS, &window, &QWidget::close);
        } else if (deadline.hasExpired()) {
            std::fprintf(stderr, "mixtorr: --smoke: no window within %d ms\n", SMOKE_DEADLINE_MS);
            std::exit(EXIT_FAILURE);
        }
    });
    poll->start(50);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("mixtorr"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUILLMERE_VERSION));
    AnswerHelpOrVersion(argc, argv);

    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(MIXTORR_DESKTOP_ID));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("mixtorr")));
    const bool smoke = ReadSmokeOption(app);

    CMessageBoxPrompts prompts;
    CMixtorrWindow window(prompts);
    bool shown = false;
    if (smoke)
        ArmSmokeRun(window, shown);
    window.show();
    const int result = app.exec();
    return smoke && !shown ? EXIT_FAILURE : result;
}
