/*
 * Checks, without any widgets, TextCodec's conversions between stored bytes and shown text, and
 * the Paths helpers. Bytes that form valid UTF-8 are shown decoded, and any other byte is shown as
 * its Latin-1 character. Typed text is stored as UTF-8. Edit text uses bare line feeds, while
 * stored text uses CR LF. The path cases cover splitting at the last separator, adding a trailing
 * one, and expanding a leading tilde against a given home folder.
 */
#include "wizard/Paths.h"
#include "wizard/TextCodec.h"

#include <QTest>

class TextCodecTest : public QObject
{
    Q_OBJECT

private slots:
    void bytesAreShownWithoutLoss_data();
    void bytesAreShownWithoutLoss();
    void editTextUsesCrLfInTheProgram_data();
    void editTextUsesCrLfInTheProgram();
    void directoryOfCutsAtTheLastSeparator_data();
    void directoryOfCutsAtTheLastSeparator();
    void tildeStandsForTheHomeFolder_data();
    void tildeStandsForTheHomeFolder();
};

void TextCodecTest::bytesAreShownWithoutLoss_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");
    QTest::newRow("ascii") << QByteArray("plain/text") << QStringLiteral("plain/text");
    QTest::newRow("utf-8") << QByteArray("caf\xc3\xa9") << QString::fromUtf8("caf\u00e9");
    QTest::newRow("four-byte utf-8") << QByteArray("\xf0\x9f\x98\x80") << QString::fromUtf8("\U0001F600");
    // A byte that starts no valid sequence is shown as its Latin-1 character, so no byte is lost
    // or replaced.
    QTest::newRow("latin-1 byte") << QByteArray("caf\xe9s") << QString::fromLatin1("caf\xe9s");
    // A sequence cut short by the end of the text is shown byte by byte as Latin-1.
    QTest::newRow("cut sequence at the end") << QByteArray("a\xc3") << QString::fromLatin1("a\xc3");
    // An overlong two-byte form is not taken as UTF-8 and stays as two Latin-1 characters.
    QTest::newRow("overlong slash") << QByteArray("\xc0\xaf") << QString::fromLatin1("\xc0\xaf");
    QTest::newRow("ascii controls") << QByteArray("a\tb\x7f\x01") << QString::fromLatin1("a\tb\x7f\x01");
    // Each part is judged on its own: the lone byte is read as Latin-1 and the valid pair as
    // UTF-8, so both show the same character.
    QTest::newRow("mixed") << QByteArray("\xe9 and \xc3\xa9") << QString::fromUtf8("\u00e9 and \u00e9");
}

void TextCodecTest::bytesAreShownWithoutLoss()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    // The reverse check below expects UTF-8 even for rows whose bytes were Latin-1, so those bytes
    // change on a round trip through the display.
    QCOMPARE(TextCodec::ToDisplay(bytes.toStdString()), shown);
    // What a user types is stored as UTF-8.
    QCOMPARE(QByteArray::fromStdString(TextCodec::FromDisplay(shown)), shown.toUtf8());
}

void TextCodecTest::editTextUsesCrLfInTheProgram_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("inEdit");
    QTest::addColumn<QByteArray>("readBack");
    QTest::newRow("crlf") << QByteArray("one\r\ntwo\r\n") << QStringLiteral("one\ntwo\n")
                          << QByteArray("one\r\ntwo\r\n");
    // A lone LF and a lone CR both become a line feed in the edit and come back as CR LF, so
    // stored line ends are normalised.
    QTest::newRow("lone lf and cr") << QByteArray("a\nb\rc") << QStringLiteral("a\nb\nc")
                                    << QByteArray("a\r\nb\r\nc");
    // Blank lines survive both ways; none is dropped or merged.
    QTest::newRow("blank lines") << QByteArray("\r\n\r\n") << QStringLiteral("\n\n") << QByteArray("\r\n\r\n");
}

void TextCodecTest::editTextUsesCrLfInTheProgram()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, inEdit);
    QFETCH(QByteArray, readBack);
    QCOMPARE(TextCodec::ToEditText(stored.toStdString()), inEdit);
    QCOMPARE(QByteArray::fromStdString(TextCodec::FromEditText(inEdit)), readBack);
}

void TextCodecTest::directoryOfCutsAtTheLastSeparator_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("directory");
    QTest::addColumn<QString>("name");
    QTest::newRow("file") << "/home/me/a.txt" << "/home/me" << "a.txt";
    // A trailing separator gives an empty name, and the directory is the path without that
    // separator.
    QTest::newRow("folder with separator") << "/home/me/" << "/home/me" << "";
    QTest::newRow("no separator") << "a.txt" << "" << "a.txt";
    // For a file at the root the directory comes out empty, not "/".
    QTest::newRow("root") << "/a.txt" << "" << "a.txt";
}

void TextCodecTest::directoryOfCutsAtTheLastSeparator()
{
    QFETCH(QString, path);
    QFETCH(QString, directory);
    QFETCH(QString, name);
    QCOMPARE(QString::fromStdString(Paths::DirectoryOf(path.toStdString())), directory);
    QCOMPARE(QString::fromStdString(Paths::NameOf(path.toStdString())), name);
    QCOMPARE(Paths::WithTrailingSeparator("/a/b"), std::string("/a/b/"));
    QCOMPARE(Paths::WithTrailingSeparator("/a/b/"), std::string("/a/b/"));
    // A separator is added only when it is missing, so "/" stays as it is.
    QCOMPARE(Paths::WithTrailingSeparator("/"), std::string("/"));
}

void TextCodecTest::tildeStandsForTheHomeFolder_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("path");
    QTest::newRow("~ alone") << "~" << "/home/me";
    QTest::newRow("~/ and more") << "~/arts" << "/home/me/arts";
    // The separator after the tilde is kept.
    QTest::newRow("~/ alone") << "~/" << "/home/me/";
    // Only "~" alone or "~/" at the very start is expanded; "~name" stays as typed.
    QTest::newRow("another user's home stays") << "~ann/arts" << "~ann/arts";
    QTest::newRow("inside a path stays") << "/data/~/arts" << "/data/~/arts";
    QTest::newRow("a name that starts with ~") << "~arts" << "~arts";
    QTest::newRow("nothing") << "" << "";
}

void TextCodecTest::tildeStandsForTheHomeFolder()
{
    QFETCH(QString, typed);
    QFETCH(QString, path);
    // The first call gives the home without a trailing separator. In the second, "~" alone returns
    // the home exactly as given, and every other row comes out unchanged, with no doubled
    // separator.
    QCOMPARE(QString::fromStdString(Paths::ExpandHome(typed.toStdString(), "/home/me")), path);
    // A home folder given with its separator gives the same.
    QCOMPARE(QString::fromStdString(Paths::ExpandHome(typed.toStdString(), "/home/me/")),
             typed == QLatin1String("~") ? QStringLiteral("/home/me/") : path);
}

// QTEST_APPLESS_MAIN builds no QApplication, since nothing here makes widgets.
QTEST_APPLESS_MAIN(TextCodecTest)
#include "TextCodecTest.moc"
