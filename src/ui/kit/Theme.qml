pragma Singleton
import QtQuick

// Lengths are in canvas units: the canvas is 900 wide, and 1600 or more high.
QtObject {
    // Pages
    readonly property color page: "#1C0D26"
    readonly property color pageGlow: "#3A1650"
    readonly property color surface: "#2E1840"
    readonly property color surfaceRaised: "#412457"
    readonly property color hairline: "#1FFFFFFF"
    readonly property color scrim: "#B80D0413"
    readonly property color glass: "#99140A1C"
    readonly property color text: "#FFFFFF"
    readonly property color textMuted: "#BFAECE"

    // Cards and dialogs
    readonly property color card: "#FFFFFF"
    readonly property color cardInset: "#F4EFF7"
    readonly property color cardLine: "#E2D9E9"
    readonly property color ink: "#26132F"
    readonly property color inkMuted: "#6F607A"

    readonly property color accent: "#FB4A65"
    readonly property color accentWarm: "#FF7A5E"
    readonly property color accentWash: "#FFEBEE"
    readonly property color disabled: "#8E8299"
    readonly property color danger: "#C9304A"
    readonly property color success: "#2DBE7E"
    readonly property color star: "#FFC844"
    readonly property color diamond: "#4FC3FF"

    // The stage's bubbles and answers
    readonly property color priced: "#FFF4D6"
    readonly property color narration: "#FFF3DC"
    readonly property color thought: "#E4ECFF"
    readonly property color thoughtInk: "#283B78"
    readonly property color thoughtTag: "#4F74D9"
    readonly property color speakerTag: "#6B3FC4"

    // Pictures, menus and the store
    readonly property color pictureShade: "#E60D0413"
    readonly property color tintLanguage: "#8B5CF6"
    readonly property color tintWriting: "#E8962E"
    readonly property color tintPrivacy: "#3B8FE0"
    readonly property color socialSignIn: "#2B6BE0"
    readonly property var ribbons: ["#2383E2", "#1B9E64", "#E8780F", "#E5304F", "#9550E8", "#EE7468"]
    readonly property color tileSoft: "#6B2C66"
    readonly property color tileHard: "#46308A"
    readonly property color tileDimmed: "#8A8394"
    readonly property color tileDimmedEnd: "#4A4352"

    readonly property string font: "Inter"
    readonly property string storyFont: "Vollkorn"
    readonly property string iconFont: "Material Icons"
    readonly property int textTiny: 23
    readonly property int textSmall: 27
    readonly property int textBody: 32
    readonly property int textLarge: 38
    readonly property int textHeading: 48
    readonly property int textTitle: 64
    // The title font spaces its lines for long reading; a title that wraps keeps its lines together.
    readonly property real titleLineHeight: 0.85

    readonly property real gapSmall: 12
    readonly property real gap: 24
    readonly property real margin: 40
    readonly property real radiusSmall: 20
    readonly property real radius: 32
    readonly property real radiusLarge: 48
    readonly property real touchTarget: 96
    readonly property real buttonHeight: 108
    readonly property real headerHeight: 144
    readonly property real tabBarHeight: 144

    // Drawing order. The stack gives screens 0 and 1, and modals 21 upwards.
    readonly property int orderTabBar: 10
    readonly property int orderEffects: 100
    readonly property int orderBlocker: 110
    readonly property int orderOverlay: 120
    readonly property int orderMessageBox: 130
    readonly property int orderBanner: 140
    readonly property int orderSystem: 150
}
