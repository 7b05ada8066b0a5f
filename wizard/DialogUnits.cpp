#include "DialogUnits.h"

#include <QFontMetrics>

QSize DialogUnitsToPixels(const QFontMetrics& metrics, int width, int height)
{
    static const QString ALPHABET = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // Rounded as the platform that defined the unit rounds it.
    const int baseX = (metrics.horizontalAdvance(ALPHABET) / 26 + 1) / 2;
    const int baseY = metrics.height();
    return {width * baseX / 4, height * baseY / 8};
}
