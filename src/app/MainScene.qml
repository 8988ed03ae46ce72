import QtQuick
import Quillory.Core
import Quillory.Platform
import Quillory.Screens
import Quillory.UI
import Quillory.Store

// The first scene: every screen of the game, all hidden until the stack opens them. Those that a launch does
// not show are made when they are first asked for, in the place where they stand here.
Rectangle {
    anchors.fill: parent
    color: Theme.page

    GameManager {
        customParticleAnim: particles
        callbackPopup: Component { CallbacksPopupLayout {} }
        callbackPanelMessage: Component { CallbackPanelMessageLayout {} }
        storeCallbackPopup: Component { StoreCallbackLayout {} }
        phoneCallbackScreen: Component { PhoneCallbackLayout {} }
    }

    // Pages
    SplashLayout {}
    OnDemand {
        type: "PrivacyPopupCanvas"
        layout: "Quillory/Screens/PrivacyPopupLayout.qml"
    }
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
    OnDemand {
        type: "BookDisplayScreen"
        layout: "Quillory/Screens/BookDisplayLayout.qml"
    }

    TapBarLayout {
        id: tabBar
        homePage: home
        rewardsPage: rewards
        libraryPage: library
    }

    // Account
    OnDemand {
        type: "SettingScreen"
        layout: "Quillory/Screens/SettingLayout.qml"
    }
    OnDemand {
        type: "LoginScreen"
        layout: "Quillory/Screens/LoginLayout.qml"
    }
    OnDemand {
        type: "SupportCanvas"
        layout: "Quillory/Screens/SupportLayout.qml"
    }

    // Story
    OnDemand {
        type: "StoryPlayer"
        layout: "Quillory/Story/StoryPlayerLayout.qml"
    }
    OnDemand {
        type: "ChapterTitleCanvas"
        layout: "Quillory/Story/ChapterTitleLayout.qml"
    }

    // Store
    OnDemand {
        type: "StoreScreen"
        layout: "Quillory/Store/StoreScreenLayout.qml"
    }
    OnDemand {
        type: "StoreModalCanvas"
        layout: "Quillory/Store/StoreModalLayout.qml"
    }
    DiamondsAnimation {
        anchors.fill: parent
        z: Theme.orderEffects
    }

    // Over everything
    OnDemand {
        type: "SelectionPopupScreen"
        layout: "Quillory/UI/SelectionPopupLayout.qml"
    }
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
