#pragma once

#include <QString>

/// The application's log, on standard error. Every line passes through Redact() first.
namespace Log {

void Info(const QString& line);
void Warning(const QString& line);
void Error(const QString& line);

/// From now on `secret` is blanked wherever it appears.
void KeepSecret(const QString& secret);

/// `text` without the known secrets and without the values of JSON members that hold credentials.
QString Redact(QString text);

/// The calling thread's stack, one frame a line.
QString StackTrace();

} // namespace Log
