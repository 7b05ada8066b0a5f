/*
 * Reads and writes single values of the settings section. Each call goes through its own
 * CDataSection, which opens the store and enters the section, so calls share no state. Texts pass
 * through TextCodec, while paths are stored unconverted.
 */
#include "SettingsStore.h"

#include "TextCodec.h"

#include <QSettings>

namespace SettingsStore {

namespace {

// QSettings writes in its destructor; one short-lived object per call keeps
// every write visible to the next read, also from another store object.
class CDataSection
{
public:
    CDataSection() : m_settings(QString::fromLatin1(ORGANISATION), QString::fromLatin1(APPLICATION))
    {
        // Entering the group here makes every key given to value and setValue relative to the
        // section.
        m_settings.beginGroup(QString::fromLatin1(SECTION));
    }
    QSettings& operator*() { return m_settings; }
    QSettings* operator->() { return &m_settings; }

private:
    QSettings m_settings;
};

} // namespace

int GetProfileInt(const char* key, int defaultValue)
{
    CDataSection section;
    bool ok = false;
    const int value = section->value(QString::fromLatin1(key)).toInt(&ok);
    // A stored value that does not read as an int, such as "abc", also gives defaultValue.
    return ok ? value : defaultValue;
}

std::string GetProfileString(const char* key, const std::string& defaultValue)
{
    CDataSection section;
    const QVariant value = section->value(QString::fromLatin1(key));
    // Only an absent key gives defaultValue; a stored empty text comes back as the empty string.
    return value.isValid() ? TextCodec::FromDisplay(value.toString()) : defaultValue;
}

void WriteProfileInt(const char* key, int value)
{
    CDataSection section;
    section->setValue(QString::fromLatin1(key), value);
}

void WriteProfileString(const char* key, const std::string& text)
{
    CDataSection section;
    section->setValue(QString::fromLatin1(key), TextCodec::ToDisplay(text));
}

QString GetProfilePath(const char* key)
{
    CDataSection section;
    return section->value(QString::fromLatin1(key)).toString();
}

void WriteProfilePath(const char* key, const QString& path)
{
    CDataSection section;
    section->setValue(QString::fromLatin1(key), path);
}

} // namespace SettingsStore
