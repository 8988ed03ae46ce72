/*
 * Stateless helpers that turn one text or number into another value: colours, clock times,
 * digests, tag-free text and cache keys. Input that does not fit gets a fallback instead of an
 * exception, such as gray for a colour. None depends on an earlier call.
 */
#include "core/TextUtils.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QTime>

#include <cmath>

namespace Quillory::Helpers::Utils {

bool IsBlank(const QString& text)
{
    return QStringView(text).trimmed().isEmpty();
}

QColor GetColor(const QString& colorStr)
{
    // The anchors make the whole text count, so "#12345", with five digits, captures nothing and
    // ends up gray.
    static const QRegularExpression form(R"(\A#?([[:xdigit:]]{3,4}|[[:xdigit:]]{6}|[[:xdigit:]]{8})\z)");
    const QString digits = form.match(colorStr).captured(1);
    if (digits.isEmpty()) return QColor::fromRgbF(0.5, 0.5, 0.5);

    // Not QColor's own parser, which takes the alpha first.
    const bool isShort = digits.size() <= 4;
    // "#F80" doubles its digits to FF, 88 and 00, which gives 255, 136 and 0; index 3 lies past
    // the end, so alpha becomes 255.
    const auto channel = [&](int index) {
        const QString pair = isShort ? digits.mid(index, 1).repeated(2) : digits.mid(2 * index, 2);
        return pair.isEmpty() ? 255 : pair.toInt(nullptr, 16);
    };
    return QColor(channel(0), channel(1), channel(2), channel(3));
}

QString ConvertSecondsToTimeString(double seconds)
{
    constexpr double DAY = 24 * 3600;
    // The remainder is taken before the cast, so a large number cannot overflow int: 90061 becomes
    // 3661, shown as 01:01:01.
    return QTime(0, 0).addSecs(int(std::fmod(std::max(0.0, seconds), DAY))).toString("hh:mm:ss");
}

QString GetRemainingTime(double seconds)
{
    return ConvertSecondsToTimeString(seconds);
}

bool IsEmailValid(const QString& inputEmail, QString&)
{
    return !inputEmail.isEmpty();
}

bool IsPasswordValid(const QString& inputPassword, QString&)
{
    return !inputPassword.isEmpty();
}

QString CreateMD5(const QString& input)
{
    QByteArray ascii;
    // Works on UTF-16 units, so a character outside the basic plane becomes two question marks.
    for (const QChar c : input) ascii.append(c.unicode() < 128 ? c.toLatin1() : '?');
    return QCryptographicHash::hash(ascii, QCryptographicHash::Md5).toHex().toUpper();
}

QString RemoveHTMLTagsFromText(QString s)
{
    for (const QString opening : {"<span", "<div"}) {
        // An opening without its ">" has to end the loop, as the search would find it again
        // forever.
        for (qsizetype start = s.indexOf(opening); start >= 0; start = s.indexOf(opening)) {
            const qsizetype end = s.indexOf('>', start);
            if (end < 0) break;
            s.remove(start, end - start + 1);
        }
    }
    return s.remove("</span>").remove("</div>");
}

QString UrlAsKey(QString file)
{
    for (const QString scheme : {"http://", "https://"})
        if (file.startsWith(scheme)) file.remove(0, scheme.size());
    return file.replace('/', '_');
}

} // namespace Quillory::Helpers::Utils
