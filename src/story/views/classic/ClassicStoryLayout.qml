import QtQuick
import Quillory.Platform
import Quillory.Story
import Quillory.UI

ClassicStoryView {
    id: stage
    anchors.fill: parent

    StageCamera {
        id: world
        anchors.fill: parent

        SpriteItem {
            id: backdrop
            objectName: "Backround"
            anchors.centerIn: parent
            width: background.worldSize.width * world.unit
            height: background.worldSize.height * world.unit
            sprite: background.sprite
            fillMode: SpriteItem.Stretch
            visible: !background.isBlack
        }
    }
    BackgroundSubView {
        id: background
        spRenderer: backdrop
        camera: world
    }
    ActorSubView {
        actorContainer: world
        actorPrefab: Component { ActorLayout {} }
    }
    CallModeLayout {}

    // Under every button, so that a press on one is never also a tap on the stage.
    MouseArea {
        anchors.fill: parent
        onClicked: stage.OnPointerClick()
    }

    SafeArea {
        NarrativeBubbleLayout {}
        NPCBubbleLayout {}
        MeBubbleLayout {}
        MeThoughtsBubbleLayout {}
        InvisibleBubbleView {
            textElement: measure

            Label { id: measure }
        }
        VibrateBubbleView {}
        ShakeBubbleView { camera: world }
        InputBubbleLayout {}

        Item {
            id: answers
            anchors.fill: parent
            anchors.topMargin: Theme.headerHeight
            anchors.bottomMargin: 2 * Theme.margin

            ChoicesBubbleLayout {
                anchors.bottom: parent.bottom
                maxHeight: answers.height
            }
            DirectionsBubbleLayout { anchors.bottom: parent.bottom }
            InventoryBubbleLayout {
                anchors.bottom: parent.bottom
                maxHeight: answers.height
            }
        }

        // The outfit picker and the collection panels
        WearBubbleLayout {}
        CollectionImageLayout {}
        CollectionVideoLayout {}
        CollectionAudioLayout {}

        ClassicTopBarLayout {}
        RushModeView {}
    }
}
