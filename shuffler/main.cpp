#include "MixtorrWindow.h"
#include "ShufflerPrompts.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("mixtorr"));
    CMessageBoxPrompts prompts;
    CMixtorrWindow window(prompts);
    window.show();
    return app.exec();
}
