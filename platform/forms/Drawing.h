#pragma once

// The pieces of a window that draws its own frame.

#include "platform/forms/Form.h"

class QPainter;

class TCanvas {
public:
    TCanvas(QPainter& painter, int width, int height)
        : Width(width), Height(height), FPainter(painter) {}

    void FillRect(const TRect& area, TColor color);
    void Line(int x1, int y1, int x2, int y2, TColor color);

    const int Width;
    const int Height;

private:
    QPainter& FPainter;
};

/// A surface that its form paints, and that reports the left mouse button.
class TPaintBox : public TControl {
public:
    TPaintBox(TComponent* owner, std::string name);
    std::string ClassName() const override { return "TPaintBox"; }

    void Invalidate();

    std::function<void(TCanvas& canvas)> OnPaint;
    std::function<void(int x, int y)> OnMouseDown;
    TNotifyEvent OnMouseUp;
};

/// Closely set text in the middle of its height. What does not fit shows from its first line,
/// and whole in a tool tip. The mouse reaches the control beneath.
class TTextBlock : public TControl {
public:
    TTextBlock(TComponent* owner, std::string name);
    std::string ClassName() const override { return "TTextBlock"; }

    const std::string& Caption() const { return FCaption; }
    void SetCaption(std::string caption);

private:
    std::string FCaption;
};

enum class TDrag { Move, Top, TopLeft, TopRight };

/// A form of style fsNotice: it places itself and its controls.
class TFramelessForm : public TForm {
public:
    TFramelessForm(TComponent& owner, TFormInfo info);

    /// On the screen.
    TRect Bounds() const;
    void SetBounds(const TRect& bounds);

protected:
    static TRect ScreenBounds();
    static void Place(TControl& control, TControl& parent, const TRect& bounds);
    /// Moves or sizes the form with the mouse, until its button is released.
    void BeginDrag(TDrag drag);
    virtual void FormResize() {}

private:
    void FollowDrag();

    std::optional<TDrag> FDrag;
    TRect FDragFrom;
    int FGripX = 0;
    int FGripY = 0;
};
