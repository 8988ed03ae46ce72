import QtQuick
import Quillory.UI
import Quillory.Store

StoreModalCanvas {
    id: modal
    anchors.fill: parent
    animatingTransform: panel
    productsContainer: packs
    productPrefab: Component { ProductItemLayout {} }

    Backdrop {}

    DialogPanel {
        id: panel
        spacing: Theme.gap

        CurrencyView {
            id: balance
            width: parent.width
            height: tag.height
            hard: modal.hard

            PriceTag {
                id: tag
                anchors.horizontalCenter: parent.horizontalCenter
                hard: balance.hard
                text: balance.txtCurrency
            }
            IconButton {
                x: parent.width - width + Theme.gap
                y: -Theme.gap
                iconName: "close"
                iconColor: Theme.inkMuted
                color: Theme.cardInset
                textKey: "CLOSE"
                onClicked: modal.OnCloseClickEvent()
            }
        }
        DialogTitle { textKey: modal.hard ? "OUT_OF_DIAMONDS" : "OUT_OF_STARS" }
        DialogText {
            textKey: modal.hard ? "STORE_DIAMONDS_TEXT" : "STORE_STARS_TEXT"
            font.pixelSize: Theme.textSmall + 2
        }
        TileGrid {
            id: packs
            columns: modal.packCount === 4 ? 2 : Math.max(1, Math.min(3, modal.packCount))
            bottomPadding: Theme.gapSmall
        }
        PrimaryButton {
            width: parent.width
            iconName: "store"
            textKey: "VISIT_STORE"
            onClicked: modal.OnCurrencyClickEvent()
        }
    }
}
