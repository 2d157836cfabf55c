#pragma once

#include "platform/forms/Layout.h"

/// Controls that are shown, hidden or disabled together.
class TPanel : public TContainer {
public:
    TPanel(TComponent* owner, std::string name);
    std::string ClassName() const override { return "TPanel"; }
};

class TGroupBox : public TContainer {
public:
    TGroupBox(TComponent* owner, std::string name, std::string_view caption);
    std::string ClassName() const override { return "TGroupBox"; }
};

/// Scrolls a content that is higher than itself.
class TScrollBox : public TContainer {
public:
    TScrollBox(TComponent* owner, std::string name);
    std::string ClassName() const override { return "TScrollBox"; }

protected:
    QWidget* Client() const override;
};

class TTabSheet;

class TPageControl : public TControl {
public:
    TPageControl(TComponent* owner, std::string name);
    std::string ClassName() const override { return "TPageControl"; }

    /// Pages count in the order of their making, hidden ones too.
    int ActivePageIndex() const;
    void SetActivePageIndex(int index);

    /// Follows the operator's change of the page, not the program's.
    TNotifyEvent OnChange;
};

/// A page; its Visible is that of its tab.
class TTabSheet : public TContainer {
public:
    TTabSheet(TComponent* owner, std::string name, TPageControl& pages, std::string_view caption);
    std::string ClassName() const override { return "TTabSheet"; }

    int PageIndex() const;
    bool Active() const { return FPages.ActivePageIndex() == PageIndex(); }
    void Activate() { FPages.SetActivePageIndex(PageIndex()); }
    void SetCaption(std::string_view caption);
    void SetVisible(bool visible) override;

private:
    TPageControl& FPages;
};
