import QtQuick
import QtQuick.Layouts
import Quillory.UI
import Quillory.Store
import Quillory.Screens

StoreCallabcksScreen {
    id: offer
    anchors.fill: parent
    animatingTransform: panel
    containers: [first, second, third]
    separator: caption
    giftPrefab: Component { GiftItemLayout {} }
    videoRewardPrefab: Component { RewardItemLayout {} }
    productPrefab: Component { ProductItemLayout {} }

    Backdrop {}

    DialogPanel {
        id: panel
        spacing: Theme.gap

        DialogTitle { textKey: "OFFER_TITLE" }
        DialogText {
            id: caption
            text: offer.separatorText
            font.weight: Font.DemiBold
            visible: text !== ""
        }
        TileGrid { id: first }
        TileGrid { id: second }
        TileGrid { id: third }
        RowLayout {
            width: parent.width
            spacing: Theme.gapSmall

            TextButton {
                Layout.fillWidth: true
                Layout.preferredWidth: 2
                rightPadding: Theme.gapSmall
                textKey: "OFFER_SKIP"
                textColor: Theme.inkMuted
                onClicked: offer.OnSkipClickEvent()
            }
            PrimaryButton {
                Layout.fillWidth: true
                Layout.preferredWidth: 3
                textKey: "OFFER_MORE_OPTIONS"
                onClicked: offer.OnMoreOptionsClickEvent()
            }
        }
    }
}
