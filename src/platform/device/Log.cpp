/*
 * Log lines go to one Qt logging category, and the three writers pass theirs through Redact first.
 * It blanks credential members by pattern, then each string that KeepSecret has put in a list
 * shared by the whole process.
 */
#include "platform/device/Log.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QStringList>

#include <array>
#include <cstdlib>
#include <execinfo.h>

namespace Log {
namespace {

Q_LOGGING_CATEGORY(game, "quillory")

const QString BLANK = QStringLiteral("***");

QStringList& Secrets()
{
    static QStringList secrets;
    return secrets;
}

} // namespace

void Info(const QString& line)
{
    qCInfo(game).noquote() << Redact(line);
}

void Warning(const QString& line)
{
    qCWarning(game).noquote() << Redact(line);
}

void Error(const QString& line)
{
    qCCritical(game).noquote() << Redact(line);
}

void KeepSecret(const QString& secret)
{
    // An empty secret would match between all characters and fill every line with blanks.
    if (!secret.isEmpty() && !Secrets().contains(secret)) Secrets().append(secret);
}

QString Redact(QString text)
{
    // The closing quote is not asked for: a body may have been cut off in the middle of a token.
    static const QRegularExpression credential(
        R"re(("(?:token|identity_token|auth_code|password)"\s*:\s*")(?:[^"\\]++|\\.)*+)re");
    // The first group keeps the key and opening quote, so "token":"abc" becomes "token":"***".
    text.replace(credential, "\\1" + BLANK);
    for (const QString& secret : Secrets()) text.replace(secret, BLANK);
    return text;
}

QString StackTrace()
{
    std::array<void*, 24> frames;
    const int count = backtrace(frames.data(), int(frames.size()));
    char** names = backtrace_symbols(frames.data(), count);
    QStringList lines;
    // Frame 0 is this function itself, so the list starts at 1.
    for (int i = 1; names && i < count; ++i) lines.append(QString::fromLocal8Bit(names[i]));
    std::free(names);
    return lines.join('\n');
}

} // namespace Log
