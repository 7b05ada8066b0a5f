#pragma once

#include <QString>

#include <string>
#include <string_view>

// The engine keeps text as bytes; the widgets show QStrings. These are the
// only conversions between the two.
namespace TextCodec {

// Bytes for display: valid UTF-8 sequences are decoded as UTF-8, every
// other byte stands for its Latin-1 character, so nothing is ever dropped.
QString ToDisplay(std::string_view bytes);
// Typed text as bytes: UTF-8.
std::string FromDisplay(const QString& text);

// A multi-line edit works with LF; the program's texts use CR LF. Every
// line end of the text (CR LF, lone CR or lone LF) becomes LF for the edit.
QString ToEditText(const std::string& bytes);
// The edit's LF line ends become CR LF.
std::string FromEditText(const QString& text);

// File paths as the file system spells them.
QString PathToDisplay(const std::string& path);
std::string PathFromDisplay(const QString& path);

} // namespace TextCodec
