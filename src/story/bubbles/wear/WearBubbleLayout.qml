import QtQuick
import Quillory.Platform
import Quillory.Story
import Quillory.UI

WearBubbleView {
    id: picker
    anchors.fill: parent
    typeWriterEffect: title

    // It reaches behind a notch and a home bar.
    Rectangle {
        anchors.fill: parent
        anchors.margins: -Theme.headerHeight
        color: Theme.glass
    }
    Picture {
        id: preview
        objectName: "outfitPreview"
        anchors.fill: parent
        anchors.topMargin: Theme.headerHeight
        anchors.bottomMargin: picker.height - card.y - Theme.margin
        fillMode: SpriteItem.Fit
        focusY: 1
        slot: picker.image
    }
    IconButton {
        objectName: "previousItem"
        x: Theme.gap
        anchors.verticalCenter: preview.verticalCenter
        width: 128
        height: width
        color: Theme.card
        iconColor: picker.isConfirming ? Theme.disabled : Theme.accent
        iconName: "chevron_left"
        textKey: "OUTFIT_PREVIOUS"
        visible: picker.arrowLeft
        onClicked: picker.OnPreviousClickEvent()
    }
    IconButton {
        objectName: "nextItem"
        x: picker.width - width - Theme.gap
        anchors.verticalCenter: preview.verticalCenter
        width: 128
        height: width
        color: Theme.card
        iconColor: picker.isConfirming ? Theme.disabled : Theme.accent
        iconName: "chevron_right"
        textKey: "OUTFIT_NEXT"
        visible: picker.arrowRight
        onClicked: picker.OnNextClickEvent()
    }
    Rectangle {
        id: card
        x: Theme.margin
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.margin
        width: parent.width - 2 * x
        height: content.height + 2 * content.y
        radius: Theme.radiusLarge
        color: Theme.card

        Column {
            id: content
            x: Theme.margin
            y: Theme.radius
            width: card.width - 2 * x
            spacing: Theme.gapSmall

            TypewriterText {
                id: title
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                font.family: Theme.storyFont
                font.pixelSize: Theme.textHeading
                font.weight: Font.Bold
            }
            DialogText {
                text: picker.txtCount
                font.pixelSize: Theme.textSmall
                bottomPadding: Theme.gapSmall
            }
            PrimaryButton {
                objectName: "confirmOutfit"
                width: parent.width
                textKey: "OUTFIT_CONFIRM"
                interactable: !picker.isConfirming
                onClicked: picker.OnConfirmClickEvent()

                PriceTag {
                    objectName: "outfitPrice"
                    anchors.right: parent.right
                    anchors.rightMargin: 22
                    anchors.verticalCenter: parent.verticalCenter
                    hard: picker.isCostHard
                    text: picker.txtCost
                    visible: picker.costObj
                }
            }
        }
    }
}
