import QtQuick
import Quillory.Platform
import Quillory.Story
import Quillory.UI

ChatStoryView {
    id: chat
    anchors.fill: parent
    messagesContainer: history
    topBar: bar
    prefabMe: Component { ChatMessageMeLayout {} }
    prefabOthers: Component { ChatMessageOthersLayout {} }
    prefabNarrative: Component { ChatMessageNarrativeLayout {} }
    prefabImage: Component { ChatMessageImageLayout {} }
    prefabVideo: Component { ChatMessageVideoLayout {} }
    prefabAudio: Component { ChatMessageAudioLayout {} }

    PageBackground {}
    MouseArea {
        anchors.fill: parent
        onClicked: chat.OnPointerClick()
    }

    SafeArea {
        Flickable {
            id: scroll
            anchors.top: bar.bottom
            anchors.bottom: tray.top
            width: parent.width
            contentHeight: history.implicitHeight
            flickableDirection: Flickable.VerticalFlick
            boundsBehavior: Flickable.StopAtBounds
            maximumFlickVelocity: 7000
            flickDeceleration: 4000
            clip: true
            onContentYChanged: history.OnScrolled()
            onHeightChanged: history.OnResized()

            // The scroll view takes a drag away from this, unless it has nowhere to go.
            MouseArea {
                property real pressY

                width: scroll.width
                height: Math.max(scroll.height, scroll.contentHeight)
                onPressed: mouse => pressY = mouse.y
                onClicked: mouse => {
                    if (Math.abs(mouse.y - pressY) < Theme.margin)
                        chat.OnPointerClick()
                }
            }
            ChatHistory {
                id: history
                width: scroll.width
                spacing: 18
                messagesScroll: scroll
            }
        }

        // The answers push the history up. Below them, or alone, the room is the tap hint's.
        Rectangle {
            id: tray

            readonly property Item answers: choices.active ? choices : directions.active ? directions : input.active ? input : null

            anchors.bottom: parent.bottom
            width: parent.width
            height: answers ? answers.height + Theme.headerHeight / 2 : Theme.touchTarget
            color: answers ? Theme.surface : "transparent"

            ChoicesBubbleLayout {
                id: choices
                maxHeight: chat.height / 2
            }
            DirectionsBubbleLayout {
                id: directions
                y: Theme.gap
            }
            ChatInputLayout {
                id: input
                width: parent.width
            }
        }
        VibrateBubbleView {}
        ShakeBubbleView { camera: scroll }

        ChatTopBarLayout {
            id: bar
            width: parent.width
            menuView: menu
        }
    }
    PopupMenuLayout { id: menu }
}
