/*
 * Converts between the engine's byte strings and QStrings. ToDisplay decodes byte by byte and
 * FromDisplay encodes UTF-8. The edit-text pair wraps those two with line-end rewriting, and the
 * path pair uses Qt's file-name encoding instead.
 */
#include "TextCodec.h"

#include "base/Utf8.h"

#include <QFile>

namespace TextCodec {

QString ToDisplay(std::string_view bytes)
{
    // Plain ASCII, by far the most common text, is converted in one go.
    if (!Utf8::HasHighByte(bytes))
        return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));

    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (std::size_t i = 0; i < bytes.size();) {
        char32_t codePoint = 0;
        const std::size_t length = Utf8::SequenceAt(bytes, i, codePoint);
        // When no sequence is found at i, the single byte becomes the character of the same
        // Latin-1 value, e.g. a lone 0xE9 gives é, and decoding resumes at the next byte.
        if (length == 0) {
            text.append(QChar(static_cast<unsigned char>(bytes[i])));
            ++i;
            continue;
        }
        // Code points above U+FFFF need a UTF-16 pair, e.g. U+1F600 becomes D83D DE00.
        if (QChar::requiresSurrogates(codePoint)) {
            text.append(QChar(QChar::highSurrogate(codePoint)));
            text.append(QChar(QChar::lowSurrogate(codePoint)));
        } else {
            text.append(QChar(static_cast<char16_t>(codePoint)));
        }
        i += length;
    }
    return text;
}

std::string FromDisplay(const QString& text)
{
    return text.toUtf8().toStdString();
}

QString ToEditText(const std::string& bytes)
{
    QString text = ToDisplay(bytes);
    // CR LF is replaced before lone CR; in the other order, "\r\n" would become two line ends.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

std::string FromEditText(const QString& text)
{
    QString withCrLf = text;
    // Folding CR LF to LF first keeps an existing CR LF from turning into CR CR LF.
    withCrLf.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    withCrLf.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return FromDisplay(withCrLf);
}

QString PathToDisplay(const std::string& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}

std::string PathFromDisplay(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

} // namespace TextCodec
