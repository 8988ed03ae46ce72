#pragma once

#include <QColor>
#include <QString>

/// The shared functions on texts. Those on the device and its language are in DeviceUtils.h, those on items
/// of the scene in ui/util/SceneUtils.h.
namespace Quillory::Helpers::Utils {

/// Whether the text is empty or nothing but white space.
bool IsBlank(const QString& text);

/// The colour of RGB, RGBA, RRGGBB or RRGGBBAA in hexadecimal, with or without "#"; gray for anything else.
QColor GetColor(const QString& colorStr);

/// hh:mm:ss, without whole days.
QString ConvertSecondsToTimeString(double seconds);
QString GetRemainingTime(double seconds);

/// Any text that is not empty passes; the server has the last word. `errorMessage` is left as it is.
bool IsEmailValid(const QString& inputEmail, QString& errorMessage);
bool IsPasswordValid(const QString& inputPassword, QString& errorMessage);

/// The MD5 digest of the text's ASCII bytes, in upper case.
QString CreateMD5(const QString& input);

/// The text without its span and div tags.
QString RemoveHTMLTagsFromText(QString s);

/// An address as a key of the asset cache: without its scheme, and with "_" for "/".
QString UrlAsKey(QString file);

} // namespace Quillory::Helpers::Utils

namespace Quillory {
namespace Utils = Helpers::Utils;
}
