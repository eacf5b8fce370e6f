#include "ui/input_codes.h"

#include "model/scale_limits.h"
#include "ui/window_rules.h"

int VirtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers)
{
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    switch (qtKey) {
    case Qt::Key_Equal:
        return vkOemPlus;
    case Qt::Key_Plus:
        return keypad ? vkAdd : vkOemPlus;
    case Qt::Key_Minus:
        return keypad ? vkSubtract : vkOemMinus;
    case Qt::Key_Underscore:
        return vkOemMinus;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return vkReturn;
    case Qt::Key_F2:
        return vkF2;
    default:
        return 0;
    }
}

TKeyAction KeyAction(int virtualKey)
{
    switch (virtualKey) {
    case vkOemPlus:
    case vkAdd:
        return kaZoomIn;
    case vkOemMinus:
    case vkSubtract:
        return kaZoomOut;
    case vkReturn:
    case vkF2:
        return kaClear;
    default:
        return kaNone;
    }
}

int ZoomedScale(int scale, TKeyAction action)
{
    if (action == kaZoomIn && scale + 1 <= kWindowMaxScale)
        return scale + 1;
    if (action == kaZoomOut && scale - 1 >= kWindowMinScale)
        return scale - 1;
    return scale;
}

std::optional<TMouseButton> MouseButtonOf(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return mbLeft;
    case Qt::RightButton: return mbRight;
    case Qt::MiddleButton: return mbMiddle;
    default: return std::nullopt;
    }
}
