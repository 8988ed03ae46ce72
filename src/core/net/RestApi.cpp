/*
 * Builds addresses by appending a relative path to a base read from the configuration. The paths
 * start without a slash, so both configured bases have to end with one. Nothing is kept between
 * calls: each address is put together anew from the base that Config gives at that moment. Error
 * reports go to a base of their own.
 */
#include "core/net/RestApi.h"

#include "core/Config.h"
#include "core/DeviceUtils.h"

#include <QUrl>

namespace Quillory::Api::RestApi {
namespace {

/// A text from outside as one segment of an address.
QString Segment(const QString& text)
{
    // Dots mean a folder even when they are encoded once.
    if (text == "." || text == "..") return QString("%252E").repeated(text.size());
    // Encoding keeps the text within one segment: "a/b?c" becomes "a%2Fb%3Fc", adding neither a
    // folder nor a query. Dots pass through unencoded, which is why the line above handles them;
    // its ".." becomes "%252E%252E", still "%2E%2E" after one decoding.
    return QUrl::toPercentEncoding(text);
}

} // namespace

QString API_BASE_URL()
{
    return Config::GetString("apiUrlBase");
}

QString API_REPORTING_BASE_URL()
{
    return Config::GetString("apiUrlReporting");
}

QString GetPlatform()
{
    return "android";
}

QString PostAPI_Auth()
{
    return API_BASE_URL() + "auth/join";
}

QString PutAPI_AssignEmail()
{
    return API_BASE_URL() + "users/current/assign";
}

// This address begins with that of PutAPI_AssignEmail, so code that tells the two apart has to
// compare whole addresses rather than prefixes.
QString PutAPI_AssignFB()
{
    return API_BASE_URL() + "users/current/assign/fb";
}

QString PutAPI_LoginApple()
{
    return API_BASE_URL() + "users/current/assign/apple";
}

QString PutAPI_UserCurrentLanguageChanged()
{
    return API_BASE_URL() + "users/current/language";
}

QString DeleteAPI_RemoveAccount()
{
    return API_BASE_URL() + "users/current/remove";
}

QString PostAPI_ReportSupport()
{
    return API_BASE_URL() + "support/conversations";
}

QString PutAPI_StartStory(int storyId)
{
    return API_BASE_URL() + QString("story/%1/play").arg(storyId);
}

QString PutAPI_RestartStory(int storyId)
{
    return API_BASE_URL() + QString("story/%1/restart").arg(storyId);
}

QString PutAPI_RestartChapter(int storyId, int chapterId)
{
    // The numbers fill the places in order: story 12 and chapter 3 give
    // "story/12/chapters/3/restart".
    return API_BASE_URL() + QString("story/%1/chapters/%2/restart").arg(storyId).arg(chapterId);
}

QString PutAPI_SaveStory(int storyId, int leave)
{
    return API_BASE_URL() + QString("story/%1/save?leave=%2").arg(storyId).arg(leave);
}

QString PostAPI_UnlockCollection(int storyId, int chapterId)
{
    return API_BASE_URL() + QString("story/%1/chapters/%2/unlock/media").arg(storyId).arg(chapterId);
}

QString PutAPI_UnlockWearItem(int storyId, int chapterId)
{
    return API_BASE_URL() + QString("games/%1/chapters/%2/unlock/wear").arg(storyId).arg(chapterId);
}

QString PutAPI_SaveWearedItems()
{
    return API_BASE_URL() + "store/me/1";
}

QString GetAPI_BookDisplay(int storyId)
{
    return API_BASE_URL() + QString("story/%1/fetch").arg(storyId);
}

QString PostAPI_DailyReward()
{
    return API_BASE_URL() + "rewards/store/daily";
}

QString PostAPI_VideoReward()
{
    return API_BASE_URL() + "rewards/store/video";
}

QString GetAPI_RewardedBackFill()
{
    return API_BASE_URL() + "ad/rewarded/backfill?os=" + GetPlatform();
}

QString GetAPI_Notification(const QString& id)
{
    return API_BASE_URL() + "notification/open/" + Segment(id);
}

QString GetAPI_DownloadLocalizationJson()
{
    // The locale passes through Segment as well, so it cannot change the path around it.
    return API_BASE_URL() + "translations/i18n/files/" + Segment(Utils::GetLocale());
}

QString PostAPI_ReportError()
{
    return API_REPORTING_BASE_URL() + "logs/track/critical";
}

} // namespace Quillory::Api::RestApi
