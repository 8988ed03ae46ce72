#pragma once

#include "core/model/AppData.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Event.h"
#include "platform/engine/Single.h"
#include "ui/CustomCanvasSceneObject.h"
#include "ui/assets/AssetCache.h"

#include <QQmlComponent>

#include <deque>

namespace Quillory::Screens::Home {

/// The first tab page: the sections of story tiles that the sign-in document lists.
class HomePageCanvas : public Quillory::UI::CustomCanvasSceneObject, public Engine::Single<HomePageCanvas> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* allContentContainer MEMBER allContentContainer REQUIRED)
    Q_PROPERTY(QQmlComponent* carousel MEMBER carousel REQUIRED)
    Q_PROPERTY(QQmlComponent* categories MEMBER categories REQUIRED)
    Q_PROPERTY(QQmlComponent* cards MEMBER cards REQUIRED)
    Q_PROPERTY(QQmlComponent* ranking MEMBER ranking REQUIRED)
    Q_PROPERTY(QQmlComponent* panel MEMBER panel REQUIRED)
    Q_PROPERTY(QQmlComponent* thumbs MEMBER thumbs REQUIRED)
    Q_PROPERTY(QQmlComponent* covers MEMBER covers REQUIRED)

public:
    /// Raised each time the page has been built.
    static inline Engine::Event<> OnHomePageLoaded;

    UI::AnimationStyle AnimateStyle() const override { return UI::AnimationStyle::AutoSlide; }
    bool HasBottomBar() const override { return true; }
    int Index() const override { return 1; }

    /// Fetches the pictures and decodes those of the tiles side by side, so that building the page spends no
    /// time on them. Then it builds the page and puts it in the place of the splash screen, if that is still
    /// there. It gives up when `owner` goes first.
    void LoadHomePage(const QObject* owner, Helpers::AssetCache::ProgressEvent onProgress = {});
    /// Begins to decode the pictures that the page showed when it was last built, before the sign-in says
    /// what it shows now. They wait in memory for the page to take them.
    static void DecodeLastPictures(const QObject* owner);

    /// Opens the sheet of that story; nothing when the home page has no such item.
    static void ShowWidgetDetails(int widgetId);
    static void ShowWidgetDetails(const AppData::ScreenWidgetItem* widget);

    static void AwardPushNotificationReward(const QString& rewardType, int amount);

private:
    void OnImagesLoaded();
    void InitUI();
    /// Null for a section of no known type or without items.
    QQuickItem* BuildSection(const AppData::ScreenWidget& section);
    void ScheduleNextSection();
    /// Notes the tiles' pictures for DecodeLastPictures(), and lets go of those that it decoded in vain.
    static void RememberPictures();
    QQmlComponent* TemplateFor(const QString& type) const;

    QQuickItem* allContentContainer = nullptr;
    std::deque<AppData::ScreenWidget> sectionsToBuild;
    Engine::Clock::Timer nextSection;
    QQmlComponent* carousel = nullptr;
    QQmlComponent* categories = nullptr;
    QQmlComponent* cards = nullptr;
    QQmlComponent* ranking = nullptr;
    QQmlComponent* panel = nullptr;
    QQmlComponent* thumbs = nullptr;
    QQmlComponent* covers = nullptr;
};

} // namespace Quillory::Screens::Home
