#pragma once

// The board's scale (a cell is 10 x scale pixels) as each front end allows it.
constexpr int kWindowMinScale = 2; // the window's zoom keys stop here
constexpr int kWindowMaxScale = 10;
constexpr int kRenderMinScale = 1; // kelvo-cli render --scale
constexpr int kRenderMaxScale = 20;
