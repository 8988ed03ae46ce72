import QtQuick
import Quillory.Core
import Quillory.Screens
import Quillory.UI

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

    // Over everything
    SelectionPopupLayout {}
    InputShield {
        objectName: "UIBlockerForScreenTransitions-Canvas"
        z: Theme.orderBlocker
        visible: false
    }
    MessageBoxLayout {}
    LoadingPanelLayout {}
}
