#pragma once

#include "platform/forms/Component.h"

#include <deque>

/// What waits for the message loop: posted handlers, and components that are to be freed.
class TMessageQueue {
public:
    static TMessageQueue& Instance();

    void Post(TComponent& target, TNotifyEvent handler);
    void Release(TComponent& component);
    /// Drops everything that waits for a dying component.
    void Forget(const TComponent& component);

    void EnterHandler() { ++FRunningHandlers; }
    void LeaveHandler();

    /// Runs the posted handlers, then frees the released components if no handler is running.
    void Deliver();

    /// Above 0 while a widget is being destroyed: its dying signals reach no handler.
    int Muted = 0;

private:
    void Wake();

    std::deque<std::pair<TComponent*, TNotifyEvent>> FPosted;
    std::deque<TComponent*> FReleased;
    int FRunningHandlers = 0;
};
