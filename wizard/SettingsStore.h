#pragma once

#include <string>

class QString;

// The per-user settings store: section "Data" of the "Quillmere" branch of
// company "Tarnwick". Nothing is cached; every call opens the store, so a
// value written is seen by the next read. Texts are the program's bytes
// (CR LF kept); a key that is absent reads as 0 or the empty text.
namespace SettingsStore {

inline constexpr const char* ORGANISATION = "Tarnwick";
inline constexpr const char* APPLICATION = "Quillmere";
inline constexpr const char* SECTION = "Data";

int GetProfileInt(const char* key, int defaultValue = 0);
std::string GetProfileString(const char* key, const std::string& defaultValue = std::string());
void WriteProfileInt(const char* key, int value);
void WriteProfileString(const char* key, const std::string& text);

// Paths are kept in the store as the file system spells them.
QString GetProfilePath(const char* key);
void WriteProfilePath(const char* key, const QString& path);

} // namespace SettingsStore
