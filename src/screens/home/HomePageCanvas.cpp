#include "screens/home/HomePageCanvas.h"

#include "core/GameManager.h"
#include "core/Shell.h"
#include "platform/device/Log.h"
#include "platform/device/Preferences.h"
#include "screens/home/BookDisplayScreen.h"
#include "screens/home/HomeWidgetViews.h"
#include "ui/BackStackManager.h"
#include "ui/util/SceneUtils.h"

#include <QJsonArray>
#include <QJsonDocument>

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

/// Long enough for the page's first frame to go out before the next section is built.
constexpr double SECTION_PAUSE = 2 * Engine::Clock::FRAME;

/// The tiles' pictures of the last page built, which the next launch decodes while it signs in.
constexpr auto PREF_LAST_PICTURES = "HomeTilePictures";

QStringList LastPictures()
{
    const QJsonArray stored =
        QJsonDocument::fromJson(Device::Preferences::GetString(PREF_LAST_PICTURES).toUtf8()).array();
    QStringList keys;
    for (const QJsonValue& key : stored)
        if (key.isString()) keys.append(key.toString());
    return keys;
}

} // namespace

void HomePageCanvas::DecodeLastPictures(const QObject* owner)
{
    Helpers::AssetCache::Instance()->DecodeAhead(owner, LastPictures(), {});
}

void HomePageCanvas::LoadHomePage(const QObject* owner, Helpers::AssetCache::ProgressEvent onProgress)
{
    Helpers::AssetBatch pictures;
    for (const AppData::ScreenWidget& section : Document().screens.homepage.widgets)
        for (const AppData::ScreenWidgetItem& item : section.items) pictures.AddPicture(item.image);
    for (const QString& address : Document().preload.assets.images) pictures.AddPicture(address);
    Helpers::AssetCache::Instance()->EnqueueResAndWait(
        owner, pictures,
        [this, owner](bool) {
            Helpers::AssetCache::Instance()->DecodeAhead(owner, TilePictures(), [this] { OnImagesLoaded(); });
        },
        std::move(onProgress));
}

void HomePageCanvas::RememberPictures()
{
    QStringList current = TilePictures();
    // Several tiles may show one picture.
    current.removeDuplicates();
    const QStringList last = LastPictures();
    if (current == last) return;
    // What the last launch decoded in vain is not kept.
    QStringList unused;
    for (const QString& key : last)
        if (!current.contains(key)) unused.append(key);
    Helpers::AssetCache::Instance()->ForgetUntaken(unused);
    Device::Preferences::SetString(
        PREF_LAST_PICTURES,
        QJsonDocument(QJsonArray::fromStringList(current)).toJson(QJsonDocument::Compact));
}

void HomePageCanvas::OnImagesLoaded()
{
    InitUI();
    RememberPictures();
    // It takes the place of the splash, or of the page that a quicker tab bar opened, but not of a story or
    // anything else that the player has opened since.
    UI::BackStackManager* stack = UI::BackStackManager::Instance();
    const bool isLonePage = !stack->PeekScene_1() && !stack->HasModalOpen();
    if (Shell::Instance()->IsSplashOnTop() || isLonePage) stack->ReplaceScene(this, 1);
    Log::Info("@Home shown at: " + QString::number(Engine::Clock::Now()));
    OnHomePageLoaded.Raise();
}

// The sections of the first screen are built at once. Those below it follow one a frame, once the page is on
// the screen, so that it appears sooner.
void HomePageCanvas::InitUI()
{
    Utils::RemoveAllChildren(allContentContainer);
    sectionsToBuild.clear();
    // From the top of the page: the sections begin below its header.
    double filled = allContentContainer->mapToItem(this, QPointF()).y();
    for (const AppData::ScreenWidget& section : Document().screens.homepage.widgets) {
        // A page that has no size yet builds them all.
        if (height() > 0 && filled >= height()) {
            sectionsToBuild.push_back(section);
        } else if (QQuickItem* view = BuildSection(section)) {
            Utils::LayOut(view);
            filled += view->height();
        }
    }
    ScheduleNextSection();
}

QQuickItem* HomePageCanvas::BuildSection(const AppData::ScreenWidget& section)
{
    QQmlComponent* prefab = TemplateFor(section.type);
    if (!prefab || section.items.empty()) return nullptr;
    auto* view = Utils::Instantiate<HomeWidgetContainerView>(prefab, allContentContainer);
    view->Init(section);
    return view;
}

void HomePageCanvas::ScheduleNextSection()
{
    if (sectionsToBuild.empty()) {
        nextSection = {};
        return;
    }
    nextSection = Engine::Clock::Schedule(SECTION_PAUSE, [this] {
        BuildSection(sectionsToBuild.front());
        sectionsToBuild.pop_front();
        ScheduleNextSection();
    });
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
