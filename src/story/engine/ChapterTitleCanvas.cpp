#include "story/engine/ChapterTitleCanvas.h"

#include "core/Config.h"
#include "core/GameManager.h"
#include "core/net/RestApi.h"
#include "ui/BackStackManager.h"

namespace Assets::Scripts::GamePlay {
namespace {

using namespace Quillory;
using Engine::Clock;
using Engine::Owned;

enum Parameter { STORY_ID, STORY_TITLE, CHAPTER_ID, CHAPTER_TITLE, RESTART_MARK };

/// How long a start waits for progress that is still on the device to reach the server.
constexpr double MAX_SAVE_WAIT = 3;
constexpr int STATUS_OK = 200;

} // namespace

void ChapterTitleCanvas::OnCreated()
{
    player = Quillory::Story::StoryPlayer::Instance();
    player->OnStoryStarted.Add(this, [this] { HandleStoryStart(); });
    player->OnStoryClosed.Add(this, [this] { HandleStoryClose(); });
}

void ChapterTitleCanvas::PreloadCoverImage(const QString& imgUrl)
{
    // The cover of the story before must not stand in for this one.
    imgBackground->SetSprite({});
    imgBackground->SetColor(imgUrl.isEmpty() ? Qt::black : Qt::white);
    imgBackground->Fetch(imgUrl, {}, Api::Config::GetInt("assets_expiration_days_game_assets"));
}

void ChapterTitleCanvas::OnScreenInit(const QStringList& parameters)
{
    CustomCanvasSceneObject::OnScreenInit(parameters);
    // The story before may still be open, or have been taken away without being closed.
    backgroundCanvas->setVisible(true);

    currentGameId = parameters.value(STORY_ID).toInt();
    txtGameTitle = parameters.value(STORY_TITLE);
    currentChapterId = parameters.value(CHAPTER_ID).toInt();
    txtChapterTitle = parameters.value(CHAPTER_TITLE);
    emit titlesChanged();
    ShowProgress({}, 0);

    AbandonOpening();
    opening = std::make_unique<Opening>();
    const auto start = Owned(opening.get(), [this, mark = parameters.value(RESTART_MARK)] {
        if (!std::exchange(opening->isRequested, true)) ReadChapterStart(mark);
    });
    opening->timer = Clock::Schedule(MAX_SAVE_WAIT, start);
    player->PushLocalStateOnServer(start);
}

void ChapterTitleCanvas::OnScreenResume()
{
    CustomCanvasSceneObject::OnScreenResume();
    backgroundCanvas->setVisible(true);
    if (opening && opening->isReady) opening->timer = Clock::Schedule(0, [this] { HandOver(); });
}

void ChapterTitleCanvas::OnScreenClose()
{
    AbandonOpening();
    CustomCanvasSceneObject::OnScreenClose();
}

void ChapterTitleCanvas::AbandonOpening()
{
    const std::unique_ptr<Opening> abandoned = std::move(opening);
    if (!abandoned) return;
    abandoned->request.WithdrawRetries();
    player->AbandonInit();
}

void ChapterTitleCanvas::ReadChapterStart(const QString& restartOption)
{
    const bool isRestart = restartOption == RESTART_CHAPTER || restartOption == RESTART_STORY;
    // The player hears what the server did even when this opening has been abandoned.
    const auto report = player->PrepareForStart(currentGameId, isRestart);
    const auto receive =
        Owned(opening.get(), [this](Json::Value payload) { OnChapterReceived(std::move(payload)); });
    const auto onReply = [report, receive](const QString& text, int status) {
        if (status != STATUS_OK) return;
        Json::Value payload = Json::Member(Json::Parse(text), "payload");
        if (payload.is_object()) report(true);
        receive(std::move(payload));
    };

    const CSRequestHelper request{
        .Uri = StartAddress(restartOption), .Method = "PUT", .Headers = BearerHeaders()};
    const ServerCall call = ClientServerManager::SendServerCall<QString>(
        this, request, onReply, [report](CallOutcome) { report(false); });
    // Without a user, asking for the headers has replaced every screen, this one included.
    if (opening) opening->request = call;
}

QString ChapterTitleCanvas::StartAddress(const QString& restartOption) const
{
    if (restartOption == RESTART_CHAPTER)
        return RestApi::PutAPI_RestartChapter(currentGameId, currentChapterId);
    if (restartOption == RESTART_STORY) return RestApi::PutAPI_RestartStory(currentGameId);
    return RestApi::PutAPI_StartStory(currentGameId);
}

// What this throws for a broken document, the REST client reports.
void ChapterTitleCanvas::OnChapterReceived(Json::Value payload)
{
    const auto onReady = [this] {
        opening->isReady = true;
        HandOver();
    };
    const auto onProgress = [this](const QString&, int index, int count) {
        if (count > 0)
            ShowProgress(QString("Downloading: %1/%2").arg(index).arg(count), double(index) / count);
    };
    player->Init(std::move(payload), onReady, onProgress);
}

void ChapterTitleCanvas::ShowProgress(const QString& status, double fill)
{
    txtLoadingStatus = status;
    progressBar = fill;
    emit progressChanged();
}

void ChapterTitleCanvas::HandOver()
{
    // Under another screen the chapter waits until this one is back on top.
    UI::BackStackManager* stack = UI::BackStackManager::Instance();
    if (stack->PeekScene() != this) return;
    stack->ReplaceScene(player, 1);
    player->SetupScene();
}

} // namespace Assets::Scripts::GamePlay
