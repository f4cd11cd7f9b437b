// TShape: a windowless circle with bounds, a brush colour and a mouse-down handler. It draws
// nothing itself; the panel that shows it paints it and hands it the presses that land inside its
// bounds. Outlined by a solid black line one pixel wide.
#pragma once

#include <functional>

#include "platform/colors.h"
#include "platform/mouse.h"

class TShape;

using TMouseEvent =
    std::function<void(TShape& Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;

struct TBrush {
    TColor Color = clWhite;
};

class TShape {
  public:
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    TBrush Brush;
    TMouseEvent OnMouseDown;

    void SetBounds(int left, int top, int width, int height) {
        Left = left;
        Top = top;
        Width = width;
        Height = height;
    }

    // True when the panel point (x, y) lies inside the bounds; a shape of no size holds none.
    bool Contains(int x, int y) const {
        return x >= Left && x < Left + Width && y >= Top && y < Top + Height;
    }

    // A press at the panel point (x, y): the handler receives it relative to the shape.
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
        if (OnMouseDown) {
            OnMouseDown(*this, button, shift, x - Left, y - Top);
        }
    }

    // A left press at the shape's centre, without Shift: what a plain click on it gives.
    void PressCentre() { MouseDown(mbLeft, {}, Left + Width / 2, Top + Height / 2); }
};
