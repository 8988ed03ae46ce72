import QtQuick
import Quillory.Core
import Quillory.Screens
import Quillory.UI
import Quillory.Store
import Quillory.Story

// The first scene: every screen of the game, all hidden until the stack opens them.
Rectangle {
    anchors.fill: parent
    color: Theme.page

    GameManager {
        storyPlayer: storyScreen
        customParticleAnim: particles
        callbackPopup: Component { CallbacksPopupLayout {} }
        callbackPanelMessage: Component { CallbackPanelMessageLayout {} }
        storeCallbackPopup: Component { StoreCallbackLayout {} }
        phoneCallbackScreen: Component { PhoneCallbackLayout {} }
    }

    // Pages
    SplashLayout {}
    PrivacyPopupLayout {}
    HomePageLayout {
        id: home
        topInset: tabBar.topInset
        bottomInset: tabBar.bottomInset
    }
    TodayEventLayout {
        id: rewards
        topInset: tabBar.topInset
        bottomInset: tabBar.bottomInset
    }
    LibraryLayout {
        id: library
        topInset: tabBar.topInset
        bottomInset: tabBar.bottomInset
    }
    BookDisplayLayout {}

    TapBarLayout {
        id: tabBar
        homePage: home
        rewardsPage: rewards
        libraryPage: library
    }

    // Account
    SettingLayout { anchors.fill: parent }
    LoginLayout { anchors.fill: parent }
    SupportLayout { anchors.fill: parent }

    // Story
    StoryPlayerLayout {
        id: storyScreen
        anchors.fill: parent
    }
    ChapterTitleLayout {
        anchors.fill: parent
        player: storyScreen
    }

    // Store
    StoreScreenLayout {}
    StoreModalLayout {}
    DiamondsAnimation {
        anchors.fill: parent
        z: Theme.orderEffects
    }

    // Over everything
    SelectionPopupLayout {}
    ParticleAnimation {
        id: particles
        anchors.fill: parent
        z: Theme.orderEffects
    }
    InputShield {
        objectName: "UIBlockerForScreenTransitions-Canvas"
        z: Theme.orderBlocker
        visible: false
    }
    MessageBoxLayout {}
    LoadingPanelLayout {}
    LoaderLabel {}
    InfoPanel {}
}
