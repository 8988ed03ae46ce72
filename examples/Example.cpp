#include "Example.h"

#include "core/GameManager.h"
#include "core/net/API.h"
#include "core/net/RestApi.h"
#include "platform/device/Log.h"
#include "ui/BackStackManager.h"

namespace Quillory::Story {
namespace {

constexpr double START_DELAY = 3;
constexpr auto SIGN_IN_BODY = R"({"udid":"example-device"})";

} // namespace

Engine::Task Example::Start(QString chapterPath)
{
    SignIn();
    co_await Engine::Wait(START_DELAY);

    // Steps have a price. This reader has no token, so nothing is saved on the server.
    GameManager::GetGameData().User = UserProfile{.SoftCurrency = 1000, .HardCurrency = 100};
    player->Init(HTTP::API::Read(chapterPath), [player = player] {
        UI::BackStackManager::Instance()->ReplaceScene(player, 1);
        player->SetupScene();
    });
}

void Example::SignIn()
{
    // Only the status is logged: the reply carries the token.
    ClientServerManager::SendServerCall<QString>(
        this, {.Uri = RestApi::PostAPI_Auth(), .Method = "POST", .BodyString = SIGN_IN_BODY},
        [](const QString&, int status) { Log::Info(QString("Sign-in status: %1").arg(status)); });
}

} // namespace Quillory::Story
