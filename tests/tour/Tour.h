#pragma once

// A window joins the tour with its route:
//
//     TOUR(644) {
//         tour.Open();
//         tour.Query("btnQuery");
//         tour.Dialog("btnSet", "thresholds", [&] { tour.Click("btnSave"); });
//     }
//
// A step acts on the form in front: the window, or the dialog that a Dialog step has opened.

#include "tests/support/Workplace.h"

/// Works one window as an operator does, and takes pictures on the way.
class TTour {
public:
    using TWork = std::function<void()>;

    /// Without a folder it takes no pictures.
    TTour(TWorkplace& place, int menuId, std::string pictureFolder);
    virtual ~TTour() = default;

    void Open();
    /// For a window whose creation brings up a dialog; that is pictured and closed.
    void OpenPastDialog(std::string_view picture);

    /// Clicks the button, then Shows.
    virtual void Query(std::string_view button, std::string_view picture = "page");
    /// Turns to the page first; the picture has its name.
    void QueryPage(std::string_view page, std::string_view button);
    /// Takes the window's picture, and that of its first notice. A grid on view must have rows.
    virtual void Shows(std::string_view picture);
    /// Takes the picture of the form in front, as it is.
    void Picture(std::string_view name);

    /// Opens a dialog by a button or menu item, pictures it, does the work and cancels it.
    void Dialog(std::string_view opener, std::string_view picture, const TWork& work = {});
    void Dialog(const TWork& open, std::string_view picture, const TWork& work = {});

    void Click(std::string_view name);
    void TurnTo(std::string_view page);
    /// These leave the control afterwards, so that it is validated.
    void Type(std::string_view name, std::string_view text);
    void Choose(std::string_view name, std::string_view value);
    void Tick(std::string_view name, std::string_view ids);
    /// Clicks a button that writes, which must answer with a box that holds this text.
    virtual void Save(std::string_view button, std::string_view success = "成功");

    /// The form in front.
    TForm& Form() const;

    TWorkplace& Place;
    const int MenuId;

protected:
    /// Follows every step; it raises on an error box.
    virtual void AfterStep();

    /// The window, then the dialogs over it.
    std::vector<TForm*> FForms;
    /// The Dialog steps that are under way.
    int FDialogSteps = 0;

private:
    void Picture(QWidget& widget, std::string_view name) const;
    void Leave();

    std::string FPictureFolder;
};

using TRoute = void (*)(TTour& tour);

/// The routes by menu id.
std::map<int, TRoute>& Routes();

#define TOUR(menuId)                                                                               \
    static void Route##menuId(TTour& tour);                                                        \
    static const bool Listed##menuId = Routes().emplace(menuId, Route##menuId).second;             \
    static void Route##menuId(TTour& tour)
