#pragma once

#include "platform/forms/Form.h"

class QApplication;

enum class TArrange { Cascade, Tile };

/// The host's application object: the message loop, and the owner of every monitor window.
class TApplication : public TComponent {
public:
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    /// Makes the form and shows it. An exception of its creation passes to the caller.
    template <class T, class... Arguments>
    T& CreateForm(Arguments&&... arguments) {
        const THandlerScope scope;
        T& form = Create<T>(std::forward<Arguments>(arguments)...);
        form.Show();
        return form;
    }

    /// The MDI parent; null when there is none.
    TForm* MainForm() const;
    /// The main form's caption.
    std::string Title() const;
    /// The open MDI children, oldest first.
    std::vector<TForm*> MDIChildren() const;

    void ArrangeForms(TArrange how);

    /// Runs until the main form is closed.
    void Run();
    /// Closes every MDI child, and frees them at once unless a handler is running.
    void CloseForms();

private:
    void FollowFocus();

    std::unique_ptr<QApplication> FQt;
};

TApplication& Application();

/// Lets the messages that are waiting run.
void ProcessMessages();
