#include "screens/home/HomePageCanvas.h"

#include "core/GameManager.h"
#include "core/Shell.h"
#include "platform/device/Log.h"
#include "screens/home/BookDisplayScreen.h"
#include "screens/home/HomeWidgetViews.h"
#include "ui/BackStackManager.h"
#include "ui/util/SceneUtils.h"

namespace Quillory::Screens::Home {
namespace {

const AppData::Payload& Document()
{
    return GameManager::GetGameData().Document();
}

/// What the tiles show.
QStringList TilePictures()
{
    QStringList addresses;
    for (const AppData::ScreenWidget& section : Document().screens.homepage.widgets)
        for (const AppData::ScreenWidgetItem& item : section.items)
            addresses.append(TilePicture(section.type, item));
    return addresses;
}

} // namespace

void HomePageCanvas::LoadHomePage(const QObject* owner, Helpers::AssetCache::ProgressEvent onProgress)
{
    Helpers::AssetBatch pictures;
    for (const AppData::ScreenWidget& section : Document().screens.homepage.widgets)
        for (const AppData::ScreenWidgetItem& item : section.items) pictures.AddPicture(item.image);
    for (const QString& address : Document().preload.assets.images) pictures.AddPicture(address);
    Helpers::AssetCache::Instance()->EnqueueResAndWait(
        owner, pictures, [this, owner](bool) { DecodePictures(owner, [this] { OnImagesLoaded(); }); },
        std::move(onProgress));
}

void HomePageCanvas::DecodePictures(const QObject* owner, std::function<void()> onDecoded)
{
    Helpers::AssetCache::Instance()->DecodeAhead(owner, TilePictures(), std::move(onDecoded));
}

void HomePageCanvas::OnImagesLoaded()
{
    InitUI();
    // It takes the place of the splash, or of the page that a quicker tab bar opened, but not of a story or
    // anything else that the player has opened since.
    UI::BackStackManager* stack = UI::BackStackManager::Instance();
    const bool isLonePage = !stack->PeekScene_1() && !stack->HasModalOpen();
    if (Shell::Instance()->IsSplashOnTop() || isLonePage) stack->ReplaceScene(this, 1);
    Log::Info("@Home shown at: " + QString::number(Engine::Clock::Now()));
    OnHomePageLoaded.Raise();
}

void HomePageCanvas::InitUI()
{
    Utils::RemoveAllChildren(allContentContainer);
    for (const AppData::ScreenWidget& section : Document().screens.homepage.widgets) {
        QQmlComponent* prefab = TemplateFor(section.type);
        if (prefab && !section.items.empty())
            Utils::Instantiate<HomeWidgetContainerView>(prefab, allContentContainer)->Init(section);
    }
}

QQmlComponent* HomePageCanvas::TemplateFor(const QString& type) const
{
    const QHash<QString, QQmlComponent*> templates{
        {"carousel", carousel}, {"categories", categories}, {"cards", cards},   {"ranking", ranking},
        {"panel", panel},       {"thumbs", thumbs},         {"covers", covers},
    };
    return templates.value(type);
}

void HomePageCanvas::ShowWidgetDetails(int widgetId)
{
    ShowWidgetDetails(Document().screens.homepage.GetWidgetByID(widgetId));
}

void HomePageCanvas::ShowWidgetDetails(const AppData::ScreenWidgetItem* widget)
{
    if (widget) BookDisplay::BookDisplayScreen::Instance()->Init(*widget);
}

void HomePageCanvas::AwardPushNotificationReward(const QString& rewardType, int amount)
{
    Log::Info(QString("Push notification reward: %1 %2").arg(rewardType, QString::number(amount)));
}

} // namespace Quillory::Screens::Home
