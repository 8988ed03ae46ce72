#pragma once

#include <QColor>
#include <QHash>
#include <QString>

/// The configuration table that is compiled in. A missing key reads as empty, 0 or false; a value that does
/// not parse throws Engine::FormatFailure.
namespace Quillory::Api::Config {

using Table = QHash<QString, QString>;

/// Values that take the place of the built-in ones for this run. Set before anything reads the table.
void SetLaunchOverrides(Table overrides);

void InitJsonDict();

QString GetString(const QString& key);
int GetInt(const QString& key);
bool GetBool(const QString& key);
double GetFloat(const QString& key);
/// Gray when the value is missing or no colour.
QColor GetColor(const QString& key);

bool IS_DEV_MODE();

/// Seconds that a character takes to type `text`, and that the player takes to read it.
double GetNPCTypingTime(const QString& text);
double GetMeOrNarrativeReadText(const QString& text);

} // namespace Quillory::Api::Config
