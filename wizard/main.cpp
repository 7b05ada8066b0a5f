#include "MainWizardDlg.h"
#include "Prompts.h"
#include "WizardApp.h"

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
        QStringLiteral("Rewrites articles into many distinct variants by replacing randomly chosen words with\n"
                       "synonyms. Without options the wizard opens."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({SMOKE, QStringLiteral("Open the wizard, close it half a second after it is on screen and "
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

CMainWizardDlg* ExposedWizard()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* wizard = qobject_cast<CMainWizardDlg*>(widget);
        if (wizard && wizard->isVisible() && wizard->windowHandle() && wizard->windowHandle()->isExposed())
            return wizard;
    }
    return nullptr;
}

// Watches for the wizard: once it is on screen, reports it and closes it a
// moment later the way the user would, which ends the program.
void ArmSmokeRun(bool& shown)
{
    auto* poll = new QTimer(qApp);
    const QDeadlineTimer deadline(SMOKE_DEADLINE_MS);
    QObject::connect(poll, &QTimer::timeout, [poll, deadline, &shown] {
        if (CMainWizardDlg* wizard = ExposedWizard()) {
            poll->stop();
            shown = true;
            std::printf("quillmere: window \"%s\" shown\n", qPrintable(wizard->windowTitle()));
            std::fflush(stdout);
            QTimer::singleShot(SMOKE_SHOW_MS, wizard, &QWidget::close);
        } else if (deadline.hasExpired()) {
            std::fprintf(stderr, "quillmere: --smoke: no window within %d ms\n", SMOKE_DEADLINE_MS);
            std::exit(EXIT_FAILURE);
        }
    });
    poll->start(50);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("quillmere"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUILLMERE_VERSION));
    AnswerHelpOrVersion(argc, argv);

    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(QUILLMERE_DESKTOP_ID));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("quillmere")));
    bool shown = false;
    const bool smoke = ReadSmokeOption(app);
    if (smoke)
        ArmSmokeRun(shown);

    CDialogPrompts prompts;
    CWizardApp wizard;
    const int result = wizard.Run(prompts);
    return smoke && !shown ? EXIT_FAILURE : result;
}
