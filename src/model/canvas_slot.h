#pragma once

#include "platform/canvas.h"

#include <utility>

// The canvas a part of the board draws on. It belongs to the object, not to
// its value: a copy starts out drawing nowhere, so that work on a copy never
// paints over the board it came from; assignment keeps the canvas the
// destination already had (the window's board stays on the window); a move
// takes the canvas along and leaves none behind.
class TCanvasSlot {
public:
    TCanvasSlot() = default;
    TCanvasSlot(const TCanvasSlot &) noexcept {}
    TCanvasSlot(TCanvasSlot &&other) noexcept : Canvas(std::exchange(other.Canvas, nullptr)) {}
    TCanvasSlot &operator=(const TCanvasSlot &) noexcept { return *this; }
    TCanvasSlot &operator=(TCanvasSlot &&) noexcept { return *this; }
    ~TCanvasSlot() = default;

    TCanvasSlot &operator=(TCanvas *canvas) noexcept
    {
        Canvas = canvas;
        return *this;
    }
    TCanvas *Get() const { return Canvas; }
    TCanvas *operator->() const { return Canvas; }
    explicit operator bool() const { return Canvas != nullptr; }

private:
    TCanvas *Canvas = nullptr;
};
