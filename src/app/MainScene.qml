import QtQuick
import Quillory.Core
import Quillory.Screens
import Quillory.UI
import Quillory.Store

// The first scene: every screen of the game, all hidden until the stack opens them.
Rectangle {
    anchors.fill: parent
    color: Theme.page

    GameManager {}

    // Pages

    TapBarLayout { id: tabBar }

    // Account
    SettingLayout { anchors.fill: parent }
    LoginLayout { anchors.fill: parent }
    SupportLayout { anchors.fill: parent }

    // Story

    // Store
    StoreScreenLayout {}
    StoreModalLayout {}
    DiamondsAnimation {
        anchors.fill: parent
        z: Theme.orderEffects
    }

    // Over everything
    SelectionPopupLayout {}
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
