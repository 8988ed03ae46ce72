import QtQuick
import Quillory.Store

GiftItemView {
    id: tile
    implicitWidth: face.implicitWidth
    implicitHeight: face.implicitHeight

    TimedRewardFace {
        id: face
        view: tile
        iconName: "card_giftcard"
    }
}
