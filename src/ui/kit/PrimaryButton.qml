import QtQuick
import Quillory.UI

PillButton {
    // Not `enabled`, which is also false on a screen that is fading out.
    property bool interactable: true

    enabled: interactable
    color: interactable ? Theme.accent : Theme.disabled
    endColor: interactable ? Theme.accentWarm : Theme.disabled
}
