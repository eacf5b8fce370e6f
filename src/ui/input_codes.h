#pragma once

#include "model/types.h"

#include <Qt>
#include <optional>

// The window speaks in Windows virtual-key codes; these map Qt's key and
// button events onto them, by physical key rather than by character.

constexpr int vkReturn = 13;
constexpr int vkAdd = 107;      // "+" on the numeric keypad
constexpr int vkSubtract = 109; // "-" on the numeric keypad
constexpr int vkF2 = 113;
constexpr int vkOemPlus = 187;  // the "=" / "+" key of the main keyboard
constexpr int vkOemMinus = 189; // the "-" / "_" key of the main keyboard

// 0 for keys the window does not use.
int VirtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);

enum TKeyAction { kaNone, kaZoomIn, kaZoomOut, kaClear };

TKeyAction KeyAction(int virtualKey);

// Scale after a zoom key, kept within kWindowMinScale..kWindowMaxScale; unchanged when
// the limit is already reached.
int ZoomedScale(int scale, TKeyAction action);

std::optional<TMouseButton> MouseButtonOf(Qt::MouseButton button);
