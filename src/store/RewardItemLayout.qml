import QtQuick
import Quillory.Store

RewardItemView {
    id: tile
    implicitWidth: face.implicitWidth
    implicitHeight: face.implicitHeight

    TimedRewardFace {
        id: face
        view: tile
        iconName: "play_circle_filled"
    }
}
