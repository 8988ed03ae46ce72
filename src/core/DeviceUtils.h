#pragma once

#include <QLocale>
#include <QString>

/// The shared functions on the device, its store and the chosen language.
namespace Quillory::Helpers::Utils {

bool IsNotchExists();

QString GetStoreLink();
QString GetStoreLinkForFB();

/// Whether a locale has been stored.
bool IsLocaleAvailable();
/// The stored locale, or else that of the device's language.
QString GetLocale();
/// The server's id of the stored language.
int GetLocaleID();

void SetLocale(QLocale::Language language);
void SetLocale(const QString& code);
void SetLocaleID(QLocale::Language language);

/// Every language and locale that the game does not speak counts as English.
QString GetLocale(QLocale::Language language);
QLocale::Language GetLanguage(const QString& locale);
QString GetLanguageName(const QString& locale);

} // namespace Quillory::Helpers::Utils

namespace Quillory {
namespace Utils = Helpers::Utils;
}
