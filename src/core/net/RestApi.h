/*
 * Callers take a finished address from here and put it in a request. The functions return the
 * address alone, so the caller sets the method itself, and ErrorReporting also compares these
 * strings to recognise requests that carry credentials.
 */
#pragma once

#include <QString>

/// The address of every endpoint of the game server.
namespace Quillory::Api::RestApi {

QString API_BASE_URL();
QString API_REPORTING_BASE_URL();
QString GetPlatform();

QString PostAPI_Auth();
QString PutAPI_AssignEmail();
QString PutAPI_AssignFB();
QString PutAPI_LoginApple();
QString PutAPI_UserCurrentLanguageChanged();
QString DeleteAPI_RemoveAccount();
QString PostAPI_ReportSupport();

QString PutAPI_StartStory(int storyId);
QString PutAPI_RestartStory(int storyId);
QString PutAPI_RestartChapter(int storyId, int chapterId);
QString PutAPI_SaveStory(int storyId, int leave);
QString PostAPI_UnlockCollection(int storyId, int chapterId);
QString PutAPI_UnlockWearItem(int storyId, int chapterId);
QString PutAPI_SaveWearedItems();
QString GetAPI_BookDisplay(int storyId);

QString PostAPI_DailyReward();
QString PostAPI_VideoReward();
QString GetAPI_RewardedBackFill();
// Pass the id unencoded: it is percent-encoded inside, and an encoded "%2F" would turn into
// "%252F".
QString GetAPI_Notification(const QString& id);
QString GetAPI_DownloadLocalizationJson();
QString PostAPI_ReportError();

} // namespace Quillory::Api::RestApi

namespace Quillory {
namespace RestApi = Api::RestApi;
}
