/*
 * Puts off handlers and the destruction of components until the event loop runs. Post and Release
 * fill two queues, and Wake asks the loop to call Deliver, which empties the posted handlers first
 * and then destroys released components, but only while no handler is running.
 */
#include "platform/forms/private/MessageQueue.h"

#include <QCoreApplication>

#include <algorithm>

TMessageQueue& TMessageQueue::Instance() {
    static TMessageQueue queue;
    return queue;
}

void TMessageQueue::Post(TComponent& target, TNotifyEvent handler) {
    FPosted.emplace_back(&target, std::move(handler));
    Wake();
}

void TMessageQueue::Release(TComponent& component) {
    // Listing a component once keeps a second pointer from outliving it in the queue.
    if (std::ranges::find(FReleased, &component) == FReleased.end())
        FReleased.push_back(&component);
    Wake();
}

void TMessageQueue::Forget(const TComponent& component) {
    std::erase_if(FPosted, [&](const auto& posted) { return posted.first == &component; });
    std::erase(FReleased, &component);
}

void TMessageQueue::LeaveHandler() {
    // Deliver leaves releases waiting while handlers run, so the end of the outermost one has to
    // wake it again.
    if (--FRunningHandlers == 0 && !FReleased.empty())
        Wake();
}

void TMessageQueue::Deliver() {
    while (!FPosted.empty()) {
        auto [target, handler] = std::move(FPosted.front());
        // Removed before the call, since the handler may post more or enter Deliver again through
        // a nested event loop.
        FPosted.pop_front();
        target->Dispatch(std::move(handler));
    }
    while (FRunningHandlers == 0 && !FReleased.empty()) {
        const THandlerScope scope;
        TComponent* component = FReleased.front();
        FReleased.pop_front();
        component->Releasing();
        auto& kept = component->FOwner->FKept;
        const auto found = std::ranges::find(kept, component, &std::unique_ptr<TComponent>::get);
        if (found != kept.end()) {
            // Taken out of the list first, so the destructor runs at the end of this block, when
            // the erase is complete.
            const auto dying = std::move(*found);
            kept.erase(found);
        }
    }
}

void TMessageQueue::Wake() {
    if (auto* application = QCoreApplication::instance())
        QMetaObject::invokeMethod(
            application, [this] { Deliver(); }, Qt::QueuedConnection);
}
